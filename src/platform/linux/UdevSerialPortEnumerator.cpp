/*
 * Lists the machine's USB serial ports and reports their arrival and removal. A listing reads the
 * tty class folder, keeps the candidate names and has describe() build each entry from libudev,
 * with sysfs attributes filling gaps. Changes come in by two paths: handleEvent() takes events
 * from the shared udev source, while rescan() compares a new listing with the last one when the
 * watched device folder changes. Both paths work on mKnown, which startMonitor() fills before
 * either is connected and stopMonitor() empties.
 */
#include "UdevSerialPortEnumerator.h"

#include "UdevEventSource.h"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>

#include <libudev.h>

#include <dirent.h>

#include <algorithm>

namespace HalvexCommon {

namespace {

Q_LOGGING_CATEGORY(lcPorts, "tavrin.platform.ports", QtWarningMsg)

QString text(const char* value)
{
    return value ? QString::fromUtf8(value).trimmed() : QString();
}

// udev's ID_VENDOR/ID_MODEL use '_' for blanks.
QString propertyText(udev_device* device, const char* key)
{
    return text(udev_device_get_property_value(device, key)).replace(QLatin1Char('_'), QLatin1Char(' '));
}

// Null, malformed or oversized text gives 0, which describe() reads as "not known" and answers
// with its sysfs fallback. For example "2341" gives 0x2341, while "12345" parses but exceeds
// 0xFFFF and gives 0.
quint16 hexId(const char* value)
{
    bool ok = false;
    const uint id = text(value).toUInt(&ok, 16);
    return ok && id <= 0xFFFF ? quint16(id) : 0;
}

// "Maker Product", without repeating a maker the product name already carries.
QString readableName(const QString& manufacturer, const QString& product)
{
    // The comparison ignores case: "Acme" with "ACME Serial" gives "ACME Serial", and "Acme" with
    // "Serial" gives "Acme Serial". When both are empty the result is empty too.
    if (manufacturer.isEmpty() || product.contains(manufacturer, Qt::CaseInsensitive))
        return product;
    if (product.isEmpty())
        return manufacturer;
    return manufacturer + QLatin1Char(' ') + product;
}

constexpr char ttyClassFolder[] = "/sys/class/tty";
constexpr char deviceFolder[] = "/dev";
constexpr char udevControlFile[] = "/run/udev/control";

} // namespace

void UdevSerialPortEnumerator::UdevDeleter::operator()(udev* handle) const
{
    udev_unref(handle);
}

void UdevSerialPortEnumerator::UdevDeleter::operator()(udev_device* handle) const
{
    udev_device_unref(handle);
}

void UdevSerialPortEnumerator::UdevDeleter::operator()(DIR* handle) const
{
    ::closedir(handle);
}

UdevSerialPortEnumerator::UdevSerialPortEnumerator(QObject* parent)
    : ISerialPortEnumerator(parent)
    , mUdev(udev_new())
    , mTtyClassFolder(ttyClassFolder)
    , mDeviceFolder(QLatin1String(deviceFolder))
    , mUdevControlFile(QLatin1String(udevControlFile))
    , mDeviceWatcher(this)
{
    // The connection lasts as long as the object; the fallback is switched on and off by adding
    // the device folder to the watcher and clearing it.
    connect(&mDeviceWatcher, &FolderWatcher::changed, this, &UdevSerialPortEnumerator::rescan);
}

void UdevSerialPortEnumerator::setSystemPaths(const QString& ttyClassFolder, const QString& deviceFolder,
                                              const QString& udevControlFile)
{
    // ports() rewinds a folder that is already open, so the old handle has to go or the next
    // listing would still read the previous path.
    mTtyFolder.reset();
    mTtyClassFolder = QFile::encodeName(ttyClassFolder);
    mDeviceFolder = deviceFolder;
    mUdevControlFile = udevControlFile;
}

UdevSerialPortEnumerator::~UdevSerialPortEnumerator()
{
    stopMonitor();
}

bool UdevSerialPortEnumerator::isCandidateName(const QByteArray& ttyName)
{
    for (const char* prefix : {"ttyACM", "ttyUSB"}) {
        // A name shorter than the prefix just yields an empty rest. The explicit emptiness test is
        // needed because all_of is true for an empty range: "ttyUSB0" passes, while "ttyUSB" and
        // "ttyUSB0x" do not.
        const QByteArray rest = ttyName.mid(qsizetype(qstrlen(prefix)));
        if (ttyName.startsWith(prefix) && !rest.isEmpty() &&
            std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return true;
    }
    return false;
}

QList<SerialPortInfo> UdevSerialPortEnumerator::ports()
{
    // Every poll lands here: read one folder listing and describe only USB serial interfaces,
    // instead of walking every virtual console and pseudo-terminal of the machine.
    // The folder stays open between polls: a rewind costs fewer system calls than a reopen.
    if (!mTtyFolder)
        mTtyFolder.reset(::opendir(mTtyClassFolder.constData()));
    else
        ::rewinddir(mTtyFolder.get());
    QList<QByteArray> names;
    if (mTtyFolder) {
        while (const dirent* entry = ::readdir(mTtyFolder.get())) {
            const QByteArray name(entry->d_name);
            if (isCandidateName(name))
                names << name;
        }
    }
    // readdir gives no particular order, so sorting keeps the list steady between polls. The order
    // is bytewise: "ttyUSB10" comes before "ttyUSB2".
    std::sort(names.begin(), names.end());

    QList<SerialPortInfo> result;
    for (const QByteArray& name : std::as_const(names)) {
        SerialPortInfo info;
        if (mUdev) {
            const UdevDevice device(
                udev_device_new_from_subsystem_sysname(mUdev.get(), "tty", name.constData()));
            // The port can vanish between the folder listing and this lookup, which then returns
            // null. The entry stays in the list with just the path set below.
            if (device)
                info = describe(device.get());
        }
        if (info.portName.isEmpty())
            info.portName = QStringLiteral("/dev/") + QString::fromLatin1(name);
        result.append(info);
    }
    return result;
}

SerialPortInfo UdevSerialPortEnumerator::describe(udev_device* device)
{
    SerialPortInfo info;
    info.portName = text(udev_device_get_devnode(device));

    // Without a running udev there are no ID_* properties; the USB device's own attributes
    // in sysfs still carry the identity.
    udev_device* usbDevice = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_device");
    // Both parents belong to the child device, so they are not unreferenced here and must not be
    // used after it is released.
    udev_device* usbInterface = udev_device_get_parent_with_subsystem_devtype(device, "usb", "usb_interface");

    info.vendorId = hexId(udev_device_get_property_value(device, "ID_VENDOR_ID"));
    info.productId = hexId(udev_device_get_property_value(device, "ID_MODEL_ID"));
    QString manufacturer = propertyText(device, "ID_VENDOR");
    QString product = propertyText(device, "ID_MODEL");
    if (usbDevice) {
        if (info.vendorId == 0)
            info.vendorId = hexId(udev_device_get_sysattr_value(usbDevice, "idVendor"));
        if (info.productId == 0)
            info.productId = hexId(udev_device_get_sysattr_value(usbDevice, "idProduct"));
        // A sysfs string replaces the udev property when it has text; an empty or absent one
        // leaves the property's value in place.
        if (const QString name = text(udev_device_get_sysattr_value(usbDevice, "manufacturer"));
            !name.isEmpty())
            manufacturer = name;
        if (const QString name = text(udev_device_get_sysattr_value(usbDevice, "product")); !name.isEmpty())
            product = name;
    }
    info.friendlyName = readableName(manufacturer, product);

    // The interface is preferred because it tells apart several ports of one USB device:
    // interfaces are named like "1-2:1.0" and "1-2:1.2", where the device is just "1-2".
    if (udev_device* position = usbInterface ? usbInterface : usbDevice)
        info.physicalName = text(udev_device_get_sysname(position));
    else
        info.physicalName = text(udev_device_get_devpath(device));
    return info;
}

void UdevSerialPortEnumerator::setNotificationsEnabled(bool enabled)
{
    if (enabled)
        startMonitor();
    else
        stopMonitor();
}

bool UdevSerialPortEnumerator::notificationsActive() const
{
    return mEvents != nullptr || !mDeviceWatcher.folders().isEmpty();
}

bool UdevSerialPortEnumerator::notificationsCoverChanges() const
{
    // Holding the monitor is not enough: without a running udev it delivers nothing, so coverage
    // then depends on the folder watch.
    return (mEvents && mUdevRunning) || mDeviceWatcher.folders().contains(mDeviceFolder);
}

void UdevSerialPortEnumerator::startMonitor()
{
    if (notificationsActive())
        return;
    // The ports present now become the baseline, so a later rescan() does not announce them as
    // new.
    mKnown.clear();
    for (const SerialPortInfo& info : ports())
        mKnown.insert(info.portName, info);
    // Read once per start. A udev that starts later does not change this flag until monitoring is
    // stopped and started again.
    mUdevRunning = QFileInfo::exists(mUdevControlFile);
    std::shared_ptr<UdevEventSource> events = UdevEventSource::shared();
    // An inactive source is not kept: the local pointer lets go of it on return and mEvents stays
    // null.
    if (events->isActive()) {
        mEvents = std::move(events);
        connect(mEvents.get(), &UdevEventSource::deviceEvent, this, &UdevSerialPortEnumerator::handleEvent);
    }
    if (mEvents && mUdevRunning)
        return;
    // Without udev the kernel still makes and removes the nodes in its own /dev.
    if (mDeviceWatcher.watch(mDeviceFolder))
        qCDebug(lcPorts) << "udev is not running; following" << mDeviceFolder;
    else
        qCInfo(lcPorts) << "Hot-plug notifications are unavailable (no udev, cannot watch" << mDeviceFolder
                        << "); ports are found by polling.";
}

void UdevSerialPortEnumerator::stopMonitor()
{
    // The source is shared and may outlive this reference, so releasing it alone would not stop
    // handleEvent() from being called.
    if (mEvents)
        disconnect(mEvents.get(), nullptr, this, nullptr);
    mEvents.reset();
    mDeviceWatcher.clear();
    mKnown.clear();
}

void UdevSerialPortEnumerator::rescan()
{
    QHash<QString, SerialPortInfo> now;
    for (const SerialPortInfo& info : ports())
        now.insert(info.portName, info);
    // mKnown is replaced before any signal goes out, and the loops run over local copies, so a
    // slot that calls back into this object cannot disturb them. Going from {ttyUSB0, ttyUSB1} to
    // {ttyUSB1, ttyUSB2} reports ttyUSB0 removed, then ttyUSB2 discovered. A port that left and
    // returned under the same name between two looks goes unreported.
    const QHash<QString, SerialPortInfo> before = std::exchange(mKnown, now);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (!now.contains(it.key()))
            Q_EMIT deviceRemoved(it.value());
    }
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        if (!before.contains(it.key()))
            Q_EMIT deviceDiscovered(it.value());
    }
    // A removed /dev is no longer watched.
    if (!notificationsCoverChanges())
        Q_EMIT coverageChanged();
}

void UdevSerialPortEnumerator::handleEvent(udev_device* device)
{
    // USB devices have device nodes too (/dev/bus/usb/...): only ttys are ports.
    if (qstrcmp(udev_device_get_subsystem(device), "tty") != 0)
        return;
    // The same ports as the list: one the poll does not see would be dropped again at once.
    if (!isCandidateName(QByteArray(udev_device_get_sysname(device))))
        return;
    // A device without an action gives an empty array, which matches neither branch below; actions
    // such as "change" are likewise logged and ignored.
    const QByteArray action = udev_device_get_action(device);
    const SerialPortInfo info = describe(device);
    if (info.portName.isEmpty())
        return;
    qCDebug(lcPorts) << "udev" << action << info.portName;
    if (action == "add") {
        // Keeping mKnown in step with the events stops a later rescan() from announcing the same
        // port again.
        mKnown.insert(info.portName, info);
        Q_EMIT deviceDiscovered(info);
    } else if (action == "remove") {
        mKnown.remove(info.portName);
        Q_EMIT deviceRemoved(info);
    }
}

} // namespace HalvexCommon
