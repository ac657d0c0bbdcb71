#pragma once

#include "DialogState.h"

#include <QPointer>

class ConnectionProgressWidget;

// The progress dialog's state: entering it continues or starts the attempt; leaving it lets the
// dialog act on the speaker again.
class ConnectionProgressState : public DialogState
{
    Q_OBJECT

public:
    // Throws HalvexCommon::HalvexException when widget is null.
    explicit ConnectionProgressState(ConnectionProgressWidget* widget, QState* parent = nullptr);

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;

private:
    QPointer<ConnectionProgressWidget> mWidget;
};
