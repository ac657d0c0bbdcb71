#include "FakeSerialPortEnumerator.h"
#include "IoBuilder.h"
#include "UsbBramletStateMonitor.h"
#include "VirtualSpeakerProcess.h"

#include <QSignalSpy>
#include <QTest>

// The I/O objects as the builder wires them, against a virtual speaker on an explicit port and
// no ports of the host.
class TestIoBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void badAudioModuleReachesTheUsbStateMonitor_data()
    {
        QTest::addColumn<QString>("moduleVersion");
        QTest::addColumn<bool>("bad");
        QTest::addRow("known bad module") << QStringLiteral("I2013031318219423") << true;
        QTest::addRow("good module") << QStringLiteral("I2014061012345678") << false;
    }
    void badAudioModuleReachesTheUsbStateMonitor()
    {
        QFETCH(QString, moduleVersion);
        QFETCH(bool, bad);
        VirtualSpeakerProcess speaker;
        speaker.setArguments({"--mode", "shell", "--bco-version", moduleVersion});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));

        // Outlives the I/O objects, which keep a plain pointer to it.
        UsbBramletStateMonitor monitor(nullptr);
        IoBuilder io;
        io.setSystemEnumeratorFactory([] { return std::make_unique<FakeSerialPortEnumerator>(); });
        io.setExplicitPorts({speaker.linkPath()});
        io.buildIoObjects();
        io.connectUsbBramletStateMonitor(&monitor);
        QSignalSpy badModule(&monitor, &UsbBramletStateMonitor::sigBramletHasBadBCOVersion);
        io.startMonitoring();

        // The link asks for the module's version in the command shell before it switches the
        // speaker to setup mode; by then the verdict has been given.
        QTRY_VERIFY_WITH_TIMEOUT(speaker.requests().contains("usbs x\r"), 20000);
        QCOMPARE(!badModule.isEmpty(), bad);
        bool repairSent = false;
        for (const QByteArray& request : speaker.requests())
            repairSent = repairSent || request.startsWith("mfg 15,");
        QCOMPARE(repairSent, bad);
        io.destroyIoObjects();
    }
};

QTEST_GUILESS_MAIN(TestIoBuilder)
#include "tst_iobuilder.moc"
