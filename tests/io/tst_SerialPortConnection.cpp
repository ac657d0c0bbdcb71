/*
 * Drives a serial link through its states, mostly over a scripted port and once over a
 * pseudo-terminal, by playing the speaker's side of the talk. A test feeds bytes, lets the event
 * loop run, and then looks at the state name, the messages written and the signals emitted. Most
 * tests first wait for SpcEntry, the state in which the link has asked for the mode and listens
 * for the answer. The later tests also read the log file and the message view to see what becomes
 * of secrets in the traffic. Logger, Stig mode and remembered secrets outlive a single test, so
 * tests that change them put them back.
 */
#include "BcoModuleVersion.h"
#include "BramletProxy.h"
#include "BuildConfig.h"
#include "Logger.h"
#include "LoggerFactory.h"
#include "ScriptedSerialPort.h"
#include "SecretMask.h"
#include "SerialPortConnection.h"
#include "SpcBase.h"
#include "StigMessageEmitter.h"
#include "StigMode.h"

#include <QFile>
#include <QIODevice>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

namespace {
// Both texts are kept without a line end: the link adds a carriage return to what it sends, and
// the tests add CR LF to what they feed.
const QByteArray getModeRequest = "<methodCall><name>GetMode</name></methodCall>";
const QByteArray setupAnswer = "<methodResp><name>GetMode</name><val>velto</val><ret>ok</ret></methodResp>";
} // namespace

// One connection over a scripted port, with a live proxy so received bytes
// are processed.
struct LinkFixture
{
    LinkFixture()
    {
        // The raw pointer is taken before the device moves into the connection, which owns it from
        // then on; port must not be used after the connection is gone.
        auto device = std::make_unique<ScriptedSerialPort>();
        port = device.get();
        connection.reset(new SerialPortConnection(std::move(device)));
        proxy->setConnection(connection);
        connection->openPort();
    }

    BramletConnection::BramletConnectionState state() const { return connection->currentConnectionState(); }
    QString stateName() const { return connection->currentState()->objectName(); }

    ScriptedSerialPort* port = nullptr;
    QSharedPointer<SerialPortConnection> connection;
    // Initialised before the constructor body, which hands it the connection, and released before
    // connection because members go in reverse order.
    QSharedPointer<BramletProxy> proxy{new BramletProxy(0)};
};

// A link in Velto mode whose lines go to a log file of its own and to a copy of the developer
// message view.
struct RecordedLink
{
    // The link member has already opened its port when this body runs, but it enters its first
    // state from the event loop, by which time the log path and the view are in place.
    RecordedLink()
    {
        logger->close();
        logger->enable();
        logger->setLogFilePath(dir.filePath("log"), false);
        // With context as the receiver, the connection ends when context is destroyed, so the
        // lambda cannot append to a view that is gone.
        QObject::connect(StigMessageEmitter::instance(), &StigMessageEmitter::signalLogVeltoMessage, &context,
                         [this](QString& line) { view << line; });
    }
    ~RecordedLink() { logger->disable(); }

    // Gives false on a timeout instead of failing the test, since the QTRY macros cannot be used
    // in a function that returns a value. Callers wrap it in QVERIFY.
    bool reachVelto()
    {
        if (!QTest::qWaitFor([this] { return link.stateName() == QLatin1String("SpcEntry"); }))
            return false;
        link.port->feed(setupAnswer + "\r\n");
        return QTest::qWaitFor([this] { return link.state() == BramletConnection::StateVelto; });
    }
    // Ends the log file and gives what it holds.
    QByteArray closedLog()
    {
        logger->close();
        QFile file(dir.filePath("log"));
        // A log that cannot be opened reads as empty, which would satisfy a check that something
        // is absent; callers therefore also check for text that must be there.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The order of the members counts. In reverse, link goes first, then context with its
    // connection, then view, and the directory last, after the destructor body has disabled the
    // logger.
    QTemporaryDir dir;
    HalvexCommon::ILogger* logger = HalvexCommon::LoggerFactory::instance().getLogger();
    QStringList view;
    QObject context;
    LinkFixture link;
};

class TestSerialPortConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void asksForTheModeOnStart()
    {
        LinkFixture link;
        // Attached after the port was opened, yet it still sees the one signal below: the first
        // state is announced from the event loop, not from within openPort().
        QSignalSpy states(link.connection.data(), &BramletConnection::connectionStateSet);
        QCOMPARE(link.state(), BramletConnection::StateDetecting);
        QTRY_COMPARE(link.stateName(), QStringLiteral("SpcEntry"));
        QCOMPARE(link.port->written(), getModeRequest + "\r");
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.at(0).at(0).value<BramletConnection::BramletConnectionState>(),
                 BramletConnection::StateDetecting);
    }

    void setupAnswerSplitOverTwoReads()
    {
        LinkFixture link;
        QTRY_COMPARE(link.stateName(), QStringLiteral("SpcEntry"));
        // The first 30 bytes end in "</nam", inside a tag and before any line end, so the link
        // must keep them and wait for the rest.
        link.port->feed(setupAnswer.left(30));
        QTest::qWait(20);
        QCOMPARE(link.stateName(), QStringLiteral("SpcEntry"));
        link.port->feed(setupAnswer.mid(30) + "\r\n");
        QTRY_COMPARE(link.state(), BramletConnection::StateVelto);
        QVERIFY(link.port->largestRead() <= SpcBase::readChunkBytes);
    }

    void answersMoveTheLink_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("stateName");
        QTest::addColumn<QByteArray>("firstSent");
        QTest::addRow("setup mode") << setupAnswer + "\r\n"
                                    << "SpcVeltoMode" << QByteArray();
        // The second line arrives in the same read as the "?" and must not be taken for the
        // module's reply to "vr 16".
        QTest::addRow("tap mode, rest of read discarded")
            << QByteArray("?\r\nleft over\r\n") << "SpcSpecialTapMode" << QByteArray("vr 16");
        QTest::addRow("no power 1") << QByteArray("ERR:1\r\n") << "SpcNoPower" << QByteArray();
        QTest::addRow("no power 2") << QByteArray("ERR:2\r\n") << "SpcNoPower" << QByteArray();
        QTest::addRow("unknown line ignored") << QByteArray("hello\r\n") << "SpcEntry" << QByteArray();
    }
    void answersMoveTheLink()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, stateName);
        QFETCH(QByteArray, firstSent);
        LinkFixture link;
        QTRY_COMPARE(link.stateName(), QStringLiteral("SpcEntry"));
        // Drops the mode request sent on entry, so that message 0 below is the link's reaction to
        // the answer.
        link.port->clearWritten();
        link.port->feed(answer);
        QTRY_COMPARE(link.stateName(), stateName);
        // An empty column means the row makes no claim about what is sent. value(0) gives an empty
        // array when nothing was sent, so the comparison fails instead of reading past the end.
        if (!firstSent.isEmpty())
            QCOMPARE(link.port->sentMessages().value(0), firstSent);
        QVERIFY(link.port->pendingIncoming().isEmpty());
    }

    void moduleVersion_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("bad");
        QTest::addRow("good") << QByteArray("BCO image I2014061012345678") << "5678" << false;
        QTest::addRow("too few words") << QByteArray("BCO image ") << "????" << false;
        QTest::addRow("known bad") << QByteArray("BCO image I2013031318219423") << "XXXX" << true;
    }
    void moduleVersion()
    {
        QFETCH(QByteArray, reply);
        QFETCH(QString, version);
        QFETCH(bool, bad);
        LinkFixture link;
        QSignalSpy badVersion(link.connection.data(), &SerialPortConnection::sigBramletHasBadBCOVersion);
        QTRY_COMPARE(link.stateName(), QStringLiteral("SpcEntry"));
        link.port->feed("?\r\n");
        QTRY_COMPARE(link.stateName(), QStringLiteral("SpcSpecialTapMode"));
        link.port->clearWritten();

        // The module answers "boot" until it is up; each gets "vr 16" again.
        link.port->feed("BCO image  boot  cne\r\n");
        QTRY_COMPARE(link.port->sentMessages(), QList<QByteArray>{"vr 16"});
        link.port->clearWritten();
        link.port->feed(reply + "\r\n");
        if (bad) {
            // The signal comes once with false in every row, as checked further down; a bad
            // version adds a second one with true.
            QTRY_COMPARE(badVersion.size(), 2);
            QCOMPARE(badVersion.at(1).at(0).toBool(), true);
            QCOMPARE(link.port->sentMessages(),
                     QList<QByteArray>{QByteArray("mfg 15,") + BuildConfig::updateServerBaseUrl});
            // After the update command an empty line from the module takes the link on to tap
            // mode. Clearing first lets the bad row share the message check below with the others.
            link.port->clearWritten();
            link.port->feed("\r\n");
        }
        QTRY_COMPARE(link.stateName(), QStringLiteral("SpcTapMode"));
        QCOMPARE(BcoModuleVersion::text(), version);
        QCOMPARE(badVersion.at(0).at(0).toBool(), false);
        // On its way out of the version check the link sends "usbs x" and asks for the mode again,
        // so the usual setup answer then completes the start.
        QCOMPARE(link.port->sentMessages(), (QList<QByteArray>{"usbs x", getModeRequest}));
        link.port->feed(setupAnswer + "\r\n");
        QTRY_COMPARE(link.state(), BramletConnection::StateVelto);
    }

    void floodWithoutLineEndIsDiscarded()
    {
        LinkFixture link;
        QTRY_COMPARE(link.stateName(), QStringLiteral("SpcEntry"));
        // One byte over the limit with no line end in sight. The 500 bytes after it have none
        // either; the CR LF in front of the answer closes whatever is left of them, so that the
        // answer starts a line of its own.
        link.port->feed(QByteArray(SpcBase::maxInputBytes + 1, 'x'), false);
        link.port->feed(QByteArray(500, 'y'));
        // The flood went; what follows it is read as usual.
        link.port->feed("\r\n" + setupAnswer + "\r\n");
        QTRY_COMPARE(link.state(), BramletConnection::StateVelto);
    }

    void silentSpeakerIsAskedAgain()
    {
        LinkFixture link;
        link.connection->setResponseTimeout(30);
        QTRY_COMPARE(link.stateName(), QStringLiteral("SpcNoResponse"));
        // Three counts the request sent on entry and at least two repeats. The link still accepts
        // an answer while in this state.
        QTRY_VERIFY(link.port->sentMessages().count(getModeRequest) >= 3);
        link.port->feed(setupAnswer + "\r\n");
        QTRY_COMPARE(link.state(), BramletConnection::StateVelto);
    }

    void noPowerIsAskedAgain()
    {
        LinkFixture link;
        link.connection->setNoPowerReaskInterval(20);
        // Far longer than the 20 ms interval, so the repeated request comes from the no-power path
        // and not from the response timeout.
        link.connection->setResponseTimeout(5000);
        QTRY_COMPARE(link.stateName(), QStringLiteral("SpcEntry"));
        link.port->clearWritten();
        link.port->feed("ERR:2\r\n");
        QTRY_COMPARE(link.port->sentMessages(), QList<QByteArray>{getModeRequest});
        // Another error while already without power brings one more request, two in all, and
        // leaves the state as it is.
        link.port->feed("ERR:1\r\n");
        QTRY_COMPARE(link.port->sentMessages().size(), 2);
        QCOMPARE(link.state(), BramletConnection::StateNoPower);
    }

    void needsRebootTimer()
    {
        LinkFixture link;
        link.connection->setNeedsRebootInterval(50);
        // Longer than the 2000 ms wait below, so the response timeout plays no part in raising the
        // flag.
        link.connection->setResponseTimeout(10000);
        QSignalSpy reboot(link.connection.data(), &BramletConnection::bramletNeedsReboot);
        QVERIFY(reboot.wait(2000));
        QVERIFY(link.connection->needsReboot());
        // Setup mode clears the flag.
        link.port->feed(setupAnswer + "\r\n");
        QTRY_COMPARE(link.state(), BramletConnection::StateVelto);
        QVERIFY(!link.connection->needsReboot());
    }

    void setupModeHandsLinesToTheProxyOnly()
    {
        LinkFixture link;
        QTRY_COMPARE(link.stateName(), QStringLiteral("SpcEntry"));
        link.port->feed(setupAnswer + "\r\n");
        QTRY_COMPARE(link.state(), BramletConnection::StateVelto);
        // Both spies start only once setup mode is reached, so the signals of the way there are
        // not counted.
        QSignalSpy states(link.connection.data(), &BramletConnection::connectionStateSet);
        QSignalSpy lines(link.connection.data(), &BramletConnection::lineReceived);
        // Each of these lines would move the link out of SpcEntry. In setup mode they are only
        // passed on, without their line ends, and even a repeated mode answer announces no state.
        link.port->feed(setupAnswer + "\r\n?\r\nERR:1\r\n");
        QTRY_COMPARE(lines.size(), 3);
        QCOMPARE(lines.at(1).at(0).toByteArray(), QByteArray("?"));
        QCOMPARE(states.size(), 0);
        QCOMPARE(link.state(), BramletConnection::StateVelto);
        // sendBytes() returns 0 when the bytes went out and 1 when the link refuses them.
        QCOMPARE(link.connection->sendBytes("<methodCall><name>Bye</name></methodCall>"), 0);
        QVERIFY(link.port->written().endsWith("<methodCall><name>Bye</name></methodCall>\r"));
    }

    void longAnswerReachesTheProxyWhole()
    {
        LinkFixture link;
        QTRY_COMPARE(link.stateName(), QStringLiteral("SpcEntry"));
        link.port->feed(setupAnswer + "\r\n");
        QTRY_COMPARE(link.state(), BramletConnection::StateVelto);
        QSignalSpy lines(link.connection.data(), &BramletConnection::lineReceived);
        // A thousand networks, as the speaker trickles them in.
        QByteArray scan = "<methodResp><name>GetAPs</name>";
        for (int i = 0; i < 1000; ++i)
            scan += "<ssid>Neighbour " + QByteArray::number(i) + "</ssid><s>wpa2aes</s><q>50</q><c>6</c>";
        scan += "<ret>ok</ret></methodResp>";
        QVERIFY(scan.size() > 50000);
        // The scan is 56,947 bytes long, so it goes in as 14 pieces, the last of 3,699 bytes, and
        // none of them holds a line end. Its length must stay under the link's input limit, or it
        // would be dropped like a flood.
        for (qsizetype at = 0; at < scan.size(); at += 4096)
            link.port->feed(scan.mid(at, 4096));
        link.port->feed("\r\n");
        QTRY_COMPARE(lines.size(), 1);
        QCOMPARE(lines.at(0).at(0).toByteArray(), scan);
    }

    void sendingOutsideSetupModeFails()
    {
        LinkFixture link;
        QTRY_COMPARE(link.stateName(), QStringLiteral("SpcEntry"));
        // The link has already sent its own mode request in this state; only what the refused call
        // might write is of interest.
        link.port->clearWritten();
        QCOMPARE(link.connection->sendBytes("<methodCall><name>Bye</name></methodCall>"), 1);
        QVERIFY(link.port->written().isEmpty());
    }

    void pulledCableEndsQuietly()
    {
        LinkFixture link;
        link.connection->setResponseTimeout(20);
        QSignalSpy gone(link.connection.data(), &BramletConnection::portGone);
        QTRY_COMPARE(link.stateName(), QStringLiteral("SpcEntry"));
        link.port->unplug();
        // Compared without waiting: the signal is emitted before unplug() returns.
        QCOMPARE(gone.size(), 1);
        QSignalSpy states(link.connection.data(), &BramletConnection::connectionStateSet);
        // Five times the response timeout, so a timer still running after the unplug would show up
        // as a state signal.
        QTest::qWait(100);
        QCOMPARE(states.size(), 0);
        QCOMPARE(link.connection->sendBytes("x"), 1);
    }

    // The real device on a pseudo-terminal, the test at the speaker's end: the same link, and the
    // far end going away is the same single unplug path.
    void realPortOverAPseudoTerminal()
    {
        // O_NOCTTY keeps the terminal from becoming the test's controlling one. grantpt() and
        // unlockpt() must both succeed before the other end can be opened by name.
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        QVERIFY(master >= 0);
        QCOMPARE(::grantpt(master), 0);
        QCOMPARE(::unlockpt(master), 0);
        // Without this the read loop in hear() would block once the waiting bytes are used up, and
        // the event loop would stand still with it.
        QCOMPARE(::fcntl(master, F_SETFL, O_NONBLOCK), 0);
        const QString port = QString::fromLocal8Bit(::ptsname(master));
        QSharedPointer<SerialPortConnection> connection(new SerialPortConnection(port));
        QSharedPointer<BramletProxy> proxy(new BramletProxy(0));
        proxy->setConnection(connection);
        QVERIFY(connection->openPort());
        {
            // A second link on the same port is refused.
            SerialPortConnection second(port);
            // The block destroys the refused link before any traffic starts.
            QVERIFY(!second.openPort());
        }

        QByteArray heard;
        // Adds whatever is waiting to heard and returns all of it so far, so a message that
        // arrives in several reads is whole by a later QTRY attempt.
        const auto hear = [&] {
            char chunk[512];
            for (ssize_t n; (n = ::read(master, chunk, sizeof chunk)) > 0;)
                heard.append(chunk, n);
            return heard;
        };
        QTRY_VERIFY(hear().contains(getModeRequest + "\r"));
        const QByteArray answer = setupAnswer + "\r\n";
        QCOMPARE(::write(master, answer.constData(), size_t(answer.size())), answer.size());
        QTRY_COMPARE(connection->currentConnectionState(), BramletConnection::StateVelto);
        // Forgets the mode request, since the next check compares everything heard and not just a
        // part.
        heard.clear();
        QCOMPARE(connection->sendBytes("<methodCall><name>Bye</name></methodCall>"), 0);
        QTRY_COMPARE(hear(), QByteArray("<methodCall><name>Bye</name></methodCall>\r"));

        QSignalSpy gone(connection.data(), &BramletConnection::portGone);
        ::close(master);
        QTRY_COMPARE(gone.size(), 1);
        // Time for a second report of the same hang-up to arrive; the count must still be one.
        QTest::qWait(100);
        QCOMPARE(gone.size(), 1);
        QVERIFY(!connection->isOpen());
        QCOMPARE(connection->sendBytes("x"), 1);
    }

    void secretsAreMaskedInLogAndView_data()
    {
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("secret");
        QTest::addColumn<QString>("logged");
        const QString maskedPass = "<methodCall><name>SetPassphrase</name><val>******</val></methodCall>";
        QTest::addRow("passphrase")
            << QByteArray("<methodCall><name>SetPassphrase</name><val>hunter22</val></methodCall>")
            << QByteArray("hunter22") << maskedPass;
        // The passphrase contains an escaped closing tag, "&lt;/val&gt;", which must not end the
        // masked part early and let the "c" after it through.
        QTest::addRow("escaped passphrase")
            << QByteArray(
                   "<methodCall><name>SetPassphrase</name><val>a&amp;b&lt;/val&gt;c</val></methodCall>")
            << QByteArray("&amp;b") << maskedPass;
        QTest::addRow("wep key") << QByteArray(
                                        "<methodCall><name>SetKey</name><val>0123456789</val></methodCall>")
                                 << QByteArray("0123456789")
                                 << "<methodCall><name>SetKey</name><val>******</val></methodCall>";
        // With no closing tag, everything after "<val>" counts as the secret.
        QTest::addRow("cut short") << QByteArray("<methodCall><name>SetPassphrase</name><val>topsecret")
                                   << QByteArray("topsecret")
                                   << "<methodCall><name>SetPassphrase</name><val>******";
    }
    void secretsAreMaskedInLogAndView()
    {
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, secret);
        QFETCH(QString, logged);
        RecordedLink recorded;
        QVERIFY(recorded.reachVelto());
        QCOMPARE(recorded.link.connection->sendBytes(request), 0);

        const QByteArray log = recorded.closedLog();
        QVERIFY(!log.contains(secret));
        // The log puts level and sender in front of the message and ends it with CR LF, while the
        // view gets the bare message.
        QVERIFY(log.contains("Info,       Velto: " + logged.toUtf8() + "\r\n"));
        QCOMPARE(recorded.view.last(), logged);
        for (const QString& line : std::as_const(recorded.view))
            QVERIFY(!line.contains(QString::fromUtf8(secret)));
    }

    // The speaker says the passphrase back, in any answer and any form: masked by its value.
    void secretSaidBackIsMasked_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addRow("its own answer, raw")
            << QByteArray("<methodResp><name>SetPassphrase</name><val>Tom&Jerry<3 \xc3\xa9t\xc3\xa9</val>"
                          "<ret>ok</ret></methodResp>");
        QTest::addRow("its own answer, escaped")
            << QByteArray("<methodResp><name>SetPassphrase</name><val>Tom&amp;Jerry&lt;3 "
                          "\xc3\xa9t\xc3\xa9</val></methodResp>");
        QTest::addRow("another answer") << QByteArray(
            "<methodResp><name>GetDevName</name><val>Tom&Jerry<3 \xc3\xa9t\xc3\xa9</val></methodResp>");
        QTest::addRow("no markup") << QByteArray("echo: Tom&Jerry<3 \xc3\xa9t\xc3\xa9");
    }
    void secretSaidBackIsMasked()
    {
        QFETCH(QByteArray, answer);
        RecordedLink recorded;
        QVERIFY(recorded.reachVelto());
        // Sent in escaped form, this makes the link remember the value, so the answers are masked
        // whether they hold it raw or escaped.
        QCOMPARE(recorded.link.connection->sendBytes(
                     "<methodCall><name>SetPassphrase</name><val>Tom&amp;Jerry&lt;3 "
                     "\xc3\xa9t\xc3\xa9</val></methodCall>"),
                 0);
        // Taken after sending, because the request adds to the view too; growth beyond this point
        // means the answer has been shown.
        const qsizetype before = recorded.view.size();
        recorded.link.port->feed(answer + "\r\n");
        QTRY_VERIFY(recorded.view.size() > before);

        const QByteArray log = recorded.closedLog();
        QVERIFY(log.contains("Bramlet: "));
        // "Jerry" has no character that escaping changes, so one search covers both the raw and
        // the escaped form.
        QVERIFY2(!log.contains("Jerry"), log.constData());
        QVERIFY(log.contains("******"));
        for (const QString& line : std::as_const(recorded.view))
            QVERIFY2(!line.contains(QStringLiteral("Jerry")), qPrintable(line));
        // Nothing else in this class clears the remembered secrets after a row, and they would
        // otherwise mask text in later tests.
        SecretMask::forgetAll();
    }

    void trafficIsTextOnlyWhenWatched_data()
    {
        QTest::addColumn<bool>("stig");
        QTest::addColumn<bool>("viewOpen");
        QTest::addRow("nobody listens") << false << false;
        QTest::addRow("Stig log") << true << false;
        QTest::addRow("message view") << false << true;
    }
    void trafficIsTextOnlyWhenWatched()
    {
        QFETCH(bool, stig);
        QFETCH(bool, viewOpen);
        QTemporaryDir dir;
        HalvexCommon::ILogger* logger = HalvexCommon::LoggerFactory::instance().getLogger();
        logger->close();
        logger->enable();
        logger->setLogFilePath(dir.filePath("log"), false);
        StigMode::setOn(stig);
        QStringList view;
        QObject context;
        if (viewOpen)
            connect(StigMessageEmitter::instance(), &StigMessageEmitter::signalLogVeltoMessage, &context,
                    [&view](QString& line) { view << line; });
        // Either listener is enough: the Stig log being on, or something connected to the message
        // view's signal.
        QCOMPARE(SpcBase::trafficIsWatched(), stig || viewOpen);

        LinkFixture link;
        QTRY_COMPARE(link.stateName(), QStringLiteral("SpcEntry"));
        // The single control byte is an unknown line that leaves the state alone, but it shows in
        // the traffic as "\01" when someone watches.
        link.port->feed(QByteArray("\x01") + "\r\n" + setupAnswer + "\r\n");
        QTRY_COMPARE(link.state(), BramletConnection::StateVelto);
        QCOMPARE(link.connection->sendBytes("<methodCall><name>SetKey</name><val>k1</val></methodCall>"), 0);
        // Log and mode are put back before the checks on them, so a failing check does not leave
        // Stig mode on for the next row.
        logger->close();
        StigMode::setOn(false);
        logger->disable();

        QFile file(dir.filePath("log"));
        const QByteArray log = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        const QByteArray sentLine =
            "Velto: <methodCall><name>SetKey</name><val>******</val></methodCall>\r\n";
        const QByteArray oddLine = "Bramlet: \\01\r\n";
        // With nobody watching, the traffic lines are missing altogether, not just masked. The key
        // itself must be absent in all three rows.
        QCOMPARE(log.contains(sentLine), stig || viewOpen);
        QCOMPARE(log.contains(oddLine), stig || viewOpen);
        QVERIFY(!log.contains("k1"));
        if (viewOpen) {
            QVERIFY(view.contains(QStringLiteral("\\01")));
            QCOMPARE(view.last(),
                     QStringLiteral("<methodCall><name>SetKey</name><val>******</val></methodCall>"));
        }
    }

    void printableForm()
    {
        // Bytes from space to "~" would read as themselves, as "a" and "~" do here; 7f, just past
        // "~", becomes a backslash with two lowercase hex digits, like CR, LF, 01 and ff.
        QCOMPARE(SpcBase::printable(QByteArray("a\r\n\x01~\x7f\xff", 7)),
                 QStringLiteral("a\\0d\\0a\\01~\\7f\\ff"));
    }
};

// The link needs an event loop and timers but no windows, so a core application is enough.
QTEST_GUILESS_MAIN(TestSerialPortConnection)
#include "tst_SerialPortConnection.moc"
