/*
 * Ties the active speaker to a chosen port and announces a change only when the id found there
 * differs from the stored one.
 */
#include "CliBramletManager.h"

#include "BramletProxy.h"

CliBramletManager::CliBramletManager(QObject* parent)
    : BramletManager(parent)
    , mActive(BramletProxy::standbyId)
{}

void CliBramletManager::choosePort(const QString& portName)
{
    mPort = portName;
    updateActiveBramlet();
}

// Proxies without a connection are skipped, as the port name is read from it; the first match
// wins.
QSharedPointer<BramletProxy> CliBramletManager::proxyOnPort(const QString& portName) const
{
    if (portName.isEmpty())
        return {};
    for (const QSharedPointer<BramletProxy>& proxy : getBramletProxies()) {
        if (proxy && proxy->hasConnection() && proxy->getConnection()->portName() == portName)
            return proxy;
    }
    return {};
}

QSharedPointer<BramletProxy> CliBramletManager::getActiveBramletProxy() const
{
    return getProxyForBramlet(mActive);
}

BramletId CliBramletManager::getActiveBramletId() const
{
    return mActive;
}

void CliBramletManager::updateActiveBramlet()
{
    const QSharedPointer<BramletProxy> proxy = proxyOnPort(mPort);
    const BramletId id = proxy ? proxy->getId() : BramletProxy::standbyId;
    if (id == mActive)
        return;
    // Stored before the signal, so receivers asking for the active speaker already get the new
    // one.
    mActive = id;
    Q_EMIT sigNewActiveBramlet();
}
