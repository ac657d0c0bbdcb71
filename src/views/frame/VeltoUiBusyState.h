#pragma once

#include "DialogState.h"

class VeltoUiBusyWidget;

// Shows the busy overlay in the dialog window and starts its minimum display time.
class VeltoUiBusyState : public DialogState
{
    Q_OBJECT

public:
    explicit VeltoUiBusyState(VeltoUiBusyWidget* widget, QState* parent = nullptr);

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

private:
    VeltoUiBusyWidget* mBusyWidget;
};
