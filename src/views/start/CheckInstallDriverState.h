#pragma once

#include <QtStateMachine/QState>

namespace HalvexCommon {
class ILogger;
}

// Runs the driver check on entry and says what it found through one of its signals.
class CheckInstallDriverState : public QState
{
    Q_OBJECT

public:
    explicit CheckInstallDriverState(QState* parent, HalvexCommon::ILogger* logger);

Q_SIGNALS:
    void needToInstallDriver();
    void driverAlreadyInstalled();
    void testForDriverAlreadyInstalledFailed();

protected:
    void onEntry(QEvent* event) override;

private:
    HalvexCommon::ILogger* mLogger;
};
