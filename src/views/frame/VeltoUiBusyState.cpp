/*
 * Starts the busy overlay before the base class handles the entry, and stops it with its timer
 * before the base class handles the exit.
 */
#include "VeltoUiBusyState.h"

#include "VeltoUiBusyWidget.h"

VeltoUiBusyState::VeltoUiBusyState(VeltoUiBusyWidget* widget, QState* parent)
    : DialogState(QStringLiteral("VeltoUiBusyState"), widget, parent)
    , mBusyWidget(widget)
{}

void VeltoUiBusyState::onEntry(QEvent* event)
{
    mBusyWidget->veltoUiBusy();
    DialogState::onEntry(event);
}

void VeltoUiBusyState::onExit(QEvent* event)
{
    mBusyWidget->leaveBusyState();
    DialogState::onExit(event);
}
