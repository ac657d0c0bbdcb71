/*
 * Keeps one proxy per connected speaker in a map keyed by id and decides which one is active. An
 * arriving connection gets a fresh id and proxy, then the active choice is settled, and after that
 * the arrival is announced; removal follows the same order. Lookups fall back to the stand-by
 * proxy, so callers get a usable object even while nothing is plugged in.
 */
#include "BramletManager.h"

#include "BramletProxy.h"

#include <QLoggingCategory>

#include <atomic>

Q_LOGGING_CATEGORY(lcRegistry, "tavrin.io.registry", QtWarningMsg)

namespace {
// Ids are never reused within a run.
std::atomic<BramletId> nextBramletId{0};
} // namespace

BramletManager::BramletManager(QObject* parent)
    : QObject(parent)
{}

BramletManager::~BramletManager()
{
    // The stand-by proxy sits in a function-local static, which would otherwise hold it until
    // static destruction, after main has ended.
    BramletProxy::releaseStandbyProxy();
    mBramlets.clear();
}

bool BramletManager::hasBramlets() const
{
    return !mBramlets.isEmpty();
}

QSharedPointer<BramletProxy> BramletManager::getProxyForBramlet(BramletId bramletId) const
{
    const auto found = mBramlets.constFind(bramletId);
    // A null entry counts as missing. Id 7 without an entry logs an error and yields the stand-by
    // proxy; -2 yields it silently, being the normal active id without speakers.
    if (found != mBramlets.constEnd() && found.value())
        return found.value();
    if (bramletId != BramletProxy::standbyId)
        qCCritical(lcRegistry).noquote() << QStringLiteral("BramletId %1 does not exist!").arg(bramletId);
    return BramletProxy::standbyProxy();
}

QSharedPointer<BramletProxy> BramletManager::getActiveBramletProxy() const
{
    return getProxyForBramlet(mActiveId);
}

BramletId BramletManager::getActiveBramletId() const
{
    return mActiveId;
}

QList<QSharedPointer<BramletProxy>> BramletManager::getBramletProxies() const
{
    return mBramlets.values();
}

QStringList BramletManager::getConnectionNames() const
{
    QStringList names;
    for (const QSharedPointer<BramletProxy>& proxy : mBramlets) {
        if (proxy && proxy->hasConnection())
            names << proxy->getConnection()->portName();
    }
    return names;
}

void BramletManager::connectionAdded(const QSharedPointer<BramletConnection>& connection)
{
    if (!connection) {
        qCCritical(lcRegistry) << "BramletManager::connectionAdded passed a null BramletConnection!";
        return;
    }
    // The port name identifies a link. A second connection under a known name uses up no id and
    // emits nothing.
    for (const QSharedPointer<BramletProxy>& proxy : std::as_const(mBramlets)) {
        if (proxy && proxy->hasConnection() && proxy->getConnection()->portName() == connection->portName()) {
            qCWarning(lcRegistry) << "BramletManager::"
                                  << "BramletManager::connectionAdded"
                                  << "New connection is not new!";
            return;
        }
    }
    const BramletId id = nextBramletId++;
    QSharedPointer<BramletProxy> proxy(new BramletProxy(id));
    proxy->setConnection(connection);
    // Inserted before any signal, so a slot on sigNewActiveBramlet or bramletAdded can already
    // look the id up.
    mBramlets.insert(id, proxy);
    updateActiveBramlet();
    Q_EMIT bramletAdded(id);
}

void BramletManager::connectionDeleted(const QString& portName)
{
    // Works on a copy of the keys, because deleteBramlet() changes the map during the loop.
    const QList<BramletId> ids = mBramlets.keys();
    for (const BramletId id : ids) {
        const QSharedPointer<BramletProxy> proxy = mBramlets.value(id);
        if (!proxy) {
            qCCritical(lcRegistry) << "Null BramletProxy in BramletManager's bramlets!";
            deleteBramlet(id);
        } else if (!proxy->getConnection()) {
            qCCritical(lcRegistry) << "BramletManager::connectionDeleted BramletProxy has null connection!";
            deleteBramlet(id);
        } else if (proxy->getConnection()->portName() == portName) {
            deleteBramlet(id);
        }
    }
}

void BramletManager::deleteBramlet(BramletId bramletId)
{
    if (mBramlets.remove(bramletId) == 0)
        return;
    updateActiveBramlet();
    Q_EMIT bramletDeleted(bramletId);
}

void BramletManager::setProxyTimeout(uint timeout)
{
    // 0 is what an unreadable entry in the developer window becomes: not a time-out to use.
    if (timeout == 0)
        return;
    // The developer window's number box goes no higher.
    constexpr uint maxSeconds = 99;
    // An input of 120 is capped to 99 and reaches the proxies as 99000 ms. Speakers plugged in
    // later start from the default of 10000 ms.
    const uint seconds = qMin(timeout, maxSeconds);
    for (const QSharedPointer<BramletProxy>& proxy : std::as_const(mBramlets)) {
        if (proxy)
            proxy->updateProxyTimeout(seconds * 1000);
    }
}

// With two or more entries the choice stays put: after ids 0 and 1 arrive, 0 remains active; once
// 0 is removed, 1 takes over as the only one left.
void BramletManager::updateActiveBramlet()
{
    const BramletId previous = mActiveId;
    if (mBramlets.isEmpty())
        mActiveId = BramletProxy::standbyId;
    else if (mBramlets.size() == 1)
        mActiveId = mBramlets.firstKey();
    if (mActiveId != previous)
        Q_EMIT sigNewActiveBramlet();
}
