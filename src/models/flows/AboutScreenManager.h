#pragma once

#include "BramletAccessPointInfo.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

class BramletStatusModel;
class DeviceNameModel;
class IpAddressModel;
class MacAddressModel;
class ProductIdModel;
class RssiModel;
class SerialNumberModel;
class SoftwareVersionModel;
class SsidListModel;
class SsidModel;

// Serves the system-information screen from ten models: one change signal
// for all of them, and getters that make the models ask the speaker for what
// they do not hold yet.
class AboutScreenManager : public QObject
{
    Q_OBJECT

public:
    explicit AboutScreenManager(QObject* parent = nullptr);

    virtual void setModels(const QSharedPointer<DeviceNameModel>& deviceNameModel,
                           const QSharedPointer<ProductIdModel>& productIdModel,
                           const QSharedPointer<SerialNumberModel>& serialNumberModel,
                           const QSharedPointer<MacAddressModel>& macAddressModel,
                           const QSharedPointer<SoftwareVersionModel>& softwareVersionModel,
                           const QSharedPointer<BramletStatusModel>& bramletStatusModel,
                           const QSharedPointer<SsidListModel>& ssidListModel,
                           const QSharedPointer<SsidModel>& ssidModel,
                           const QSharedPointer<IpAddressModel>& ipAddressModel,
                           const QSharedPointer<RssiModel>& rssiModel);
    virtual QString getDeviceName();
    virtual QString getProductId();
    virtual QString getSerialNumber();
    virtual QString getMacAddress();
    virtual QString getSoftwareVersion();
    // False, with the text emptied where noted, while no value is held.
    virtual bool getSsid(QString& ssid);
    virtual bool getIpAddress(QString& ipAddress);
    virtual bool getRssi(QString& rssi);
    virtual bool getChannel(QString& channel);
    virtual bool getSignalQuality(QString& quality);
    virtual QList<BramletAccessPointInfo> getSsidList();
    // The first scan entry whose name is the network the speaker is on.
    virtual bool findCurrentNetwork(BramletAccessPointInfo& info);
    virtual bool haveModels() const;

public Q_SLOTS:
    void getDeviceNameComplete(QString& deviceName);
    void newBramletData();

Q_SIGNALS:
    void newInformation();

private:
    QSharedPointer<DeviceNameModel> mDeviceNameModel;
    QSharedPointer<ProductIdModel> mProductIdModel;
    QSharedPointer<SerialNumberModel> mSerialNumberModel;
    QSharedPointer<MacAddressModel> mMacAddressModel;
    QSharedPointer<SoftwareVersionModel> mSoftwareVersionModel;
    QSharedPointer<BramletStatusModel> mBramletStatusModel;
    QSharedPointer<SsidListModel> mSsidListModel;
    QSharedPointer<SsidModel> mSsidModel;
    QSharedPointer<IpAddressModel> mIpAddressModel;
    QSharedPointer<RssiModel> mRssiModel;
    QString mDeviceName;
    bool mInGetName = false;
};
