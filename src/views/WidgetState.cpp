#include "WidgetState.h"

#include "HalvexException.h"

#include <QLoggingCategory>
#include <QWidget>

namespace {
Q_LOGGING_CATEGORY(lcWidgetState, "tavrin.views.widgetstate")
}

WidgetState::WidgetState(const QString& name, QWidget* widget, QState* parent)
    : QState(parent)
    , mWidget(widget)
{
    if (!mWidget) {
        throw HalvexCommon::HalvexException(QStringLiteral("internal-error"),
                                            QStringLiteral("Null widget pointer."));
    }
    setObjectName(name);
}

void WidgetState::showStateWidget()
{
    if (mActive) {
        Q_EMIT showWidget(mWidget);
    }
}

void WidgetState::onEntry(QEvent* event)
{
    QState::onEntry(event);
    mActive = true;
    qCDebug(lcWidgetState) << "Entering WidgetState" << objectName();
    Q_EMIT showWidget(mWidget);
}

void WidgetState::onExit(QEvent* event)
{
    mActive = false;
    qCDebug(lcWidgetState) << "Exiting WidgetState" << objectName();
    QState::onExit(event);
}
