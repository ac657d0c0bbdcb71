// GLib uses "signals" as a name, which Qt's keyword macro would break: GLib goes first.
#include "UmockdevProbe.h"

#include <umockdev.h>

#include "UdevSerialPortEnumerator.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <unistd.h>

// Runs against a mock sysfs and uevent source, so it needs umockdev's preload library.
class UdevSerialPortEnumeratorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void portsCarryTheUsbIdentity();
    void onlyUsbSerialNamesAreCandidates_data();
    void onlyUsbSerialNamesAreCandidates();
    void ueventsBecomeNotifications();
    void withoutUdevTheDeviceFolderIsFollowed();

private:
    // A USB serial adapter as the kernel shows it: device, interface, tty.
    QByteArray addUsbTty(const char* usbName, const char* tty, const char* vendor, const char* product);

    // Belongs to the fixture: init() makes a new one, the test functions add devices to it, and
    // cleanup() drops the reference.
    UMockdevTestbed* mTestbed = nullptr;
    // Set once in initTestCase() and read by init() before each test.
    bool mMocked = false;
};

void UdevSerialPortEnumeratorTest::initTestCase()
{
    // The signal spies store each signal argument in a QVariant, and the tests read it back with
    // value<SerialPortInfo>(), so the type must be known to the meta-type system first.
    qRegisterMetaType<SerialPortInfo>();
    mMocked = umockdevIsPreloaded();
}

void UdevSerialPortEnumeratorTest::init()
{
    // qstrcmp gives 0 for equal names, so the one function named here runs without the preload
    // library and the others are skipped. The name is plain text: if the slot is renamed, this
    // string must follow, or the test is skipped on such hosts.
    if (!mMocked && qstrcmp(QTest::currentTestFunction(), "withoutUdevTheDeviceFolderIsFollowed") != 0)
        QSKIP("needs umockdev's preload library (LD_PRELOAD=libumockdev-preload.so.0 or umockdev-wrapper)");
    // init() runs before each test function and each data row, so no devices carry over from one
    // to the next.
    mTestbed = umockdev_testbed_new();
}

void UdevSerialPortEnumeratorTest::cleanup()
{
    // Drops the reference and sets the pointer to null; a pointer that is already null is left
    // alone.
    g_clear_object(&mTestbed);
}

// Builds the chain from the top down, because each device takes its parent's sysfs path, and
// returns the tty's path, which umockdev_testbed_uevent() needs later. The vendor and product ids
// go on the USB device only.
QByteArray UdevSerialPortEnumeratorTest::addUsbTty(const char* usbName, const char* tty, const char* vendor,
                                                   const char* product)
{
    // "1-1" becomes "1-1:1.0", the name expected later as the port's physicalName.
    const QByteArray interfaceName = QByteArray(usbName) + ":1.0";
    const QByteArray devName = QByteArray("/dev/") + tty;
    // Two lists follow the parent, each closed by its own nullptr: sysfs attributes first, then
    // udev properties. Leaving out the first nullptr would turn DEVTYPE into an attribute.
    gchar* usb = umockdev_testbed_add_device(mTestbed, "usb", usbName, nullptr, "idVendor", vendor,
                                             "idProduct", product, "manufacturer", "Tavrin", "product",
                                             "Tavrin Air", nullptr, "DEVTYPE", "usb_device", nullptr);
    // The first nullptr after the parent closes an empty attribute list; DEVTYPE is a property.
    gchar* interface = umockdev_testbed_add_device(mTestbed, "usb", interfaceName.constData(), usb, nullptr,
                                                   "DEVTYPE", "usb_interface", nullptr);
    gchar* device = umockdev_testbed_add_device(mTestbed, "tty", tty, interface, nullptr, "DEVNAME",
                                                devName.constData(), nullptr);
    // Copies the path before the original is freed; the caller owns each string that umockdev
    // returns.
    const QByteArray result(device);
    g_free(device);
    g_free(interface);
    g_free(usb);
    return result;
}

void UdevSerialPortEnumeratorTest::portsCarryTheUsbIdentity()
{
    // Without a running udev the identity is only in the USB device's sysfs attributes.
    addUsbTty("1-1", "ttyACM0", "ffff", "1867");
    // With udev running, the tty itself carries the identity as properties.
    gchar* parent = umockdev_testbed_add_device(mTestbed, "usb", "2-1:1.0", nullptr, nullptr, "DEVTYPE",
                                                "usb_interface", nullptr);
    // The ids stand on the tty as properties, and its parent has no idVendor or idProduct, so they
    // can only be read from here. The returned path isn't needed and is freed at once.
    g_free(umockdev_testbed_add_device(mTestbed, "tty", "ttyUSB0", parent, nullptr, "DEVNAME", "/dev/ttyUSB0",
                                       "ID_VENDOR_ID", "067b", "ID_MODEL_ID", "2303", "ID_MODEL",
                                       "USB-Serial_Controller", nullptr));
    // Frees only the path string; the device itself stays in the testbed.
    g_free(parent);
    // A built-in port and a console: never a speaker, never described.
    g_free(umockdev_testbed_add_device(mTestbed, "tty", "ttyS0", nullptr, nullptr, "DEVNAME", "/dev/ttyS0",
                                       nullptr));
    g_free(umockdev_testbed_add_device(mTestbed, "tty", "tty7", nullptr, nullptr, "DEVNAME", "/dev/tty7",
                                       nullptr));

    HalvexCommon::UdevSerialPortEnumerator enumerator;
    SerialPortInfo speaker;
    speaker.portName = QStringLiteral("/dev/ttyACM0");
    // The interface's name, not that of the USB device "1-1" above it.
    speaker.physicalName = QStringLiteral("1-1:1.0");
    speaker.friendlyName = QStringLiteral("Tavrin Air");
    // The attribute text "ffff" is read as hexadecimal: 65535, the top of the 16-bit range.
    speaker.vendorId = 0xFFFF;
    speaker.productId = 0x1867;
    SerialPortInfo adapter;
    adapter.portName = QStringLiteral("/dev/ttyUSB0");
    adapter.physicalName = QStringLiteral("2-1:1.0");
    // ID_MODEL holds "USB-Serial_Controller"; the underscore is expected to come out as a space.
    adapter.friendlyName = QStringLiteral("USB-Serial Controller");
    adapter.vendorId = 0x067B;
    adapter.productId = 0x2303;

    QList<SerialPortInfo> ports = enumerator.ports();
    // Makes the comparison independent of the order of enumeration: "/dev/ttyACM0" sorts before
    // "/dev/ttyUSB0".
    std::sort(ports.begin(), ports.end(),
              [](const SerialPortInfo& a, const SerialPortInfo& b) { return a.portName < b.portName; });
    // Compares the whole list, so a ttyS0 or tty7 that slipped in would fail the test as surely as
    // a wrong field.
    QCOMPARE(ports, QList<SerialPortInfo>({speaker, adapter}));
}

void UdevSerialPortEnumeratorTest::onlyUsbSerialNamesAreCandidates_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("candidate");
    QTest::addRow("CDC ACM") << QByteArray("ttyACM0") << true;
    // The number may have more than one digit.
    QTest::addRow("USB serial adapter") << QByteArray("ttyUSB12") << true;
    QTest::addRow("built-in port") << QByteArray("ttyS0") << false;
    QTest::addRow("virtual console") << QByteArray("tty1") << false;
    QTest::addRow("pty master") << QByteArray("ptmx") << false;
    // At least one digit must follow the prefix.
    QTest::addRow("prefix only") << QByteArray("ttyACM") << false;
    // The digits must run to the end of the name.
    QTest::addRow("trailing letters") << QByteArray("ttyUSB0x") << false;
    QTest::addRow("dot entry") << QByteArray("..") << false;
}

void UdevSerialPortEnumeratorTest::onlyUsbSerialNamesAreCandidates()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, candidate);
    QCOMPARE(HalvexCommon::UdevSerialPortEnumerator::isCandidateName(name), candidate);
}

void UdevSerialPortEnumeratorTest::ueventsBecomeNotifications()
{
    HalvexCommon::UdevSerialPortEnumerator enumerator;
    // udev runs: its events alone are followed.
    QTemporaryFile control;
    // The file gets its name and exists on disk only once opened, and fileName() is passed on in
    // the next line. The folder test passes a path that doesn't exist instead.
    QVERIFY(control.open());
    enumerator.setSystemPaths(QStringLiteral("/sys/class/tty"), QStringLiteral("/dev"), control.fileName());
    // Both spies are in place before notifications are switched on, so an early signal would be
    // counted too.
    QSignalSpy discovered(&enumerator, &ISerialPortEnumerator::deviceDiscovered);
    QSignalSpy removed(&enumerator, &ISerialPortEnumerator::deviceRemoved);
    enumerator.setNotificationsEnabled(true);
    QVERIFY(enumerator.notificationsActive());
    QVERIFY(enumerator.notificationsCoverChanges());

    // Adding a device sends its "add" uevent; only the tty's reaches us.
    const QByteArray tty = addUsbTty("3-2", "ttyACM1", "ffff", "1867");
    // Runs the event loop until the count matches or the time is up. addUsbTty() added three
    // devices, yet one discovery is expected.
    QTRY_COMPARE(discovered.count(), 1);
    const auto info = discovered.at(0).at(0).value<SerialPortInfo>();
    QCOMPARE(info.portName, QStringLiteral("/dev/ttyACM1"));
    QCOMPARE(info.vendorId, quint16(0xFFFF));
    QCOMPARE(info.productId, quint16(0x1867));

    // Sends the event alone; the device stays in the testbed, so the removal has to be noticed
    // from the event.
    umockdev_testbed_uevent(mTestbed, tty.constData(), "remove");
    QTRY_COMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<SerialPortInfo>().portName, QStringLiteral("/dev/ttyACM1"));
    // The removal must not have been reported as a second discovery.
    QCOMPARE(discovered.count(), 1);

    enumerator.setNotificationsEnabled(false);
    QVERIFY(!enumerator.notificationsActive());
}

void UdevSerialPortEnumeratorTest::withoutUdevTheDeviceFolderIsFollowed()
{
    // Containers and CI hosts: no udev daemon, but the kernel still makes and removes the nodes.
    QTemporaryDir sys;
    QTemporaryDir dev;
    QVERIFY(sys.isValid() && dev.isValid());
    // Opening for writing creates an empty file, and the temporary QFile closes it again at the
    // end of the statement. The result tells whether that worked.
    const auto make = [](const QTemporaryDir& folder, const char* name) {
        return QFile(folder.filePath(QLatin1String(name))).open(QIODevice::WriteOnly);
    };
    // This port exists before the enumerator does, and it is never to be reported.
    QVERIFY(make(sys, "ttyS0"));
    QVERIFY(make(dev, "ttyS0"));
    HalvexCommon::UdevSerialPortEnumerator enumerator;
    // Nothing creates "no-udev-control", and its absence stands for a system without udev.
    enumerator.setSystemPaths(sys.path(), dev.path(), dev.filePath(QStringLiteral("no-udev-control")));
    QSignalSpy discovered(&enumerator, &ISerialPortEnumerator::deviceDiscovered);
    QSignalSpy removed(&enumerator, &ISerialPortEnumerator::deviceRemoved);
    // Coverage starts only once notifications are enabled and ends when they are disabled, as the
    // last check shows.
    QVERIFY(!enumerator.notificationsCoverChanges());
    enumerator.setNotificationsEnabled(true);
    QVERIFY(enumerator.notificationsCoverChanges());

    // The class entry is there before the node, as the kernel makes them.
    QVERIFY(make(sys, "ttyACM97"));
    QVERIFY(make(dev, "ttyACM97"));
    QTRY_COMPARE(discovered.count(), 1);
    // The port is named under /dev although its node lies in the temporary folder.
    QCOMPARE(discovered.at(0).at(0).value<SerialPortInfo>().portName, QStringLiteral("/dev/ttyACM97"));
    // Another node in the folder is no port of ours.
    QVERIFY(make(dev, "null2"));

    // The class entry goes first again, then the node; the removal is expected after both are
    // gone.
    QVERIFY(QFile::remove(sys.filePath(QStringLiteral("ttyACM97"))));
    QVERIFY(QFile::remove(dev.filePath(QStringLiteral("ttyACM97"))));
    QTRY_COMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).value<SerialPortInfo>().portName, QStringLiteral("/dev/ttyACM97"));
    // Waiting for the removal kept the event loop running after "null2" was made, so a discovery
    // wrongly raised for it would most likely show up here.
    QCOMPARE(discovered.count(), 1);

    enumerator.setNotificationsEnabled(false);
    QVERIFY(!enumerator.notificationsCoverChanges());
}

// Runs on a QCoreApplication: the event loop is there for the QTRY checks, and no display is
// needed.
QTEST_GUILESS_MAIN(UdevSerialPortEnumeratorTest)
#include "tst_udevserialportenumerator.moc"
