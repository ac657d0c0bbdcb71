/*
 * Finds or makes a folder that only this user can enter, and remembers it for the whole run.
 * choose() tries the runtime folder first, then the usual name under the temporary folder, then an
 * earlier folder with a suffix, and last a new one with a random suffix. Each candidate is checked
 * with lstat() for type, owner and mode before it is used. path() makes the choice once, and
 * filePath() builds on it.
 */
#include "PrivateFolder.h"

#include <QDir>
#include <QLoggingCategory>
#include <QMutex>
#include <QTemporaryDir>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace HalvexCommon {

namespace {

Q_LOGGING_CATEGORY(lcPrivateFolder, "tavrin.common.privatefolder", QtWarningMsg)

QString normalised(QString folder)
{
    folder = QDir::fromNativeSeparators(folder);
    // A trailing slash would make lstat() follow a symlink and report its target, defeating the
    // link check. A lone "/" is kept.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder;
}

bool isOurFolder(const QString& folder, struct stat* info)
{
    // lstat() describes a link itself, so a link to a folder fails S_ISDIR even when we own the
    // target.
    return ::lstat(QFile::encodeName(folder).constData(), info) == 0 && S_ISDIR(info->st_mode) &&
           info->st_uid == ::getuid();
}

// Makes the folder, or takes over one of ours left by an earlier run.
bool makePrivate(const QString& folder)
{
    const QByteArray native = QFile::encodeName(folder);
    // An existing entry is no failure yet: it may be ours, which the check below decides.
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info
    {};
    if (!isOurFolder(folder, &info))
        return false;
    // Owned by us but open to others, for example 0755, is narrowed to 0700; if that fails the
    // folder is refused.
    return (info.st_mode & 077) == 0 || ::chmod(native.constData(), 0700) == 0;
}

// A runtime folder is the session's own: it is used as it stands, never narrowed.
bool isUsableRuntimeFolder(const QString& folder)
{
    struct stat info
    {};
    // Only write access for group or others rules it out: 0755 passes, 0775 does not.
    return isOurFolder(folder, &info) && (info.st_mode & 022) == 0;
}

QString joined(const QString& folder, const QString& name)
{
    if (folder.isEmpty())
        return QString();
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

bool PrivateFolder::isPrivateFolder(const QString& folder)
{
    struct stat info
    {};
    return isOurFolder(folder, &info) && (info.st_mode & 077) == 0;
}

QString PrivateFolder::choose(const QString& runtimeFolder, const QString& tempFolder)
{
    const QString runtime = normalised(runtimeFolder);
    if (!runtime.isEmpty() && isUsableRuntimeFolder(runtime)) {
        const QString folder = joined(runtime, QStringLiteral("halvex"));
        if (makePrivate(folder))
            return folder;
    }
    // Also reached when the runtime folder is usable but "halvex" in it cannot be made private.
    const QString temp = normalised(tempFolder);
    if (temp.isEmpty())
        return QString();
    const QString stem = QStringLiteral("halvex-") + QString::number(::getuid());
    const QString folder = joined(temp, stem);
    if (makePrivate(folder))
        return folder;
    // Someone else holds our usual name: reuse a folder of ours from an earlier run, so they do
    // not pile up, or make one with an unpredictable name.
    const QStringList earlier = QDir(temp).entryList(
        {stem + QStringLiteral("-*")}, QDir::Dirs | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    // The pattern matches by name only, so another user's folder can be among these; each is
    // checked, and the first private one in name order wins.
    for (const QString& name : earlier) {
        if (isPrivateFolder(joined(temp, name)))
            return joined(temp, name);
    }
    QTemporaryDir fresh(joined(temp, stem + QStringLiteral("-XXXXXX")));
    if (fresh.isValid()) {
        // Otherwise the folder would be deleted when fresh goes out of scope, just as its path is
        // returned.
        fresh.setAutoRemove(false);
        return normalised(fresh.path());
    }
    return QString();
}

QString PrivateFolder::path()
{
    static QMutex lock;
    static QString folder;
    static bool chosen = false;
    QMutexLocker locker(&lock);
    // A separate flag, not folder.isEmpty(), so a failed choice is remembered too: the warning
    // comes once, and the answer cannot change during the run.
    if (!chosen) {
        chosen = true;
        folder = choose(qEnvironmentVariable("XDG_RUNTIME_DIR"), QDir::tempPath());
        if (folder.isEmpty())
            qCWarning(lcPrivateFolder) << "No private folder can be had: the error log and the "
                                          "temporary-files list are off for this run.";
    }
    return folder;
}

QString PrivateFolder::filePath(const QString& name)
{
    return joined(path(), name);
}

} // namespace HalvexCommon
