#include "AboutScreenManager.h"

#include "BramletStatusModel.h"
#include "DeviceNameModel.h"
#include "IpAddressModel.h"
#include "MacAddressModel.h"
#include "ProductIdModel.h"
#include "RssiModel.h"
#include "SerialNumberModel.h"
#include "SoftwareVersionModel.h"
#include "SsidListModel.h"
#include "SsidModel.h"

AboutScreenManager::AboutScreenManager(QObject* parent)
    : QObject(parent)
{}

void AboutScreenManager::setModels(const QSharedPointer<DeviceNameModel>& deviceNameModel,
                                   const QSharedPointer<ProductIdModel>& productIdModel,
                                   const QSharedPointer<SerialNumberModel>& serialNumberModel,
                                   const QSharedPointer<MacAddressModel>& macAddressModel,
                                   const QSharedPointer<SoftwareVersionModel>& softwareVersionModel,
                                   const QSharedPointer<BramletStatusModel>& bramletStatusModel,
                                   const QSharedPointer<SsidListModel>& ssidListModel,
                                   const QSharedPointer<SsidModel>& ssidModel,
                                   const QSharedPointer<IpAddressModel>& ipAddressModel,
                                   const QSharedPointer<RssiModel>& rssiModel)
{
    mDeviceNameModel = deviceNameModel;
    mProductIdModel = productIdModel;
    mSerialNumberModel = serialNumberModel;
    mMacAddressModel = macAddressModel;
    mSoftwareVersionModel = softwareVersionModel;
    mBramletStatusModel = bramletStatusModel;
    mSsidListModel = ssidListModel;
    mSsidModel = ssidModel;
    mIpAddressModel = ipAddressModel;
    mRssiModel = rssiModel;

    const auto forward = [this](auto* sender, auto signal) {
        if (sender)
            connect(sender, signal, this, &AboutScreenManager::newBramletData, Qt::UniqueConnection);
    };
    if (mDeviceNameModel)
        connect(mDeviceNameModel.data(), &DeviceNameModel::sigGetDeviceNameComplete, this,
                &AboutScreenManager::getDeviceNameComplete, Qt::UniqueConnection);
    forward(mProductIdModel.data(), &ProductIdModel::sigNewProductId);
    forward(mSerialNumberModel.data(), &SerialNumberModel::sigNewSerialNumber);
    forward(mMacAddressModel.data(), &MacAddressModel::sigNewMacAddress);
    forward(mSoftwareVersionModel.data(), &SoftwareVersionModel::sigNewSoftwareVersion);
    forward(mBramletStatusModel.data(), &BramletStatusModel::sigBramletWifiConnectedStatusChanged);
    forward(mSsidListModel.data(), &SsidListModel::sigSsidListChanged);
    forward(mSsidModel.data(), &SsidModel::sigNewSsid);
    forward(mIpAddressModel.data(), &IpAddressModel::sigNewIpAddress);
    forward(mRssiModel.data(), &RssiModel::sigNewRssi);
}

bool AboutScreenManager::haveModels() const
{
    return mDeviceNameModel && mProductIdModel && mSerialNumberModel && mMacAddressModel &&
           mSoftwareVersionModel && mBramletStatusModel && mSsidListModel && mSsidModel && mIpAddressModel &&
           mRssiModel;
}

void AboutScreenManager::newBramletData()
{
    Q_EMIT newInformation();
}

QString AboutScreenManager::getDeviceName()
{
    if (mDeviceNameModel) {
        // A held name answers from inside the call; the screen is rebuilding then.
        mInGetName = true;
        mDeviceNameModel->getDeviceName();
        mInGetName = false;
    }
    return mDeviceName;
}

void AboutScreenManager::getDeviceNameComplete(QString& deviceName)
{
    if (deviceName == mDeviceName)
        return;
    mDeviceName = deviceName;
    if (!mInGetName)
        Q_EMIT newInformation();
}

QString AboutScreenManager::getProductId()
{
    return mProductIdModel ? mProductIdModel->value() : QString();
}

QString AboutScreenManager::getSerialNumber()
{
    return mSerialNumberModel ? mSerialNumberModel->value() : QString();
}

QString AboutScreenManager::getMacAddress()
{
    return mMacAddressModel ? mMacAddressModel->value() : QString();
}

QString AboutScreenManager::getSoftwareVersion()
{
    return mSoftwareVersionModel ? mSoftwareVersionModel->value() : QString();
}

bool AboutScreenManager::getSsid(QString& ssid)
{
    return haveModels() && mSsidModel->getValue(ssid);
}

bool AboutScreenManager::getIpAddress(QString& ipAddress)
{
    return haveModels() && mIpAddressModel->getValue(ipAddress);
}

bool AboutScreenManager::getRssi(QString& rssi)
{
    return haveModels() && mRssiModel->getValue(rssi);
}

bool AboutScreenManager::findCurrentNetwork(BramletAccessPointInfo& info)
{
    info = BramletAccessPointInfo();
    info.quality = -1;
    if (!haveModels() || !mBramletStatusModel->isWifiConnected())
        return false;
    QString ssid;
    if (!mSsidModel->getValue(ssid))
        return false;
    const QList<BramletAccessPointInfo> list = mSsidListModel->list();
    for (const BramletAccessPointInfo& entry : list) {
        if (entry.ssid == ssid) {
            info = entry;
            return true;
        }
    }
    return false;
}

bool AboutScreenManager::getChannel(QString& channel)
{
    channel.clear();
    BramletAccessPointInfo info;
    if (!findCurrentNetwork(info))
        return false;
    channel = info.c;
    return true;
}

bool AboutScreenManager::getSignalQuality(QString& quality)
{
    quality.clear();
    BramletAccessPointInfo info;
    if (!findCurrentNetwork(info))
        return false;
    quality = QString::number(info.quality);
    return true;
}

QList<BramletAccessPointInfo> AboutScreenManager::getSsidList()
{
    return haveModels() ? mSsidListModel->list() : QList<BramletAccessPointInfo>();
}
