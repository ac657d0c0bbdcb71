/*
 * Turns the logger off for a normal run, or points it at a file in a private folder on the desktop
 * in Stig mode. The folder is made and checked before the file path is set, so a folder that fails
 * the check never receives a log.
 */
#include "LogSetup.h"

#include "AppInfo.h"
#include "ILogger.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The log holds the speaker's serial number, MAC address and the networks around: it is made
// private when created, and an older folder of ours is narrowed.
bool makeLogFolder(const QString& desktop, const QString& folder)
{
    // Missing parent folders are made too, with default permissions; only the log folder itself is
    // narrowed.
    if (!QDir(desktop).exists() && !QDir().mkpath(desktop))
        return false;
    const QByteArray native = QFile::encodeName(folder);
    // An existing path is no failure here; the checks below decide whether it can be used.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info
    {};
    // Refuses a plain file of that name and a folder owned by another user.
    if (::stat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    // Any group or other bit triggers the chmod: 0755 & 077 is 055, so the mode becomes 0700,
    // while 0700 & 077 is 0 and nothing is changed.
    return (info.st_mode & 077) == 0 || ::chmod(native.constData(), 0700) == 0;
}

} // namespace

LogSetup::Result LogSetup::configure(HalvexCommon::ILogger& logger, bool stigMode,
                                     const QString& desktopFolder, const QDateTime& startTime)
{
    if (!stigMode) {
        logger.disable();
        return LoggingOff;
    }
    logger.enable();
    const QString desktop = QDir::fromNativeSeparators(desktopFolder);
    const QString folder = desktop + QLatin1Char('/') + QLatin1String(AppInfo::logFolderName);
    if (!makeLogFolder(desktop, folder))
        return LogFolderFailed;
    // The file name comes from the start time, which the caller passes in.
    logger.setLogFilePath(
        folder + QLatin1Char('/') + startTime.toString(QLatin1String(AppInfo::logFileTimeFormat)), false);
    logger.setLevelMask(7);
    return StigLogFile;
}

QString LogSetup::desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}
