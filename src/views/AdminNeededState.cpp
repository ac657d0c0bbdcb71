#include "AdminNeededState.h"

AdminNeededState::AdminNeededState(QWidget* widget, QState* parent)
    : WidgetState(QStringLiteral("AdminNeededState"), widget, parent)
{}

void AdminNeededState::onEntry(QEvent* event)
{
    WidgetState::onEntry(event);
    Q_EMIT next();
}
