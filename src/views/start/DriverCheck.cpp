/*
 * Turns an installer's answers about the speaker port into one Result. The run() that takes only a
 * logger creates an installer and hands it to the other run(), which asks it for root, port access
 * and helper; decide() then picks the result from those three values alone.
 */
#include "DriverCheck.h"

#include "ILogger.h"
#include "IUsbDriverInstaller.h"
#include "UsbDriverInstallerFactory.h"

// problem must not be null: both failure paths write to it unchecked. On success it is left
// untouched.
std::unique_ptr<HalvexCommon::IUsbDriverInstaller> DriverCheck::createInstaller(QString* problem)
{
    HalvexCommon::UsbDriverInstallerFactory* factory = HalvexCommon::UsbDriverInstallerFactory::instance();
    if (!factory) {
        *problem = QStringLiteral("Couldn't create a UsbDriverInstallerFactory.");
        return nullptr;
    }
    std::unique_ptr<HalvexCommon::IUsbDriverInstaller> installer(factory->create());
    if (!installer)
        *problem = QStringLiteral("Couldn't create a UsbDriverInstaller.");
    return installer;
}

DriverCheck::Result DriverCheck::decide(HalvexCommon::IUsbDriverInstaller::PortAccess access,
                                        bool helperInstalled, bool root)
{
    // The helper matters only for a refused user who isn't root: PortDenied without a helper gives
    // StepsNeeded, but the same answers for root give Installed.
    if (root || access != HalvexCommon::IUsbDriverInstaller::PortDenied)
        return Installed;
    return helperInstalled ? InstallNeeded : StepsNeeded;
}

DriverCheck::Result DriverCheck::run(HalvexCommon::IUsbDriverInstaller* installer,
                                     HalvexCommon::ILogger& logger)
{
    if (!installer)
        return CheckFailed;
    const bool root = installer->isRoot();
    const HalvexCommon::IUsbDriverInstaller::PortAccess access = installer->speakerPortAccess();
    const Result result = decide(access, installer->isHelperInstalled(), root);
    if (result == StepsNeeded)
        logger.logInfo(QStringLiteral("A speaker port refuses this user and no access rule helper is "
                                      "installed: showing the steps to allow access."));
    return result;
}

DriverCheck::Result DriverCheck::run(HalvexCommon::ILogger& logger)
{
    QString problem;
    const std::unique_ptr<HalvexCommon::IUsbDriverInstaller> installer = createInstaller(&problem);
    if (!installer) {
        logger.logError(problem);
        return CheckFailed;
    }
    return run(installer.get(), logger);
}
