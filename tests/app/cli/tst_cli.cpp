/*
 * Runs the command-line program as a child process against virtual speakers and checks exit codes,
 * output, the requests a speaker recorded and the state it ends in. Most tests follow one path:
 * build a scenario, start the speaker, run the program on the speaker's link path, then compare.
 * Tests that need a signal, a mode change or a plug event midway drive a QProcess themselves and
 * use the speaker's request log as their clock. Terminal stands in for a user's terminal where
 * echo, typed keys or screen output matter. Speakers and processes are local to their test, so no
 * test relies on another's leftovers.
 */
#include "CliProcess.h"
#include "CoreDumpProbe.h"
#include "VirtualSpeakerProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Awkward on purpose: blanks at both ends, quotes, markup characters, a backslash and non-ASCII.
const QByteArray awkwardPassphrase = " a\"b <c>&d w\xc3\xb6rd\\ ";
// A distinctive secret to search for in output, logs and files: finding it anywhere but in the
// speaker's requests or the passphrase file itself means the program leaked it.
const QByteArray canary = "CANARY-7f3e9b1c";

// Gives text as it stands inside a request's val element. The ampersand has to be replaced first:
// done last, it would turn the fresh "&lt;" into "&amp;lt;". So a"b <c>&d becomes a&quot;b
// &lt;c&gt;&amp;d.
QByteArray escapedForWire(const QByteArray& text)
{
    QByteArray out = text;
    out.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
    return out;
}

// Builds the speaker's JSON scenario: one protected network whose password is key, and one open
// network. The serial goes in verbatim and must need no JSON escaping.
QByteArray scenario(const QByteArray& serial, const QByteArray& key)
{
    // The key can hold quotes and backslashes, so Qt escapes it as the only element of an array
    // and the wrapping is cut off: ["x"] loses its first two characters and its last two, which
    // leaves x. The scenario's own quotes then go round it.
    return R"({"serial": ")" + serial + R"(", "name": "Shop )" + serial +
           R"(", "join-ms": 100, "scan": [{"ssid": "Tom & Jerry", "s": ["wpa2aes"], "q": 80, "c": "6", "key": ")" +
           QJsonDocument(QJsonArray{QString::fromUtf8(key)})
               .toJson(QJsonDocument::Compact)
               .mid(2)
               .chopped(2) +
           R"("}, {"ssid": "Open", "s": ["none"], "q": 40, "c": "11"}]})";
}

// A pseudo-terminal for a child: its standard input, output and error, and its controlling
// terminal, so Ctrl+C typed here reaches it as a signal.
class Terminal
{
public:
    // Opens the pair of descriptors; on failure both stay -1, which isOpen() reports, so callers
    // check it before anything else.
    Terminal()
    {
        if (::openpty(&mMaster, &mSlave, nullptr, nullptr, nullptr) != 0)
            mMaster = mSlave = -1;
        // The master is closed on exec so that the child holds only the slave side, and it does
        // not block, so screen() can drain what is there and return instead of waiting for more
        // output.
        if (mMaster >= 0) {
            ::fcntl(mMaster, F_SETFD, FD_CLOEXEC);
            ::fcntl(mMaster, F_SETFL, ::fcntl(mMaster, F_GETFL) | O_NONBLOCK);
        }
    }
    // The slave is usually closed long before this; closeSlave() does nothing the second time.
    ~Terminal()
    {
        if (mMaster >= 0)
            ::close(mMaster);
        closeSlave();
    }
    // The object owns two descriptors, and a copy would close the same numbers again, by then
    // perhaps in use for something else.
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    // The master alone tells: both descriptors are set or neither is, and closeSlave() leaves the
    // master open.
    bool isOpen() const { return mMaster >= 0; }
    // For QProcess::setChildProcessModifier; core files allowed, for the dump check.
    void attach(QProcess& process)
    {
        // The descriptor number is copied into the lambda, so the child does not depend on this
        // object. Call attach() before the process starts and closeSlave() only after, since the
        // child inherits the slave when it is forked.
        const int slave = mSlave;
        // Runs in the child between fork and exec. The order matters: only a session leader
        // without a terminal can take one with TIOCSCTTY, so setsid() comes first. The three dup2
        // calls then replace the pipes QProcess had set up, which is why output is read with
        // screen() and not from the QProcess.
        process.setChildProcessModifier([slave] {
            ::setsid();
            ::ioctl(slave, TIOCSCTTY, 0);
            ::dup2(slave, STDIN_FILENO);
            ::dup2(slave, STDOUT_FILENO);
            ::dup2(slave, STDERR_FILENO);
            CoreDumpProbe::allowCores();
        });
    }
    // After the child started: only the child keeps the terminal open.
    void closeSlave()
    {
        // Can be called again at no cost: -1 marks the slave as closed, and the destructor relies
        // on that.
        if (mSlave >= 0)
            ::close(mSlave);
        mSlave = -1;
    }
    // Bytes written to the master arrive as if typed, so the terminal's line discipline turns
    // control characters into signals. A failed check marks the test as failed but returns only
    // from this method; the caller goes on.
    void type(const QByteArray& keys)
    {
        QVERIFY(::write(mMaster, keys.constData(), size_t(keys.size())) == keys.size());
    }
    // The two ends share one set of terminal settings, so the child's changes can be read from the
    // master, even after the child has ended. A failing tcgetattr also gives false.
    bool echoes() const
    {
        termios settings{};
        return ::tcgetattr(mMaster, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
    }
    // Everything written to the terminal so far.
    QByteArray screen()
    {
        // Reads until nothing is waiting or the child's side is closed; both end the loop. The
        // text is kept in mScreen, so a later call returns the earlier output too.
        char buffer[4096];
        for (ssize_t count; (count = ::read(mMaster, buffer, sizeof buffer)) > 0;)
            mScreen.append(buffer, count);
        return mScreen;
    }

private:
    int mMaster = -1;
    int mSlave = -1;
    QByteArray mScreen;
};

} // namespace

// tavrin-air-cli as a script runs it: a process, its exit code, its output.
class TestCli : public QObject
{
    Q_OBJECT

private:
    // Matches the whole name element, so a method whose name merely begins with the given one does
    // not count. The speaker is asked for its requests on each call, which lets the tests poll
    // this with QTRY_VERIFY.
    static bool received(const VirtualSpeakerProcess& speaker, const QByteArray& method)
    {
        for (const QByteArray& request : speaker.requests()) {
            if (request.contains("<name>" + method + "</name>"))
                return true;
        }
        return false;
    }

private Q_SLOTS:
    // Qt Test runs this before the tests and skips them all if it fails, so a missing program
    // gives one clear message instead of a failure per test.
    void initTestCase()
    {
        QVERIFY2(!CliProcess::program().isEmpty(), "TAVRIN_CLI is not set");
        QVERIFY2(!VirtualSpeakerProcess::program().isEmpty(), "VIRTUAL_SPEAKER is not set");
    }

    void listAndScanGiveTheSpeakersValues()
    {
        VirtualSpeakerProcess speaker;
        speaker.setScenario(scenario("SN-LIST-1", "irrelevant"));
        // The speaker starts out already on the network, so that list has a connected state, a
        // network name and an address to show.
        speaker.setArguments({"--wifi", "connected", "--ssid", "Tom & Jerry"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));

        const CliRun list = CliProcess::run({"list", "--json", "--port", speaker.linkPath()});
        QCOMPARE(list.exitCode, 0);
        const QJsonArray speakers = CliProcess::json(list).value("speakers").toArray();
        QCOMPARE(speakers.size(), 1);
        const QJsonObject info = speakers.first().toObject();
        QCOMPARE(info.value("serialNumber").toString(), QStringLiteral("SN-LIST-1"));
        QCOMPARE(info.value("name").toString(), QStringLiteral("Shop SN-LIST-1"));
        // The MAC address, version, product and IP address are set neither by the scenario nor by
        // the arguments. They are the virtual speaker's own defaults, and changing those breaks
        // this test and the language test's list row.
        QCOMPARE(info.value("macAddress").toString(), QStringLiteral("00:1D:C1:4A:7E:21"));
        QCOMPARE(info.value("softwareVersion").toString(), QStringLiteral("2.4.118"));
        QCOMPARE(info.value("productId").toString(), QStringLiteral("TAVRIN-AIR-01"));
        QCOMPARE(info.value("link").toString(), QStringLiteral("setup"));
        QCOMPARE(info.value("status").toObject().value("wifiConnected").toBool(), true);
        QCOMPARE(info.value("ssid").toString(), QStringLiteral("Tom & Jerry"));
        QCOMPARE(info.value("ipAddress").toString(), QStringLiteral("192.168.1.57"));

        const CliRun scan = CliProcess::run({"scan", "--json", "--port", speaker.linkPath()});
        QCOMPARE(scan.exitCode, 0);
        const QJsonArray networks = CliProcess::json(scan).value("networks").toArray();
        QCOMPARE(networks.size(), 2);
        // The wizard's order: strongest first.
        const QJsonObject first = networks.at(0).toObject();
        QCOMPARE(first.value("ssid").toString(), QStringLiteral("Tom & Jerry"));
        // The speaker's single word "wpa2aes" comes out as two fields, "wpa" and "aes", and its
        // quality of 80 as both the signal and 3 bars.
        QCOMPARE(first.value("security").toString(), QStringLiteral("wpa"));
        QCOMPARE(first.value("cipher").toString(), QStringLiteral("aes"));
        QCOMPARE(first.value("signal").toInt(), 80);
        QCOMPARE(first.value("bars").toInt(), 3);
        QCOMPARE(first.value("channel").toString(), QStringLiteral("6"));
        QCOMPARE(networks.at(1).toObject().value("security").toString(), QStringLiteral("none"));
    }

    void terminalOutputShowsControlsEscaped()
    {
        // C1 controls: CSI, OSC and ST; DEL; a right-to-left override. (C0 controls are not XML.)
        const QByteArray hostile = R"(\u009b2J\u009d0;PWNED\u009c\u007f\u202emoc.knab)";
        // The expected text: a backslash and two hex digits for the C1 controls and DEL, a
        // backslash, u and four digits for the override. U+009B followed by 2J thus shows as
        // \9b2J, which a terminal prints and does not obey.
        const QString shown = QStringLiteral("\\9b2J\\9d0;PWNED\\9c\\7f\\u202emoc.knab");
        VirtualSpeakerProcess speaker;
        speaker.setScenario(R"({"serial": "SN-TERM-1", "name": ")" + hostile + R"(", "scan": [{"ssid": ")" +
                            hostile + R"(", "s": ["none"], "q": 40, "c": "11"}]})");
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        // Both commands are needed: list shows the speaker's name and scan the network's, and
        // either could come from a stranger.
        for (const char* command : {"list", "scan"}) {
            Terminal terminal;
            QVERIFY(terminal.isOpen());
            QProcess cli;
            CliProcess::prepare(cli, {QString::fromLatin1(command), "--port", speaker.linkPath()});
            terminal.attach(cli);
            cli.start();
            terminal.closeSlave();
            // The screen is read only after the program has ended, so its output must be short
            // enough to wait in the terminal's buffer.
            QTRY_VERIFY_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, 60000);
            QCOMPARE(cli.exitCode(), 0);
            const QString screen = QString::fromUtf8(terminal.screen());
            QVERIFY2(screen.contains(shown), qPrintable(screen));
            // The search runs on decoded text: as a bare byte, 0x9b can also be part of an
            // ordinary UTF-8 character.
            for (const QChar c : {QChar(0x9b), QChar(0x9d), QChar(0x7f), QChar(0x202e)})
                QVERIFY2(!screen.contains(c), qPrintable(screen));
        }
        // Scripts get the bytes as they are, in JSON through its own escapes.
        const CliRun scripted = CliProcess::run({"scan", "--json", "--port", speaker.linkPath()});
        QCOMPARE(scripted.exitCode, 0);
        // This literal is not raw, so it holds the real control characters. The comparison shows
        // that JSON output returns the name unchanged, without the backslash forms used for text.
        QCOMPARE(
            CliProcess::json(scripted).value("networks").toArray().at(0).toObject().value("ssid").toString(),
            QStringLiteral("\u009b2J\u009d0;PWNED\u009c\u007f\u202emoc.knab"));
    }

    // The two keys that a terminal turns into signals, SIGINT and SIGQUIT. The second matters for
    // the core check, as SIGQUIT by default ends a process with a core dump.
    void interruptedPromptGivesTheEchoBack_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addRow("Ctrl+C") << QByteArray("\x03");
        QTest::addRow("Ctrl+\\") << QByteArray("\x1c");
    }
    void interruptedPromptGivesTheEchoBack()
    {
        QFETCH(QByteArray, key);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The answer decides whether the core check at the end runs: where no core file would land
        // in this folder, not finding one proves nothing.
        const bool coresWritten = CoreDumpProbe::probe(folder.path());

        Terminal terminal;
        QVERIFY(terminal.isOpen());
        // Echo must be on at the start; otherwise the later checks that it goes off and comes back
        // would say nothing about the program.
        QVERIFY(terminal.echoes());
        QProcess cli;
        // The port does not exist and need not: the passphrase is asked for before a port is
        // required, so the prompt can be tested without a speaker.
        CliProcess::prepare(cli,
                            {"setup", "--ssid", "Open", "--passphrase-stdin", "--port", "/nonexistent/port"});
        // A core file with a relative name is written to the working directory, so the child runs
        // in the folder that is searched afterwards.
        cli.setWorkingDirectory(folder.path());
        terminal.attach(cli);
        cli.start();
        terminal.closeSlave();
        // Echo going off is the sign that the prompt is up. Keys sent sooner would be echoed, and
        // the signal could hit the program before it had anything to restore.
        QTRY_VERIFY_WITH_TIMEOUT(!terminal.echoes(), 30000);
        // No line end follows, so the program is still waiting for the rest of the line when the
        // signal comes.
        terminal.type("half a secr");
        terminal.type(key);
        QTRY_VERIFY_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, 30000);
        // The program is gone by now, so this is the state the user's shell would get back.
        QVERIFY(terminal.echoes());
        // The passphrase was in memory: no core file holds it.
        if (coresWritten)
            QVERIFY(!CoreDumpProbe::hasCoreFile(folder.path()));
    }

    // The empty row passes no address options, and the checks of the stored address are skipped
    // for it.
    void setupSendsTheProfileAndWaitsForTheJoin_data()
    {
        QTest::addColumn<QStringList>("addressArguments");
        QTest::addRow("dhcp") << QStringList();
        QTest::addRow("static address") << QStringList{"--ip",      "10.1.2.30", "--mask", "255.255.255.0",
                                                       "--gateway", "10.1.2.1",  "--dns1", "10.1.2.2"};
    }
    void setupSendsTheProfileAndWaitsForTheJoin()
    {
        QFETCH(QStringList, addressArguments);
        VirtualSpeakerProcess speaker;
        // The speaker's network has the same awkward passphrase as its key, so the join can
        // succeed only if the text arrives unchanged, blanks at both ends included.
        speaker.setScenario(scenario("SN-SETUP-1", awkwardPassphrase));
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));

        // The line end belongs to the input and not to the passphrase: the request checked below
        // has the blanks but no line break. In the name, {n} becomes the speaker's number in the
        // run and {serial} its serial, which gives "Room 1 SN-SETUP-1".
        const CliRun setup =
            CliProcess::run(QStringList{"setup", "--ssid", "Tom & Jerry", "--passphrase-stdin", "--name",
                                        "Room {n} {serial}", "--json", "--port", speaker.linkPath()} +
                                addressArguments,
                            awkwardPassphrase + "\n");
        QCOMPARE(setup.exitCode, 0);
        const QJsonObject result = CliProcess::json(setup);
        QCOMPARE(result.value("outcome").toString(), QStringLiteral("connected"));
        QCOMPARE(result.value("serialNumber").toString(), QStringLiteral("SN-SETUP-1"));
        QCOMPARE(result.value("name").toString(), QStringLiteral("Room 1 SN-SETUP-1"));
        // Without NetworkManager (no system bus here) the fields scripts read are as they were, and
        // this computer's own are empty.
        const QStringList keys{"computerSubnet", "exitCode",    "ipAddress", "name",         "outcome",
                               "port",           "sameNetwork", "seconds",   "serialNumber", "ssid"};
        // QJsonObject returns its keys sorted, so this list must stay in alphabetical order.
        // Comparing the whole list makes an added field fail as well as a missing one.
        QCOMPARE(result.keys(), keys);
        QCOMPARE(result.value("ssid").toString(), QStringLiteral("Tom & Jerry"));
        // The default of -1 keeps a missing field from passing as 0.
        QCOMPARE(result.value("exitCode").toInt(-1), 0);
        QVERIFY(result.value("ipAddress").isString());
        QVERIFY(result.value("computerSubnet").isNull());
        QCOMPARE(result.value("sameNetwork").toString(), QStringLiteral("unknown"));

        // Compares one complete request, up to its closing carriage return, and not a part as
        // received() does. Escaping twice, trimming the blanks or re-encoding the non-ASCII letter
        // would each fail here.
        QVERIFY(speaker.requests().contains("<methodCall><name>SetPassphrase</name><val>" +
                                            escapedForWire(awkwardPassphrase) + "</val></methodCall>\r"));
        const QJsonObject state = speaker.state();
        // The last profile is taken as the one this setup stored.
        const QJsonObject profile = state.value("profiles").toArray().last().toObject();
        QCOMPARE(profile.value("key").toString().toUtf8(), awkwardPassphrase);
        QCOMPARE(profile.value("ssid").toString(), QStringLiteral("Tom & Jerry"));
        const QJsonObject settings = state.value("settings").toObject();
        QCOMPARE(settings.value("name").toString(), QStringLiteral("Room 1 SN-SETUP-1"));
        // A static address must also switch DHCP off in the speaker, or the address fields would
        // be stored without effect.
        if (!addressArguments.isEmpty()) {
            QCOMPARE(settings.value("dhcp").toString(), QStringLiteral("OFF"));
            QCOMPARE(settings.value("ip").toString(), QStringLiteral("10.1.2.30"));
            QCOMPARE(settings.value("gateway").toString(), QStringLiteral("10.1.2.1"));
            QCOMPARE(settings.value("dns1").toString(), QStringLiteral("10.1.2.2"));
        }
        QVERIFY(received(speaker, "Bye"));
    }

    // The speaker never joins, so the program has to give up by itself. The same run is used to
    // look for the passphrase in all it prints and leaves behind.
    void wrongPasswordFailsWithinTheFailSafe()
    {
        VirtualSpeakerProcess speaker;
        speaker.setScenario(scenario("SN-WRONG-1", "right one"));
        speaker.setArguments({"--join-result", "never"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        // QTemporaryFile creates its file for the owner alone, which the program demands of a
        // passphrase file.
        QTemporaryFile secret;
        QVERIFY(secret.open());
        secret.write(canary + "\n");
        // The object stays open while the child reads the file by name, so the text must leave the
        // buffer first.
        secret.flush();

        // Every log line the engine can write, to show that none of them carries the secret.
        const CliRun setup = CliProcess::run({"setup", "--ssid", "Tom & Jerry", "--passphrase-file",
                                              secret.fileName(), "--port", speaker.linkPath()},
                                             {}, {"QT_LOGGING_RULES=*.debug=true;*.info=true"});
        // A speaker that was reached but did not join ends the run with 4.
        QCOMPARE(setup.exitCode, 4);
        // The join fail-safe is 180 s / 20 here.
        QVERIFY2(setup.ms < 60000, QByteArray::number(setup.ms).constData());
        QVERIFY(received(speaker, "NetCfgStop"));
        QVERIFY(received(speaker, "Bye"));
        // Shows that the secret was in fact read and sent; without this the checks for its absence
        // would pass on a run that never had it.
        QVERIFY(speaker.requests().join().contains(canary));
        QVERIFY(!setup.out.contains(canary));
        QVERIFY(!setup.err.contains(canary));
        QVERIFY(setup.err.contains("tavrin.")); // the logs did run
        // Nor in any file the program could have written under HOME (the speakers' own files aside).
        QDirIterator files(QDir::homePath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            // The passphrase file lies in the temporary folder and holds the secret by design, so
            // that folder is left out when it is below the home folder.
            if (path.startsWith(QDir::tempPath()))
                continue;
            QFile file(path);
            // A file that cannot be opened fails the test instead of being passed over, so the
            // home folder of a test run must be fully readable.
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY2(!file.readAll().contains(canary), qPrintable(path));
        }
    }

    // The program reports a signal as shells do, with 128 plus its number: 130 for SIGINT and 143
    // for SIGTERM.
    void interruptCancelsTheJoinAndSaysGoodbye_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addRow("Ctrl+C") << int(SIGINT);
        QTest::addRow("SIGTERM") << int(SIGTERM);
    }
    void interruptCancelsTheJoinAndSaysGoodbye()
    {
        QFETCH(int, signalNumber);
        VirtualSpeakerProcess speaker;
        speaker.setScenario(scenario("SN-STOP-1", "x"));
        // The join never ends by itself, so the signal alone can finish the run.
        speaker.setArguments({"--join-result", "never"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        QProcess cli;
        CliProcess::prepare(cli, {"setup", "--ssid", "Open", "--port", speaker.linkPath()});
        cli.start();
        // Nobody will type here; closing standard input makes a read return at once instead of
        // waiting.
        cli.closeWriteChannel();
        // The first status request shows that the settings are out and the join is being watched.
        // A signal sent before that would test a different stage.
        QTRY_VERIFY_WITH_TIMEOUT(received(speaker, "GetWifiSts"), 60000);
        // An exited CLI has no id, and kill(0) would signal this whole process group.
        QVERIFY(cli.processId() > 0);
        ::kill(pid_t(cli.processId()), signalNumber);
        QTRY_VERIFY_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, 30000);
        // A process killed by the signal itself would count as crashed. A normal exit shows that
        // the program caught it and finished its work.
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QCOMPARE(cli.exitCode(), 128 + signalNumber);
        // The speaker is a separate process and may record the goodbye a moment after the program
        // has ended, hence the retry.
        QTRY_VERIFY(received(speaker, "Bye"));
        const QList<QByteArray> requests = speaker.requests();
        // Holds the position of the last cancel request, or -1 for none. Since the goodbye must be
        // the very last request, finding a cancel at all also proves that it came before.
        qsizetype stop = -1;
        for (qsizetype i = 0; i < requests.size(); ++i) {
            if (requests.at(i).contains("<name>NetCfgStop</name>"))
                stop = i;
        }
        QVERIFY(stop >= 0);
        QVERIFY(requests.last().contains("<name>Bye</name>"));
    }

    // The wizard's early "disconnected" rule: a speaker that never starts joining is a failure
    // after a few reports, not after the whole time-out.
    void earlyDisconnectedReportsEndTheJoinAsTheWizards()
    {
        VirtualSpeakerProcess speaker;
        speaker.setScenario(scenario("SN-EARLY-1", "x"));
        // Ten minutes in the connecting state keep the speaker from reaching a result within the
        // test, so the reports it gives meanwhile must end the run.
        speaker.setArguments({"--join-result", "failed", "--connecting-ms", "600000"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        const CliRun setup = CliProcess::run(
            {"setup", "--ssid", "Open", "--timeout", "60", "--json", "--port", speaker.linkPath()});
        QCOMPARE(setup.exitCode, 4);
        QCOMPARE(CliProcess::json(setup).value("outcome").toString(), QStringLiteral("failed"));
        // Half of the 60 s time-out, so a run that merely waited for the time-out cannot pass.
        QVERIFY2(setup.ms < 30000, QByteArray::number(setup.ms).constData());
        QVERIFY(received(speaker, "NetCfgStop"));
    }

    // As the wizard's no-power and needs-reboot dialogs: a speaker lost mid-join is reported as
    // such, with what to do, not as a wrong password after the time-out.
    void speakerLostMidJoinIsNamed_data()
    {
        // The mode is sent to the speaker during the join; the outcome is looked for in the JSON
        // and the advice on standard error.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QByteArray>("advice");
        QTest::addRow("silent") << "silent"
                                << "not-answering" << QByteArray("Unplug it");
        QTest::addRow("no power") << "nopower"
                                  << "no-power" << QByteArray("connect AC power");
    }
    void speakerLostMidJoinIsNamed()
    {
        QFETCH(QString, mode);
        QFETCH(QString, outcome);
        QFETCH(QByteArray, advice);
        VirtualSpeakerProcess speaker;
        speaker.setScenario(scenario("SN-LOST-1", "x"));
        speaker.setArguments({"--join-result", "never"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        QProcess cli;
        CliProcess::prepare(
            cli, {"setup", "--ssid", "Open", "--timeout", "90", "--json", "--port", speaker.linkPath()});
        QElapsedTimer clock;
        cli.start();
        cli.closeWriteChannel();
        // The speaker must be lost during the join, so its mode changes only once the program has
        // begun to ask for the status.
        QTRY_VERIFY_WITH_TIMEOUT(received(speaker, "GetWifiSts"), 60000);
        QVERIFY(speaker.command(QStringLiteral("mode ") + mode));
        // Counts from the moment the speaker is lost, leaving out start-up and sending the
        // settings. The wait below allows 80 s, so a run that is only too slow fails at the 40 s
        // check, which prints the time it took.
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, 80000);
        QVERIFY2(clock.elapsed() < 40000, QByteArray::number(clock.elapsed()).constData());
        QCOMPARE(cli.exitCode(), 3);
        const QByteArray err = cli.readAllStandardError();
        QVERIFY2(err.contains(advice), err.constData());
        QCOMPARE(QJsonDocument::fromJson(cli.readAllStandardOutput().trimmed())
                     .object()
                     .value("outcome")
                     .toString(),
                 outcome);
    }

    // The mode is set before the program starts, so the lack of power shows at the first contact
    // and even list has to report it.
    void speakerWithoutPowerIsAskedForPower()
    {
        VirtualSpeakerProcess speaker;
        speaker.setArguments({"--mode", "nopower"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        const CliRun list = CliProcess::run({"list", "--json", "--port", speaker.linkPath()});
        QCOMPARE(list.exitCode, 3);
        QCOMPARE(CliProcess::json(list).value("error").toString(), QStringLiteral("no-power"));
        QVERIFY2(list.err.contains("connect AC power"), list.err.constData());
        // That is the advice for a silent speaker; this one does answer and only lacks power.
        QVERIFY(!list.err.contains("Unplug it"));
    }

    // The second column tells whether the update request may reach the speaker. In the first row
    // the program knows from the status that there is no network and asks nothing; in the second
    // the speaker looks connected, and its own answer says otherwise.
    void updateWithoutWifiSaysSo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("asked");
        QTest::addRow("never on a network") << QStringList{"--wifi", "disconnected"} << false;
        QTest::addRow("the speaker's own word")
            << QStringList{"--wifi",     "connected", "--update-result", "no net",
                           "--check-ms", "200",       "--fail-at-pct",   "0"}
            << true;
    }
    void updateWithoutWifiSaysSo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, asked);
        VirtualSpeakerProcess speaker;
        speaker.setScenario(scenario("SN-NOWIFI-1", "x"));
        speaker.setArguments(arguments);
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        const CliRun update = CliProcess::run({"update", "--json", "--port", speaker.linkPath()});
        QCOMPARE(update.exitCode, 5);
        QCOMPARE(CliProcess::json(update).value("outcome").toString(), QStringLiteral("no-wifi"));
        QVERIFY2(update.err.contains("Wi-Fi network"), update.err.constData());
        // Compares with the expected value in both directions: an update request in the first row
        // fails as much as a missing one in the second.
        QCOMPARE(received(speaker, "DoWifiUp"), asked);
    }

    // The speaker never acknowledges the settings: the signal still cancels them and says goodbye,
    // without waiting out the answer.
    void interruptBeforeTheAcknowledgementCancelsAndSaysGoodbye()
    {
        VirtualSpeakerProcess speaker;
        speaker.setScenario(scenario("SN-NOACK-1", "x"));
        // The speaker records the final settings request but its answer is dropped, so the program
        // is still waiting for it when the signal comes.
        speaker.setArguments({"--fault", "NetCfgFin drop"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        QProcess cli;
        CliProcess::prepare(cli, {"setup", "--ssid", "Open", "--port", speaker.linkPath()});
        cli.start();
        cli.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(received(speaker, "NetCfgFin"), 60000);
        // The id is 0 once the program has ended, and kill() must not be given that.
        QVERIFY(cli.processId() > 0);
        QElapsedTimer clock;
        clock.start();
        ::kill(pid_t(cli.processId()), SIGTERM);
        QTRY_VERIFY_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, 30000);
        // Far below the 30 s the wait allows, so a program that first sat out the missing answer
        // would fail here and show its time.
        QVERIFY2(clock.elapsed() < 5000, QByteArray::number(clock.elapsed()).constData());
        QCOMPARE(cli.exitCode(), 128 + SIGTERM);
        QTRY_VERIFY(received(speaker, "Bye"));
        QStringList methods;
        for (const QByteArray& request : speaker.requests())
            methods << VirtualSpeakerProcess::methodOf(request);
        const qsizetype fin = methods.lastIndexOf(QStringLiteral("NetCfgFin"));
        const qsizetype stop = methods.lastIndexOf(QStringLiteral("NetCfgStop"));
        // The last positions count, so a repeated settings request must still be followed by a
        // cancel. A cancel that was never sent gives -1 and fails too.
        QVERIFY2(stop > fin, qPrintable(methods.join(u' ')));
        QCOMPARE(methods.constLast(), QStringLiteral("Bye"));
    }

    // Acknowledged settings are left to the speaker: the goodbye cancels nothing.
    void noWaitLeavesTheJoinRunning()
    {
        VirtualSpeakerProcess speaker;
        speaker.setScenario(scenario("SN-NOWAIT-1", "x"));
        speaker.setArguments({"--join-result", "never"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        const CliRun setup =
            CliProcess::run({"setup", "--ssid", "Open", "--no-wait", "--json", "--port", speaker.linkPath()});
        QCOMPARE(setup.exitCode, 0);
        QCOMPARE(CliProcess::json(setup).value("outcome").toString(), QStringLiteral("sent"));
        // Wait for the goodbye first: checked earlier, a cancel still on its way would go
        // unnoticed.
        QTRY_VERIFY(received(speaker, "Bye"));
        QVERIFY(!received(speaker, "NetCfgStop"));
    }

    // Scripts read one document whatever happens.
    void jsonIsOneDocumentOnEveryError_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("error");
        QTest::addRow("bad address") << QStringList{"setup",         "--ssid",    "Open",
                                                    "--ip",          "999.1.1.1", "--mask",
                                                    "255.255.255.0", "--gateway", "10.1.2.1"}
                                     << 6 << "invalid-value";
        QTest::addRow("proxy without a port")
            << QStringList{"setup", "--ssid", "Open", "--proxy", "host"} << 1 << "usage";
        QTest::addRow("unknown option") << QStringList{"list", "--bogus"} << 1 << "usage";
    }
    void jsonIsOneDocumentOnEveryError()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, error);
        // The option comes last, after the faulty arguments, so it must be honoured even when an
        // earlier one stops the parsing. No speaker is needed, as these errors come before a port
        // is used.
        const CliRun run = CliProcess::run(arguments + QStringList{"--json"});
        QCOMPARE(run.exitCode, exitCode);
        QJsonParseError parsed{};
        const QJsonDocument document = QJsonDocument::fromJson(run.out, &parsed);
        // The parser rejects anything after the first document, so success proves that standard
        // output holds exactly one.
        QVERIFY2(parsed.error == QJsonParseError::NoError, run.out.constData());
        QCOMPARE(document.object().value("error").toString(), error);
        QCOMPARE(document.object().value("exitCode").toInt(), exitCode);
    }

    void cancelledUpdateGivesItsDocument()
    {
        VirtualSpeakerProcess speaker;
        speaker.setScenario(scenario("SN-UPSTOP-1", "x"));
        // The check ends soon but the download stalls, which leaves the update running until the
        // signal arrives.
        speaker.setArguments(
            {"--wifi", "connected", "--update-result", "stall", "--check-ms", "200", "--load-ms", "600000"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        QProcess cli;
        CliProcess::prepare(cli, {"update", "--json", "--port", speaker.linkPath()});
        cli.start();
        cli.closeWriteChannel();
        // The program is now following the progress, so the signal meets an update under way and
        // not one being prepared.
        QTRY_VERIFY_WITH_TIMEOUT(received(speaker, "GetUpSts"), 60000);
        QVERIFY(cli.processId() > 0);
        ::kill(pid_t(cli.processId()), SIGINT);
        QTRY_VERIFY_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, 30000);
        QCOMPARE(cli.exitCode(), 128 + SIGINT);
        const QJsonObject result = QJsonDocument::fromJson(cli.readAllStandardOutput().trimmed()).object();
        QCOMPARE(result.value("outcome").toString(), QStringLiteral("cancelled"));
        QCOMPARE(result.value("serialNumber").toString(), QStringLiteral("SN-UPSTOP-1"));
        // The document repeats the process's exit code, here 130, for scripts that keep only the
        // output.
        QCOMPARE(result.value("exitCode").toInt(), 128 + SIGINT);
    }

    // A pipe gets the speaker's line breaks and direction controls escaped too, as JSON escapes them.
    void textOutputEscapesTheSpeakersControlsInAPipe()
    {
        VirtualSpeakerProcess speaker;
        // A raw literal: the speaker's JSON parser makes the line break, the tab and the override
        // out of these escapes. Unlike other low control characters, tab and line break are
        // allowed in XML and so can reach the program.
        speaker.setScenario(
            R"({"serial": "SN-PIPE-1", "name": "Shop\nforged\t\u202eline", "scan": [{"ssid": "Caf\u202e\n", "s": ["none"], "q": 40, "c": "11"}]})");
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        const CliRun list = CliProcess::run({"list", "--port", speaker.linkPath()});
        QCOMPARE(list.exitCode, 0);
        const QString listed = QString::fromUtf8(list.out);
        // The line break shows as \0a and the tab as \09, so a name cannot forge an extra line or
        // column in output that is split on them.
        QVERIFY2(listed.contains(QStringLiteral("Shop\\0aforged\\09\\u202eline")), qPrintable(listed));
        QVERIFY2(!listed.contains(QChar(0x202e)), qPrintable(listed));
        const CliRun scan = CliProcess::run({"scan", "--port", speaker.linkPath()});
        QCOMPARE(scan.exitCode, 0);
        const QString scanned = QString::fromUtf8(scan.out);
        // The tab in front is the column separator and the line break behind is the end of the
        // row; the ones that belong to the network's name appear only in escaped form.
        QVERIFY2(scanned.contains(QStringLiteral("\tCaf\\u202e\\0a\n")), qPrintable(scanned));
        // One for the heading and one for the single network; an unescaped break in the name would
        // make it three.
        QCOMPARE(scanned.count(u'\n'), 2);
    }

    // A protected network was chosen and no source for the passphrase given. The message has to
    // name the option to use and must not complain of a wrong value the user never entered.
    void passphraseMissingIsSaidAsSuch()
    {
        VirtualSpeakerProcess speaker;
        speaker.setScenario(scenario("SN-NOPASS-1", "x"));
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        const CliRun setup =
            CliProcess::run({"setup", "--ssid", "Tom & Jerry", "--json", "--port", speaker.linkPath()});
        QCOMPARE(setup.exitCode, 6);
        QCOMPARE(CliProcess::json(setup).value("outcome").toString(), QStringLiteral("invalid-passphrase"));
        QVERIFY2(!setup.err.contains("Invalid value"), setup.err.constData());
        QVERIFY2(setup.err.contains("--passphrase-stdin"), setup.err.constData());
        // The speaker is contacted, as its network list shows that a passphrase is needed, but no
        // settings may be completed.
        QVERIFY(!received(speaker, "NetCfgFin"));
    }

    void refusedBeforeAnythingIsSent_data()
    {
        // These arguments are added to a setup command that is otherwise complete, with "short" on
        // standard input.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addRow("invalid mask")
            << QStringList{"--ip", "10.1.2.30", "--mask", "255.0.255.0", "--gateway", "10.1.2.1"} << 6;
        QTest::addRow("gateway outside the subnet")
            << QStringList{"--ip", "10.1.2.30", "--mask", "255.255.255.0", "--gateway", "10.9.9.1"} << 6;
        // Naming the security makes the passphrase count, and the five characters of "short" are
        // fewer than the eight WPA requires.
        QTest::addRow("passphrase too short") << QStringList{"--security", "wpa2"} << 6;
        // Other users can see a process's arguments in the process list, so a passphrase there is
        // a usage error, as a separate argument and joined with an equals sign alike.
        QTest::addRow("passphrase as an argument")
            << QStringList{"--passphrase", QString::fromLatin1(canary)} << 1;
        QTest::addRow("passphrase as an argument, joined")
            << QStringList{QStringLiteral("--passphrase=") + QString::fromLatin1(canary)} << 1;
        // The network screen's name rules.
        QTest::addRow("name longer than the name field") << QStringList{"--name", QString(33, u'n')} << 6;
        QTest::addRow("name with a line break") << QStringList{"--name", "Room\n1"} << 6;
        QTest::addRow("name of blanks only") << QStringList{"--name", "   "} << 6;
    }
    void refusedBeforeAnythingIsSent()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        VirtualSpeakerProcess speaker;
        // The speaker is there only to show that nothing was asked of it; with no scenario it runs
        // on its defaults.
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        const CliRun setup = CliProcess::run(
            QStringList{"setup", "--ssid", "Open", "--passphrase-stdin", "--port", speaker.linkPath()} +
                arguments,
            "short\n");
        QCOMPARE(setup.exitCode, exitCode);
        QVERIFY(speaker.requests().isEmpty());
        QVERIFY(!setup.err.contains(canary));
        // The usage errors here are the two passphrase rows, and their message must point to the
        // way that works without repeating the secret.
        if (exitCode == 1)
            QVERIFY(setup.err.contains("--passphrase-stdin"));
    }

    // Like ssh with a private key: a file another user owns or others may read is refused
    // before a speaker is touched.
    void passphraseFileOthersMayReadIsRefused_data()
    {
        // The mode is given in octal as for chmod. The first three rows let group and others, the
        // group alone, or others alone read the file.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("stranger");
        QTest::addRow("0644") << 0644 << false;
        QTest::addRow("0640") << 0640 << false;
        QTest::addRow("0604") << 0604 << false;
        QTest::addRow("another user's, 0600") << 0600 << true;
    }
    void passphraseFileOthersMayReadIsRefused()
    {
        QFETCH(int, mode);
        QFETCH(bool, stranger);
        // Giving a file to another user takes root, so the last row is skipped for an ordinary
        // user.
        if (stranger && ::getuid() != 0)
            QSKIP("planting another user's file needs root");
        VirtualSpeakerProcess speaker;
        speaker.setScenario(scenario("SN-FILE-1", canary));
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        QTemporaryDir dir;
        const QString path = dir.filePath("psk");
        {
            // The inner block closes the file, so its text is on disk before the program is
            // started.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(canary + "\n");
        }
        // Set explicitly after creation, as the umask would otherwise have a say in the mode.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(mode)), 0);
        // The test runs as root here, and root could read the file whoever owns it. The refusal
        // must therefore come from a check of the owner and not from a failed open.
        if (stranger)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), 1001, 1001), 0);
        const CliRun setup = CliProcess::run(
            {"setup", "--ssid", "Tom & Jerry", "--passphrase-file", path, "--port", speaker.linkPath()});
        QCOMPARE(setup.exitCode, 6);
        // The file is judged before the speaker is addressed, so there is not even a harmless
        // query in the log.
        QVERIFY(speaker.requests().isEmpty());
        QVERIFY2(setup.err.contains("chmod 600"), setup.err.constData());
        QVERIFY(setup.err.contains(QFile::encodeName(path)));
        QVERIFY(!setup.err.contains(canary));
    }

    // A run of any command leaves nothing in the runtime or temporary folder.
    void runtimeFolderStaysEmpty()
    {
        VirtualSpeakerProcess speaker;
        speaker.setScenario(scenario("SN-TIDY-1", awkwardPassphrase));
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        QTemporaryDir runtime;
        QTemporaryDir temp;
        // The passphrase file and the speaker's files use the test's own temporary folder. Only
        // the child gets the two new folders, so whatever appears there is its doing.
        QTemporaryFile secret;
        QVERIFY(secret.open());
        secret.write(awkwardPassphrase + "\n");
        secret.flush();
        const QStringList environment{QStringLiteral("XDG_RUNTIME_DIR=") + runtime.path(),
                                      QStringLiteral("TMPDIR=") + temp.path()};
        // A mix of runs: one that needs no speaker, two that read from it, a setup with the right
        // passphrase and one with a passphrase that is too short. Cleaning up must work after
        // failures too.
        const QList<QStringList> commands{
            {"--version"},
            {"list", "--port", speaker.linkPath()},
            {"scan", "--json", "--port", speaker.linkPath()},
            {"setup", "--ssid", "Tom & Jerry", "--passphrase-file", secret.fileName(), "--name", "Tidy",
             "--port", speaker.linkPath()},
            {"setup", "--ssid", "Nowhere", "--security", "wpa2", "--passphrase-stdin", "--port",
             speaker.linkPath()},
        };
        for (const QStringList& command : commands) {
            const CliRun run = CliProcess::run(command, "short\n", environment);
            // Which code a command ends with does not matter here, only that it ran and returned
            // one.
            QVERIFY2(run.exitCode >= 0, qPrintable(command.join(u' ')));
            for (const QTemporaryDir* folder : {&runtime, &temp}) {
                // Hidden and System add dot files, sockets, pipes and dangling links, which a
                // plain listing would leave out. Looking after each command lets the message name
                // the one that left something.
                const QStringList left =
                    QDir(folder->path())
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
                QVERIFY2(left.isEmpty(),
                         qPrintable(command.join(u' ') + QStringLiteral(": ") + left.join(u' ')));
            }
        }
    }

    // Having nothing to update counts as success, with 0 like a finished update; only the outcome
    // tells the two apart.
    void updateRunsToItsResult_data()
    {
        QTest::addColumn<QString>("updateResult");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("outcome");
        QTest::addRow("updated through the restart") << "updated" << 0 << "updated";
        QTest::addRow("nothing to update") << "noupdate" << 0 << "up-to-date";
        QTest::addRow("download failed") << "dl failed" << 5 << "failed";
    }
    void updateRunsToItsResult()
    {
        QFETCH(QString, updateResult);
        QFETCH(int, exitCode);
        QFETCH(QString, outcome);
        VirtualSpeakerProcess speaker;
        speaker.setScenario(scenario("SN-UPDATE-1", "x"));
        // The phases are cut to fractions of a second. The speaker also restarts during an update,
        // so the program must find it again to report the result.
        speaker.setArguments({"--wifi", "connected", "--update-result", updateResult, "--check-ms", "200",
                              "--load-ms", "600", "--install-ms", "600", "--restart-ms", "500",
                              "--reboot-time", "2"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        const CliRun update = CliProcess::run({"update", "--json", "--port", speaker.linkPath()});
        QCOMPARE(update.exitCode, exitCode);
        const QJsonObject result = CliProcess::json(update);
        QCOMPARE(result.value("outcome").toString(), outcome);
        QCOMPARE(result.value("serialNumber").toString(), QStringLiteral("SN-UPDATE-1"));
        QVERIFY(received(speaker, "DoWifiUp"));
    }

    // The update runs the wizard's session: a name the speaker's update service cannot take is
    // swapped for the default while it updates, and set again after.
    void updateSwapsANonAsciiNameAndRestoresIt_data()
    {
        // The second column tells whether the name is expected to change during the update; with a
        // plain name the program must not touch it.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("swapped");
        QTest::addRow("plain ASCII name kept") << QStringLiteral("Kitchen") << false;
        QTest::addRow("non-ASCII name swapped and restored")
            << QStringLiteral("K\u00fcche \u5ba2\u5385") << true;
    }
    void updateSwapsANonAsciiNameAndRestoresIt()
    {
        QFETCH(QString, name);
        QFETCH(bool, swapped);
        VirtualSpeakerProcess speaker;
        speaker.setArguments({"--name", name, "--wifi", "connected", "--update-result", "updated",
                              "--check-ms", "200", "--load-ms", "400", "--install-ms", "400", "--restart-ms",
                              "500", "--reboot-time", "2"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        const CliRun update = CliProcess::run({"update", "--json", "--port", speaker.linkPath()});
        QCOMPARE(update.exitCode, 0);
        QCOMPARE(CliProcess::json(update).value("outcome").toString(), QStringLiteral("updated"));
        // Collects the names the program set, in the order it sent them.
        QStringList namesSet;
        for (const QByteArray& request : speaker.requests()) {
            if (!request.contains("<name>SetDevName</name>"))
                continue;
            // The value starts 5 characters after the tag's position, the length of <val>, and
            // runs to the closing tag. Entities are not decoded, so names in the table must hold
            // no markup characters.
            const qsizetype from = request.indexOf("<val>") + 5;
            namesSet << QString::fromUtf8(request.mid(from, request.indexOf("</val>") - from));
        }
        // A swap takes exactly two requests, first the default name and then the old one.
        // Forgetting the second would leave the user's speaker renamed.
        const QStringList expected =
            swapped ? QStringList{QStringLiteral("Halvex Tavrin Air"), name} : QStringList();
        QCOMPARE(namesSet, expected);
        // Whether swapped or not, the speaker must end with the name it began with.
        QCOMPARE(speaker.state().value("settings").toObject().value("name").toString(), name);
        QVERIFY(speaker.requests().constLast().contains("<name>Bye</name>"));
    }

    // GNU tools' habit: the whole command line in the user's language, option names and JSON aside.
    void speaksTheUsersLanguage_data()
    {
        // The first columns hold the arguments, the exit code, text the German output must contain
        // and English words it must not.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("english");
        // Lines a script may read, the same in both languages ("@port": the virtual speaker's port).
        QTest::addColumn<QStringList>("kept");
        // Lines the English run still prints as it did.
        QTest::addColumn<QStringList>("englishLines");
        const QString tryHelp = QStringLiteral("Weitere Informationen mit „tavrin-air-cli --help“.");
        // The option name stays as it is while the text around it, the placeholder included, is
        // translated.
        QTest::addRow("help") << QStringList{"--help"} << 0
                              << QStringList{"Aufruf: tavrin-air-cli [Optionen] BEFEHL",
                                             "Optionen des Befehls setup:", "--passphrase-file <DATEI>",
                                             "Das Passwort oder den WEP-Schlüssel aus DATEI lesen.",
                                             "Exit-Codes:"}
                              << QStringList{"Usage", "Options:", "Show this help", "Exit codes"}
                              << QStringList{} << QStringList{};
        QTest::addRow("setup without a network")
            << QStringList{"setup"} << 1 << QStringList{"Der Befehl setup erfordert --ssid NAME.", tryHelp}
            << QStringList{"needs", "Try"} << QStringList{} << QStringList{};
        QTest::addRow("unknown option")
            << QStringList{"list", "--bogus"} << 1 << QStringList{"Unbekannte Option: --bogus", tryHelp}
            << QStringList{"Unknown", "Try"} << QStringList{} << QStringList{};
        // The path must be the one the test function creates a plain file at; a path that does not
        // exist would end with another code.
        QTest::addRow("port not accessible")
            << QStringList{"list", "--wait", "1", "--port", QDir::temp().filePath("tst_cli-not-a-port")} << 7
            << QStringList{"Der Anschluss", "lässt sich nicht öffnen: Der Grund ist nicht bekannt."}
            << QStringList{"could not", "reason"} << QStringList{} << QStringList{};
        QTest::addRow("value missing")
            << QStringList{"setup", "--ssid"} << 1 << QStringList{"Fehlender Wert nach --ssid.", tryHelp}
            << QStringList{"Missing", "Try"} << QStringList{} << QStringList{};
        // The words to be absent are searched with case: "mac" does not match "MAC-Adresse".
        QTest::addRow("list")
            << QStringList{"list", "--port", "@port"} << 0
            << QStringList{"\n  MAC-Adresse 00:1D:C1:4A:7E:21  Produkt-ID TAVRIN-AIR-01  Softwareversion "
                           "2.4.118  "
                           "Protokollversion ",
                           "\n  Akku gut  Update aktiv nein  Wi-Fi verbunden  Audiomodul bereit  Netzwerk "
                           "Tom & Jerry  "
                           "IP-Adresse 192.168.1.57\n"}
            << QStringList{"mac", "product", "battery", "updating", "connected", "ready"}
            << QStringList{"@port\tSN-LIST-1\tShop SN-LIST-1\tsetup\n"}
            << QStringList{
                   "\n  mac 00:1D:C1:4A:7E:21  product TAVRIN-AIR-01  software 2.4.118  protocol ",
                   "\n  battery ok  updating no  wifi connected  audio-module ready  ssid Tom & Jerry  "
                   "ip 192.168.1.57\n"};
        // Only the heading is translated; the rows stay the same so that scripts can read them.
        // The word "SIGNAL" is looked for with its tab because the German heading begins with the
        // same letters. An open network has an empty cipher column, hence two tabs in its row.
        QTest::addRow("scan")
            << QStringList{"scan", "--port", "@port"} << 0
            << QStringList{"SIGNALSTÄRKE\tBALKEN\tKANAL\tSICHERHEIT\tVERSCHLÜSSELUNG\tNETZWERK\n"}
            << QStringList{"SIGNAL\t", "BARS", "CHANNEL"}
            << QStringList{"\n80%\t3\t6\twpa\taes\tTom & Jerry\n", "\n40%\t1\t11\tnone\t\tOpen\n"}
            << QStringList{"SIGNAL\tBARS\tCHANNEL\tSECURITY\tCIPHER\tSSID\n"};
    }
    void speaksTheUsersLanguage()
    {
        QFETCH(QStringList, arguments);
        // A plain file: it exists, so the program tries it as a port, and fails for no known reason.
        QFile notAPort(QDir::temp().filePath("tst_cli-not-a-port"));
        QVERIFY(notAPort.open(QIODevice::WriteOnly));
        notAPort.close();
        QFETCH(int, exitCode);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, english);
        QFETCH(QStringList, kept);
        QFETCH(QStringList, englishLines);
        VirtualSpeakerProcess speaker;
        // Only the rows with "@port" need a speaker. Its path is known once it has started, so it
        // is put into the arguments and the expected lines after that.
        if (arguments.contains(QStringLiteral("@port"))) {
            speaker.setScenario(scenario("SN-LIST-1", "irrelevant"));
            speaker.setArguments({"--wifi", "connected", "--ssid", "Tom & Jerry"});
            QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
            arguments.replaceInStrings(QStringLiteral("@port"), speaker.linkPath());
            kept.replaceInStrings(QStringLiteral("@port"), speaker.linkPath());
        }
        // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so they are emptied;
        // otherwise the settings of the computer running the test could override the German
        // locale.
        const CliRun german =
            CliProcess::run(arguments, {}, {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=de_DE.UTF-8"});
        QCOMPARE(german.exitCode, exitCode);
        // A successful run must say nothing on standard error, not even a warning about the locale
        // or a translation.
        if (exitCode == 0)
            QVERIFY2(german.err.isEmpty(), german.err.constData());
        // Errors go to standard error and results to standard output, so both are searched
        // together.
        const QString said = QString::fromUtf8(german.out + german.err);
        for (const QString& text : expected + kept)
            QVERIFY2(said.contains(text), qPrintable(text + QStringLiteral(" missing from:\n") + said));
        for (const QString& text : english)
            QVERIFY2(!said.contains(text), qPrintable(text + QStringLiteral(" in:\n") + said));
        // The second run is for rows that have lines to compare; the others are done after the
        // German one.
        if (kept.isEmpty() && englishLines.isEmpty())
            return;
        // Run without the locale settings above, the program is expected to print English.
        const CliRun plain = CliProcess::run(arguments);
        QCOMPARE(plain.exitCode, exitCode);
        const QString output = QString::fromUtf8(plain.out);
        for (const QString& text : kept + englishLines)
            QVERIFY2(output.contains(text), qPrintable(text + QStringLiteral(" missing from:\n") + output));
    }

    // A port that does not exist counts as no speaker and gives 2, unlike the existing file in the
    // language test that fails to open and gives 7.
    void noSpeakerEndsWithTwo()
    {
        const CliRun list =
            CliProcess::run({"list", "--wait", "1", "--port", QDir::temp().filePath("no-such-port")});
        QCOMPARE(list.exitCode, 2);
        QVERIFY(list.err.contains("No speaker found"));
    }

    void severalSpeakersNeedAChoice()
    {
        VirtualSpeakerProcess first;
        first.setScenario(scenario("SN-FIRST", "x"));
        VirtualSpeakerProcess second;
        second.setScenario(scenario("SN-SECOND", "x"));
        QVERIFY2(first.start(), qPrintable(first.lastError()));
        QVERIFY2(second.start(), qPrintable(second.lastError()));
        const QStringList ports{"--port", first.linkPath(), "--port", second.linkPath()};

        const CliRun unchosen = CliProcess::run(QStringList{"scan"} + ports);
        // With two speakers and no choice the program must not pick one. It ends with a usage
        // error that names the option and both serials to choose from.
        QCOMPARE(unchosen.exitCode, 1);
        QVERIFY(unchosen.err.contains("--serial"));
        QVERIFY(unchosen.err.contains("SN-FIRST"));
        QVERIFY(unchosen.err.contains("SN-SECOND"));

        const CliRun chosen = CliProcess::run(QStringList{"scan", "--json", "--serial", "SN-SECOND"} + ports);
        QCOMPARE(chosen.exitCode, 0);
        // The chosen speaker is the second port given, so a program that simply took the first
        // would fail here.
        QCOMPARE(CliProcess::json(chosen).value("serialNumber").toString(), QStringLiteral("SN-SECOND"));
    }

    void repeatSetsUpOneSpeakerAfterAnother()
    {
        VirtualSpeakerProcess first;
        first.setScenario(scenario("SN-ROW-1", awkwardPassphrase));
        VirtualSpeakerProcess second;
        second.setScenario(scenario("SN-ROW-2", awkwardPassphrase));
        QVERIFY2(first.start(), qPrintable(first.lastError()));
        QVERIFY2(second.start(), qPrintable(second.lastError()));
        // With the second speaker unplugged, only the first can be found at the start. That fixes
        // the order and with it the numbers that {n} gives.
        QVERIFY(second.command("unplug"));

        QProcess cli;
        CliProcess::prepare(cli, {"setup", "--repeat", "--ssid", "Tom & Jerry", "--security", "wpa2",
                                  "--passphrase-stdin", "--name", "Row {n}", "--port", first.linkPath(),
                                  "--port", second.linkPath()});
        cli.start();
        // The passphrase is written once and the input closed, so the program must keep it for the
        // second speaker.
        cli.write(awkwardPassphrase + "\n");
        cli.closeWriteChannel();
        QByteArray out;
        // Reading empties the process's buffer, so the condition adds what it gets to out and can
        // be evaluated again and again. The first line break means that the first speaker is done.
        QTRY_VERIFY_WITH_TIMEOUT((out += cli.readAllStandardOutput()).count('\n') >= 1, 60000);
        // Only now do the speakers change places, as a user would do with one cable.
        QVERIFY(first.command("unplug"));
        QVERIFY(second.command("plug"));
        QTRY_VERIFY_WITH_TIMEOUT((out += cli.readAllStandardOutput()).count('\n') >= 2, 60000);
        QVERIFY(cli.processId() > 0);
        ::kill(pid_t(cli.processId()), SIGINT);
        QTRY_VERIFY_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, 30000);
        // An interrupt is the ordinary way to end a repeated run, so the code is 0 here and not
        // 130.
        QCOMPARE(cli.exitCode(), 0);
        out += cli.readAllStandardOutput();

        // One line per speaker as it is done, then the run's list after a blank line.
        const QList<QByteArray> lines = out.trimmed().split('\n');
        // Two result lines, the blank line and two rows of the list. Trimming removes the final
        // line break, which would otherwise add an empty sixth entry.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.at(0).startsWith("SN-ROW-1\tRow 1\tconnected\t"));
        QVERIFY(lines.at(1).startsWith("SN-ROW-2\tRow 2\tconnected\t"));
        QCOMPARE(lines.at(2), QByteArray());
        const QList<QByteArray> firstRow = lines.at(3).split('\t');
        const QList<QByteArray> secondRow = lines.at(4).split('\t');
        // The columns are name, serial, network, two that are only checked for not being empty,
        // and the result, which reads "joined" here but "connected" in the lines above.
        QCOMPARE(firstRow.size(), 6);
        QCOMPARE(firstRow.at(0), "Row 1");
        QCOMPARE(firstRow.at(1), "SN-ROW-1");
        QCOMPARE(firstRow.at(2), "Tom & Jerry");
        QVERIFY(!firstRow.at(3).isEmpty());
        QVERIFY(!firstRow.at(4).isEmpty());
        QCOMPARE(firstRow.at(5), "joined");
        QCOMPARE(secondRow.at(0), "Row 2");
        QCOMPARE(secondRow.at(1), "SN-ROW-2");
        QCOMPARE(secondRow.at(5), "joined");
        // Asks the speaker itself, so the number in the name is known to have been stored and not
        // just printed.
        QCOMPARE(second.state().value("settings").toObject().value("name").toString(),
                 QStringLiteral("Row 2"));
    }

    // --json: a document per speaker as it is done, then one with the run's list.
    void repeatWithJsonEndsWithTheRunsList()
    {
        VirtualSpeakerProcess first;
        first.setScenario(scenario("SN-JSON-1", awkwardPassphrase));
        VirtualSpeakerProcess second;
        // The second speaker's network has a different key, so the one passphrase given fits only
        // the first; the list must show a success and a failure side by side.
        second.setScenario(scenario("SN-JSON-2", "another passphrase"));
        QVERIFY2(first.start(), qPrintable(first.lastError()));
        QVERIFY2(second.start(), qPrintable(second.lastError()));
        QVERIFY(second.command("unplug"));

        QProcess cli;
        CliProcess::prepare(cli, {"setup", "--repeat", "--json", "--ssid", "Tom & Jerry", "--security",
                                  "wpa2", "--passphrase-stdin", "--name", "Row {n}", "--port",
                                  first.linkPath(), "--port", second.linkPath()});
        cli.start();
        cli.write(awkwardPassphrase + "\n");
        cli.closeWriteChannel();
        QByteArray out;
        // Each document takes one line, so counting line breaks counts finished speakers.
        QTRY_VERIFY_WITH_TIMEOUT((out += cli.readAllStandardOutput()).count('\n') >= 1, 60000);
        QVERIFY(first.command("unplug"));
        // The second speaker does not take the first one's passphrase.
        QVERIFY(second.command("plug"));
        QTRY_VERIFY_WITH_TIMEOUT((out += cli.readAllStandardOutput()).count('\n') >= 2, 60000);
        ::kill(pid_t(cli.processId()), SIGINT);
        QTRY_VERIFY_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, 30000);
        out += cli.readAllStandardOutput();

        const QList<QByteArray> lines = out.trimmed().split('\n');
        // A document per speaker and the closing one; there is no blank line between them as in
        // the text output.
        QCOMPARE(lines.size(), 3);
        const QJsonObject summary = QJsonDocument::fromJson(lines.at(2)).object();
        QCOMPARE(summary.value("speakers").toInt(), 2);
        const QJsonArray rows = summary.value("summary").toArray();
        // A failed speaker keeps its row and its number, so the user can see which one to set up
        // again.
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0).toObject().value("serialNumber").toString(), QStringLiteral("SN-JSON-1"));
        QCOMPARE(rows.at(0).toObject().value("outcome").toString(), QStringLiteral("joined"));
        QVERIFY(rows.at(0).toObject().value("ipAddress").isString());
        QCOMPARE(rows.at(1).toObject().value("serialNumber").toString(), QStringLiteral("SN-JSON-2"));
        QCOMPARE(rows.at(1).toObject().value("name").toString(), QStringLiteral("Row 2"));
        QCOMPARE(rows.at(1).toObject().value("outcome").toString(), QStringLiteral("failed"));
        // Without a join there is no address, and the field is null, not missing or an empty text.
        QVERIFY(rows.at(1).toObject().value("ipAddress").isNull());
        // The passphrase is in no document.
        QVERIFY(!out.contains("w\xc3\xb6rd"));
    }
};

// Gives a main function with a QCoreApplication, so the tests run without a display. The generated
// moc file is included below because a class with Q_OBJECT is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
