#include "LogSetup.h"

#include "AppInfo.h"
#include "ILogger.h"
#include "LocalUser.h"

#include <QDir>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Q_LOGGING_CATEGORY(lcLogSetup, "tavrin.app.logsetup", QtWarningMsg)

// The log holds the speaker's serial number, MAC address and the networks around: it is made
// private when created, and an older folder of ours is narrowed. Where someone else may write to
// the desktop, "veltolog" may be a planted link or their folder: that is refused, never followed.
bool makeLogFolder(const QString& desktop, const QString& folder, QString* reason)
{
    if (!QDir(desktop).exists() && !QDir().mkpath(desktop)) {
        *reason = QStringLiteral("the desktop folder cannot be made");
        return false;
    }
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        *reason = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const int fd = ::open(native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *reason = errno == ELOOP || errno == ENOTDIR ? QStringLiteral("it is a link or not a folder")
                                                     : QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat info
    {};
    bool ours = ::fstat(fd, &info) == 0 && LocalUser::trusts(info.st_uid);
    if (!ours)
        *reason = QStringLiteral("it belongs to someone else");
    else if ((info.st_mode & 077) != 0 && ::fchmod(fd, 0700) != 0) {
        *reason = QStringLiteral("it cannot be made private");
        ours = false;
    }
    ::close(fd);
    return ours;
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
    QString reason;
    if (!makeLogFolder(desktop, folder, &reason)) {
        qCWarning(lcLogSetup).noquote()
            << QStringLiteral("Not logging to %1: %2.").arg(QDir::toNativeSeparators(folder), reason);
        return LogFolderFailed;
    }
    logger.setLogFilePath(
        folder + QLatin1Char('/') + startTime.toString(QLatin1String(AppInfo::logFileTimeFormat)), false);
    logger.setLevelMask(7);
    return StigLogFile;
}

QString LogSetup::desktopFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}
