// GLib uses "signals" as a name, which Qt's keyword macro would break: GLib goes first.
#include "UmockdevProbe.h"

#include <umockdev.h>

#include "LinuxCsrDevice.h"
#include "LinuxCsrUsbInterface.h"
#include "LinuxPortAccessDiagnoser.h"
#include "RecordingLogger.h"
#include "UdevEventSource.h"
#include "UdevSerialPortEnumerator.h"

#include <QSignalSpy>
#include <QTest>

#include <unistd.h>

using HalvexCommon::ICsrDevice;
using HalvexCommon::ICsrUsbInterface;
using HalvexCommon::LinuxCsrUsbInterface;

// Runs against a mock sysfs and uevent source, so it needs umockdev's preload library.
class LinuxCsrUsbInterfaceTest : public QObject
{
    Q_OBJECT

public:
    // How the speaker's serial interfaces look after plugging in. addSpeaker() turns the value
    // into driver links and a tty, and the data rows pair it with the report it should cause.
    enum class Binding
    {
        SerialWithPort, // cdc_acm bound, ttyACM made
        // The driver is bound but no tty exists, the state between the two steps of a normal
        // arrival, which must not be reported as a fault.
        SerialNoPortYet,
        NoDriver,
        // A driver other than the serial one holds the interfaces; addSpeaker() uses usbfs for it.
        ForeignDriver,
    };
    // Makes the enum known to the meta-type system, which a test data column needs.
    Q_ENUM(Binding)

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void hexText_data();
    void hexText();
    void followsArrivalAndRemoval();
    void reportsAMissingSerialDriver_data();
    void reportsAMissingSerialDriver();
    void sharesTheMonitorWithThePortWatch();

private:
    // A USB device as the kernel shows it: descriptors, a communications and a data interface
    // bound as asked, and a firmware-update interface.
    QByteArray addSpeaker(const char* name, const char* product, Binding binding);
    static QByteArray descriptors(quint16 product);
    // Removes the device and, unlike umockdev, its bus links, so it can be plugged in again.
    void unplug(const char* name, const QByteArray& path);

    // One testbed for each test: init() makes it and cleanup() drops it, so devices of one test
    // are not seen by the next.
    UMockdevTestbed* mTestbed = nullptr;
    RecordingLogger mLogger;
};

void LinuxCsrUsbInterfaceTest::initTestCase()
{
    // QSignalSpy can record an argument only if its type is registered, so this comes before the
    // first spy.
    qRegisterMetaType<ICsrDevice*>();
    qRegisterMetaType<SerialPortInfo>();
    const bool mocked = umockdevIsPreloaded();
    // Without the preload library, file access would reach the machine's real sysfs instead of the
    // testbed. A skip in initTestCase() skips all the tests of the class.
    if (!mocked)
        QSKIP("needs umockdev's preload library (LD_PRELOAD=libumockdev-preload.so.0 or umockdev-wrapper)");
}

void LinuxCsrUsbInterfaceTest::init()
{
    mTestbed = umockdev_testbed_new();
    mLogger.lines.clear();
}

void LinuxCsrUsbInterfaceTest::cleanup()
{
    // Drops the reference and sets the pointer to null, and does nothing if it is null already.
    g_clear_object(&mTestbed);
}

// Builds the 18 bytes of the device descriptor followed by the configuration descriptor, in one
// block as sysfs offers them. followsArrivalAndRemoval() compares release number, interface
// numbers and firmware-update values that come from these bytes, so a change here needs a change
// there.
QByteArray LinuxCsrUsbInterfaceTest::descriptors(quint16 product)
{
    QByteArray bytes = QByteArray::fromHex("120100020000004"
                                           "0ffff"
                                           "0000"
                                           "3412010203"
                                           "01");
    // The product id is stored low byte first: 0x1867 puts 0x67 at offset 10 and 0x18 at offset
    // 11.
    bytes[10] = char(product & 0xFF);
    bytes[11] = char(product >> 8);
    const QByteArray config = QByteArray::fromHex("09024700030100803"
                                                  "2"
                                                  "090400000102020100"
                                                  "0524001001"
                                                  "07058103080010"
                                                  "0904010002"
                                                  "0a000000"
                                                  "07050202400000"
                                                  "07058202400000"
                                                  "0904020000fe010100"
                                                  "09210bff0000041001");
    return bytes + config;
}

// Plugs in a speaker and returns its sysfs path as a copy that the caller need not free. Adding
// the device also announces it, so a watcher may hear of the speaker before the steps further down
// have added interfaces, driver links and tty.
QByteArray LinuxCsrUsbInterfaceTest::addSpeaker(const char* name, const char* product, Binding binding)
{
    // After the parent (none here) come the attributes as name and value pairs up to a nullptr,
    // then the udev properties in the same form. A forgotten nullptr would make the call read on
    // past its arguments. The returned path belongs to the caller.
    gchar* usb = umockdev_testbed_add_device(mTestbed, "usb", name, nullptr, "idVendor", "ffff", "idProduct",
                                             product, nullptr, "DEVTYPE", "usb_device", nullptr);
    // The product text is hexadecimal, as in sysfs: "1867" becomes 0x1867, so the idProduct
    // attribute and the binary descriptor agree.
    const QByteArray bytes = descriptors(quint16(QByteArray(product).toUInt(nullptr, 16)));
    // The binary setter takes a length, which is needed because the descriptors contain zero
    // bytes. The cast serves its non-const parameter.
    umockdev_testbed_set_attribute_binary(mTestbed, usb, "descriptors",
                                          reinterpret_cast<guint8*>(const_cast<char*>(bytes.constData())),
                                          bytes.size());
    // Interfaces are named after their device, configuration and interface number, for example
    // "1-1:1.0". unplug() relies on the same three suffixes.
    const QByteArray comm = QByteArray(name) + ":1.0";
    const QByteArray data = QByteArray(name) + ":1.1";
    const QByteArray dfu = QByteArray(name) + ":1.2";
    gchar* commPath = umockdev_testbed_add_device(mTestbed, "usb", comm.constData(), usb, "bInterfaceClass",
                                                  "02", nullptr, "DEVTYPE", "usb_interface", nullptr);
    gchar* dataPath = umockdev_testbed_add_device(mTestbed, "usb", data.constData(), usb, "bInterfaceClass",
                                                  "0a", nullptr, "DEVTYPE", "usb_interface", nullptr);
    // The firmware-update interface gets no driver link with any Binding, so the cases that expect
    // no report also prove that this interface alone does not count as a missing driver.
    gchar* dfuPath = umockdev_testbed_add_device(mTestbed, "usb", dfu.constData(), usb, "bInterfaceClass",
                                                 "fe", nullptr, "DEVTYPE", "usb_interface", nullptr);
    // Both serial cases share cdc_acm and differ only in the tty made below. With NoDriver the
    // pointer stays null and no link is made.
    const char* driver = binding == Binding::ForeignDriver ? "../../../bus/usb/drivers/usbfs"
                         : binding == Binding::NoDriver    ? nullptr
                                                           : "../../../bus/usb/drivers/cdc_acm";
    if (driver) {
        umockdev_testbed_set_attribute_link(mTestbed, commPath, "driver", driver);
        umockdev_testbed_set_attribute_link(mTestbed, dataPath, "driver", driver);
    }
    // The tty hangs beneath the communications interface. Its name includes the device name, as in
    // "ttyACM_1-1", so several speakers can be present at once.
    if (binding == Binding::SerialWithPort) {
        const QByteArray tty = "ttyACM_" + QByteArray(name);
        const QByteArray node = "/dev/" + tty;
        g_free(umockdev_testbed_add_device(mTestbed, "tty", tty.constData(), commPath, nullptr, "DEVNAME",
                                           node.constData(), nullptr));
    }
    // Copied before the GLib string is freed below.
    const QByteArray result(usb);
    g_free(dfuPath);
    g_free(dataPath);
    g_free(commPath);
    g_free(usb);
    return result;
}

void LinuxCsrUsbInterfaceTest::unplug(const char* name, const QByteArray& path)
{
    // The event goes out first, while the device is still in the tree for it to refer to.
    umockdev_testbed_uevent(mTestbed, path.constData(), "remove");
    umockdev_testbed_remove_device(mTestbed, path.constData());
    const QString bus = QString::fromUtf8(umockdev_testbed_get_sys_dir(mTestbed)) + "/bus/usb/devices/";
    // The empty suffix is the device's own link, the others are its interfaces. QFile::remove
    // deletes the link and not what it points to. A link left behind would get in the way when
    // addSpeaker() uses the same name again.
    for (const char* suffix : {"", ":1.0", ":1.1", ":1.2"})
        QFile::remove(bus + QString::fromLatin1(name) + QString::fromLatin1(suffix));
}

void LinuxCsrUsbInterfaceTest::hexText_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("text");
    QTest::addRow("empty") << 0 << QString();
    QTest::addRow("two") << 2 << "00 01";
    // Bytes 0xe0 to 0xfd, all above 0x7f, so a conversion that treats char as signed would show up
    // in the text.
    QByteArray thirty;
    for (int i = 0; i < 30; ++i)
        thirty.append(char(i + 0xe0));
    const QString whole = QString::fromLatin1(thirty.toHex(' '));
    QTest::addRow("thirty") << 30 << whole;
    // The limit from both sides: 30 bytes are shown whole, 31 is the first length that is cut and
    // marked with dots.
    QTest::addRow("thirty-one") << 31 << whole + "...";
    QTest::addRow("ninety") << 90 << whole + "...";
}

void LinuxCsrUsbInterfaceTest::hexText()
{
    QFETCH(int, length);
    QFETCH(QString, text);
    QByteArray bytes;
    // Has to make the same bytes as the data rows: 0 and 1 for the length 2, otherwise counting up
    // from 0xe0. In the row of 90 the values wrap past 0xff at index 32, which lies behind the cut
    // and is not seen.
    for (int i = 0; i < length; ++i)
        bytes.append(char(length == 2 ? i : i + 0xe0));
    QCOMPARE(HalvexCommon::LinuxCsrDevice::hexText(bytes), text);
}

void LinuxCsrUsbInterfaceTest::followsArrivalAndRemoval()
{
    // Plugged in before the watch starts, so it has to be found by a look at the devices present
    // and not through an event.
    const QByteArray present = addSpeaker("1-1", "1867", Binding::SerialWithPort);
    LinuxCsrUsbInterface usb(&mLogger);
    QSignalSpy connected(&usb, &ICsrUsbInterface::DeviceConnected);
    QSignalSpy disconnected(&usb, &ICsrUsbInterface::DeviceDisconnected);
    usb.startWatching(0xFFFF, {0x1867});

    // Compared without waiting: devices already present are announced within startWatching().
    QCOMPARE(connected.count(), 1);
    QVERIFY(mLogger.contains("Existing device: " + QString::fromUtf8(present)));
    ICsrDevice* first = connected.at(0).at(0).value<ICsrDevice*>();
    QVERIFY(first->isOpen());
    QCOMPARE(first->vendorId(), quint16(0xFFFF));
    QCOMPARE(first->productId(), quint16(0x1867));
    QCOMPARE(first->deviceRelease(), quint16(0x1234));
    QCOMPARE(first->dfuInterface(), quint8(2));
    QCOMPARE(first->bluetoothInterface(), quint8(0xFF));
    QCOMPARE(first->dfuTransferSize(), quint16(0x400));
    QCOMPARE(first->dfuAttributes(), 0x0b);
    // The log shows the descriptors, the long one cut after 30 bytes.
    const QByteArray bytes = descriptors(0x1867);
    // The first 18 bytes are the device descriptor and fit under the limit. The configuration that
    // follows is longer than 30 bytes, hence the dots in the next check.
    QVERIFY(mLogger.contains("CSR device descriptor - " + QString::fromLatin1(bytes.left(18).toHex(' '))));
    QVERIFY(mLogger.contains("CSR config descriptor - " + QString::fromLatin1(bytes.mid(18, 30).toHex(' ')) +
                             "..."));
    // Operations that need the maker's driver fail and say so.
    QByteArray answer("x");
    QVERIFY(!first->controlRead(0xC0, 1, 0, 0, 8, answer));
    QVERIFY(answer.isEmpty());
    QVERIFY(mLogger.contains("Error: Control read failed for 0xffff/0x1867"));
    QVERIFY(!usb.uninstallDeviceInstance(QString::fromUtf8(present)));

    // Hot-plug: the speaker comes, a sibling product and another maker's device are not followed.
    const QByteArray arrived = addSpeaker("2-1", "1867", Binding::SerialWithPort);
    // Right vendor but a product that is not in the list given to startWatching(). The device
    // after it has the right product under another vendor, so both halves of the match are tested.
    addSpeaker("3-1", "1868", Binding::SerialWithPort);
    g_free(umockdev_testbed_add_device(mTestbed, "usb", "4-1", nullptr, "idVendor", "046d", "idProduct",
                                       "1867", nullptr, "DEVTYPE", "usb_device", nullptr));
    QTRY_COMPARE(connected.count(), 2);
    ICsrDevice* second = connected.at(1).at(0).value<ICsrDevice*>();
    // Waiting for this message makes sure that the unlisted product has been handled before the
    // list of devices is compared.
    QTRY_VERIFY(mLogger.contains("Error: Device 0xffff/0x1868 does not have a registered VID/PID"));
    QCOMPARE(usb.devices(), (QList<ICsrDevice*>{first, second}));

    // Removal: announced with the same object, which then leaves the list.
    umockdev_testbed_uevent(mTestbed, arrived.constData(), "remove");
    QTRY_COMPARE(disconnected.count(), 1);
    // Only the pointers are compared here; nothing is read through the second device after its
    // removal.
    QCOMPARE(disconnected.at(0).at(0).value<ICsrDevice*>(), second);
    QCOMPARE(usb.devices(), QList<ICsrDevice*>{first});
    QVERIFY(mLogger.contains("CSR device disconnected: " + QString::fromUtf8(arrived)));
    // The removal was sent after the foreign vendor's arrival, and events are handled in order, so
    // that arrival has been dealt with by now without being announced.
    QCOMPARE(connected.count(), 2);
}

// Each fault is expected in two vocabularies: reason is what the USB watch reports, cause what the
// port diagnosis says. Both are stored as int so that -1 can stand for no report.
void LinuxCsrUsbInterfaceTest::reportsAMissingSerialDriver_data()
{
    QTest::addColumn<Binding>("binding");
    QTest::addColumn<int>("reason"); // -1: nothing to report
    QTest::addColumn<int>("cause");
    QTest::addRow("serial driver and port") << Binding::SerialWithPort << -1 << -1;
    QTest::addRow("serial driver, port on its way") << Binding::SerialNoPortYet << -1 << -1;
    QTest::addRow("no driver") << Binding::NoDriver << int(ICsrUsbInterface::InstallFailed)
                               << int(IPortAccessDiagnoser::NoSerialDriver);
    QTest::addRow("foreign driver") << Binding::ForeignDriver << int(ICsrUsbInterface::DifferentDriver)
                                    << int(IPortAccessDiagnoser::ForeignDriver);
}

void LinuxCsrUsbInterfaceTest::reportsAMissingSerialDriver()
{
    QFETCH(Binding, binding);
    QFETCH(int, reason);
    QFETCH(int, cause);

    LinuxCsrUsbInterface usb(&mLogger);
    // Kept short so that the reports come well within the five seconds a QTRY macro waits by
    // default.
    usb.setSettleInterval(50);
    QSignalSpy failed(&usb, &ICsrUsbInterface::FailedInstall);
    QSignalSpy connected(&usb, &ICsrUsbInterface::DeviceConnected);
    usb.startWatching(0xFFFF, {0x1867});
    usb.startFailedInstallMonitor();
    // Added after the monitor has started, so the speaker comes in as a hot-plug event.
    const QString instance = QString::fromUtf8(addSpeaker("5-2", "1867", binding));
    QTRY_COMPARE(connected.count(), 1);

    HalvexCommon::LinuxPortAccessDiagnoser diagnoser;
    // Asked directly, without the USB watch: both have to reach their verdict from the same mock
    // tree.
    const QList<IPortAccessDiagnoser::Diagnosis> diagnoses = diagnoser.diagnoseSpeakersWithoutPort();
    if (reason < 0) {
        QVERIFY(diagnoses.isEmpty());
        // A driverless speaker plugged in next is reported by the look at the drivers, which
        // covers this one too: it alone is reported.
        const QString driverless = QString::fromUtf8(addSpeaker("5-3", "1867", Binding::NoDriver));
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(), driverless);
        // What follows expects a report for the first speaker, which these two cases must not
        // cause.
        return;
    }
    QTRY_COMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), instance);
    // Cast to int to match the data column.
    QCOMPARE(int(failed.at(0).at(1).value<ICsrUsbInterface::FailedInstallReason>()), reason);
    // The port diagnosis finds the same cause, and names the driver in the way.
    QCOMPARE(diagnoses.size(), 1);
    QCOMPARE(int(diagnoses.at(0).cause), cause);
    QVERIFY(diagnoses.at(0).text.contains(instance));
    // With no driver bound there is no name to mention, so this holds for the foreign driver
    // alone.
    if (binding == Binding::ForeignDriver)
        QVERIFY(diagnoses.at(0).text.contains(QLatin1String("\"usbfs\"")));

    // Told once: the next look, which reports a second such speaker, does not tell the first
    // again; after unplugging, the same fault is told again on the next plug.
    const QString second = QString::fromUtf8(addSpeaker("5-3", "1867", binding));
    QTRY_COMPARE(failed.count(), 2);
    QCOMPARE(failed.at(1).at(0).toString(), second);
    unplug("5-3", second.toUtf8());
    unplug("5-2", instance.toUtf8());
    // Both removals have to be handled before the name 5-2 is used again; otherwise the fault
    // would still be remembered as told, and the third report would not come.
    QTRY_VERIFY(usb.failedInstalls().isEmpty());
    addSpeaker("5-2", "1867", binding);
    QTRY_COMPARE(failed.count(), 3);
    QCOMPARE(failed.at(2).at(0).toString(), instance);
}

// The port watch and the USB watch run side by side on the same events, and each has to pick out
// its own: a USB device for one, a tty for the other.
void LinuxCsrUsbInterfaceTest::sharesTheMonitorWithThePortWatch()
{
    HalvexCommon::UdevSerialPortEnumerator ports;
    LinuxCsrUsbInterface usb(&mLogger);
    QSignalSpy discovered(&ports, &ISerialPortEnumerator::deviceDiscovered);
    QSignalSpy connected(&usb, &ICsrUsbInterface::DeviceConnected);
    ports.setNotificationsEnabled(true);
    usb.startWatching(0xFFFF, {0x1867});
    QVERIFY(ports.notificationsActive());
    // One monitor for both: the port watch holds the one the USB watch uses.
    QCOMPARE(HalvexCommon::UdevEventSource::shared().use_count(), 3);

    // A USB device has a node too, but only the tty beneath it is a port.
    gchar* usbPath = umockdev_testbed_add_device(mTestbed, "usb", "6-1", nullptr, "idVendor", "ffff",
                                                 "idProduct", "1867", nullptr, "DEVTYPE", "usb_device",
                                                 "DEVNAME", "/dev/bus/usb/006/002", nullptr);
    // The device is announced before its descriptors are written, as in addSpeaker(), and still
    // has to be connected.
    const QByteArray bytes = descriptors(0x1867);
    umockdev_testbed_set_attribute_binary(mTestbed, usbPath, "descriptors",
                                          reinterpret_cast<guint8*>(const_cast<char*>(bytes.constData())),
                                          bytes.size());
    // Sits directly beneath the USB device, with no interface in between, which is enough for it
    // to be found as a port.
    g_free(umockdev_testbed_add_device(mTestbed, "tty", "ttyACM9", usbPath, nullptr, "DEVNAME",
                                       "/dev/ttyACM9", nullptr));
    QTRY_COMPARE(connected.count(), 1);
    // Were the USB device's own node taken for a port, it would be counted here as well.
    QTRY_COMPARE(discovered.count(), 1);
    QCOMPARE(discovered.at(0).at(0).value<SerialPortInfo>().portName, QStringLiteral("/dev/ttyACM9"));
    // The events come in order: once a second tty is discovered, nothing came in between.
    g_free(umockdev_testbed_add_device(mTestbed, "tty", "ttyACM10", usbPath, nullptr, "DEVNAME",
                                       "/dev/ttyACM10", nullptr));
    // Freed this late because the second tty still needs the path as its parent.
    g_free(usbPath);
    QTRY_COMPARE(discovered.count(), 2);
    QCOMPARE(discovered.at(1).at(0).value<SerialPortInfo>().portName, QStringLiteral("/dev/ttyACM10"));
}

QTEST_GUILESS_MAIN(LinuxCsrUsbInterfaceTest)
#include "tst_linuxcsrusbinterface.moc"
