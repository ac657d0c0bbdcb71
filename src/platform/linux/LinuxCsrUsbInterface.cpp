/*
 * Keeps the list of open speaker devices and reports those that have no serial driver.
 * startWatching stores the identity, subscribes to udev events and opens what is already plugged
 * in; from then on handleEvent adds and removes devices by sysfs path. While the monitor is on,
 * events also restart the settle timer, and its timeout runs checkFailedInstalls, which compares
 * the new list of faults with the last one and signals the additions. Devices belong to mDevices,
 * and receivers of the signals just borrow the pointers.
 */
#include "LinuxCsrUsbInterface.h"

#include "HalvexException.h"
#include "ILogger.h"
#include "LinuxCsrDevice.h"
#include "LinuxCsrDeviceInfo.h"
#include "LoggerFactory.h"
#include "UdevEventSource.h"

#include <libudev.h>

#include <algorithm>

namespace HalvexCommon {

namespace {

constexpr int defaultSettleIntervalMs = 2000;

QString hex4(quint16 value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0'));
}

} // namespace

LinuxCsrUsbInterface::LinuxCsrUsbInterface(ILogger* logger, QObject* parent)
    : ICsrUsbInterface(parent)
    , mLogger(logger ? logger : LoggerFactory::instance().getLogger())
{
    if (!mLogger)
        throw HalvexException(QStringLiteral("internal-error"), QStringLiteral("Unable to get ILogger"));
    // Each start() begins the wait anew, so a burst gives one check: with the default interval,
    // events at 0, 500 and 1500 ms lead to a single one at 3500 ms.
    mSettleTimer.setSingleShot(true);
    mSettleTimer.setInterval(defaultSettleIntervalMs);
    connect(&mSettleTimer, &QTimer::timeout, this, &LinuxCsrUsbInterface::checkFailedInstalls);
}

LinuxCsrUsbInterface::~LinuxCsrUsbInterface() = default;

void LinuxCsrUsbInterface::startWatching(quint16 vendorId, const QList<quint16>& productIds)
{
    mVendorId = vendorId;
    mProductIds = productIds;
    LinuxCsrDeviceInfo::setIdentity(vendorId, productIds);

    // Subscribe before listing, so a device that arrives in between is not missed; opening is
    // idempotent.
    if (!mEvents) {
        mEvents = UdevEventSource::shared();
        connect(mEvents.get(), &UdevEventSource::deviceEvent, this, &LinuxCsrUsbInterface::handleEvent);
    }

    // Paths are collected first and opened after the libudev handles are released, so
    // DeviceConnected receivers do not run inside the enumeration.
    QStringList present;
    if (udev* context = udev_new()) {
        if (udev_enumerate* enumerate = udev_enumerate_new(context)) {
            udev_enumerate_add_match_subsystem(enumerate, "usb");
            udev_enumerate_add_match_sysattr(enumerate, "idVendor", hex4(vendorId).toLatin1().constData());
            udev_enumerate_scan_devices(enumerate);
            udev_list_entry* entry = nullptr;
            udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
            {
                udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
                if (device && qstrcmp(udev_device_get_devtype(device), "usb_device") == 0)
                    present << QString::fromUtf8(udev_device_get_syspath(device));
                // libudev accepts null here, which covers a device that vanished after the scan.
                udev_device_unref(device);
            }
            udev_enumerate_unref(enumerate);
        }
        udev_unref(context);
    }
    for (const QString& path : std::as_const(present))
        mLogger->logInfo(QStringLiteral("Existing device: %1").arg(path));
    for (const QString& path : std::as_const(present))
        openDevice(path);
    // The monitor may have been started before there was an identity; its check then returns
    // without looking, so it is scheduled again.
    if (mMonitorFailedInstalls)
        mSettleTimer.start();
}

void LinuxCsrUsbInterface::startFailedInstallMonitor()
{
    if (std::exchange(mMonitorFailedInstalls, true))
        return;
    // Forgetting the last result makes faults that are still there count as new and be signalled
    // again.
    mFailedInstalls.clear();
    mSettleTimer.start();
}

void LinuxCsrUsbInterface::stopFailedInstallMonitor()
{
    mMonitorFailedInstalls = false;
    mSettleTimer.stop();
}

bool LinuxCsrUsbInterface::uninstallDeviceInstance(const QString& instance)
{
    return LinuxCsrDeviceInfo(mLogger).removeDeviceInstance(instance);
}

QList<ICsrDevice*> LinuxCsrUsbInterface::devices() const
{
    QList<ICsrDevice*> result;
    for (const auto& device : mDevices)
        result << device.get();
    return result;
}

QList<ICsrUsbInterface::FailedInstallInfo> LinuxCsrUsbInterface::failedInstalls() const
{
    return mFailedInstalls;
}

void LinuxCsrUsbInterface::setSettleInterval(int ms)
{
    mSettleTimer.setInterval(ms);
}

void LinuxCsrUsbInterface::handleEvent(udev_device* device)
{
    if (mProductIds.isEmpty())
        return;
    // Any USB or tty change may bind or unbind the speaker's serial driver.
    if (mMonitorFailedInstalls)
        mSettleTimer.start();
    // The timer is restarted above this filter because interface and tty events matter to the
    // driver check, but not to the device list.
    if (qstrcmp(udev_device_get_subsystem(device), "usb") != 0 ||
        qstrcmp(udev_device_get_devtype(device), "usb_device") != 0)
        return;
    const QByteArray action = udev_device_get_action(device);
    const QString sysPath = QString::fromUtf8(udev_device_get_syspath(device));
    if (action == "add") {
        // Other makers' devices are none of our business.
        if (LinuxCsrDeviceInfo::hexAttribute(device, "idVendor") == mVendorId)
            openDevice(sysPath);
    } else if (action == "remove") {
        // No vendor test here: the sysfs attributes of a removed device can already be gone, and
        // removeDevice ignores paths it does not know.
        removeDevice(sysPath);
    }
}

void LinuxCsrUsbInterface::openDevice(const QString& sysPath)
{
    const bool known = std::any_of(mDevices.cbegin(), mDevices.cend(),
                                   [&](const auto& device) { return device->sysPath() == sysPath; });
    if (known)
        return;
    auto device = std::make_unique<LinuxCsrDevice>(sysPath, mLogger);
    // Nothing is remembered on failure, so a later add event for the same path tries again.
    if (!device->isOpen())
        return;
    // Both callers match the vendor alone, so this is where the product id is checked.
    if (device->vendorId() != mVendorId || !mProductIds.contains(device->productId())) {
        mLogger->logError(QStringLiteral("Device 0x%1/0x%2 does not have a registered VID/PID")
                              .arg(hex4(device->vendorId()), hex4(device->productId())));
        return;
    }
    mLogger->logInfo(QStringLiteral("CSR device connected: %1").arg(sysPath));
    // In the list before the signal, so a receiver that calls devices() finds it.
    mDevices.push_back(std::move(device));
    Q_EMIT DeviceConnected(mDevices.back().get());
}

void LinuxCsrUsbInterface::removeDevice(const QString& sysPath)
{
    const auto found = std::find_if(mDevices.begin(), mDevices.end(),
                                    [&](const auto& device) { return device->sysPath() == sysPath; });
    if (found == mDevices.end())
        return;
    // Out of the list before anyone hears of it; deleted once every receiver has.
    std::unique_ptr<LinuxCsrDevice> device = std::move(*found);
    // The move left a null entry, which the path comparisons would dereference, so it is erased
    // before anything else runs.
    mDevices.erase(found);
    mLogger->logInfo(QStringLiteral("CSR device disconnected: %1").arg(sysPath));
    Q_EMIT DeviceDisconnected(device.get());
}

void LinuxCsrUsbInterface::checkFailedInstalls()
{
    // getFailedInstalls throws on an empty product list; this test keeps that exception out of the
    // timer's slot.
    if (!mMonitorFailedInstalls || mProductIds.isEmpty())
        return;
    const QList<FailedInstallInfo> now = LinuxCsrDeviceInfo(mLogger).getFailedInstalls(true);
    // Reported once per device and cause; a device that recovers or goes is forgotten, so the
    // same fault after a replug is told again.
    const QList<FailedInstallInfo> before = std::exchange(mFailedInstalls, now);
    // mFailedInstalls is already the new list here, so a receiver that calls failedInstalls() sees
    // the current state.
    for (const FailedInstallInfo& failed : now) {
        if (!before.contains(failed)) {
            mLogger->logWarning(
                QStringLiteral("Speaker USB device without a serial driver: %1").arg(failed.instance));
            Q_EMIT FailedInstall(failed.instance, failed.reason);
        }
    }
}

} // namespace HalvexCommon
