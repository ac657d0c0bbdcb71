/*
 * Announces a dialog by signals when its state is entered; leaving the state only logs.
 */
#include "DialogState.h"

#include <QLoggingCategory>
#include <QWidget>

namespace {
Q_LOGGING_CATEGORY(lcDialogState, "tavrin.views.dialogstate", QtWarningMsg)
}

DialogState::DialogState(const QString& name, QWidget* widget, QState* parent)
    : ScreenState(name, widget, parent)
{}

void DialogState::onEntry(QEvent* event)
{
    QState::onEntry(event);
    qCDebug(lcDialogState) << "Entering DialogState" << objectName();
    qCDebug(lcDialogState) << "showing dialog widget" << widget()->objectName();
    // The widget is announced before the activation, so directly connected receivers have the
    // right screen in place first.
    Q_EMIT showWidget(widget());
    Q_EMIT activateDialog();
}

void DialogState::onExit(QEvent* event)
{
    qCDebug(lcDialogState) << "Exiting DialogState" << objectName();
    QState::onExit(event);
}
