#include "DeviceNameModel.h"

#include "BramletProxy.h"

namespace {
VeltoRequestQueueOptions nameQueueOptions()
{
    VeltoRequestQueueOptions options;
    options.owner = "DeviceNameModel";
    options.reportRequestInProcess = false;
    return options;
}
} // namespace

DeviceNameModel::DeviceNameModel(QObject* parent)
    : VeltoModel(parent)
    , mRequests(this, nameQueueOptions())
{
    mRequests.setNoConnectionAction([this] { reset(); });
}

void DeviceNameModel::reset()
{
    clearNames();
    clearRequest();
}

void DeviceNameModel::clearNames()
{
    mDeviceName.clear();
}

void DeviceNameModel::clearRequest()
{
    mRequests.clear();
}

void DeviceNameModel::newActiveBramlet()
{
    reset();
    getDeviceName();
}

void DeviceNameModel::getDeviceName()
{
    if (!mDeviceName.isEmpty()) {
        QString name = mDeviceName;
        Q_EMIT sigGetDeviceNameComplete(name);
        return;
    }
    if (!isIdle())
        return;
    mRequests.append(&DeviceNameModel::askBramletGetDeviceName);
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
    mRequests.append(&DeviceNameModel::askBramletSetDeviceName, deviceName);
    tryAskingBramlet();
}

void DeviceNameModel::tryAskingBramlet()
{
    mRequests.sendNextRequest();
}

int DeviceNameModel::askBramletGetDeviceName(const QString&)
{
    const int result = hasBramletManager("DeviceNameModel::askBramletGetDeviceName")
                           ? activeProxy()->getDeviceName(this)
                           : int(BramletProxy::WriteFailed);
    mRequests.processRequest(result);
    return result;
}

int DeviceNameModel::askBramletSetDeviceName(const QString& deviceName)
{
    const int result = hasBramletManager("DeviceNameModel::askBramletSetDeviceName")
                           ? activeProxy()->setDeviceName(this, deviceName)
                           : int(BramletProxy::WriteFailed);
    mRequests.processRequest(result);
    return result;
}

void DeviceNameModel::getDeviceNameResponse(BramletResponseStatus status, const QString& deviceName)
{
    if (!mRequests.isCurrent(&DeviceNameModel::askBramletGetDeviceName))
        return;
    if (status != BramletResponseStatus::Ok) {
        handleBadStatus(status, "DeviceNameModel::getDeviceNameResponse");
        return;
    }
    mDeviceName = deviceName;
    mRequests.finishCurrent();
    QString name = mDeviceName;
    Q_EMIT sigGetDeviceNameComplete(name);
}

void DeviceNameModel::setDeviceNameResponse(BramletResponseStatus status)
{
    if (!mRequests.isCurrent(&DeviceNameModel::askBramletSetDeviceName))
        return;
    if (status != BramletResponseStatus::Ok) {
        handleBadStatus(status, "DeviceNameModel::setDeviceNameResponse");
        return;
    }
    mDeviceName = mRequests.currentRequest()->data;
    mRequests.finishCurrent();
    Q_EMIT sigSetDeviceNameComplete();
}

void DeviceNameModel::handleBadStatus(BramletResponseStatus status, const char* methodText)
{
    if (judgeBadStatus(status, methodText, GiveUpWording::NoRetry) == BadStatusVerdict::Retry)
        mRequests.retryCurrent();
    else
        mRequests.finishCurrent();
}
