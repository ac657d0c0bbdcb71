#pragma once

#include "ScreenState.h"

class QWidget;

// The dialog machine's state with no dialog shown; entering it sends the dialog window away
// and asks the monitors to report the present situation, which may open a dialog again.
class NoDialogState : public ScreenState
{
    Q_OBJECT

public:
    // widget is the dialog window; throws HalvexCommon::HalvexException when it is null.
    NoDialogState(const QString& name, QWidget* widget, QState* parent = nullptr);

Q_SIGNALS:
    void activateDialog(); // kept for symmetry with DialogState; never emitted
    void deactivateDialog();
    void updateConnectionState();

protected:
    void onEntry(QEvent* event) override;
};
