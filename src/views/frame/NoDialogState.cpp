/*
 * Announces on entry first that the dialog goes, then that fresh status is wanted.
 */
#include "NoDialogState.h"

#include <QWidget>

NoDialogState::NoDialogState(const QString& name, QWidget* widget, QState* parent)
    : ScreenState(name, widget, parent)
{}

void NoDialogState::onEntry(QEvent* event)
{
    QState::onEntry(event);
    Q_EMIT deactivateDialog();
    Q_EMIT updateConnectionState();
}
