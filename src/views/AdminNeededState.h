#pragma once

#include "WidgetState.h"

namespace HalvexCommon {
class ILogger;
}

// The administrator check between the language and the licence screens. Users who can install
// the serial-port access rule, or who have it already, pass through next() without seeing
// anything; others are shown the administrator screen.
class AdminNeededState : public WidgetState
{
    Q_OBJECT

public:
    // logger: the application log when null.
    explicit AdminNeededState(QWidget* widget, QState* parent = nullptr,
                              HalvexCommon::ILogger* logger = nullptr);

Q_SIGNALS:
    void next();

protected:
    void onEntry(QEvent* event) override;

private:
    HalvexCommon::ILogger* mLogger;
};
