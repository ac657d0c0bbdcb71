#pragma once

#include "ICsrUsbInterface.h"

#include <QHash>
#include <QTimer>

#include <memory>
#include <vector>

struct udev_device;

namespace HalvexCommon {

class ILogger;
class LinuxCsrDevice;
class UdevEventSource;

// Follows USB devices with the speaker's vendor id through udev events (the process's shared
// monitor; no thread of its own). Devices with a registered product id are announced when they
// arrive and deleted when they go. With the failed-install monitor on, a device whose serial
// function has no serial driver is reported once, after the kernel has had time to bind one.
//
// Removing failed device installations has no Linux counterpart (the kernel keeps none): the
// uninstall operation logs an error line and fails. The device operations are described on
// LinuxCsrDevice.
class LinuxCsrUsbInterface : public ICsrUsbInterface
{
    Q_OBJECT

public:
    // Throws HalvexException when no logger is given and the process has none.
    explicit LinuxCsrUsbInterface(ILogger* logger = nullptr, QObject* parent = nullptr);
    ~LinuxCsrUsbInterface() override;

    void startWatching(quint16 vendorId, const QList<quint16>& productIds) override;
    void startFailedInstallMonitor() override;
    void stopFailedInstallMonitor() override;
    bool uninstallDeviceInstance(const QString& instance) override;

    QList<ICsrDevice*> devices() const;
    // The failed installations at the last look while the monitor runs.
    QList<FailedInstallInfo> failedInstalls() const;

    // How long USB events must be quiet before the drivers are looked at (binding follows the
    // device's arrival by a moment).
    void setSettleInterval(int ms);

private:
    void handleEvent(udev_device* device);
    void openDevice(const QString& sysPath);
    void removeDevice(const QString& sysPath);
    void checkFailedInstalls();

    ILogger* mLogger;
    quint16 mVendorId = 0;
    QList<quint16> mProductIds;
    std::shared_ptr<UdevEventSource> mEvents;
    std::vector<std::unique_ptr<LinuxCsrDevice>> mDevices;
    bool mMonitorFailedInstalls = false;
    QTimer mSettleTimer;
    QList<FailedInstallInfo> mFailedInstalls;
};

} // namespace HalvexCommon
