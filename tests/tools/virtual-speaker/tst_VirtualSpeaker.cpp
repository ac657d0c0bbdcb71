// The virtual speaker seen from the wire: plain POSIX reads and writes on its terminal, no
// classes of the wizard, so that it stays an independent check of them.

#include "VirtualSpeakerProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Tests compare this byte for byte, line end included. Many also ask for it last, to show that the
// speaker still answers after a replug or a refused command.
const QByteArray kSetupReply =
    "<methodResp><name>GetMode</name><val>velto</val><ret>ok</ret></methodResp>\r\n";
const QByteArray kGoodModule = "I2014092215382740";
// The one version for which moduleVersionExchange() goes through the repair step.
const QByteArray kBadModule = "I2013031318219423";

// Short phases so the suite stays quick; tests that care override them.
const QStringList kFastTimings{
    QStringLiteral("--connecting-ms"), QStringLiteral("20"),
    QStringLiteral("--join-ms"),       QStringLiteral("60"),
    QStringLiteral("--cancelling-ms"), QStringLiteral("20"),
    QStringLiteral("--cancel-ms"),     QStringLiteral("60"),
    QStringLiteral("--check-ms"),      QStringLiteral("40"),
    QStringLiteral("--load-ms"),       QStringLiteral("200"),
    QStringLiteral("--install-ms"),    QStringLiteral("120"),
    QStringLiteral("--restart-ms"),    QStringLiteral("250"),
};

// Adds no carriage return: RawTerminal::send() appends it, and a test that uses write() must do so
// itself.
QByteArray call(const QByteArray& method)
{
    return "<methodCall><name>" + method + "</name></methodCall>";
}

// The value goes in as given, so the caller decides on escaping: SetSSID is sent an escaped
// ampersand, GetAP a bare one.
QByteArray call(const QByteArray& method, const QByteArray& val)
{
    return "<methodCall><name>" + method + "</name><val>" + val + "</val></methodCall>";
}

// The body is markup, not text, so a plain value has to pass through val() first. The line end is
// part of the result because readLine() keeps it too.
QByteArray reply(const QByteArray& method, const QByteArray& body = {}, const QByteArray& ret = "ok")
{
    return "<methodResp><name>" + method + "</name>" + body + "<ret>" + ret + "</ret></methodResp>\r\n";
}

// An empty text still gives an element, which is not the same answer as no element: GetDNS2 is
// expected with an empty one, a failed GetAP with none.
QByteArray val(const QByteArray& text)
{
    return "<val>" + text + "</val>";
}

// The wizard's end of the cable, the way any serial program would open it.
class RawTerminal
{
public:
    ~RawTerminal() { close(); }

    // May be called on a terminal that is already open, as the tests do after a replug. On failure
    // the terminal is left closed.
    bool open(const QString& path)
    {
        close();
        // O_NOCTTY keeps the speaker's terminal from becoming the controlling terminal of the test
        // process.
        mFd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (mFd < 0)
            return false;
        // A terminal normally echoes, turns carriage returns into newlines and holds input until a
        // line is complete. Raw mode switches this off; otherwise the exact byte comparisons would
        // fail.
        termios tio{};
        ::tcgetattr(mFd, &tio);
        ::cfmakeraw(&tio);
        ::tcsetattr(mFd, TCSANOW, &tio);
        // Bytes left from the previous session must not be taken for the answer to the first new
        // request.
        mBuffer.clear();
        mReads = 0;
        return true;
    }

    void close()
    {
        if (mFd >= 0)
            ::close(mFd);
        // The value -1 marks the terminal as closed: write() and fill() then do nothing, and a
        // second close() has no effect. Bytes already buffered stay until the next successful
        // open().
        mFd = -1;
    }

    void write(const QByteArray& bytes) const
    {
        // ::write() may accept only part of the data: if it takes 5 of 12 bytes, the next round
        // starts at offset 5 with 7 to go. An error ends the loop silently, and the test notices
        // it by the missing answer.
        qsizetype done = 0;
        while (mFd >= 0 && done < bytes.size()) {
            const ssize_t n = ::write(mFd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n <= 0)
                return;
            done += n;
        }
    }

    void send(const QByteArray& request) const { write(request + '\r'); }

    // One answer line with its "\r\n"; empty when none comes in time.
    QByteArray readLine(int timeoutMs = 3000)
    {
        // One deadline spans all the reads, so an answer that trickles in cannot stretch the wait
        // beyond timeoutMs.
        QDeadlineTimer deadline(timeoutMs);
        // The buffer is searched before any waiting, so a second line that arrived together with
        // the first is returned at once.
        while (!mBuffer.contains("\r\n") && fill(deadline)) {
        }
        const qsizetype end = mBuffer.indexOf("\r\n");
        // An unfinished line stays in the buffer and would come out in front of the next one.
        if (end < 0)
            return {};
        // The index is that of the carriage return, so two more bytes take in the line end: for a
        // question mark answer end is 1 and the line has 3 bytes.
        const QByteArray line = mBuffer.left(end + 2);
        mBuffer.remove(0, end + 2);
        return line;
    }

    // Exactly count bytes, or what came before the time-out.
    QByteArray readBytes(qsizetype count, int timeoutMs = 3000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (mBuffer.size() < count && fill(deadline)) {
        }
        // left() gives the whole buffer when it holds less than count, so a short answer shows up
        // in the caller's comparison. Surplus bytes stay for the next read.
        const QByteArray bytes = mBuffer.left(count);
        mBuffer.remove(0, bytes.size());
        return bytes;
    }

    // Everything that arrives within the time.
    QByteArray readFor(int ms)
    {
        QDeadlineTimer deadline(ms);
        // Each piece that arrives makes fill() return true, so this goes on until the time is up
        // and stops early only on a hang-up or an error.
        while (fill(deadline)) {
        }
        return std::exchange(mBuffer, {});
    }

    // Returns the first line in the buffer, whichever request it answers. Earlier answers must
    // therefore be read before the next request is asked.
    QByteArray ask(const QByteArray& request, int timeoutMs = 3000)
    {
        send(request);
        return readLine(timeoutMs);
    }

    // The other end went away: a read gives end of file or an error instead of waiting.
    bool hungUp(int timeoutMs = 3000)
    {
        // Bytes sent before the hang-up are still read into the buffer, since the end of file
        // shows only after them. The loop ends on a time-out as well, but then mHungUp is false.
        QDeadlineTimer deadline(timeoutMs);
        while (fill(deadline)) {
        }
        return mHungUp;
    }

    // Counted since open(); delayedAndSlowAnswers() compares it before and after a request to see
    // whether the answer came in pieces.
    int reads() const { return mReads; }

private:
    // Does one poll and at most one read, and returns true only when bytes were added. False
    // stands for a closed terminal, a time-out, a failed poll or a hang-up, and only the last of
    // these sets mHungUp.
    bool fill(const QDeadlineTimer& deadline)
    {
        mHungUp = false;
        if (mFd < 0)
            return false;
        pollfd p{mFd, POLLIN, 0};
        // A negative time would make poll() wait without limit, hence the lower bound of 0, at
        // which it only looks at what is already there.
        const int left = int(qMax<qint64>(0, deadline.remainingTime()));
        if (::poll(&p, 1, left) <= 0)
            return false;
        char buffer[4096];
        const ssize_t n = ::read(mFd, buffer, sizeof buffer);
        // poll() also wakes up when the other end is closed, although only POLLIN was asked for.
        // The read then gives 0 or an error, and this is what tells a vanished port from a silent
        // one.
        if (n <= 0) {
            mHungUp = true;
            return false;
        }
        ++mReads;
        mBuffer.append(buffer, n);
        return true;
    }

    int mFd = -1;
    // Bytes read but not yet handed out; this can be part of a line or several lines.
    QByteArray mBuffer;
    int mReads = 0;
    // Describes the latest fill() only, as each call starts by clearing it.
    bool mHungUp = false;
};

} // namespace

// Every test function, and every row of a _data table, runs between its own init() and cleanup(),
// so settings, faults and transcripts do not carry over. The test starts the speaker itself
// because the options differ.
class tst_VirtualSpeaker : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void answersGetModeInSetupMode();
    void commandShellSwitchesWithUsbs();
    void moduleVersionExchange_data();
    void moduleVersionExchange();
    void noPowerAnswers_data();
    void noPowerAnswers();
    void silentModeAnswersNothing();
    void setupMethods_data();
    void setupMethods();
    void scanNamesGoOutAsBytesOrEscaped();
    void join_data();
    void join();
    void updateRunsThroughRestart();
    void updateOutcomes_data();
    void updateOutcomes();
    void faults_data();
    void faults();
    void delayedAndSlowAnswers();
    void unplugAtAGivenRequest();
    void unplugAndPlugThroughLink();
    void transcriptHoldsExactBytes();
    void controlSocket();
    void transcriptRefusesWhatIsNotOurs_data();
    void transcriptRefusesWhatIsNotOurs();
    void badCommandsAreRefused_data();
    void badCommandsAreRefused();

private:
    // On false the reason is in mError, for the failure message of the calling test.
    bool startSpeaker(const QStringList& arguments = {}, const QByteArray& scenario = {});

    std::unique_ptr<VirtualSpeakerProcess> mSpeaker;
    RawTerminal mPort;
    QString mError;
};

void tst_VirtualSpeaker::init()
{
    // Only creates the fixture. The process starts later, so a test can first prepare the folder,
    // as transcriptRefusesWhatIsNotOurs() does with the transcript path.
    mSpeaker = std::make_unique<VirtualSpeakerProcess>();
}

void tst_VirtualSpeaker::cleanup()
{
    // Runs after a failed test too. The terminal is closed first, then the fixture's destructor
    // stops the process and removes its folder.
    mPort.close();
    mSpeaker.reset();
}

bool tst_VirtualSpeaker::startSpeaker(const QStringList& arguments, const QByteArray& scenario)
{
    // The test's options come last, so a timing it names again stands after the one from
    // kFastTimings.
    mSpeaker->setArguments(kFastTimings + arguments);
    mSpeaker->setScenario(scenario);
    if (!mSpeaker->start()) {
        mError = mSpeaker->lastError();
        return false;
    }
    // start() returns only once the port has been reported, so the link can be opened right away.
    if (!mPort.open(mSpeaker->linkPath())) {
        mError = QStringLiteral("cannot open %1: %2")
                     .arg(mSpeaker->linkPath(), QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    return true;
}

void tst_VirtualSpeaker::answersGetModeInSetupMode()
{
    QVERIFY2(startSpeaker(), qPrintable(mError));
    // The link has to lead to the very terminal the speaker reported, since tests use either path.
    QCOMPARE(QFileInfo(mSpeaker->linkPath()).symLinkTarget(), mSpeaker->portPath());

    QCOMPARE(mPort.ask(call("GetMode")), kSetupReply);
    // The transcript keeps the carriage return that send() added, so it is added here as well.
    QCOMPARE(mSpeaker->requests(), QList<QByteArray>{call("GetMode") + '\r'});
}

void tst_VirtualSpeaker::commandShellSwitchesWithUsbs()
{
    QVERIFY2(startSpeaker({QStringLiteral("--mode"), QStringLiteral("shell")}), qPrintable(mError));

    // Outside setup mode a well-formed request gets the same answer as any line the shell does not
    // know.
    QCOMPARE(mPort.ask(call("GetMode")), QByteArray("?\r\n"));
    QCOMPARE(mPort.ask("what now"), QByteArray("?\r\n"));
    // As the wizard does it: the switch and the mode request back to back; the switch is silent.
    mPort.send("usbs x");
    // ask() returns the first line that comes, so any answer to the switch itself would turn up
    // here and fail the comparison.
    QCOMPARE(mPort.ask(call("GetMode")), kSetupReply);
    QVERIFY(mSpeaker->waitForEvent(QStringLiteral("mode setup")));
}

void tst_VirtualSpeaker::moduleVersionExchange_data()
{
    // How many times the version question is answered with the boot text before the version
    // appears.
    QTest::addColumn<int>("bootReplies");
    QTest::addColumn<QByteArray>("version");

    QTest::addRow("module ready at once") << 0 << kGoodModule;
    QTest::addRow("module booting for two answers") << 2 << kGoodModule;
    QTest::addRow("known bad module, repaired") << 1 << kBadModule;
}

void tst_VirtualSpeaker::moduleVersionExchange()
{
    QFETCH(int, bootReplies);
    QFETCH(QByteArray, version);
    QVERIFY2(startSpeaker({QStringLiteral("--mode"), QStringLiteral("shell"),
                           QStringLiteral("--boot-replies"), QString::number(bootReplies),
                           QStringLiteral("--bco-version"), QString::fromLatin1(version),
                           QStringLiteral("--repaired-version"), QString::fromLatin1(kGoodModule)}),
             qPrintable(mError));

    // With bootReplies at 2, the first two answers are boot text and the third carries the
    // version; with 0 the loop is skipped.
    for (int i = 0; i < bootReplies; ++i)
        QCOMPARE(mPort.ask("vr 16"), QByteArray("BCO image  boot  cne\r\n"));
    QCOMPARE(mPort.ask("vr 16"), "BCO image " + version + "\r\n");

    // Only the bad version is repaired. The test waits for the event before asking again, so the
    // new version is not asked for too early.
    if (version == kBadModule) {
        // A bare line end is a real answer of two bytes, which differs from the empty array that
        // readLine() gives on a time-out.
        QCOMPARE(mPort.ask("mfg 15,https://updates.example.com/tavrin-air/"), QByteArray("\r\n"));
        QVERIFY(mSpeaker->waitForEvent(
            QStringLiteral("module repaired https://updates.example.com/tavrin-air/")));
        QCOMPARE(mPort.ask("vr 16"), "BCO image " + kGoodModule + "\r\n");
    }
}

void tst_VirtualSpeaker::noPowerAnswers_data()
{
    // Kept as text because it serves both as a command line option and as part of the expected
    // answer, such as ERR:1.
    QTest::addColumn<QString>("code");
    QTest::addRow("ERR:1") << QStringLiteral("1");
    QTest::addRow("ERR:2") << QStringLiteral("2");
}

void tst_VirtualSpeaker::noPowerAnswers()
{
    QFETCH(QString, code);
    QVERIFY2(startSpeaker({QStringLiteral("--mode"), QStringLiteral("nopower"),
                           QStringLiteral("--no-power-code"), code}),
             qPrintable(mError));

    const QByteArray expected = "ERR:" + code.toLatin1() + "\r\n";
    // Asked twice, because the error has to last and not be given only once.
    QCOMPARE(mPort.ask(call("GetMode")), expected);
    QCOMPARE(mPort.ask(call("GetMode")), expected);
}

void tst_VirtualSpeaker::silentModeAnswersNothing()
{
    QVERIFY2(startSpeaker({QStringLiteral("--mode"), QStringLiteral("silent")}), qPrintable(mError));

    mPort.send(call("GetMode"));
    // readFor() is used here because ask() would hide a partial line: readLine() returns empty for
    // that as well as for silence.
    QCOMPARE(mPort.readFor(150), QByteArray());
    // The mode changes on the running speaker, so the open terminal can be used on.
    QVERIFY(mSpeaker->command(QStringLiteral("mode setup")));
    QCOMPARE(mPort.ask(call("GetMode")), kSetupReply);
}

void tst_VirtualSpeaker::setupMethods_data()
{
    // The two lists run in parallel: answers.at(i) belongs to requests.at(i), so they need the
    // same length. Order matters, as later requests read back what earlier ones set.
    QTest::addColumn<QByteArrayList>("requests");
    QTest::addColumn<QByteArrayList>("answers");

    QTest::addRow("identity") << QByteArrayList{call("GetMacAddr"), call("GetProdId"),  call("GetSerNum"),
                                                call("GetSwVer"),   call("GetProtVer"), call("GetRSSI")}
                              << QByteArrayList{reply("GetMacAddr", val("00:1D:C1:4A:7E:21")),
                                                reply("GetProdId", val("TAVRIN-AIR-01")),
                                                reply("GetSerNum", val("TA0123456789")),
                                                reply("GetSwVer", val("2.4.118")),
                                                reply("GetProtVer", val("1.0")),
                                                reply("GetRSSI", val("-48"))};
    QTest::addRow("name sent raw, non-ASCII as UTF-8")
        << QByteArrayList{call("GetDevName")} << QByteArrayList{reply("GetDevName", val("Küche & Bad"))};
    // Shows both directions: the value is unescaped when it is stored and goes out again without
    // being escaped.
    QTest::addRow("escaped name stored unescaped")
        << QByteArrayList{call("SetDevName", "a &lt;b&gt; &amp; &quot;c&quot;"), call("GetDevName")}
        << QByteArrayList{reply("SetDevName"), reply("GetDevName", val("a <b> & \"c\""))};
    // Battery and bcready come straight from the scenario, while its "connected" Wi-Fi state
    // appears as a wificonn of 1.
    QTest::addRow("status from the held state")
        << QByteArrayList{call("GetStatus")}
        << QByteArrayList{reply("GetStatus", "<batt>low</batt><updating>0</updating><wificonn>1</wificonn>"
                                             "<bcready>0</bcready>")};
    // Two security types give two s elements, and a quality or channel that is no number, such as
    // "abc", is passed on unchanged.
    QTest::addRow("scan list sent raw")
        << QByteArrayList{call("GetAPs")}
        << QByteArrayList{reply("GetAPs",
                                "<ssid>Tom & Jerry</ssid><s>wpa2aes</s><s>wpa2tkip</s><q>74</q><c>6</c>"
                                "<ssid><Café></ssid><s>none</s><q>abc</q><c>x</c>")};
    // A name that is not in the scan list gives an error without any body.
    QTest::addRow("one network")
        << QByteArrayList{call("GetAP", "Tom & Jerry"), call("GetAP", "nowhere")}
        << QByteArrayList{
               reply("GetAP", "<ssid>Tom & Jerry</ssid><s>wpa2aes</s><s>wpa2tkip</s><q>74</q><c>6</c>"),
               reply("GetAP", {}, "error")};
    // Three settings are changed, then the untouched ones are read back too, so a change that
    // spilled over to a neighbour would show.
    QTest::addRow("IP configuration") << QByteArrayList{call("SetDHCP", "OFF"),
                                                        call("SetIPAddr", "10.0.0.9"),
                                                        call("SetProxyPort", "3128"),
                                                        call("GetDHCP"),
                                                        call("GetIPAddr"),
                                                        call("GetIPMask"),
                                                        call("GetGateway"),
                                                        call("GetDNS1"),
                                                        call("GetDNS2"),
                                                        call("GetProxy"),
                                                        call("GetProxyPort")}
                                      << QByteArrayList{reply("SetDHCP"),
                                                        reply("SetIPAddr"),
                                                        reply("SetProxyPort"),
                                                        reply("GetDHCP", val("OFF")),
                                                        reply("GetIPAddr", val("10.0.0.9")),
                                                        reply("GetIPMask", val("255.255.255.0")),
                                                        reply("GetGateway", val("192.168.1.1")),
                                                        reply("GetDNS1", val("192.168.1.1")),
                                                        reply("GetDNS2", val("")),
                                                        reply("GetProxy", val("")),
                                                        reply("GetProxyPort", val("3128"))};
    // A refused value must leave the old one in place: after "t" the setting still reads ON.
    QTest::addRow("DHCP takes only ON and OFF")
        << QByteArrayList{call("SetDHCP", "t"), call("GetDHCP")}
        << QByteArrayList{reply("SetDHCP", {}, "error"), reply("GetDHCP", val("ON"))};
    // Unlike the device name, the echoed text must not be unescaped: it would come back with a
    // bare ampersand.
    QTest::addRow("echo as is") << QByteArrayList{call("Echo", "a&amp;b")}
                                << QByteArrayList{reply("Echo", val("a&amp;b"))};
    QTest::addRow("reboot time, notices, goodbye")
        << QByteArrayList{call("GetRbtTm"), call("GetUpSts"), call("NetSetup"), call("Bye")}
        << QByteArrayList{reply("GetRbtTm", val("40")), reply("GetUpSts", "<sts>idle</sts><pct>0</pct>"),
                          reply("NetSetup"), reply("Bye")};
    QTest::addRow("unknown method") << QByteArrayList{call("Frobnicate")}
                                    << QByteArrayList{reply("Frobnicate", {}, "unknownmethod")};
    // With no method to name, the answer carries an empty name and still ends like any other line.
    QTest::addRow("not a request") << QByteArrayList{"hello"} << QByteArrayList{reply("", {}, "error")};
}

void tst_VirtualSpeaker::setupMethods()
{
    QFETCH(QByteArrayList, requests);
    QFETCH(QByteArrayList, answers);
    // All rows share this scenario, so changing a value here means changing the rows that expect
    // it.
    QVERIFY2(startSpeaker({}, R"({"name": "Küche & Bad", "batt": "low", "bcready": 0, "wifi": "connected",
                                  "scan": [{"ssid": "Tom & Jerry", "s": ["wpa2aes", "wpa2tkip"], "q": 74, "c": "6"},
                                           {"ssid": "<Café>", "s": "none", "q": "abc", "c": "x"}]})"),
             qPrintable(mError));

    for (qsizetype i = 0; i < requests.size(); ++i)
        QCOMPARE(mPort.ask(requests.at(i)), answers.at(i));
}

void tst_VirtualSpeaker::scanNamesGoOutAsBytesOrEscaped()
{
    // The three entries cover a control character, a name sent with entities and bytes that are
    // not valid UTF-8. In the last, the doubled backslash is JSON's way to write one, so the
    // speaker is given the text \xe9 and turns it into a single byte. None has a channel, so each
    // c element is empty.
    QVERIFY2(startSpeaker({}, R"({"scan": [{"ssid": "Bell\u0007", "s": "none", "q": 1},
                                           {"ssid": "Tom & <Jerry>", "s": "none", "q": 2, "escaped": true},
                                           {"ssid-bytes": "Caf\\xe9\\x85", "s": "none", "q": 3}]})"),
             qPrintable(mError));
    QCOMPARE(mPort.ask(call("GetAPs")),
             reply("GetAPs", "<ssid>Bell\x07</ssid><s>none</s><q>1</q><c></c>"
                             "<ssid>Tom &amp; &lt;Jerry&gt;</ssid><s>none</s><q>2</q><c></c>"
                             "<ssid>Caf\xe9\x85</ssid><s>none</s><q>3</q><c></c>"));
}

void tst_VirtualSpeaker::join_data()
{
    QTest::addColumn<QByteArray>("passphrase");
    QTest::addColumn<bool>("stop");
    QTest::addColumn<QStringList>("states");
    // What GetSSID reports at the end: the network's name after a successful join, otherwise
    // nothing.
    QTest::addColumn<QByteArray>("ssidAfter");

    // The passphrase is written as it goes over the wire, with entities; unescaped it equals the
    // key in the scenario of join().
    QTest::addRow("right passphrase")
        << QByteArray("p&amp;ss &lt;w&gt;") << false
        << QStringList{QStringLiteral("connecting"), QStringLiteral("connected")}
        << QByteArray("Tom & Jerry");
    QTest::addRow("wrong passphrase")
        << QByteArray("guess") << false
        << QStringList{QStringLiteral("connecting"), QStringLiteral("disconnected")} << QByteArray();
    // Uses the right passphrase, so that only the stop can be the reason for ending up
    // disconnected.
    QTest::addRow("stopped") << QByteArray("p&amp;ss &lt;w&gt;") << true
                             << QStringList{QStringLiteral("cancelling"), QStringLiteral("disconnected")}
                             << QByteArray();
}

void tst_VirtualSpeaker::join()
{
    QFETCH(QByteArray, passphrase);
    QFETCH(bool, stop);
    QFETCH(QStringList, states);
    QFETCH(QByteArray, ssidAfter);
    QVERIFY2(startSpeaker(
                 {}, R"({"scan": [{"ssid": "Tom & Jerry", "s": "wpa2aes", "q": 80, "key": "p&ss <w>"}]})"),
             qPrintable(mError));

    QCOMPARE(mPort.ask(call("SetSSID", "Tom &amp; Jerry")), reply("SetSSID"));
    QCOMPARE(mPort.ask(call("SetSecurity", "WPAPSK")), reply("SetSecurity"));
    QCOMPARE(mPort.ask(call("SetCipher", "AES")), reply("SetCipher"));
    QCOMPARE(mPort.ask(call("SetPassphrase", passphrase)), reply("SetPassphrase"));
    // This "ok" only confirms the request. How the join went is learned from the events below.
    QCOMPARE(mPort.ask(call("NetCfgFin")), reply("NetCfgFin"));
    // Sent straight after the acknowledgement, to reach the speaker while the short join is still
    // under way.
    if (stop)
        QCOMPARE(mPort.ask(call("NetCfgStop")), reply("NetCfgStop"));

    // waitForEvent() continues behind the event it found last, so the states have to occur in this
    // order.
    for (const QString& state : states)
        QVERIFY2(mSpeaker->waitForEvent(QStringLiteral("wifi ") + state), qPrintable(mSpeaker->lastError()));
    QCOMPARE(mPort.ask(call("GetWifiSts")), reply("GetWifiSts", val(states.last().toLatin1())));
    QCOMPARE(mPort.ask(call("GetSSID")), reply("GetSSID", val(ssidAfter)));

    // The profile is expected in all three rows, so it has to be stored even when the join fails
    // or is stopped.
    const QJsonObject profile =
        mSpeaker->state().value(QLatin1String("profiles")).toArray().first().toObject();
    QCOMPARE(profile.value(QLatin1String("ssid")).toString(), QStringLiteral("Tom & Jerry"));
    // The ampersand entity has to be replaced last. Done first, an escaped "&amp;lt;" would become
    // "&lt;" and then wrongly "<".
    QCOMPARE(profile.value(QLatin1String("key")).toString().toUtf8(),
             QByteArray(passphrase).replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&"));
}

void tst_VirtualSpeaker::updateRunsThroughRestart()
{
    // The update needs the connection: without Wi-Fi it ends in "no net", as a row of
    // updateOutcomes() shows.
    QVERIFY2(startSpeaker({QStringLiteral("--wifi"), QStringLiteral("connected"),
                           QStringLiteral("--new-sw-version"), QStringLiteral("9.9.9")}),
             qPrintable(mError));
    // The state must be a single word. Failures such as "dl failed" contain a space, so they do
    // not match and stop the test with the line as its message.
    static const QRegularExpression progress(QStringLiteral("<sts>(\\w+)</sts><pct>(\\d+)</pct>"));

    QCOMPARE(mPort.ask(call("DoWifiUp")), reply("DoWifiUp"));
    QStringList phases;
    // Starts below 0 so that a first report of 0 percent passes.
    int lastLoading = -1;
    for (;;) {
        // An empty line is the normal way out of the loop. Once the port is gone, fill() meets the
        // hang-up and returns without using up the whole second.
        const QByteArray line = mPort.ask(call("GetUpSts"), 1000);
        if (line.isEmpty())
            break; // the speaker restarts and the port goes away
        const QRegularExpressionMatch m = progress.match(QString::fromLatin1(line));
        QVERIFY2(m.hasMatch(), line.constData());
        // Repeated answers of one phase are merged, so "checking, checking, loading" is kept as
        // "checking, loading".
        if (phases.isEmpty() || phases.last() != m.captured(1))
            phases << m.captured(1);
        if (m.captured(1) == QLatin1String("loading")) {
            QVERIFY(m.captured(2).toInt() >= lastLoading);
            lastLoading = m.captured(2).toInt();
        }
        // Short against the phases, of which the quickest lasts 40 ms, so each is seen at least
        // once. It also runs the event loop, through which the fixture follows the speaker.
        QTest::qWait(10);
    }
    QCOMPARE(phases, (QStringList{QStringLiteral("checking"), QStringLiteral("loading"),
                                  QStringLiteral("installing")}));
    // The empty line above could also have been a time-out; this shows that the port really went
    // away.
    QVERIFY(mPort.hungUp());

    // Waiting for "unplugged" first moves past the "plugged" event of the start, so the next wait
    // can only find the one after the restart.
    QVERIFY(mSpeaker->waitForEvent(QStringLiteral("unplugged")));
    QVERIFY(mSpeaker->waitForEvent(QStringLiteral("plugged")));
    QVERIFY(mPort.open(mSpeaker->linkPath()));
    QCOMPARE(mPort.ask(call("GetMode")), kSetupReply);
    // The outcome and the new version have to survive the restart.
    QCOMPARE(mPort.ask(call("GetUpSts")), reply("GetUpSts", "<sts>updated</sts><pct>100</pct>"));
    QCOMPARE(mPort.ask(call("GetSwVer")), reply("GetSwVer", val("9.9.9")));
}

void tst_VirtualSpeaker::updateOutcomes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("progress");

    // Option and value form one argument here. As each list entry reaches the speaker whole, "dl
    // failed" below needs no quoting.
    const QString connected = QStringLiteral("--wifi=connected");
    QTest::addRow("no update") << QStringList{connected, QStringLiteral("--update-result=noupdate")}
                               << QByteArray("<sts>noupdate</sts><pct>0</pct>");
    // addRow() takes a printf format, so the doubled percent sign prints as one.
    QTest::addRow("download fails at 40 %%")
        << QStringList{connected, QStringLiteral("--update-result=dl failed"),
                       QStringLiteral("--fail-at-pct=40")}
        << QByteArray("<sts>dl failed</sts><pct>40</pct>");
    QTest::addRow("no Wi-Fi") << QStringList{QStringLiteral("--fail-at-pct=0")}
                              << QByteArray("<sts>no net</sts><pct>0</pct>");
}

void tst_VirtualSpeaker::updateOutcomes()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, progress);
    QVERIFY2(startSpeaker(arguments), qPrintable(mError));

    QCOMPARE(mPort.ask(call("DoWifiUp")), reply("DoWifiUp"));
    // Takes the state word out of the expected body. In the row that fails at 40 percent, the
    // piece between the first two '>' is "dl failed" with the start of the closing tag, and
    // cutting at '<' leaves "dl failed".
    const QString word =
        QString::fromLatin1(progress).section(QLatin1Char('>'), 1).section(QLatin1Char('<'), 0, 0);
    // DoWifiUp is answered before the update is over, so the result is asked for only after the
    // event.
    QVERIFY2(mSpeaker->waitForEvent(QStringLiteral("update ") + word), qPrintable(mSpeaker->lastError()));
    QCOMPARE(mPort.ask(call("GetUpSts")), reply("GetUpSts", progress));
}

void tst_VirtualSpeaker::faults_data()
{
    QTest::addColumn<QString>("fault");
    // Empty means that no answer may come at all.
    QTest::addColumn<QByteArray>("expected");

    const QByteArray name = reply("GetDevName", val("Tavrin Air"));
    QTest::addRow("busy") << QStringLiteral("GetDevName busy") << reply("GetDevName", {}, "busy");
    QTest::addRow("error") << QStringLiteral("GetDevName error") << reply("GetDevName", {}, "error");
    // The star makes a fault apply to whichever method is asked for.
    QTest::addRow("unknown method") << QStringLiteral("* unknownmethod")
                                    << reply("GetDevName", {}, "unknownmethod");
    QTest::addRow("answer for another method")
        << QStringLiteral("GetDevName wrongmethod GetSerNum") << reply("GetSerNum", val("TA0123456789"));
    // Removes the last '>', which stands just before the two bytes of the line end. The line
    // arrives complete, but its XML is broken.
    QTest::addRow("unparsable") << QStringLiteral("* badxml") << QByteArray(name).remove(name.size() - 3, 1);
    // The doubled backslashes hand the escapes to the speaker as text. It turns them into the two
    // bytes and the space expected in front of the normal answer.
    QTest::addRow("stray bytes") << QStringLiteral("* stray \\x01\\xfe\\s") << "\x01\xfe " + name;
    QTest::addRow("no answer") << QStringLiteral("GetDevName drop") << QByteArray();

    QByteArray flood;
    // The pattern has 36 characters, so the loop stops after 556 copies, or 20016 bytes, and
    // truncate() cuts the last copy short to reach 20001.
    while (flood.size() < 20001)
        flood += "0123456789abcdefghijklmnopqrstuvwxyz";
    flood.truncate(20001);
    QTest::addRow("flood without line end") << QStringLiteral("* flood 20001") << flood + name;
}

void tst_VirtualSpeaker::faults()
{
    QFETCH(QString, fault);
    QFETCH(QByteArray, expected);
    QVERIFY2(startSpeaker(), qPrintable(mError));
    QVERIFY2(mSpeaker->command(QStringLiteral("fault %1 times=1").arg(fault)),
             qPrintable(mSpeaker->lastError()));

    mPort.send(call("GetDevName"));
    // For a dropped answer the whole time is listened through. Otherwise exactly the expected
    // length is read, and any surplus stays buffered and spoils the next comparison.
    if (expected.isEmpty())
        QCOMPARE(mPort.readFor(150), QByteArray());
    else
        QCOMPARE(mPort.readBytes(expected.size()), expected);
    // Struck once, then the speaker is itself again.
    QCOMPARE(mPort.ask(call("GetDevName")), reply("GetDevName", val("Tavrin Air")));
}

void tst_VirtualSpeaker::delayedAndSlowAnswers()
{
    QVERIFY2(startSpeaker(), qPrintable(mError));
    const QByteArray name = reply("GetDevName", val("Tavrin Air"));

    QVERIFY(mSpeaker->command(QStringLiteral("fault * delay 400 times=1")));
    mPort.send(call("GetDevName"));
    // Nothing may arrive in the first 100 ms of the 400 ms delay; the answer is then picked up by
    // readLine(), whose time-out is much longer.
    QCOMPARE(mPort.readFor(100), QByteArray());
    QCOMPARE(mPort.readLine(), name);

    QVERIFY(mSpeaker->command(QStringLiteral("fault GetDevName slow 2 times=1")));
    const int readsBefore = mPort.reads();
    QCOMPARE(mPort.ask(call("GetDevName")), name);
    // ask() joins the pieces into one line, so only the number of reads shows that the answer did
    // not come whole.
    QVERIFY2(mPort.reads() - readsBefore > 1, "a slow answer arrives in pieces");
}

void tst_VirtualSpeaker::unplugAtAGivenRequest()
{
    QVERIFY2(startSpeaker(), qPrintable(mError));
    // With after=2 the first two requests are answered and the third pulls the cable; times=1
    // keeps the fault from striking again after the replug.
    QVERIFY(mSpeaker->command(QStringLiteral("fault * unplug 200 after=2 times=1")));

    QCOMPARE(mPort.ask(call("GetMode")), kSetupReply);
    QCOMPARE(mPort.ask(call("GetMode")), kSetupReply);
    mPort.send(call("GetMode"));
    QVERIFY(mPort.hungUp());
    QVERIFY(mSpeaker->waitForEvent(QStringLiteral("unplugged")));
    QVERIFY(mSpeaker->waitForEvent(QStringLiteral("plugged")));

    // The old descriptor stays dead after a hang-up, so the terminal has to be opened again
    // through the link.
    QVERIFY(mPort.open(mSpeaker->linkPath()));
    QCOMPARE(mPort.ask(call("GetMode")), kSetupReply);
}

void tst_VirtualSpeaker::unplugAndPlugThroughLink()
{
    QVERIFY2(startSpeaker(), qPrintable(mError));
    const QString link = mSpeaker->linkPath();

    // A wizard that closes and reopens the port finds the speaker as it left it.
    for (int i = 0; i < 3; ++i) {
        QVERIFY(mPort.open(link));
        QCOMPARE(mPort.ask(call("GetMode")), kSetupReply);
    }

    QVERIFY(mSpeaker->command(QStringLiteral("unplug")));
    QVERIFY(!QFileInfo::exists(link));
    // exists() follows the link and would also be false for one that leads nowhere, so this checks
    // that the link itself is gone.
    QVERIFY(!QFileInfo(link).isSymLink());
    QVERIFY(mPort.hungUp());

    QVERIFY(mSpeaker->command(QStringLiteral("plug")));
    QVERIFY(QFileInfo(link).isSymLink());
    // Plugging in may give another terminal, so the link is compared with the path reported last.
    QCOMPARE(QFileInfo(link).symLinkTarget(), mSpeaker->portPath());
    QVERIFY(mPort.open(link));
    QCOMPARE(mPort.ask(call("GetMode")), kSetupReply);
}

void tst_VirtualSpeaker::transcriptHoldsExactBytes()
{
    QVERIFY2(startSpeaker(), qPrintable(mError));
    // The leading newline must not keep the request from being answered, and has to show up in the
    // transcript as part of it.
    const QByteArray first = "\n" + call("GetMode") + "\r";
    const QByteArray second = call("SetDevName", "A&amp;B") + "\r";
    const QByteArray partial = "<methodCall><na";

    // Both requests go out in one write, so the speaker has to split them at the carriage return
    // and answer them in order.
    mPort.write(first + second);
    QCOMPARE(mPort.readLine(), kSetupReply);
    QCOMPARE(mPort.readLine(), reply("SetDevName"));
    mPort.write(partial);
    // Gives the speaker time to take in the unfinished request before the cable is pulled. It has
    // no carriage return, so there is no answer to wait for.
    QTest::qWait(50);
    QVERIFY(mSpeaker->command(QStringLiteral("unplug")));

    // The unfinished request counts as an entry of its own, without a carriage return.
    QCOMPARE(mSpeaker->requests(), (QList<QByteArray>{first, second, partial}));
    QCOMPARE(mSpeaker->received(), first + second + partial);
    QCOMPARE(mSpeaker->sent(), kSetupReply + reply("SetDevName"));

    QStringList order;
    // An event is cut to its first word, since "plugged" is followed by a terminal path that
    // differs from run to run.
    for (const VirtualSpeakerTranscriptEntry& e : mSpeaker->transcript())
        order << (e.direction == QLatin1String("event") ? e.text.section(QLatin1Char(' '), 0, 0)
                                                        : e.direction);
    QCOMPARE(order.first(), QStringLiteral("plugged"));
    QCOMPARE(order.last(), QStringLiteral("unplugged"));
    QVERIFY(order.indexOf(QStringLiteral("rx")) < order.indexOf(QStringLiteral("tx")));
}

void tst_VirtualSpeaker::controlSocket()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("control"));
    QVERIFY2(startSpeaker({QStringLiteral("--control"), path}), qPrintable(mError));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The address was zeroed above, so the copied path is followed by a null byte.
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    struct stat info
    {};
    QCOMPARE(::lstat(name.constData(), &info), 0);
    // The mask picks the permission bits of group and others: 0600 gives 0 and passes, 0660 leaves
    // 060 and fails.
    QCOMPARE(info.st_mode & 077, mode_t(0));
    QCOMPARE(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const QByteArray command = "set name Living Room\n";
    QCOMPARE(::write(fd, command.constData(), size_t(command.size())), ssize_t(command.size()));
    char buffer[64] = {};
    pollfd p{fd, POLLIN, 0};
    // Without this the read below would block for good if no answer came.
    QCOMPARE(::poll(&p, 1, 3000), 1);
    const ssize_t n = ::read(fd, buffer, sizeof buffer - 1);
    ::close(fd);
    // A failed read gives -1, and QByteArray would take a negative length as "up to the null
    // byte"; 0 makes it plainly empty, so the comparison fails.
    QCOMPARE(QByteArray(buffer, int(qMax<ssize_t>(n, 0))), QByteArray("ok set name Living Room\n"));

    // What was set through the socket has to be visible on the port as well.
    QCOMPARE(mPort.ask(call("GetDevName")), reply("GetDevName", val("Living Room")));
}

void tst_VirtualSpeaker::transcriptRefusesWhatIsNotOurs_data()
{
    QTest::addColumn<bool>("link");
    QTest::addRow("link planted at the transcript path") << true;
    QTest::addRow("file of another user at the transcript path") << false;
}

void tst_VirtualSpeaker::transcriptRefusesWhatIsNotOurs()
{
    QFETCH(bool, link);
    // Only the row about a foreign file needs root, so the link row runs for every user.
    if (!link && ::geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    QTemporaryDir elsewhere;
    // In the link row the file lies in another folder and the transcript path leads to it; in the
    // other row it lies at the transcript path itself. The speaker's folder exists before start(),
    // so both can be prepared now.
    const QString victim = link ? elsewhere.filePath(QStringLiteral("victim")) : mSpeaker->transcriptPath();
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("keep me");
    file.close();
    if (link)
        QVERIFY(QFile::link(victim, mSpeaker->transcriptPath()));
    else
        QCOMPARE(::chown(QFile::encodeName(victim).constData(), 65534, 65534), 0);

    // Calls start() directly, because here a failure is the expected result.
    QVERIFY(!mSpeaker->start());
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A refusal alone is not enough: had the speaker opened the file for writing first, the old
    // content would be gone.
    QCOMPARE(file.readAll(), QByteArray("keep me"));
}

void tst_VirtualSpeaker::badCommandsAreRefused_data()
{
    QTest::addColumn<QString>("command");
    QTest::addRow("unknown command") << QStringLiteral("frobnicate");
    QTest::addRow("unknown setting") << QStringLiteral("set colour blue");
    QTest::addRow("mode outside the list") << QStringLiteral("mode banana");
    QTest::addRow("unknown fault") << QStringLiteral("fault GetDevName explode");
    QTest::addRow("scan list that is no JSON") << QStringLiteral("scan set [{");
}

void tst_VirtualSpeaker::badCommandsAreRefused()
{
    QFETCH(QString, command);
    QVERIFY2(startSpeaker(), qPrintable(mError));

    QVERIFY(!mSpeaker->command(command));
    // command() is false after a time-out too, so the text has to prove a real refusal, for
    // example one that begins with "error frobnicate:".
    QVERIFY2(mSpeaker->lastError().startsWith(QStringLiteral("error ") + command + QLatin1Char(':')),
             qPrintable(mSpeaker->lastError()));
    // A refused command must leave the speaker running and in its mode.
    QCOMPARE(mPort.ask(call("GetMode")), kSetupReply);
}

// The fixture's process and waits need an event loop but no display, so an application object
// without a GUI is enough.
QTEST_GUILESS_MAIN(tst_VirtualSpeaker)
#include "tst_VirtualSpeaker.moc"
