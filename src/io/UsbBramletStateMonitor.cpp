#include "UsbBramletStateMonitor.h"

#include "BramletManager.h"
#include "BramletProxy.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUsbState, "tavrin.io.usbstate", QtWarningMsg)

UsbBramletStateMonitor::UsbBramletStateMonitor(BramletManager* manager, QObject* parent)
    : QObject(parent)
    , mBramletManager(manager)
{}

BramletManager* UsbBramletStateMonitor::getBramletManager() const
{
    return mBramletManager;
}

void UsbBramletStateMonitor::setBramletManager(BramletManager* manager)
{
    mBramletManager = manager;
}

QList<QSharedPointer<BramletProxy>> UsbBramletStateMonitor::usbBramlets() const
{
    // qFatal() ends the program, so a living manager must be set before the proxies are queried;
    // the QPointer turns null once the manager is destroyed.
    if (!mBramletManager)
        qFatal("UsbBramletStateMonitor doesn't have a BramletManager!");
    QList<QSharedPointer<BramletProxy>> speakers;
    const QList<QSharedPointer<BramletProxy>> proxies = mBramletManager->getBramletProxies();
    for (const QSharedPointer<BramletProxy>& proxy : proxies) {
        // Three proxies of which one has a connection give a list of one.
        if (proxy && proxy->hasConnection())
            speakers << proxy;
    }
    return speakers;
}

QSharedPointer<BramletProxy> UsbBramletStateMonitor::getUsbBramletProxy() const
{
    const QList<QSharedPointer<BramletProxy>> speakers = usbBramlets();
    // Several speakers leave no single choice, so two entries give the stand-by proxy just as zero
    // do.
    return speakers.size() == 1 ? speakers.first() : BramletProxy::standbyProxy();
}

void UsbBramletStateMonitor::updateConnectionState()
{
    updateUsbBramletState();
    updateBadBCOVersionState();
}

void UsbBramletStateMonitor::setBadBCOVersionState(bool state)
{
    qCDebug(lcUsbState).noquote() << QStringLiteral("UsbBramletStateMonitor::setBadBCOVersionState( %1 )")
                                         .arg(state ? QStringLiteral("true") : QStringLiteral("false"));
    mBadBCOVersion = state;
    updateBadBCOVersionState();
}

void UsbBramletStateMonitor::updateBadBCOVersionState()
{
    // Clearing the flag emits nothing; listeners hear only of the bad state.
    if (!mBadBCOVersion)
        return;
    qCDebug(lcUsbState)
        << "UsbBramletStateMonitor::updateBadBCOVersionState() emit sigBramletHasBadBCOVersion";
    Q_EMIT sigBramletHasBadBCOVersion();
}

void UsbBramletStateMonitor::updateUsbBramletState()
{
    const QList<QSharedPointer<BramletProxy>> speakers = usbBramlets();
    if (speakers.isEmpty()) {
        if (mEverConnected)
            Q_EMIT noUsbBramletsConnected();
        else
            Q_EMIT noUsbBramletsEverConnected();
        return;
    }
    mEverConnected = true;
    if (speakers.size() >= 2) {
        Q_EMIT manyUsbBramletsConnected();
        return;
    }
    Q_EMIT oneUsbBramletConnected();
    const QSharedPointer<BramletConnection> connection = speakers.first()->getConnection();
    if (connection->needsReboot())
        Q_EMIT usbBramletNeedsReboot();
    else
        Q_EMIT usbBramletDoesntNeedReboot();
    if (connection->needsPower())
        Q_EMIT usbBramletNeedsPower();
    else
        Q_EMIT usbBramletHasPower();
}
