#pragma once

#include "BramletStatusModel.h"
#include "ConnectionStatusModel.h"
#include "DeviceNameModel.h"
#include "NetworkSetupScreenManager.h"
#include "SpeakerDiscovery.h"
#include "SsidListModel.h"
#include "UpdateDeviceModel.h"
#include "WifiProfileModel.h"

#include <QSharedPointer>
#include <QStringList>
#include <QTest>

// The sessions' models on the virtual speaker, found as the application finds it (so an update's
// restart takes the port away and brings it back), and the settings sent as the wizard sends them.
struct SpeakerModelsRig
{
    explicit SpeakerModelsRig(const QStringList& arguments)
        : discovery(arguments)
    {}

    // False when the speaker did not start or its status never came.
    bool start()
    {
        if (!discovery.start())
            return false;
        for (VeltoModel* model : std::initializer_list<VeltoModel*>{
                 names.data(), scan.data(), profiles.data(), wifi.data(), status.data(), update.data()})
            model->setBramletManager(discovery.manager());
        setup.setModels(names, scan, profiles);
        status->setHeartbeatInterval(300);
        status->startHeartbeat();
        // Only notifications may find the port in time.
        discovery.startDiscovery(60000);
        return QTest::qWaitFor(
            [this] { return status->getWifiConnectedStatus() != BramletWifiConnectedStatus::Unknown; },
            15000);
    }

    SpeakerDiscovery discovery;
    VirtualSpeakerProcess& speaker = discovery.speaker;
    QSharedPointer<DeviceNameModel> names{new DeviceNameModel};
    QSharedPointer<SsidListModel> scan{new SsidListModel};
    QSharedPointer<WifiProfileModel> profiles{new WifiProfileModel};
    QSharedPointer<ConnectionStatusModel> wifi{new ConnectionStatusModel};
    QSharedPointer<BramletStatusModel> status{new BramletStatusModel};
    QSharedPointer<UpdateDeviceModel> update{new UpdateDeviceModel};
    NetworkSetupScreenManager setup;
};
