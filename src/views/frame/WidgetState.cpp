/*
 * Reports by signal which widget should be in front; mActive holds from entry to exit, so
 * showStateWidget() on an inactive state does nothing.
 */
#include "WidgetState.h"

#include <QLoggingCategory>
#include <QWidget>

namespace {
Q_LOGGING_CATEGORY(lcWidgetState, "tavrin.views.widgetstate", QtWarningMsg)
}

WidgetState::WidgetState(const QString& name, QWidget* widget, QState* parent)
    : ScreenState(name, widget, parent)
{}

void WidgetState::showStateWidget()
{
    if (mActive) {
        Q_EMIT showWidget(widget());
    }
}

void WidgetState::onEntry(QEvent* event)
{
    QState::onEntry(event);
    // Set before showWidget() goes out, so a slot that asks isActive() gets true.
    mActive = true;
    qCDebug(lcWidgetState) << "Entering WidgetState" << objectName();
    Q_EMIT showWidget(widget());
}

void WidgetState::onExit(QEvent* event)
{
    mActive = false;
    qCDebug(lcWidgetState) << "Exiting WidgetState" << objectName();
    QState::onExit(event);
}
