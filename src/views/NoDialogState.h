#pragma once

#include <QtStateMachine/QState>

class QWidget;

// The dialog machine's state with no dialog shown; entering it sends the dialog window away
// and asks the monitors to report the present situation, which may open a dialog again.
class NoDialogState : public QState
{
    Q_OBJECT

public:
    // widget is the dialog window; throws HalvexCommon::HalvexException when it is null.
    NoDialogState(const QString& name, QWidget* widget, QState* parent = nullptr);

    QWidget* widget() const { return mWidget; }

Q_SIGNALS:
    void activateDialog(); // kept for symmetry with DialogState; never emitted
    void deactivateDialog();
    void updateConnectionState();

protected:
    void onEntry(QEvent* event) override;

private:
    QWidget* mWidget;
};
