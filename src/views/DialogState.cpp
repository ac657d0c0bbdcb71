/*
 * Announces a dialog's widget whenever its state is entered, and logs entry and exit. The state
 * only keeps a pointer to the widget, which must outlive it.
 */
#include "DialogState.h"

#include "HalvexException.h"

#include <QLoggingCategory>
#include <QWidget>

namespace {
Q_LOGGING_CATEGORY(lcDialogState, "tavrin.views.dialogstate")
}

DialogState::DialogState(const QString& name, QWidget* widget, QState* parent)
    : QState(parent)
    , mWidget(widget)
{
    // Refusing null here lets onEntry() use the pointer without a test.
    if (!mWidget) {
        throw HalvexCommon::HalvexException(QStringLiteral("internal-error"),
                                            QStringLiteral("Null widget pointer."));
    }
    setObjectName(name);
}

void DialogState::onEntry(QEvent* event)
{
    QState::onEntry(event);
    qCDebug(lcDialogState) << "Entering DialogState" << objectName();
    qCDebug(lcDialogState) << "showing dialog widget" << mWidget->objectName();
    // The widget is announced before activation, so directly connected slots can put the screen in
    // place first.
    Q_EMIT showWidget(mWidget);
    Q_EMIT activateDialog();
}

void DialogState::onExit(QEvent* event)
{
    qCDebug(lcDialogState) << "Exiting DialogState" << objectName();
    QState::onExit(event);
}
