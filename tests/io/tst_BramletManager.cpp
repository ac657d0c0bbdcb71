/*
 * Checks the speaker registry and the monitor that reports on it, with scripted connections in
 * place of serial ports. Registry joins the two and feeds their signals into one SignalLog, and
 * the tests plug and unplug named connections and compare the exact sequence of names. Because
 * take() empties the log, a test calls it after its setup to keep those signals out of the next
 * comparison. Ids are read from the manager and later ones counted from there.
 */
#include "BramletManager.h"
#include "BramletProxy.h"
#include "ScriptedConnection.h"
#include "UsbBramletStateMonitor.h"

#include <QRegularExpression>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// A connection with a port name of its own, so the registry tells them apart.
class NamedConnection : public ScriptedConnection
{
public:
    explicit NamedConnection(QString name)
        : mName(std::move(name))
    {}
    // This name is what getConnectionNames() lists and what connectionDeleted() is given to find
    // the speaker.
    QString portName() const override { return mName; }

private:
    QString mName;
};

// Records the registry's and the monitor's signals as one sequence of names.
struct SignalLog
{
    void watch(BramletManager* manager)
    {
        QObject::connect(manager, &BramletManager::bramletAdded, &context,
                         [this](BramletId id) { names << QStringLiteral("added %1").arg(id); });
        QObject::connect(manager, &BramletManager::bramletDeleted, &context,
                         [this](BramletId id) { names << QStringLiteral("deleted %1").arg(id); });
        // The signal carries no id, so the active one is read from the manager at the moment of
        // the signal.
        QObject::connect(manager, &BramletManager::sigNewActiveBramlet, &context, [this, manager] {
            names << QStringLiteral("active %1").arg(manager->getActiveBramletId());
        });
    }
    void watch(UsbBramletStateMonitor* monitor)
    {
        // The signals share one signature, so a pointer to member lets a single lambda connect
        // them all.
        const auto add = [this, monitor](void (UsbBramletStateMonitor::*signal)(), const char* name) {
            QObject::connect(monitor, signal, &context, [this, name] { names << QString::fromLatin1(name); });
        };
        add(&UsbBramletStateMonitor::noUsbBramletsConnected, "none");
        add(&UsbBramletStateMonitor::noUsbBramletsEverConnected, "never");
        add(&UsbBramletStateMonitor::oneUsbBramletConnected, "one");
        add(&UsbBramletStateMonitor::manyUsbBramletsConnected, "many");
        add(&UsbBramletStateMonitor::usbBramletNeedsPower, "needs power");
        add(&UsbBramletStateMonitor::usbBramletHasPower, "has power");
        add(&UsbBramletStateMonitor::usbBramletNeedsReboot, "needs reboot");
        add(&UsbBramletStateMonitor::usbBramletDoesntNeedReboot, "no reboot");
        add(&UsbBramletStateMonitor::sigBramletHasBadBCOVersion, "bad version");
    }
    QStringList take()
    {
        QStringList taken = names;
        names.clear();
        return taken;
    }
    // Receiver of all the connections made here; they end when it is destroyed.
    QObject context;
    QStringList names;
};

struct Registry
{
    Registry()
    {
        // Qt calls slots in the order they were connected. The log has to come before the monitor,
        // or "one" would be recorded ahead of the "added" that caused it.
        log.watch(&manager);
        log.watch(&monitor);
        QObject::connect(&manager, &BramletManager::bramletAdded, &monitor,
                         &UsbBramletStateMonitor::updateConnectionState);
        QObject::connect(&manager, &BramletManager::bramletDeleted, &monitor,
                         &UsbBramletStateMonitor::updateConnectionState);
    }
    QSharedPointer<NamedConnection> plug(const QString& name)
    {
        QSharedPointer<NamedConnection> connection(new NamedConnection(name));
        manager.connectionAdded(connection);
        return connection;
    }
    BramletManager manager;
    // Takes the manager's address, so it is declared after the manager and destroyed before it.
    UsbBramletStateMonitor monitor{&manager};
    // Declared last and so destroyed first, which cuts its connections before the monitor and the
    // manager go.
    SignalLog log;
};

} // namespace

class TestBramletManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void oneSpeakerComesAndGoes()
    {
        Registry r;
        r.monitor.updateConnectionState();
        // "never" is the answer before the first speaker; after an unplug it is "none", so the
        // monitor remembers that there has been one.
        QCOMPARE(r.log.take(), QStringList{"never"});
        // -2 is the id given when no speaker is active.
        QCOMPARE(r.manager.getActiveBramletId(), -2);
        r.plug("/dev/ttyA");
        const BramletId id = r.manager.getActiveBramletId();
        // The active id changes before "added" is sent, so a slot on bramletAdded already sees the
        // new speaker as active. Removal keeps the same order, with "active -2" ahead of
        // "deleted".
        QCOMPARE(r.log.take(),
                 (QStringList{QStringLiteral("active %1").arg(id), QStringLiteral("added %1").arg(id), "one",
                              "no reboot", "has power"}));
        QCOMPARE(r.manager.getConnectionNames(), QStringList{"/dev/ttyA"});
        r.manager.connectionDeleted("/dev/ttyA");
        QCOMPARE(r.log.take(), (QStringList{"active -2", QStringLiteral("deleted %1").arg(id), "none"}));

        // The same speaker plugged in again gets the next id.
        r.plug("/dev/ttyA");
        QCOMPARE(r.manager.getActiveBramletId(), id + 1);
    }

    void twoSpeakersKeepTheFirstActive()
    {
        Registry r;
        r.plug("/dev/ttyA");
        const BramletId a = r.manager.getActiveBramletId();
        r.log.take();
        r.plug("/dev/ttyB");
        // No "active" entry appears because the first speaker keeps its place. With two speakers,
        // "many" also replaces the reboot and power reports that follow "one".
        QCOMPARE(r.log.take(), (QStringList{QStringLiteral("added %1").arg(a + 1), "many"}));
        QCOMPARE(r.manager.getActiveBramletId(), a);

        // Unplugging the second leaves the first active without a word.
        r.manager.connectionDeleted("/dev/ttyB");
        QCOMPARE(r.log.take(),
                 (QStringList{QStringLiteral("deleted %1").arg(a + 1), "one", "no reboot", "has power"}));
        r.plug("/dev/ttyB");
        r.log.take();
        // Unplugging the first makes the other active.
        r.manager.connectionDeleted("/dev/ttyA");
        // Ids are not reused: the second speaker was a + 1 on its first visit and is a + 2 since
        // it came back.
        QCOMPARE(r.log.take(),
                 (QStringList{QStringLiteral("active %1").arg(a + 2), QStringLiteral("deleted %1").arg(a),
                              "one", "no reboot", "has power"}));
    }

    void threeSpeakersLoseTheActiveOne()
    {
        Registry r;
        r.plug("/dev/ttyA");
        const BramletId a = r.manager.getActiveBramletId();
        r.plug("/dev/ttyB");
        r.plug("/dev/ttyC");
        r.log.take();
        r.manager.connectionDeleted("/dev/ttyA");
        // With two speakers left, none is picked as the new active one. The active id goes on
        // naming the removed speaker, and no "active" signal is sent.
        QCOMPARE(r.log.take(), (QStringList{QStringLiteral("deleted %1").arg(a), "many"}));
        QCOMPARE(r.manager.getActiveBramletId(), a);
        // Must be set up before the call that logs; the test also fails if the message never
        // comes. For an id that is gone, the manager hands out a proxy whose id is -2.
        QTest::ignoreMessage(QtCriticalMsg,
                             qPrintable(QStringLiteral("BramletId %1 does not exist!").arg(a)));
        QCOMPARE(r.manager.getActiveBramletProxy()->getId(), -2);
        r.manager.connectionDeleted("/dev/ttyC");
        // Down to one speaker, the manager makes that one active, here the second with id a + 1.
        QCOMPARE(r.manager.getActiveBramletId(), a + 1);
        QCOMPARE(r.manager.getProxyForBramlet(-2)->getId(), -2);
    }

    void sameConnectionTwiceIsRefused()
    {
        Registry r;
        r.plug("/dev/ttyA");
        r.log.take();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("New connection is not new!"));
        // This is a new object with the same port name, so the refusal goes by name. It sends no
        // signal and adds no proxy.
        r.plug("/dev/ttyA");
        QVERIFY(r.log.take().isEmpty());
        QCOMPARE(r.manager.getBramletProxies().size(), 1);
    }

    void proxyTimeoutForCurrentSpeakersOnly()
    {
        Registry r;
        r.plug("/dev/ttyA");
        r.manager.setProxyTimeout(30);
        r.plug("/dev/ttyB");
        const auto proxies = r.manager.getBramletProxies();
        // The 30 seconds reach the proxy that existed at the call; the speaker plugged in later
        // starts with the default of 10000 ms.
        QCOMPARE(proxies.at(0)->responseTimeout(), 30000);
        QCOMPARE(proxies.at(1)->responseTimeout(), 10000);
    }

    // Zero leaves the default of 10000 ms, and anything above 99 seconds counts as 99. The last
    // row is the largest 32-bit value: multiplied by 1000 in 32 bits it would wrap around, so the
    // limit has to apply before the conversion to milliseconds.
    void proxyTimeoutIsBounded_data()
    {
        QTest::addColumn<uint>("seconds");
        QTest::addColumn<int>("expectedMs");
        QTest::addRow("zero is ignored") << 0u << 10000;
        QTest::addRow("one second") << 1u << 1000;
        QTest::addRow("largest") << 99u << 99000;
        QTest::addRow("above the largest") << 100u << 99000;
        QTest::addRow("would overflow") << 4294967295u << 99000;
    }
    void proxyTimeoutIsBounded()
    {
        QFETCH(uint, seconds);
        QFETCH(int, expectedMs);
        Registry r;
        r.plug("/dev/ttyA");
        r.manager.setProxyTimeout(seconds);
        QCOMPARE(r.manager.getBramletProxies().at(0)->responseTimeout(), expectedMs);
    }

    void linkStateShapesTheSignals()
    {
        Registry r;
        auto connection = r.plug("/dev/ttyA");
        // Registry connects the monitor to the manager alone, so changes within a connection reach
        // it only through these two connections.
        QObject::connect(connection.data(), &BramletConnection::connectionStateSet, &r.monitor,
                         &UsbBramletStateMonitor::updateConnectionState);
        QObject::connect(connection.data(), &BramletConnection::bramletNeedsReboot, &r.monitor,
                         &UsbBramletStateMonitor::updateConnectionState);
        r.log.take();
        connection->setState(BramletConnection::StateNoPower);
        QCOMPARE(r.log.take(), (QStringList{"one", "no reboot", "needs power"}));
        // Called directly, so the test need not wait for a timer. The monitor repeats its full
        // report, and the missing power is still in it beside the reboot.
        connection->bramletNeedsRebootTimeout();
        QCOMPARE(r.log.take(), (QStringList{"one", "needs reboot", "needs power"}));
    }

    void badVersionOutlivesItsSpeaker()
    {
        Registry r;
        r.monitor.setBadBCOVersionState(false);
        // Clearing a flag that was not set sends nothing.
        QVERIFY(r.log.take().isEmpty());
        r.plug("/dev/ttyA");
        const BramletId id = r.manager.getActiveBramletId();
        r.log.take();
        r.monitor.setBadBCOVersionState(true);
        // Setting the flag reports it at once, without the usual connection report.
        QCOMPARE(r.log.take(), QStringList{"bad version"});
        r.manager.connectionDeleted("/dev/ttyA");
        // The flag belongs to the monitor, not to a speaker, so it is reported again after "none"
        // although the speaker has gone.
        QCOMPARE(r.log.take(),
                 (QStringList{"active -2", QStringLiteral("deleted %1").arg(id), "none", "bad version"}));
        // A new module check clears it.
        r.monitor.setBadBCOVersionState(false);
        // Asks for a fresh report: a single "none" shows that the flag no longer adds its own
        // signal.
        r.monitor.updateConnectionState();
        QCOMPARE(r.log.take(), QStringList{"none"});
    }
};

QTEST_GUILESS_MAIN(TestBramletManager)
#include "tst_BramletManager.moc"
