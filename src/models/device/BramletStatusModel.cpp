/*
 * Polls the speaker's condition on a timer and turns each answer into change signals. A tick goes
 * through requestStatus() and tryAskingBramlet() to the proxy, and getBramletStatusResponse()
 * compares the answer with the held values. Whether the timer runs depends on two things kept
 * apart, the heartbeat being switched on and a speaker being present, so whatever alters either
 * one has to end in updateHeartbeatTimer() or stop the timer itself.
 */
#include "BramletStatusModel.h"

#include "BramletManager.h"
#include "BramletProxy.h"

BramletStatusModel::BramletStatusModel(QObject* parent)
    : VeltoModel(parent)
    , mHeartbeatTimer(this)
{
    mHeartbeatTimer.setInterval(defaultHeartbeatIntervalMs);
    connect(&mHeartbeatTimer, &QTimer::timeout, this, &BramletStatusModel::heartbeat);
    mHeartbeatTimer.start();
}

void BramletStatusModel::reset()
{
    mBatteryStatus = BramletBatteryStatus::Unknown;
    mUpdatingStatus = BramletUpdatingStatus::Unknown;
    mWifiConnectedStatus = BramletWifiConnectedStatus::Unknown;
    mBridgeCoStatus = BridgeCoStatus::Unknown;
    forgetRequest();
}

void BramletStatusModel::setBramletManager(BramletManager* bramletManager)
{
    // The base class goes first, since updateHeartbeatTimer() looks at the manager it stores.
    VeltoModel::setBramletManager(bramletManager);
    updateHeartbeatTimer();
}

void BramletStatusModel::startHeartbeat()
{
    mHeartbeatOn = true;
    updateHeartbeatTimer();
}

void BramletStatusModel::setHeartbeatInterval(int ms)
{
    // Stopped first so that the new interval starts from now. This also switches the heartbeat on
    // again after stopHeartbeat().
    mHeartbeatTimer.stop();
    mHeartbeatTimer.setInterval(ms);
    startHeartbeat();
}

void BramletStatusModel::stopHeartbeat()
{
    mHeartbeatOn = false;
    mHeartbeatTimer.stop();
}

bool BramletStatusModel::speakerPresent() const
{
    // Without a registry nobody can tell: keep ticking.
    return !bramletManager() || bramletManager()->getActiveBramletId() != BramletProxy::standbyId;
}

void BramletStatusModel::updateHeartbeatTimer()
{
    if (!mHeartbeatOn || !speakerPresent())
        mHeartbeatTimer.stop();
    else if (!mHeartbeatTimer.isActive())
        mHeartbeatTimer.start();
}

void BramletStatusModel::newActiveBramlet()
{
    // Unknown values make the first answer of the new speaker announce all four.
    reset();
    updateHeartbeatTimer();
    // A new speaker is asked at once instead of after a full interval, but only while the
    // heartbeat is on and a speaker is present.
    if (mHeartbeatTimer.isActive())
        requestStatus();
}

void BramletStatusModel::tryAskingBramlet()
{
    if (!hasBramletManager("BramletStatusModel::tryAskingBramlet"))
        return;
    const int result = sendIfWanted([this](BramletProxy& proxy) { return proxy.getBramletStatus(this); });
    // With no connection the held values no longer describe any speaker, so they go back to
    // unknown along with the request.
    if (result == BramletProxy::NoConnection)
        reset();
}

void BramletStatusModel::heartbeat()
{
    requestStatus();
}

void BramletStatusModel::requestStatus()
{
    // A tick while a request is wanted or out adds nothing.
    if (requestState() == Idle) {
        wantRequest();
        tryAskingBramlet();
    }
}

void BramletStatusModel::handleBadStatus(BramletResponseStatus status, const char* methodText)
{
    // Giving up sends nothing here; the next tick that finds the state Idle asks again.
    if (judgeBadStatus(status, methodText) == BadStatusVerdict::Retry)
        requestStatus();
}

void BramletStatusModel::updateBramletStatus()
{
    // Sent whether or not anything changed, unknown values included. The low and OK battery
    // signals are left out.
    Q_EMIT sigBramletBatteryStatusChanged(mBatteryStatus);
    Q_EMIT sigBramletUpdatingStatusChanged(mUpdatingStatus);
    Q_EMIT sigBramletWifiConnectedStatusChanged(mWifiConnectedStatus);
    Q_EMIT sigBridgeCoStatusChanged(mBridgeCoStatus);
}

void BramletStatusModel::getBramletStatusResponse(BramletResponseStatus status, bool batteryLow,
                                                  bool updating, bool wifiConnected, bool moduleReady)
{
    if (!takeOwnAnswer())
        return;
    if (status != BramletResponseStatus::Ok) {
        handleBadStatus(status, "BramletStatusModel::getBramletStatusResponse");
        return;
    }

    // Stored and announced one by one, so a listener to a later signal
    // already sees the earlier values.
    const auto battery = batteryLow ? BramletBatteryStatus::Low : BramletBatteryStatus::Ok;
    // An answer never yields Unknown, so the first one after reset() always counts as a change.
    // For low battery false, false, true the change signal goes out on the first and third
    // answers, while the OK or low signal below follows all three.
    if (battery != mBatteryStatus) {
        mBatteryStatus = battery;
        Q_EMIT sigBramletBatteryStatusChanged(mBatteryStatus);
    }
    if (mBatteryStatus == BramletBatteryStatus::Ok)
        Q_EMIT sigBramletOkBattery();
    else
        Q_EMIT sigBramletLowBattery();

    const auto updatingStatus =
        updating ? BramletUpdatingStatus::Updating : BramletUpdatingStatus::NotUpdating;
    // The held value may come from setUpdatingStatus(): if that stored Updating and the answer
    // agrees, nothing is announced.
    if (updatingStatus != mUpdatingStatus) {
        mUpdatingStatus = updatingStatus;
        Q_EMIT sigBramletUpdatingStatusChanged(mUpdatingStatus);
    }

    const auto wifi =
        wifiConnected ? BramletWifiConnectedStatus::Connected : BramletWifiConnectedStatus::NotConnected;
    if (wifi != mWifiConnectedStatus) {
        mWifiConnectedStatus = wifi;
        Q_EMIT sigBramletWifiConnectedStatusChanged(mWifiConnectedStatus);
    }

    const auto module = moduleReady ? BridgeCoStatus::Ready : BridgeCoStatus::NotReady;
    if (module != mBridgeCoStatus) {
        mBridgeCoStatus = module;
        Q_EMIT sigBridgeCoStatusChanged(mBridgeCoStatus);
    }
}
