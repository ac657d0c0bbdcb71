/*
 * Opens a D-Bus connection on a worker thread, queues callers until it is there, then runs them in
 * order on this object's thread. mOpening keeps later callers from starting a second attempt.
 */
#include "LazyBus.h"

#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

namespace HalvexCommon {

LazyBus::LazyBus(Kind kind, QObject* parent)
    : QObject(parent)
    , mKind(kind)
    , mBus(QString())
{}

LazyBus::LazyBus(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , mBus(bus)
    , mOpened(true)
{}

void LazyBus::use(const std::function<void(const QDBusConnection&)>& then)
{
    if (mOpened) {
        then(mBus);
        return;
    }
    mWaiting.push_back(then);
    if (mOpening)
        return;
    mOpening = true;
    auto* watcher = new QFutureWatcher<QDBusConnection>(this);
    connect(watcher, &QFutureWatcher<QDBusConnection>::finished, this, [this, watcher] {
        watcher->deleteLater();
        mBus = watcher->result();
        mOpened = true;
        mOpening = false;
        // The queue is emptied before the loop: a callback that calls use() again is served at
        // once, since mOpened is already set, and cannot change the list being walked.
        const auto waiting = std::move(mWaiting);
        mWaiting.clear();
        for (const auto& next : waiting)
            next(mBus);
    });
    const Kind kind = mKind;
    watcher->setFuture(QtConcurrent::run([kind] {
        return kind == Kind::System ? QDBusConnection::systemBus() : QDBusConnection::sessionBus();
    }));
}

} // namespace HalvexCommon
