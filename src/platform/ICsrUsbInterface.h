#pragma once

#include "ICsrDevice.h"

#include <QList>
#include <QObject>
#include <QString>

namespace HalvexCommon {

// Follows the speaker's USB function: which devices with its identity are present, and which of
// them have no working serial driver.
class ICsrUsbInterface : public QObject
{
    Q_OBJECT

public:
    enum FailedInstallReason
    {
        DifferentDriver = 0, // another driver holds the speaker's function
        InstallFailed = 1,   // no driver at all
    };
    Q_ENUM(FailedInstallReason)

    struct FailedInstallInfo
    {
        QString instance;
        FailedInstallReason reason = InstallFailed;
        QString driver; // the other driver, for DifferentDriver
        friend bool operator==(const FailedInstallInfo&, const FailedInstallInfo&) = default;
    };

    using QObject::QObject;
    ~ICsrUsbInterface() override = default;

    virtual void startWatching(quint16 vendorId, const QList<quint16>& productIds) = 0;
    virtual void startFailedInstallMonitor() = 0;
    virtual void stopFailedInstallMonitor() = 0;
    virtual bool uninstallDeviceInstance(const QString& instance) = 0;

Q_SIGNALS:
    // The device lives until the DeviceDisconnected that names it has returned: receivers must
    // not keep the pointer beyond that (connect directly).
    void DeviceConnected(HalvexCommon::ICsrDevice* device);
    void DeviceDisconnected(HalvexCommon::ICsrDevice* device);
    void FailedInstall(const QString& instance, HalvexCommon::ICsrUsbInterface::FailedInstallReason reason);
};

} // namespace HalvexCommon
