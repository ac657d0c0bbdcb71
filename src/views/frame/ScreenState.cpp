#include "ScreenState.h"

#include "HalvexException.h"

ScreenState::ScreenState(const QString& name, QWidget* widget, QState* parent)
    : QState(parent)
    , mWidget(widget)
{
    if (!mWidget) {
        throw HalvexCommon::HalvexException(QStringLiteral("internal-error"),
                                            QStringLiteral("Null widget pointer."));
    }
    setObjectName(name);
}
