#pragma once

#include "StatusDialogWidget.h"

#include <memory>

namespace Ui {
class BramletNoPower;
}

// The speaker has no mains power (or its battery is low): asks for the power adapter. It serves
// both the no-power and the low-battery dialog.
class BramletNoPower : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit BramletNoPower(QWidget* parent = nullptr);
    ~BramletNoPower() override;

Q_SIGNALS:
    // Relays of the status model's battery signals: they open and close the low-battery dialog.
    void bramletLowBattery();
    void bramletOkBattery();

private:
    std::unique_ptr<Ui::BramletNoPower> mUi;
};
