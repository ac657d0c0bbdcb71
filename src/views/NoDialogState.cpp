/*
 * Rejects a null dialog window with an exception and, on entry, sends the dialog away before it
 * asks for a new report, which may open one again.
 */
#include "NoDialogState.h"

#include "HalvexException.h"

#include <QWidget>

NoDialogState::NoDialogState(const QString& name, QWidget* widget, QState* parent)
    : QState(parent)
    , mWidget(widget)
{
    if (!mWidget) {
        throw HalvexCommon::HalvexException(QStringLiteral("internal-error"),
                                            QStringLiteral("Null widget pointer."));
    }
    setObjectName(name);
}

void NoDialogState::onEntry(QEvent* event)
{
    QState::onEntry(event);
    Q_EMIT deactivateDialog();
    Q_EMIT updateConnectionState();
}
