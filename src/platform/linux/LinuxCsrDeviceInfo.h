#pragma once

#include "ICsrUsbInterface.h"

#include <QList>
#include <QStringList>

struct udev;
struct udev_device;

namespace HalvexCommon {

class ILogger;

// Finds present USB devices with the speaker's identity whose serial function has no serial
// driver: none bound (InstallFailed) or another one (DifferentDriver). The kernel brings the
// serial driver, so a missing one means a broken or unusual system, and nothing is uninstalled:
// removing device records needs the maker's Windows tools, which Linux has no counterpart of.
class LinuxCsrDeviceInfo
{
public:
    // Throws HalvexException when no logger is given and the process has none.
    explicit LinuxCsrDeviceInfo(ILogger* logger = nullptr);

    // The speaker's identity, set once by the USB watch before any query.
    static void setIdentity(quint16 vendorId, const QList<quint16>& productIds);
    static quint16 vendorId();
    static QList<quint16> productIds();

    // udev knows present devices only, so presentOnly changes nothing. Throws HalvexException when
    // no identity has been set.
    QList<ICsrUsbInterface::FailedInstallInfo> getFailedInstalls(bool presentOnly);
    // Always false with a log line (see the class comment).
    bool uninstallDevice(const QString& instance);
    bool removeDeviceInstance(const QString& instance);

    // The serial device nodes beneath present devices with the identity.
    static QStringList speakerSerialNodes(quint16 vendorId, const QList<quint16>& productIds);

    // Whether a driver is a serial one: cdc_acm or a USB serial driver.
    static bool isSerialDriver(const QByteArray& driver);

    // A four-digit hexadecimal sysfs attribute (idVendor, idProduct); 0 when absent or malformed.
    static quint16 hexAttribute(udev_device* device, const char* name);

private:
    enum Health
    {
        Healthy,
        NoDriver,
        ForeignDriver,
    };
    // usbDevice: a usb_device with the identity.
    static Health health(udev* context, udev_device* usbDevice, QByteArray* foreignDriver);

    ILogger* mLogger;
};

} // namespace HalvexCommon
