/*
 * Looks through udev for the speaker's USB devices and judges from sysfs whether a serial driver
 * serves them. forEachSpeakerDevice filters by vendor and product id and hands each match to a
 * lambda; children collects what lies beneath it. getFailedInstalls sends each device through
 * health and turns the two bad results into entries, while speakerSerialNodes gathers the tty
 * nodes. The identity is shared by the whole process and must be set before getFailedInstalls, but
 * speakerSerialNodes takes its ids as arguments.
 */
#include "LinuxCsrDeviceInfo.h"

#include "HalvexException.h"
#include "ILogger.h"
#include "LoggerFactory.h"

#include <QFileInfo>

#include <libudev.h>

#include <memory>
#include <vector>

namespace HalvexCommon {

namespace {

quint16 gVendorId = 0;
QList<quint16> gProductIds;

// The overload is picked by handle type, so one deleter serves all three owners; each gives back
// the reference that its udev "new" call returned.
struct UdevDeleter
{
    void operator()(udev* handle) const { udev_unref(handle); }
    void operator()(udev_enumerate* handle) const { udev_enumerate_unref(handle); }
    void operator()(udev_device* handle) const { udev_device_unref(handle); }
};
using Udev = std::unique_ptr<udev, UdevDeleter>;
using UdevEnumerate = std::unique_ptr<udev_enumerate, UdevDeleter>;
using UdevDevice = std::unique_ptr<udev_device, UdevDeleter>;

QByteArray vendorText(quint16 vendorId)
{
    // The match compares text, and sysfs writes idVendor as four lower-case digits: 0xA12 must
    // become 0a12, not a12.
    return QByteArray::number(vendorId, 16).rightJustified(4, '0');
}

// Calls visit for every present usb_device with the vendor and one of the product ids.
template <typename Visit>
void forEachSpeakerDevice(udev* context, quint16 vendorId, const QList<quint16>& productIds, Visit visit)
{
    const UdevEnumerate enumerate(udev_enumerate_new(context));
    if (!enumerate)
        return;
    udev_enumerate_add_match_subsystem(enumerate.get(), "usb");
    udev_enumerate_add_match_sysattr(enumerate.get(), "idVendor", vendorText(vendorId).constData());
    udev_enumerate_scan_devices(enumerate.get());
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate.get()))
    {
        // The handle is released at the end of each round, so visit must copy whatever it keeps.
        // It is null when the device went away after the scan.
        const UdevDevice device(udev_device_new_from_syspath(context, udev_list_entry_get_name(entry)));
        if (!device || qstrcmp(udev_device_get_devtype(device.get()), "usb_device") != 0)
            continue;
        if (LinuxCsrDeviceInfo::hexAttribute(device.get(), "idVendor") == vendorId &&
            productIds.contains(LinuxCsrDeviceInfo::hexAttribute(device.get(), "idProduct")))
            visit(device.get());
    }
}

// The children of one usb_device in a subsystem.
std::vector<UdevDevice> children(udev* context, udev_device* parent, const char* subsystem)
{
    std::vector<UdevDevice> result;
    const UdevEnumerate enumerate(udev_enumerate_new(context));
    if (!enumerate)
        return result;
    // This matches the whole subtree, the parent itself included, which is how a tty several
    // levels down is found; health sorts the parent out by its devtype.
    udev_enumerate_add_match_parent(enumerate.get(), parent);
    udev_enumerate_add_match_subsystem(enumerate.get(), subsystem);
    udev_enumerate_scan_devices(enumerate.get());
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate.get()))
    {
        if (UdevDevice child(udev_device_new_from_syspath(context, udev_list_entry_get_name(entry))); child)
            result.push_back(std::move(child));
    }
    return result;
}

} // namespace

LinuxCsrDeviceInfo::LinuxCsrDeviceInfo(ILogger* logger)
    : mLogger(logger ? logger : LoggerFactory::instance().getLogger())
{
    if (!mLogger)
        throw HalvexException(QStringLiteral("internal-error"), QStringLiteral("Unable to get ILogger"));
}

void LinuxCsrDeviceInfo::setIdentity(quint16 vendorId, const QList<quint16>& productIds)
{
    gVendorId = vendorId;
    gProductIds = productIds;
}

quint16 LinuxCsrDeviceInfo::vendorId()
{
    return gVendorId;
}

QList<quint16> LinuxCsrDeviceInfo::productIds()
{
    return gProductIds;
}

QList<ICsrUsbInterface::FailedInstallInfo> LinuxCsrDeviceInfo::getFailedInstalls(bool presentOnly)
{
    Q_UNUSED(presentOnly)
    if (gProductIds.isEmpty()) {
        throw HalvexException(QStringLiteral("internal-error"),
                              QStringLiteral("CsrDeviceInfo::GetFailedInstalls s_pids is empty"));
    }
    QList<ICsrUsbInterface::FailedInstallInfo> failed;
    const Udev context(udev_new());
    // No udev context reads the same to the caller as no failed installs: an empty list.
    if (!context)
        return failed;
    forEachSpeakerDevice(context.get(), gVendorId, gProductIds, [&](udev_device* device) {
        const QString instance = QString::fromUtf8(udev_device_get_syspath(device));
        QByteArray foreign;
        // foreign has a meaning only for ForeignDriver: health may have filled it before a later
        // interface made the result Healthy.
        switch (health(context.get(), device, &foreign)) {
        case Healthy:
            break;
        case NoDriver:
            failed.append({instance, ICsrUsbInterface::InstallFailed, {}});
            break;
        case ForeignDriver:
            mLogger->logInfo(QStringLiteral("Found CSR device under different driver (%1)")
                                 .arg(QString::fromUtf8(foreign)));
            failed.append({instance, ICsrUsbInterface::DifferentDriver, QString::fromUtf8(foreign)});
            break;
        }
    });
    return failed;
}

LinuxCsrDeviceInfo::Health LinuxCsrDeviceInfo::health(udev* context, udev_device* usbDevice,
                                                      QByteArray* foreignDriver)
{
    // A port node beneath the device settles it: some serial driver made it.
    for (const UdevDevice& tty : children(context, usbDevice, "tty")) {
        if (udev_device_get_devnode(tty.get()))
            return Healthy;
    }
    // The serial function is a communications, data or vendor-specific interface; when the device
    // shows none of these, every interface counts.
    std::vector<UdevDevice> interfaces;
    for (UdevDevice& child : children(context, usbDevice, "usb")) {
        if (qstrcmp(udev_device_get_devtype(child.get()), "usb_interface") == 0)
            interfaces.push_back(std::move(child));
    }
    // Plain pointers borrowed from interfaces, which owns the handles and has to live as long as
    // this list.
    QList<udev_device*> serialCandidates;
    for (const UdevDevice& interface : interfaces) {
        // An absent attribute makes an empty array here and matches no class.
        const QByteArray interfaceClass =
            QByteArray(udev_device_get_sysattr_value(interface.get(), "bInterfaceClass")).trimmed().toLower();
        if (interfaceClass == "02" || interfaceClass == "0a" || interfaceClass == "ff")
            serialCandidates.append(interface.get());
    }
    if (serialCandidates.isEmpty()) {
        for (const UdevDevice& interface : interfaces)
            serialCandidates.append(interface.get());
    }
    // NoDriver stands when no candidate has a driver bound, or when there is no interface at all.
    // A foreign driver does not end the loop, as a later candidate may still have a serial one:
    // foreign, then cdc_acm, gives Healthy. With several foreign drivers the last is reported.
    Health result = NoDriver;
    for (udev_device* interface : std::as_const(serialCandidates)) {
        const QByteArray driver(udev_device_get_driver(interface));
        if (driver.isEmpty())
            continue;
        if (isSerialDriver(driver))
            return Healthy; // its port node is on its way
        *foreignDriver = driver;
        result = ForeignDriver;
    }
    return result;
}

// cdc_acm is named because it sits on the usb bus, not on usb-serial. An empty name would test the
// drivers folder itself, so it must be ruled out first, as health does.
bool LinuxCsrDeviceInfo::isSerialDriver(const QByteArray& driver)
{
    // Every USB serial driver also registers on the usb-serial bus under its own name.
    return driver == "cdc_acm" ||
           QFileInfo::exists(QStringLiteral("/sys/bus/usb-serial/drivers/") + QString::fromUtf8(driver));
}

bool LinuxCsrDeviceInfo::uninstallDevice(const QString& instance)
{
    mLogger->logError(
        QStringLiteral("Couldn't uninstall device %1: Linux keeps no driver installation to remove")
            .arg(instance));
    return false;
}

bool LinuxCsrDeviceInfo::removeDeviceInstance(const QString& instance)
{
    return uninstallDevice(instance);
}

QStringList LinuxCsrDeviceInfo::speakerSerialNodes(quint16 vendorId, const QList<quint16>& productIds)
{
    QStringList nodes;
    const Udev context(udev_new());
    if (!context)
        return nodes;
    forEachSpeakerDevice(context.get(), vendorId, productIds, [&](udev_device* device) {
        for (const UdevDevice& tty : children(context.get(), device, "tty")) {
            // A tty without a device node gives null and is left out.
            if (const char* node = udev_device_get_devnode(tty.get()))
                nodes << QString::fromUtf8(node);
        }
    });
    return nodes;
}

quint16 LinuxCsrDeviceInfo::hexAttribute(udev_device* device, const char* name)
{
    bool ok = false;
    // With 0a12 in sysfs the result is 2578. Text that is not a number, or a value such as 10000
    // that needs more than 16 bits, gives 0 just like an absent attribute.
    const uint value = QByteArray(udev_device_get_sysattr_value(device, name)).trimmed().toUInt(&ok, 16);
    return ok && value <= 0xFFFF ? quint16(value) : 0;
}

} // namespace HalvexCommon
