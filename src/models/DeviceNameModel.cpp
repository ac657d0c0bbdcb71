/*
 * Reads and sets the speaker's name through the active proxy, one request at a time.
 * getDeviceName() and setDeviceName() store the operation in mPendingRequest, tryAskingBramlet()
 * sends it, and the matching response method stores the name and emits the completion signal. A
 * request stays pending until it succeeds, is given up or is reset, while mInFlight covers only
 * the time from sending to the reply.
 */
#include "DeviceNameModel.h"

#include "BramletProxy.h"

DeviceNameModel::DeviceNameModel(QObject* parent)
    : VeltoModel(parent)
{}

void DeviceNameModel::reset()
{
    clearNames();
    clearRequest();
}

void DeviceNameModel::clearNames()
{
    mDeviceName.clear();
    mNameToSet.clear();
}

void DeviceNameModel::clearRequest()
{
    mPendingRequest = nullptr;
    mInFlight = false;
}

void DeviceNameModel::newActiveBramlet()
{
    // Without the reset, getDeviceName() would answer with the name held for the previous speaker.
    reset();
    getDeviceName();
}

void DeviceNameModel::getDeviceName()
{
    if (!mDeviceName.isEmpty()) {
        // The signal takes a non-const reference, so a copy keeps a slot from changing the held
        // name.
        QString name = mDeviceName;
        Q_EMIT sigGetDeviceNameComplete(name);
        return;
    }
    if (!isIdle())
        return;
    mPendingRequest = &DeviceNameModel::askBramletGetDeviceName;
    tryAskingBramlet();
}

void DeviceNameModel::setDeviceName(const QString& deviceName)
{
    if (deviceName == mDeviceName) {
        Q_EMIT sigSetDeviceNameComplete();
        return;
    }
    if (!isIdle())
        return;
    mNameToSet = deviceName;
    mPendingRequest = &DeviceNameModel::askBramletSetDeviceName;
    tryAskingBramlet();
}

void DeviceNameModel::tryAskingBramlet()
{
    if (!mPendingRequest || mInFlight)
        return;
    // Set before the call, so that a nested tryAskingBramlet() during sending returns at the check
    // above.
    mInFlight = true;
    switch ((this->*mPendingRequest)()) {
    case BramletProxy::Sent:
        break;
    case BramletProxy::NoConnection:
        reset();
        break;
    default:
        // The pending request goes out on the proxy's next ready().
        mInFlight = false;
        break;
    }
}

int DeviceNameModel::askBramletGetDeviceName()
{
    if (!hasBramletManager("DeviceNameModel::askBramletGetDeviceName"))
        return BramletProxy::WriteFailed;
    return activeProxy()->getDeviceName(this);
}

int DeviceNameModel::askBramletSetDeviceName()
{
    if (!hasBramletManager("DeviceNameModel::askBramletSetDeviceName"))
        return BramletProxy::WriteFailed;
    return activeProxy()->setDeviceName(this, mNameToSet);
}

void DeviceNameModel::getDeviceNameResponse(BramletResponseStatus status, const QString& deviceName)
{
    if (!mInFlight)
        return;
    // Cleared first, since a retry from handleBadStatus() goes through tryAskingBramlet(), which
    // refuses while a request is in flight.
    mInFlight = false;
    if (status != BramletResponseStatus::Ok) {
        handleBadStatus(status, "DeviceNameModel::getDeviceNameResponse");
        return;
    }
    mDeviceName = deviceName;
    mPendingRequest = nullptr;
    QString name = mDeviceName;
    Q_EMIT sigGetDeviceNameComplete(name);
}

void DeviceNameModel::setDeviceNameResponse(BramletResponseStatus status)
{
    if (!mInFlight)
        return;
    mInFlight = false;
    if (status != BramletResponseStatus::Ok) {
        handleBadStatus(status, "DeviceNameModel::setDeviceNameResponse");
        return;
    }
    mDeviceName = mNameToSet;
    mNameToSet.clear();
    // Idle again before the signal, so a slot may start the next request at once.
    mPendingRequest = nullptr;
    Q_EMIT sigSetDeviceNameComplete();
}

void DeviceNameModel::handleBadStatus(BramletResponseStatus status, const char* methodText)
{
    if (judgeBadStatus(status, methodText, GiveUpWording::NoRetry) == BadStatusVerdict::Retry) {
        // Still pending, so the same request goes out again.
        tryAskingBramlet();
        return;
    }
    // Giving up drops the request and the name to set but leaves mDeviceName as it was.
    mNameToSet.clear();
    clearRequest();
}
