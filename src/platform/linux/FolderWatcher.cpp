/*
 * Keeps a set of folders under a QFileSystemWatcher that is created on the first successful check
 * in watch(), and passes its directoryChanged on as changed(). The check opens one trial inotify
 * instance, and its answer holds for the whole process.
 */
#include "FolderWatcher.h"

#include <QFileSystemWatcher>

#include <sys/inotify.h>
#include <unistd.h>

namespace HalvexCommon {

FolderWatcher::FolderWatcher(QObject* parent)
    : QObject(parent)
{}

bool FolderWatcher::kernelWatchAvailable()
{
    static const bool available = [] {
        const int fd = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }();
    return available;
}

bool FolderWatcher::watch(const QString& folder)
{
    if (!kernelWatchAvailable())
        return false;
    if (!mWatcher) {
        mWatcher = new QFileSystemWatcher(this);
        connect(mWatcher, &QFileSystemWatcher::directoryChanged, this, &FolderWatcher::changed);
    }
    // addPath returns false for a path already watched, so that case is tested first and counts as
    // success.
    return mWatcher->directories().contains(folder) || mWatcher->addPath(folder);
}

void FolderWatcher::clear()
{
    if (!mWatcher)
        return;
    if (const QStringList watched = mWatcher->directories(); !watched.isEmpty())
        mWatcher->removePaths(watched);
}

QStringList FolderWatcher::folders() const
{
    return mWatcher ? mWatcher->directories() : QStringList();
}

} // namespace HalvexCommon
