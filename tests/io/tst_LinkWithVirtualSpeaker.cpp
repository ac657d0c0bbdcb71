/*
 * Runs a SerialPortConnection and its BramletProxy against a VirtualSpeakerProcess reached through
 * a port path. A test sets the speaker's arguments, starts it, and then builds a Link on the path
 * that portPath() gives, so the order start, then Link, is fixed. From there the Qt event loop
 * moves the connection from state to state while the test polls for the state it expects. What
 * went over the wire is judged from speaker.requests(), the bytes the speaker got, in order.
 * Speaker commands change its behaviour in the middle of a test, such as its mode or the loss of
 * the port.
 */
#include "BramletProxy.h"
#include "DefaultBramletResponseHandler.h"
#include "SerialPortConnection.h"
#include "SpcBase.h"
#include "VirtualSpeakerProcess.h"

#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

#include <sys/resource.h>

namespace {

// The closing carriage return belongs to the constant because requests() is compared byte for
// byte, line end included.
const QByteArray getModeRequest = "<methodCall><name>GetMode</name></methodCall>\r";

// Keeps the last answer and counts the answers, so a test can wait for calls to reach 1 and still
// notice a second one.
class NameHandler : public QObject, public DefaultBramletResponseHandler
{
public:
    void getDeviceNameResponse(BramletResponseStatus s, const QString& value) override
    {
        status = s;
        name = value;
        ++calls;
    }
    // Starts as Error, so a later Ok can come only from an answer.
    BramletResponseStatus status = BramletResponseStatus::Error;
    QString name;
    int calls = 0;
};

// Adds user and system time of all threads in this process; children are not counted by
// RUSAGE_SELF. For example, 0.3 s user and 0.1 s system give 400000. Only the difference of two
// calls is of use.
qint64 cpuMicroseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000 + usage.ru_utime.tv_usec +
           usage.ru_stime.tv_usec;
}

// The wizard's side of one speaker: a real serial port connection and its proxy.
struct Link
{
    // The proxy already exists here through its member initializer, so it can be attached before
    // the port opens and is in place for the first bytes.
    explicit Link(const QString& port)
        : connection(new SerialPortConnection(port))
    {
        proxy->setConnection(connection);
        // Kept instead of checked here, because QVERIFY returns from its function and would not
        // end the test from inside a constructor.
        opened = connection->openPort();
    }
    QSharedPointer<SerialPortConnection> connection;
    QSharedPointer<BramletProxy> proxy{new BramletProxy(0)};
    bool opened = false;
};

} // namespace

class TestLinkWithVirtualSpeaker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty thenCommand marks the modes that the link leaves by its own requests. The two
    // others stay as they are until the speaker is told "mode setup".
    void everyModeEndsInAFullExchange_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("stateOnTheWay");
        QTest::addColumn<QString>("thenCommand");
        QTest::addRow("setup") << QStringList{"--mode", "setup"} << "SpcVeltoMode" << QString();
        QTest::addRow("shell") << QStringList{"--mode", "shell"} << "SpcTapMode" << QString();
        QTest::addRow("no power") << QStringList{"--mode", "nopower", "--no-power-code", "2"} << "SpcNoPower"
                                  << "mode setup";
        QTest::addRow("silent") << QStringList{"--mode", "silent"} << "SpcNoResponse"
                                << "mode setup";
    }
    void everyModeEndsInAFullExchange()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, stateOnTheWay);
        QFETCH(QString, thenCommand);
        VirtualSpeakerProcess speaker;
        // The ampersand is a special character in the tagged text of the protocol, so the name
        // also shows that escaping is undone on the way back.
        speaker.setArguments(arguments + QStringList{"--name", "Kitchen & Co"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        Link link(speaker.portPath());
        QVERIFY(link.opened);
        QStringList visited;
        // States are recorded from the signal because one on the way can be over before a poll of
        // currentState() sees it. States set while Link was being built are not in the list.
        connect(link.connection.data(), &BramletConnection::connectionStateSet, this,
                [&] { visited << link.connection->currentState()->objectName(); });
        // Waiting here before the command makes sure that "mode setup" does not overtake the state
        // the row is about.
        QTRY_VERIFY_WITH_TIMEOUT(visited.contains(stateOnTheWay), 5000);
        if (!thenCommand.isEmpty())
            QVERIFY(speaker.command(thenCommand));
        QTRY_COMPARE_WITH_TIMEOUT(link.connection->currentConnectionState(), BramletConnection::StateVelto,
                                  5000);

        NameHandler handler;
        // The call returns before the answer is there; the handler gets it later from the event
        // loop, hence the wait for calls.
        QCOMPARE(link.proxy->getDeviceName(&handler), 0);
        QTRY_COMPARE(handler.calls, 1);
        QCOMPARE(handler.status, BramletResponseStatus::Ok);
        QCOMPARE(handler.name, QStringLiteral("Kitchen & Co"));
        // Just the two ends are compared, since the number of requests between them depends on the
        // mode and on timing.
        QCOMPARE(speaker.requests().first(), getModeRequest);
        QCOMPARE(speaker.requests().last(), QByteArray("<methodCall><name>GetDevName</name></methodCall>\r"));
    }

    void shellModeIsSwitchedByteForByte()
    {
        VirtualSpeakerProcess speaker;
        // A boot reply makes the link send "vr 16" once more. With none of them the exchange has a
        // fixed length and can be compared as a whole.
        speaker.setArguments({"--mode", "shell", "--boot-replies", "0"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        Link link(speaker.portPath());
        QTRY_COMPARE_WITH_TIMEOUT(link.connection->currentConnectionState(), BramletConnection::StateVelto,
                                  5000);
        // The mode is asked for twice: the first answer shows the shell, and after "vr 16" and
        // "usbs x" the second confirms setup mode.
        QCOMPARE(speaker.requests(),
                 (QList<QByteArray>{getModeRequest, "vr 16\r", "usbs x\r", getModeRequest}));
    }

    void badModuleVersionGetsTheRepair()
    {
        VirtualSpeakerProcess speaker;
        speaker.setArguments({"--mode", "shell", "--bco-version", "I2013031318219423"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        Link link(speaker.portPath());
        QSignalSpy bad(link.connection.data(), &SerialPortConnection::sigBramletHasBadBCOVersion);
        QTRY_COMPARE_WITH_TIMEOUT(link.connection->currentConnectionState(), BramletConnection::StateVelto,
                                  5000);
        // The signal also comes with false, so a count alone proves nothing; the last report has
        // to carry true.
        QVERIFY(bad.size() >= 2);
        QCOMPARE(bad.last().at(0).toBool(), true);
        bool repairSent = false;
        // The command goes on with a server address from the build configuration, so only its
        // fixed start is matched.
        for (const QByteArray& request : speaker.requests())
            repairSent = repairSent || request.startsWith("mfg 15,");
        QVERIFY(repairSent);
    }

    void silentAndUnpoweredSpeakersAreAskedAgain_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addRow("silent") << "silent";
        QTest::addRow("no power") << "nopower";
    }
    void silentAndUnpoweredSpeakersAreAskedAgain()
    {
        QFETCH(QString, mode);
        VirtualSpeakerProcess speaker;
        speaker.setArguments({"--mode", mode});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        Link link(speaker.portPath());
        // Short intervals bring the repeats well inside the 5000 ms limit. The first concerns
        // requests without an answer, the second a speaker that reports no power.
        link.connection->setResponseTimeout(50);
        link.connection->setNoPowerReaskInterval(25);
        // Four equal requests are the first one and at least three repeats, so a single retry is
        // not enough to pass.
        QTRY_VERIFY_WITH_TIMEOUT(speaker.requests().count(getModeRequest) >= 4, 5000);
        QVERIFY(link.connection->currentConnectionState() == BramletConnection::StateNoResponse ||
                link.connection->currentConnectionState() == BramletConnection::StateNoPower);
    }

    void pulledCableMidRequestEndsQuietly()
    {
        VirtualSpeakerProcess speaker;
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        Link link(speaker.portPath());
        QTRY_COMPARE_WITH_TIMEOUT(link.connection->currentConnectionState(), BramletConnection::StateVelto,
                                  5000);
        QSignalSpy gone(link.connection.data(), &BramletConnection::portGone);
        // Has to be in force before the name is asked for. The request then stays unanswered, and
        // the unplugging falls in the middle of it.
        QVERIFY(speaker.command("fault GetDevName drop"));
        NameHandler handler;
        QCOMPARE(link.proxy->getDeviceName(&handler), 0);
        QVERIFY(speaker.command("unplug"));
        QTRY_COMPARE_WITH_TIMEOUT(gone.size(), 1, 5000);
        QVERIFY(!link.connection->isOpen());

        // A vanished port must not spin: the process stays nearly idle.
        const qint64 before = cpuMicroseconds();
        // qWait keeps the event loop running, so a notifier that fires again and again on the dead
        // port would use up processor time here.
        QTest::qWait(500);
        // The limit is 200000 microseconds of processor time within 500 ms, or 40 percent of one
        // core. A busy loop would come close to 500000.
        QVERIFY2(cpuMicroseconds() - before < 200000, "busy after the cable was pulled");
        // Checked again after the wait, because a late second portGone would slip past the first
        // check.
        QCOMPARE(gone.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestLinkWithVirtualSpeaker)
#include "tst_LinkWithVirtualSpeaker.moc"
