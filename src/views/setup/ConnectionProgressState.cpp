/*
 * Resumes the join attempt before the base class's entry work and lifts the dialog's suspension
 * before its exit work, skipping both if the widget has been destroyed.
 */
#include "ConnectionProgressState.h"

#include "ConnectionProgressWidget.h"

ConnectionProgressState::ConnectionProgressState(ConnectionProgressWidget* widget, QState* parent)
    : DialogState(QStringLiteral("ConnectionProgressState"), widget, parent)
    , mWidget(widget)
{}

void ConnectionProgressState::onEntry(QEvent* event)
{
    if (mWidget) {
        mWidget->resumeProgress();
    }
    DialogState::onEntry(event);
}

void ConnectionProgressState::onExit(QEvent* event)
{
    if (mWidget) {
        mWidget->enableConnectionToDevice();
    }
    DialogState::onExit(event);
}
