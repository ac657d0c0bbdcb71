#include "CheckInstallDriverState.h"

#include "DriverCheck.h"

CheckInstallDriverState::CheckInstallDriverState(QState* parent, HalvexCommon::ILogger* logger)
    : QState(parent)
    , mLogger(logger)
{
    setObjectName(QStringLiteral("CheckInstallDriverState"));
}

void CheckInstallDriverState::onEntry(QEvent* event)
{
    QState::onEntry(event);
    switch (DriverCheck::run(*mLogger)) {
    case DriverCheck::Installed:
    // Without a helper nothing can be installed from here; the port dialog tells the steps.
    case DriverCheck::StepsNeeded:
        Q_EMIT driverAlreadyInstalled();
        break;
    case DriverCheck::InstallNeeded:
        Q_EMIT needToInstallDriver();
        break;
    case DriverCheck::CheckFailed:
        Q_EMIT testForDriverAlreadyInstalledFailed();
        break;
    }
}
