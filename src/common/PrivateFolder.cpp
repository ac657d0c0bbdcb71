#include "PrivateFolder.h"

#include <QDir>
#include <QMutex>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace HalvexCommon {

namespace {

QString normalised(QString folder)
{
    folder = QDir::fromNativeSeparators(folder);
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

bool makePrivate(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return PrivateFolder::isPrivateFolder(folder);
}

QString choosePath()
{
    const QString runtime = normalised(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (!runtime.isEmpty() && PrivateFolder::isPrivateFolder(runtime)) {
        const QString folder = runtime + QStringLiteral("/halvex");
        if (makePrivate(folder))
            return folder;
    }
    const QString temp = normalised(QDir::tempPath());
    const QString folder = temp + QStringLiteral("/halvex-") + QString::number(::getuid());
    if (makePrivate(folder))
        return folder;
    // Someone else holds our usual name: use a fresh unpredictable folder for this run.
    QTemporaryDir fresh(temp + QStringLiteral("/halvex-XXXXXX"));
    if (fresh.isValid()) {
        fresh.setAutoRemove(false);
        return normalised(fresh.path());
    }
    return QString();
}

} // namespace

bool PrivateFolder::isPrivateFolder(const QString& folder)
{
    struct stat info
    {};
    if (::lstat(QFile::encodeName(folder).constData(), &info) != 0)
        return false;
    if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid())
        return false;
    if ((info.st_mode & 077) != 0)
        return ::chmod(QFile::encodeName(folder).constData(), 0700) == 0;
    return true;
}

QString PrivateFolder::path()
{
    static QMutex lock;
    static QString folder;
    QMutexLocker locker(&lock);
    if (folder.isEmpty())
        folder = choosePath();
    return folder;
}

QString PrivateFolder::filePath(const QString& name)
{
    const QString folder = path();
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace HalvexCommon
