/*
 * Gets an installer from the factory and reduces its answers about the driver files to one of
 * three results. The short run() creates the installer, logs why that failed if it did, and
 * otherwise passes it to the longer run().
 */
#include "DriverCheck.h"

#include "ILogger.h"
#include "IUsbDriverInstaller.h"
#include "UsbDriverInstallerFactory.h"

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

DriverCheck::Result DriverCheck::run(HalvexCommon::IUsbDriverInstaller* installer,
                                     HalvexCommon::ILogger& logger)
{
    // Nothing is logged here; the reason is known to whoever called createInstaller().
    if (!installer)
        return CheckFailed;
    const QStringList files = installer->driverFiles();
    // Without this test an empty list would skip the loop below and count as Installed.
    if (files.isEmpty()) {
        logger.logError(QStringLiteral("Couldn't find a driver file (the serial-port access rule)."));
        return CheckFailed;
    }
    for (const QString& file : files) {
        // Only exactly 1 means installed: an answer of 0 or -1 returns InstallNeeded without
        // asking about the remaining files.
        if (installer->isDriverInstalled(file) != 1)
            return InstallNeeded;
    }
    return Installed;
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
