#pragma once

#include "WidgetState.h"

// Entry of the swoosh frame: shows the empty entry page, then announces which setup path applies.
class SwooshEntryState : public WidgetState
{
    Q_OBJECT

public:
    explicit SwooshEntryState(QWidget* widget, QState* parent = nullptr);

    virtual bool isFirstRun() const { return true; }
    virtual bool isZeroBramletsSetup() const { return true; }
    virtual bool isUsbFactoryDefaultConnected() const { return true; }

Q_SIGNALS:
    void firstRun();
    void zeroBramletsSetup();
    void usbFactoryDefaultConnected();
    void notFirstRunNorUsbFactoryDefaultConnected();

protected:
    void onEntry(QEvent* event) override;
};
