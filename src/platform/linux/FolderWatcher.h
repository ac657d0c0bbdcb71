#pragma once

#include <QObject>
#include <QStringList>

class QFileSystemWatcher;

namespace HalvexCommon {

// Folders watched by the kernel (inotify) only. Qt quietly falls back to a thread that looks at
// every path each second when inotify is missing; that is exactly the wake-up this avoids, so
// here such a folder is simply not watched and the caller knows it.
class FolderWatcher : public QObject
{
    Q_OBJECT

public:
    explicit FolderWatcher(QObject* parent = nullptr);

    // True when the folder is watched now (or was already).
    bool watch(const QString& folder);
    void clear();
    QStringList folders() const;

    static bool kernelWatchAvailable();

Q_SIGNALS:
    void changed(const QString& folder);

private:
    QFileSystemWatcher* mWatcher = nullptr;
};

} // namespace HalvexCommon
