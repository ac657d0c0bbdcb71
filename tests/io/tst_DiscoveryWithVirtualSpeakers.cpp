/*
 * Runs discovery from port to proxy against two virtual speaker processes. The enumerator offers
 * their links to UsbSerialMonitor, which works through ConnectionManager, and BramletManager's
 * added and deleted signals make the state monitor count again. The speakers have to be started
 * first, since Discovery is built from their link paths. The test then plugs and unplugs them by
 * command and waits for each change to come through.
 */
#include "BramletManager.h"
#include "BramletProxy.h"
#include "ConnectionManager.h"
#include "ExplicitPortEnumerator.h"
#include "UsbBramletStateMonitor.h"
#include "UsbSerialMonitor.h"
#include "VirtualSpeakerProcess.h"

#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

// Discovery as the application runs it, over two virtual speakers behind
// --port links that come and go like USB cables.
class TestDiscoveryWithVirtualSpeakers : public QObject
{
    Q_OBJECT

private:
    struct Discovery
    {
        explicit Discovery(const QStringList& links)
            : enumerator(links)
        {
            connections.setBramletManager(&manager);
            connections.setUsbBramletStateMonitor(&stateMonitor);
            monitor.setConnectionManager(&connections);
            monitor.addEnumerator(&enumerator);
            QObject::connect(&manager, &BramletManager::bramletAdded, &stateMonitor,
                             &UsbBramletStateMonitor::updateConnectionState);
            QObject::connect(&manager, &BramletManager::bramletDeleted, &stateMonitor,
                             &UsbBramletStateMonitor::updateConnectionState);
            // Only notifications may find the ports in time.
            monitor.setPollInterval(60000);
            // Comes last, when all parts are connected. The test reads the connection names right
            // after construction, so ports that are already present must be found within this
            // call.
            monitor.start();
        }
        // Also false while the link has no proxy yet, which lets the test poll it right after a
        // plug command.
        bool inSetupMode(const QString& link) const
        {
            for (const QSharedPointer<BramletProxy>& proxy : manager.getBramletProxies()) {
                if (proxy->getConnection()->portName() == link)
                    return proxy->getConnection()->currentConnectionState() == BramletConnection::StateVelto;
            }
            return false;
        }

        // Declared before stateMonitor, which is given its address, and destroyed after the other
        // members.
        BramletManager manager;
        UsbBramletStateMonitor stateMonitor{&manager};
        ConnectionManager connections;
        UsbSerialMonitor monitor;
        HalvexCommon::ExplicitPortEnumerator enumerator;
    };

private Q_SLOTS:
    void plugUnplugAndTwoAtOnce()
    {
        VirtualSpeakerProcess first;
        VirtualSpeakerProcess second;
        QVERIFY2(first.start(), qPrintable(first.lastError()));
        QVERIFY2(second.start(), qPrintable(second.lastError()));
        // Unplugged before discovery starts, so that the first scan finds one speaker.
        QVERIFY(second.command("unplug"));

        Discovery d({first.linkPath(), second.linkPath()});
        QSignalSpy many(&d.stateMonitor, &UsbBramletStateMonitor::manyUsbBramletsConnected);
        QSignalSpy none(&d.stateMonitor, &UsbBramletStateMonitor::noUsbBramletsConnected);
        QCOMPARE(d.connections.getConnectionNames(), QStringList{first.linkPath()});
        QTRY_VERIFY_WITH_TIMEOUT(d.inSetupMode(first.linkPath()), 5000);
        const BramletId firstId = d.manager.getActiveBramletId();

        QVERIFY(first.command("unplug"));
        QTRY_VERIFY_WITH_TIMEOUT(d.connections.getConnectionNames().isEmpty(), 5000);
        // At least one, because the signal may be repeated while the state settles.
        QVERIFY(none.size() >= 1);

        // The same cable again: a new id.
        QVERIFY(first.command("plug"));
        QTRY_VERIFY_WITH_TIMEOUT(d.inSetupMode(first.linkPath()), 5000);
        // Ids grow and are not reused, so an id kept from before the unplug cannot match the new
        // proxy.
        QVERIFY(d.manager.getActiveBramletId() > firstId);

        QVERIFY(second.command("plug"));
        QTRY_VERIFY_WITH_TIMEOUT(d.inSetupMode(second.linkPath()), 5000);
        QVERIFY(many.size() >= 1);
        // The first speaker must still be there after the second has joined.
        QCOMPARE(d.manager.getBramletProxies().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestDiscoveryWithVirtualSpeakers)
#include "tst_DiscoveryWithVirtualSpeakers.moc"
