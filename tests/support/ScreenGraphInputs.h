#pragma once

#include "JoinSession.h"
#include "NetworkSetupScreenManager.h"
#include "ProtocolVersionMonitor.h"
#include "ScreenBuilder.h"
#include "UpdateDeviceController.h"
#include "UpdateSession.h"
#include "UsbBramletStateMonitor.h"

#include <QSharedPointer>

#include <memory>

// What the application's assembly makes and hands the screen builder, for a test that builds
// the screens with I/O objects but without the assembly.
struct ScreenGraphInputs
{
    void handTo(ScreenBuilder& screens) const
    {
        screens.setUsbBramletStateMonitor(usbMonitor.get());
        screens.setProtocolVersionMonitor(protocolMonitor.get());
        screens.setNetworkSetupScreenManager(networkSetupManager);
        screens.setUpdateDeviceController(updateController);
        joinSession->setScreenManager(networkSetupManager.data());
        updateSession->setUpdateDeviceController(updateController);
        screens.setJoinSession(joinSession.get());
        screens.setUpdateSession(updateSession.get());
    }
    // After the screens and before the I/O objects the monitor listens to, as the assembly does.
    void release()
    {
        usbMonitor.reset();
        protocolMonitor.reset();
    }

    std::unique_ptr<UsbBramletStateMonitor> usbMonitor = std::make_unique<UsbBramletStateMonitor>(nullptr);
    std::unique_ptr<ProtocolVersionMonitor> protocolMonitor = std::make_unique<ProtocolVersionMonitor>();
    QSharedPointer<NetworkSetupScreenManager> networkSetupManager =
        QSharedPointer<NetworkSetupScreenManager>::create();
    QSharedPointer<UpdateDeviceController> updateController =
        QSharedPointer<UpdateDeviceController>::create();
    std::unique_ptr<JoinSession> joinSession = std::make_unique<JoinSession>();
    std::unique_ptr<UpdateSession> updateSession = std::make_unique<UpdateSession>();
};
