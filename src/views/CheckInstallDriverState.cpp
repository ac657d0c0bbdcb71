/*
 * Runs the driver check synchronously on entering the state and turns each result into its own
 * signal, which transitions can wait for. The logger is dereferenced without a test, so it must
 * not be null.
 */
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
