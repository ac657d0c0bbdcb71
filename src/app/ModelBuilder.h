/*
 * Holds one shared reference to each device model, to the helpers around them and to the join and
 * update sessions. The calls have an order: buildModels() first, then setBramletManager(), which
 * passes over models that do not exist yet. The getters return the members as they stand, so they
 * give null until the build has reached the object in question. Callers share ownership, and an
 * object they hold can outlive the builder.
 */
#pragma once

#include <QSharedPointer>

// Forward declarations are enough, as this header only stores and copies pointers to these types.
// Code that calls into an object from a getter has to include that class's own header.
class BramletManager;
class BramletStatusModel;
class ByeModel;
class ConnectionStatusModel;
class DeviceNameModel;
class EchoModel;
class IpAddressModel;
class JoinSession;
class MacAddressModel;
class NetSetupModel;
class NetworkSetupScreenManager;
class ProductIdModel;
class ProtocolVersionModel;
class ProtocolVersionMonitor;
class RssiModel;
class SerialNumberModel;
class SoftwareVersionModel;
class SsidListModel;
class SsidModel;
class UpdateDeviceController;
class UpdateDeviceModel;
class UpdateSession;
class VeltoModel;
class WifiProfileModel;

// Creates the device models, the monitor, manager and controller the screens drive them through,
// and the one join and one update session that the screens and the command line both drive; hands
// out shared references to them.
class ModelBuilder
{
public:
    ModelBuilder();
    // A copy would hold the same objects and keep them alive past the original's destructor, which
    // would undo its release order.
    ModelBuilder(const ModelBuilder&) = delete;
    ModelBuilder& operator=(const ModelBuilder&) = delete;
    ~ModelBuilder();

    // Runs once per process; a second call is a programming error.
    bool buildModels();
    // Every model, in creation order, gets the registry.
    void setBramletManager(BramletManager* manager);

    QSharedPointer<EchoModel> getEchoModel() const { return mEchoModel; }
    QSharedPointer<WifiProfileModel> getWifiProfileModel() const { return mWifiProfileModel; }
    QSharedPointer<DeviceNameModel> getDeviceNameModel() const { return mDeviceNameModel; }
    QSharedPointer<ProductIdModel> getProductIdModel() const { return mProductIdModel; }
    QSharedPointer<SerialNumberModel> getSerialNumberModel() const { return mSerialNumberModel; }
    QSharedPointer<MacAddressModel> getMacAddressModel() const { return mMacAddressModel; }
    QSharedPointer<SoftwareVersionModel> getSoftwareVersionModel() const { return mSoftwareVersionModel; }
    QSharedPointer<ProtocolVersionModel> getProtocolVersionModel() const { return mProtocolVersionModel; }
    QSharedPointer<BramletStatusModel> getBramletStatusModel() const { return mBramletStatusModel; }
    QSharedPointer<UpdateDeviceModel> getUpdateDeviceModel() const { return mUpdateDeviceModel; }
    QSharedPointer<ConnectionStatusModel> getConnectionStatusModel() const { return mConnectionStatusModel; }
    QSharedPointer<SsidListModel> getSsidListModel() const { return mSsidListModel; }
    QSharedPointer<SsidModel> getSsidModel() const { return mSsidModel; }
    QSharedPointer<IpAddressModel> getIpAddressModel() const { return mIpAddressModel; }
    QSharedPointer<RssiModel> getRssiModel() const { return mRssiModel; }
    QSharedPointer<ByeModel> getByeModel() const { return mByeModel; }
    QSharedPointer<NetSetupModel> getNetSetupModel() const { return mNetSetupModel; }
    QSharedPointer<ProtocolVersionMonitor> getProtocolVersionMonitor() const
    {
        return mProtocolVersionMonitor;
    }
    QSharedPointer<NetworkSetupScreenManager> getNetworkSetupScreenManager() const
    {
        return mNetworkSetupScreenManager;
    }
    QSharedPointer<UpdateDeviceController> getUpdateDeviceController() const
    {
        return mUpdateDeviceController;
    }
    QSharedPointer<JoinSession> getJoinSession() const { return mJoinSession; }
    // Created last in buildModels(): when this is not null, all the other objects have been
    // created as well.
    QSharedPointer<UpdateSession> getUpdateSession() const { return mUpdateSession; }

private:
    // Bare pointers for a single pass, without ownership. The monitor, the screen manager, the
    // update controller and the sessions are not among them, so setBramletManager() does not reach
    // those.
    QList<VeltoModel*> modelsInOrder() const;

    // Declared in creation order. Members are destroyed in reverse, which matches the order the
    // destructor spells out, so a new member needs the matching place here, in buildModels() and
    // in the destructor.
    QSharedPointer<EchoModel> mEchoModel;
    QSharedPointer<WifiProfileModel> mWifiProfileModel;
    QSharedPointer<DeviceNameModel> mDeviceNameModel;
    QSharedPointer<ProductIdModel> mProductIdModel;
    QSharedPointer<SerialNumberModel> mSerialNumberModel;
    QSharedPointer<MacAddressModel> mMacAddressModel;
    QSharedPointer<SoftwareVersionModel> mSoftwareVersionModel;
    QSharedPointer<ProtocolVersionModel> mProtocolVersionModel;
    // Has to come before the SSID, address and signal strength models, which are constructed with
    // it.
    QSharedPointer<BramletStatusModel> mBramletStatusModel;
    QSharedPointer<UpdateDeviceModel> mUpdateDeviceModel;
    QSharedPointer<ConnectionStatusModel> mConnectionStatusModel;
    QSharedPointer<SsidListModel> mSsidListModel;
    QSharedPointer<SsidModel> mSsidModel;
    QSharedPointer<IpAddressModel> mIpAddressModel;
    QSharedPointer<RssiModel> mRssiModel;
    QSharedPointer<ByeModel> mByeModel;
    QSharedPointer<NetSetupModel> mNetSetupModel;
    // From here on the members are not models but the objects that work on them, so they come
    // after all the models and are released before them.
    QSharedPointer<ProtocolVersionMonitor> mProtocolVersionMonitor;
    QSharedPointer<NetworkSetupScreenManager> mNetworkSetupScreenManager;
    QSharedPointer<UpdateDeviceController> mUpdateDeviceController;
    QSharedPointer<JoinSession> mJoinSession;
    QSharedPointer<UpdateSession> mUpdateSession;
};
