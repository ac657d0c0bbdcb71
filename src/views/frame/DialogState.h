#pragma once

#include "ScreenState.h"

class QWidget;

// A dialog of the dialog machine: entering it shows its screen in the dialog window.
class DialogState : public ScreenState
{
    Q_OBJECT

public:
    // Throws HalvexCommon::HalvexException when widget is null.
    DialogState(const QString& name, QWidget* widget, QState* parent = nullptr);

Q_SIGNALS:
    void activateDialog();
    void showWidget(QWidget* widget);

protected:
    void onEntry(QEvent* event) override;
    // Leaving does not hide the window: only "NoDialog" or a finished fade-out does.
    void onExit(QEvent* event) override;
};
