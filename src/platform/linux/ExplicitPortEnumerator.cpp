#include "ExplicitPortEnumerator.h"

#include "PortOwnership.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <algorithm>

namespace HalvexCommon {

namespace {
Q_LOGGING_CATEGORY(lcPorts, "tavrin.platform.ports", QtWarningMsg)
}

ExplicitPortEnumerator::ExplicitPortEnumerator(const QStringList& paths, QObject* parent)
    : ISerialPortEnumerator(parent)
    , mPaths(paths)
    , mWatcher(this)
{
    mPaths.removeDuplicates();
    mPaths.removeAll(QString());
    connect(&mWatcher, &FolderWatcher::changed, this, [this] {
        recheck();
        // A watched folder that was removed is no longer watched.
        if (!notificationsCoverChanges())
            Q_EMIT coverageChanged();
    });
}

QStringList ExplicitPortEnumerator::paths() const
{
    return mPaths;
}

QString ExplicitPortEnumerator::target(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QString();
    // A port another user could read through counts as absent; said once per change.
    const QString refusal = PortOwnership::refusal(path);
    if (refusal != mRefusals.value(path)) {
        mRefusals.insert(path, refusal);
        if (!refusal.isEmpty())
            qCWarning(lcPorts).noquote() << "Refusing the port" << path << ":" << refusal;
    }
    return refusal.isEmpty() ? info.canonicalFilePath() : QString();
}

SerialPortInfo ExplicitPortEnumerator::describe(const QString& path, const QString& target)
{
    SerialPortInfo info;
    info.portName = path;
    info.physicalName = target;
    info.friendlyName = QStringLiteral("explicit port");
    info.explicitPort = true;
    return info;
}

QList<SerialPortInfo> ExplicitPortEnumerator::ports()
{
    // The poll runs while a folder could not be watched: try again, it may exist by now.
    if (mNotifying && !notificationsCoverChanges() && watchFolders())
        Q_EMIT coverageChanged();
    QList<SerialPortInfo> result;
    for (const QString& path : std::as_const(mPaths)) {
        if (const QString now = target(path); !now.isEmpty())
            result.append(describe(path, now));
    }
    return result;
}

void ExplicitPortEnumerator::setNotificationsEnabled(bool enabled)
{
    mWatcher.clear();
    mKnownTargets.clear();
    mNotifying = enabled;
    if (!enabled)
        return;
    for (const QString& path : std::as_const(mPaths))
        mKnownTargets.insert(path, target(path));
    if (!watchFolders())
        qCInfo(lcPorts) << "Cannot watch the folder of every port in" << mPaths
                        << "; they are found by polling.";
}

bool ExplicitPortEnumerator::watchFolders()
{
    // A folder that does not exist yet cannot be watched; the caller's poll covers it.
    bool all = true;
    for (const QString& path : std::as_const(mPaths))
        all = mWatcher.watch(QFileInfo(path).absolutePath()) && all;
    return all;
}

bool ExplicitPortEnumerator::notificationsCoverChanges() const
{
    if (!mNotifying)
        return false;
    const QStringList watched = mWatcher.folders();
    return std::all_of(mPaths.begin(), mPaths.end(), [&watched](const QString& path) {
        return watched.contains(QFileInfo(path).absolutePath());
    });
}

void ExplicitPortEnumerator::recheck()
{
    for (const QString& path : std::as_const(mPaths)) {
        const QString before = mKnownTargets.value(path);
        const QString now = target(path);
        if (now == before)
            continue;
        mKnownTargets.insert(path, now);
        // A link moved to another node between two looks is a new port: the old one went.
        if (!before.isEmpty())
            Q_EMIT deviceRemoved(describe(path, before));
        if (!now.isEmpty())
            Q_EMIT deviceDiscovered(describe(path, now));
    }
}

} // namespace HalvexCommon
