#include "LogSetup.h"

#include "AppInfo.h"
#include "ILogger.h"

#include <QDir>
#include <QStandardPaths>

LogSetup::Result LogSetup::configure(HalvexCommon::ILogger& logger, bool stigMode,
                                     const QString& desktopFolder, const QDateTime& startTime)
{
    if (!stigMode) {
        logger.disable();
        return LoggingOff;
    }
    logger.enable();
    const QString folder =
        QDir::fromNativeSeparators(desktopFolder) + QLatin1Char('/') + QLatin1String(AppInfo::logFolderName);
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return LogFolderFailed;
    logger.setLogFilePath(
        folder + QLatin1Char('/') + startTime.toString(QLatin1String(AppInfo::logFileTimeFormat)), false);
    logger.setLevelMask(7);
    return StigLogFile;
}

QString LogSetup::desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}
