/*
 * Tests how serial ports are found, connected and dropped, with a fake enumerator and scripted
 * ports. Discovery wires the chain: the enumerator reports ports to UsbSerialMonitor, which picks
 * the acceptable ones and has ConnectionManager create connections through a factory. A
 * notification takes effect before plug() or unplug() returns, so it is checked directly, while
 * changes found by the poll need the event loop and a QTRY macro. Passing false to plug() or
 * unplug() leaves the notification out, which makes the poll the way to find the change.
 */
#include "BramletManager.h"
#include "ConnectionManager.h"
#include "FakeSerialPortEnumerator.h"
#include "ScriptedSerialPort.h"
#include "SerialPortConnection.h"
#include "StigMode.h"
#include "UsbBramletStateMonitor.h"
#include "UsbSerialMonitor.h"

#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr quint16 speakerVendor = 0xFFFF;
constexpr quint16 speakerProduct = 0x1867;

// Leaves explicitPort at its default; a test that needs the mark sets it on the returned value.
SerialPortInfo port(const QString& name, quint16 vendor, quint16 product, const QString& friendly = QString(),
                    const QString& physical = QString())
{
    SerialPortInfo info;
    info.portName = name;
    info.vendorId = vendor;
    info.productId = product;
    info.friendlyName = friendly;
    info.physicalName = physical;
    return info;
}

// Gives the same cause on each call, which the retry test needs to show that an unchanged cause is
// reported once. The counter doubles as a count of failed attempts to open.
class CountingDiagnoser : public IPortAccessDiagnoser
{
public:
    Diagnosis diagnose(const QString& portName) override
    {
        ++calls;
        return {Locked, QStringLiteral("%1 is locked by minicom (pid 42).").arg(portName)};
    }
    int calls = 0;
};

// The discovery chain of the application over fake ports.
struct Discovery
{
    // Everything is wired before a test calls start(), since the first check of the ports runs
    // inside that call.
    Discovery()
    {
        connections.setBramletManager(&manager);
        connections.setUsbBramletStateMonitor(&stateMonitor);
        connections.setPortAccessDiagnoser(&diagnoser);
        // refusedPorts is read each time a port is created, so a test can refuse a port and later
        // let it open without a new factory.
        connections.setConnectionFactory([this](const QString& name) {
            auto device = std::make_unique<ScriptedSerialPort>(name);
            device->openSucceeds = !refusedPorts.contains(name);
            return QSharedPointer<BramletConnection>(new SerialPortConnection(std::move(device)));
        });
        monitor.setConnectionManager(&connections);
        monitor.addEnumerator(&enumerator);
        monitor.setUsbIds({{0x067B, 0x2303}, {speakerVendor, speakerProduct}});
    }
    QStringList connected() const { return connections.getConnectionNames(); }

    BramletManager manager;
    // Takes the address of manager, which is therefore declared first.
    UsbBramletStateMonitor stateMonitor{&manager};
    ConnectionManager connections;
    UsbSerialMonitor monitor;
    FakeSerialPortEnumerator enumerator;
    CountingDiagnoser diagnoser;
    QStringList refusedPorts;
};

} // namespace

class TestUsbSerialMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // StigMode is shared by the process, so it is switched off after each row, also when a check
    // failed.
    void cleanup() { StigMode::setOn(false); }

    void acceptance_data()
    {
        QTest::addColumn<SerialPortInfo>("info");
        QTest::addColumn<bool>("stig");
        QTest::addColumn<bool>("accepted");
        // Its ids are not in the list given to setUsbIds, so it can be accepted only by its names.
        // These mix upper and lower case on purpose.
        const SerialPortInfo keyspan = port("/dev/ttyUSB1", 0x06CD, 0x0999, "keySPAN usa", "usb-19h-port");
        QTest::addRow("speaker") << port("/dev/ttyACM0", speakerVendor, speakerProduct) << false << true;
        QTest::addRow("modem") << port("/dev/ttyACM1", 0x1199, 0x68A3, "Sierra modem") << false << false;
        QTest::addRow("keyspan outside stig") << keyspan << false << false;
        QTest::addRow("keyspan in stig, mixed case") << keyspan << true << true;
        // The friendly name fits but the physical name lacks 19H, so a Keyspan name alone is not
        // enough even in stig mode.
        QTest::addRow("keyspan without 19H")
            << port("/dev/ttyUSB2", 0x06CD, 0x0999, "Keyspan", "usb-28") << true << false;
        // Accepted with both ids at 0, so the explicit mark counts without a match in the list of
        // ids.
        SerialPortInfo explicitPort = port("/tmp/tavrin-air", 0, 0);
        explicitPort.explicitPort = true;
        QTest::addRow("explicit port") << explicitPort << false << true;
    }
    void acceptance()
    {
        QFETCH(SerialPortInfo, info);
        QFETCH(bool, stig);
        QFETCH(bool, accepted);
        StigMode::setOn(stig);
        Discovery d;
        QCOMPARE(d.monitor.isAcceptedDevice(info), accepted);
    }

    void portPresentAtStartIsConnectedByTheFirstCheck()
    {
        Discovery d;
        d.enumerator.plug(port("/dev/ttyACM0", speakerVendor, speakerProduct));
        // A port with ids of 0 and no explicit mark must be passed over, so the list below holds
        // one name and not two.
        d.enumerator.plug(port("/dev/ttyS0", 0, 0));
        d.monitor.start();
        QVERIFY(d.enumerator.notifying());
        QCOMPARE(d.connected(), QStringList{"/dev/ttyACM0"});
    }

    void notificationsAddAndRemove()
    {
        Discovery d;
        d.monitor.start();
        d.enumerator.plug(port("/dev/ttyACM0", speakerVendor, speakerProduct));
        QCOMPARE(d.connected(), QStringList{"/dev/ttyACM0"});
        // Remembered to show that the repeated notification keeps the existing connection and does
        // not replace it with a new one under another id.
        const BramletId id = d.manager.getActiveBramletId();
        // A second notification for the same port creates nothing.
        Q_EMIT d.enumerator.deviceDiscovered(port("/dev/ttyACM0", speakerVendor, speakerProduct));
        QCOMPARE(d.manager.getBramletProxies().size(), 1);
        QCOMPARE(d.manager.getActiveBramletId(), id);
        d.enumerator.unplug("/dev/ttyACM0");
        QVERIFY(d.connected().isEmpty());
    }

    void missedRemovalIsCaughtByThePoll()
    {
        Discovery d;
        d.monitor.setPollInterval(20);
        d.monitor.start();
        d.enumerator.plug(port("/dev/ttyACM0", speakerVendor, speakerProduct));
        d.enumerator.unplug("/dev/ttyACM0", false);
        // The port is still listed because no notification came, and the event loop has not run
        // since, so the poll timer could not fire.
        QCOMPARE(d.connected(), QStringList{"/dev/ttyACM0"});
        QTRY_VERIFY(d.connected().isEmpty());
        // And a missed arrival too.
        d.enumerator.plug(port("/dev/ttyACM1", speakerVendor, speakerProduct), false);
        QTRY_COMPARE(d.connected(), QStringList{"/dev/ttyACM1"});
    }

    void portThatFailsToOpenIsRetried()
    {
        Discovery d;
        d.monitor.setPollInterval(20);
        d.refusedPorts << "/dev/ttyACM0";
        d.monitor.start();
        QSignalSpy failed(&d.connections, &ConnectionManager::portOpenFailed);
        // Must be announced before plug(), which emits the warning during the call. The test also
        // fails if the warning does not come.
        QTest::ignoreMessage(QtWarningMsg, "/dev/ttyACM0 is locked by minicom (pid 42).");
        d.enumerator.plug(port("/dev/ttyACM0", speakerVendor, speakerProduct));
        QVERIFY(d.connected().isEmpty());
        QCOMPARE(d.connections.openFailure("/dev/ttyACM0"),
                 QStringLiteral("/dev/ttyACM0 is locked by minicom (pid 42)."));
        // Each failed try asks for a diagnosis, so three calls are the first try and at least two
        // from the poll.
        QTRY_VERIFY(d.diagnoser.calls >= 3);
        // Said once while the cause stays the same.
        QCOMPARE(failed.size(), 1);
        // Nothing is plugged again here; the next round of the poll finds the port open to use,
        // and the stored failure goes away with it.
        d.refusedPorts.clear();
        QTRY_COMPARE(d.connected(), QStringList{"/dev/ttyACM0"});
        QVERIFY(d.connections.openFailure("/dev/ttyACM0").isEmpty());
    }

    // Nothing wakes an idle program: the poll runs only while the notifications could miss a
    // change, or while a speaker port waits to be opened again.
    void pollRunsOnlyWhileSomethingCanBeMissed_data()
    {
        QTest::addColumn<bool>("covered");
        QTest::addColumn<bool>("noticeOfRemoval");
        QTest::addRow("notifications miss changes") << false << true;
        QTest::addRow("notifications see everything") << true << true;
        QTest::addRow("notifications see everything, removal of a failed port missed") << true << false;
    }

    void pollRunsOnlyWhileSomethingCanBeMissed()
    {
        QFETCH(bool, covered);
        QFETCH(bool, noticeOfRemoval);
        Discovery d;
        // Set before start(), because whether to poll is already decided when start() returns.
        d.enumerator.coversChanges = covered;
        d.monitor.setPollInterval(20);
        d.monitor.start();
        QCOMPARE(d.monitor.isPolling(), !covered);

        d.enumerator.plug(port("/dev/ttyACM0", speakerVendor, speakerProduct));
        QCOMPARE(d.connected(), QStringList{"/dev/ttyACM0"});
        QCOMPARE(d.monitor.isPolling(), !covered);

        // From here a second port fails to open. That alone has to switch the poll on, even where
        // the notifications cover all changes.
        d.refusedPorts << "/dev/ttyACM1";
        QTest::ignoreMessage(QtWarningMsg, "/dev/ttyACM1 is locked by minicom (pid 42).");
        d.enumerator.plug(port("/dev/ttyACM1", speakerVendor, speakerProduct));
        QVERIFY(d.monitor.isPolling());
        // In the row with false no notice comes, so only the running poll can find that the failed
        // port is gone. After that it has to stop again if the notifications cover everything.
        d.enumerator.unplug("/dev/ttyACM1", noticeOfRemoval);
        QTRY_VERIFY(!d.connections.hasOpenFailures());
        QCOMPARE(d.monitor.isPolling(), !covered);
    }

    void portGoneUnderItsConnectionIsDropped()
    {
        Discovery d;
        ScriptedSerialPort* device = nullptr;
        // Replaces the factory from Discovery in order to keep hold of the device. The pointer is
        // not an owner and is used while the connection still exists.
        d.connections.setConnectionFactory([&device](const QString& name) {
            auto scripted = std::make_unique<ScriptedSerialPort>(name);
            device = scripted.get();
            return QSharedPointer<BramletConnection>(new SerialPortConnection(std::move(scripted)));
        });
        d.monitor.start();
        d.enumerator.plug(port("/dev/ttyACM0", speakerVendor, speakerProduct));
        QCOMPARE(d.connected(), QStringList{"/dev/ttyACM0"});
        // The enumerator is told nothing and still lists the port, so the loss is noticed through
        // the connection itself.
        device->unplug();
        QTRY_VERIFY(d.connected().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestUsbSerialMonitor)
#include "tst_UsbSerialMonitor.moc"
