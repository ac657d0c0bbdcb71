#pragma once

#include "WidgetState.h"

namespace HalvexCommon {
class ILogger;
}

class AdminNeededWidget;

// The access check between the language and the licence screens. Users who need no access rule,
// or whose computer can install it after the licence, pass through next() without seeing
// anything; a user whom a speaker port refuses on a computer without the helper is shown the
// steps to allow access, and "Check again" asks once more.
class AdminNeededState : public WidgetState
{
    Q_OBJECT

public:
    // logger: the application log when null.
    explicit AdminNeededState(QWidget* widget, QState* parent = nullptr,
                              HalvexCommon::ILogger* logger = nullptr);

public Q_SLOTS:
    void checkAgain();

Q_SIGNALS:
    void next();

protected:
    void onEntry(QEvent* event) override;

private:
    // True when the user may go on.
    bool mayPass();

    HalvexCommon::ILogger* mLogger;
    AdminNeededWidget* mStepsWidget;
};
