#pragma once

#include <QtStateMachine/QState>

class QWidget;

// A dialog of the dialog machine: entering it shows its screen in the dialog window.
class DialogState : public QState
{
    Q_OBJECT

public:
    // Throws HalvexCommon::HalvexException when widget is null.
    DialogState(const QString& name, QWidget* widget, QState* parent = nullptr);

    QWidget* widget() const { return mWidget; }

Q_SIGNALS:
    void activateDialog();
    void showWidget(QWidget* widget);

protected:
    void onEntry(QEvent* event) override;
    // Leaving does not hide the window: only "NoDialog" or a finished fade-out does.
    void onExit(QEvent* event) override;

private:
    QWidget* mWidget;
};
