/*
 * Builds the models, their helpers and the two sessions in one pass, connects them, and passes the
 * speaker registry on to the models. buildModels() creates the models first, then the helpers that
 * work on them, and last the join and update sessions, which are given both. setBramletManager()
 * reaches the models through modelsInOrder(), so it has an effect only after a build. The
 * destructor lets go of everything back to front.
 */
#include "ModelBuilder.h"

#include "BramletStatusModel.h"
#include "ByeModel.h"
#include "ConnectionStatusModel.h"
#include "DeviceNameModel.h"
#include "EchoModel.h"
#include "IpAddressModel.h"
#include "JoinSession.h"
#include "MacAddressModel.h"
#include "NetSetupModel.h"
#include "NetworkSetupScreenManager.h"
#include "ProductIdModel.h"
#include "ProtocolVersionModel.h"
#include "ProtocolVersionMonitor.h"
#include "RssiModel.h"
#include "SerialNumberModel.h"
#include "SoftwareVersionModel.h"
#include "SsidListModel.h"
#include "SsidModel.h"
#include "UpdateDeviceController.h"
#include "UpdateDeviceModel.h"
#include "UpdateSession.h"
#include "WifiProfileModel.h"

#include <atomic>
#include <exception>

namespace {
// Shared by all builders in the process and never set back, so a new ModelBuilder cannot build
// again after an earlier one is gone.
std::atomic_bool modelsBuilt{false};
}

ModelBuilder::ModelBuilder() = default;

// Each reset() drops only the builder's own reference; an object that someone else still shares
// lives on until that holder lets go. The order matters for objects handed over as bare pointers,
// such as the Wi-Fi profile model given to the bye model: the user goes before what it was pointed
// at.
ModelBuilder::~ModelBuilder()
{
    // Released in the reverse of their creation order.
    mUpdateSession.reset();
    mJoinSession.reset();
    mUpdateDeviceController.reset();
    mNetworkSetupScreenManager.reset();
    mProtocolVersionMonitor.reset();
    mNetSetupModel.reset();
    mByeModel.reset();
    mRssiModel.reset();
    mIpAddressModel.reset();
    mSsidModel.reset();
    mSsidListModel.reset();
    mConnectionStatusModel.reset();
    mUpdateDeviceModel.reset();
    mBramletStatusModel.reset();
    mProtocolVersionModel.reset();
    mSoftwareVersionModel.reset();
    mMacAddressModel.reset();
    mSerialNumberModel.reset();
    mProductIdModel.reset();
    mDeviceNameModel.reset();
    mWifiProfileModel.reset();
    mEchoModel.reset();
}

bool ModelBuilder::buildModels()
{
    // exchange() sets the flag and returns the old value in one step, so of two threads calling at
    // once only one gets past. The flag is set before anything is built, so calling again after a
    // build that returned false ends the process too.
    if (modelsBuilt.exchange(true))
        qFatal("ModelBuilder::buildModels called more than once.");
    try {
        mEchoModel.reset(new EchoModel);
        mWifiProfileModel.reset(new WifiProfileModel);
        mDeviceNameModel.reset(new DeviceNameModel);
        mProductIdModel.reset(new ProductIdModel);
        mSerialNumberModel.reset(new SerialNumberModel);
        mMacAddressModel.reset(new MacAddressModel);
        mSoftwareVersionModel.reset(new SoftwareVersionModel);
        mProtocolVersionModel.reset(new ProtocolVersionModel);
        mBramletStatusModel.reset(new BramletStatusModel);
        mUpdateDeviceModel.reset(new UpdateDeviceModel);
        mConnectionStatusModel.reset(new ConnectionStatusModel);
        mSsidListModel.reset(new SsidListModel);
        // This model and the next two take the status model in their constructors, so it has to
        // exist by now.
        mSsidModel.reset(new SsidModel(mBramletStatusModel));
        mIpAddressModel.reset(new IpAddressModel(mBramletStatusModel));
        mRssiModel.reset(new RssiModel(mBramletStatusModel));
        mByeModel.reset(new ByeModel);
        mByeModel->setWifiProfileModel(mWifiProfileModel.data());
        mNetSetupModel.reset(new NetSetupModel);

        BramletStatusModel* status = mBramletStatusModel.data();
        // Qt runs the slots of one signal in the order they were connected: mSsidModel hears of a
        // change first, then mRssiModel, then mIpAddressModel.
        QObject::connect(status, &BramletStatusModel::sigBramletWifiConnectedStatusChanged, mSsidModel.data(),
                         &SsidModel::bramletWifiConnectedStatusChanged);
        QObject::connect(status, &BramletStatusModel::sigBramletWifiConnectedStatusChanged, mRssiModel.data(),
                         &RssiModel::bramletWifiConnectedStatusChanged);
        QObject::connect(status, &BramletStatusModel::sigBramletWifiConnectedStatusChanged,
                         mIpAddressModel.data(), &IpAddressModel::bramletWifiConnectedStatusChanged);

        mProtocolVersionMonitor.reset(new ProtocolVersionMonitor);
        mProtocolVersionMonitor->setProtocolVersionModel(mProtocolVersionModel);
        mNetworkSetupScreenManager.reset(new NetworkSetupScreenManager);
        mNetworkSetupScreenManager->setModels(mDeviceNameModel, mSsidListModel, mWifiProfileModel);
        mUpdateDeviceController.reset(new UpdateDeviceController);

        // The network screens and the command line send through the manager, which holds the scan
        // back meanwhile; the progress dialog follows the same join.
        mJoinSession.reset(new JoinSession);
        mJoinSession->setDeviceNameModel(mDeviceNameModel);
        mJoinSession->setWifiProfileModel(mWifiProfileModel);
        mJoinSession->setConnectionStatusModel(mConnectionStatusModel);
        // Handed over as a bare pointer, unlike the models around it, so the session gets no share
        // in keeping the manager alive.
        mJoinSession->setScreenManager(mNetworkSetupScreenManager.data());
        mUpdateSession.reset(new UpdateSession);
        mUpdateSession->setUpdateDeviceModel(mUpdateDeviceModel);
        mUpdateSession->setStatusModel(mBramletStatusModel);
        mUpdateSession->setDeviceNameModel(mDeviceNameModel);
        mUpdateSession->setSoftwareVersionModel(mSoftwareVersionModel);
        mUpdateSession->setUpdateDeviceController(mUpdateDeviceController);
        return true;
    } catch (const std::exception&) {
        // What was created before the exception stays in its members until the destructor runs;
        // the rest stay null.
        return false;
    }
}

QList<VeltoModel*> ModelBuilder::modelsInOrder() const
{
    // Written out by hand: a new model left out here would not get the registry from
    // setBramletManager().
    return {mEchoModel.data(),
            mWifiProfileModel.data(),
            mDeviceNameModel.data(),
            mProductIdModel.data(),
            mSerialNumberModel.data(),
            mMacAddressModel.data(),
            mSoftwareVersionModel.data(),
            mProtocolVersionModel.data(),
            mBramletStatusModel.data(),
            mUpdateDeviceModel.data(),
            mConnectionStatusModel.data(),
            mSsidListModel.data(),
            mSsidModel.data(),
            mIpAddressModel.data(),
            mRssiModel.data(),
            mByeModel.data(),
            mNetSetupModel.data()};
}

void ModelBuilder::setBramletManager(BramletManager* manager)
{
    for (VeltoModel* model : modelsInOrder()) {
        // Entries are null before buildModels() and, after a build that broke off, from the failed
        // model onwards.
        if (model)
            model->setBramletManager(manager);
    }
}
