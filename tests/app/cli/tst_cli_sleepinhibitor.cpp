/*
 * Runs the tool's update and setup commands against a virtual speaker while polling a mock logind
 * for its inhibitors. Each test row starts a bus and the mock first, then the speaker, then the
 * tool with the bus address in its environment. The test waits for the expected inhibitor to
 * appear, lets the run finish or sends a signal, and waits for the list to become empty again.
 * Where the mock is not available, the rows are skipped instead of failing.
 */
#include "CliProcess.h"
#include "DbusMockService.h"
#include "VirtualSpeakerProcess.h"

#include <QDBusArgument>
#include <QProcess>
#include <QTest>

#include <csignal>

namespace {
const QString kLogindService = QStringLiteral("org.freedesktop.login1");
// The setup test passes this ssid, "Open", on the command line, so the two must change together.
const QByteArray kSleepScenario =
    R"({"serial": "SN-AWAKE-1", "scan": [{"ssid": "Open", "s": ["none"], "q": 40, "c": "11"}]})";
} // namespace

// tavrin-air-cli keeps the computer awake exactly while the speaker joins or updates, against
// python3-dbusmock's logind on a private system bus: whatever way the run ends, nothing stays held.
class TestCliSleepInhibitor : public QObject
{
    Q_OBJECT

    // (what, who, mode) of every inhibitor logind lists.
    static QList<QStringList> inhibitors(DbusMockService& logind)
    {
        QList<QStringList> rows;
        const QVariantList reply =
            logind.call(QStringLiteral("/org/freedesktop/login1"),
                        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("ListInhibitors"));
        // This row equals neither ours() nor an empty list, so a call without an answer cannot
        // pass for "nothing held".
        if (reply.isEmpty())
            return {{QStringLiteral("no answer")}};
        // Nested D-Bus types arrive undecoded and are read by hand. The const matters: on a
        // non-const object beginStructure() would pick the overload for writing.
        const QDBusArgument list = reply.constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString what, who, why, mode;
            uint uid = 0, pid = 0;
            list.beginStructure();
            // Fields must be read in the order of the D-Bus signature, even those left out of the
            // row. The pid, for one, differs between runs.
            list >> what >> who >> why >> mode >> uid >> pid;
            list.endStructure();
            rows << QStringList{what, who, mode};
        }
        list.endArray();
        return rows;
    }
    // Searches the speaker's requests for the complete name element, so a longer method name that
    // merely contains this one does not match.
    static bool received(const VirtualSpeakerProcess& speaker, const QByteArray& method)
    {
        for (const QByteArray& request : speaker.requests()) {
            if (request.contains("<name>" + method + "</name>"))
                return true;
        }
        return false;
    }
    // Compared as a whole list, so a second inhibitor or a different mode fails the test as well.
    static const QList<QStringList>& ours()
    {
        static const QList<QStringList> rows{{QStringLiteral("sleep:idle"),
                                              QStringLiteral("Tavrin Air Wi-Fi Setup"),
                                              QStringLiteral("block")}};
        return rows;
    }

    // Leaves the reason in mSkip if the mock is unavailable. False with an empty mSkip means that
    // the bus or the template failed to start, which is a real failure.
    bool startLogind(DbusMockService& logind)
    {
        if (!DbusMockService::available(&mSkip))
            return false;
        // The member outlives a single row, and text left in it would turn a later failure into a
        // skip.
        mSkip.clear();
        return logind.startBus() && logind.startTemplate(QStringLiteral("logind"), kLogindService);
    }
    QString mSkip;

// A macro because QSKIP and QFAIL return from the function they stand in; inside a helper they
// would leave only the helper and the test would go on.
#define START_LOGIND(logind)                                                                                 \
    if (!startLogind(logind)) {                                                                              \
        if (!mSkip.isEmpty())                                                                                \
            QSKIP(qPrintable(mSkip));                                                                        \
        QFAIL(qPrintable(logind.lastError()));                                                               \
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsEmpty("TAVRIN_CLI"), "TAVRIN_CLI is not set");
        QVERIFY2(!VirtualSpeakerProcess::program().isEmpty(), "VIRTUAL_SPEAKER is not set");
    }

    // Signal 0 stands for a run that is left to finish by itself.
    void updateHoldsItWhileItRuns_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addRow("runs to its end") << 0;
        QTest::addRow("SIGTERM mid-update") << int(SIGTERM);
        QTest::addRow("Ctrl+C mid-update") << int(SIGINT);
        // As a crash: the descriptor closes with the process.
        QTest::addRow("killed mid-update") << int(SIGKILL);
    }
    void updateHoldsItWhileItRuns()
    {
        QFETCH(int, signalNumber);
        DbusMockService logind(DbusMockService::Bus::System);
        START_LOGIND(logind);
        VirtualSpeakerProcess speaker;
        speaker.setScenario(kSleepScenario);
        // The 5000 for --load-ms is by far the longest phase, which gives the polling below time
        // to catch the update in progress.
        speaker.setArguments({"--wifi", "connected", "--update-result", "updated", "--check-ms", "200",
                              "--load-ms", "5000", "--install-ms", "500", "--restart-ms", "500",
                              "--reboot-time", "2"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        // Shows that the list starts empty, so a row seen later comes from the run.
        QCOMPARE(inhibitors(logind), QList<QStringList>());
        QProcess cli;
        CliProcess::prepare(cli, {"update", "--port", speaker.linkPath()},
                            {QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS=") + logind.busAddress()});
        cli.start();
        // Standard input is at its end from here on, so a read from it returns instead of waiting.
        cli.closeWriteChannel();
        QTRY_COMPARE_WITH_TIMEOUT(inhibitors(logind), ours(), 60000);
        QVERIFY(cli.state() != QProcess::NotRunning);
        if (signalNumber != 0) {
            // Holding the inhibitor is not enough: the signal waits until the speaker has also
            // received the update request.
            QTRY_VERIFY_WITH_TIMEOUT(received(speaker, "DoWifiUp"), 30000);
            // An exited CLI has no id, and kill(0) would signal this whole process group.
            QVERIFY(cli.processId() > 0);
            ::kill(pid_t(cli.processId()), signalNumber);
        }
        QTRY_VERIFY_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, 90000);
        // A caught signal ends in 128 plus its number: SIGINT (2) gives 130, SIGTERM (15) gives
        // 143. SIGKILL cannot be caught, so the tool has no say in that exit code.
        if (signalNumber != SIGKILL)
            QCOMPARE(cli.exitCode(), signalNumber == 0 ? 0 : 128 + signalNumber);
        // Polled, since logind may notice the closed descriptor slightly after the process has
        // gone.
        QTRY_COMPARE_WITH_TIMEOUT(inhibitors(logind), QList<QStringList>(), 10000);
    }

    // The signal rows use "never" so that the join cannot complete before the signal arrives.
    void setupHoldsItWhileTheSpeakerJoins_data()
    {
        QTest::addColumn<QString>("joinResult");
        QTest::addColumn<int>("signalNumber");
        QTest::addColumn<int>("exitCode");
        QTest::addRow("joins") << "connected" << 0 << 0;
        QTest::addRow("cancelled with Ctrl+C") << "never" << int(SIGINT) << 128 + SIGINT;
        QTest::addRow("SIGTERM") << "never" << int(SIGTERM) << 128 + SIGTERM;
    }
    void setupHoldsItWhileTheSpeakerJoins()
    {
        QFETCH(QString, joinResult);
        QFETCH(int, signalNumber);
        QFETCH(int, exitCode);
        DbusMockService logind(DbusMockService::Bus::System);
        START_LOGIND(logind);
        VirtualSpeakerProcess speaker;
        speaker.setScenario(kSleepScenario);
        speaker.setArguments({"--join-result", joinResult, "--join-ms", "4000"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        QProcess cli;
        CliProcess::prepare(cli, {"setup", "--ssid", "Open", "--port", speaker.linkPath()},
                            {QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS=") + logind.busAddress()});
        cli.start();
        cli.closeWriteChannel();
        QTRY_COMPARE_WITH_TIMEOUT(inhibitors(logind), ours(), 60000);
        if (signalNumber != 0) {
            // Sends the signal only after the speaker has been asked for its Wi-Fi status, with
            // the inhibitor already seen.
            QTRY_VERIFY_WITH_TIMEOUT(received(speaker, "GetWifiSts"), 60000);
            QVERIFY(cli.processId() > 0);
            ::kill(pid_t(cli.processId()), signalNumber);
        }
        QTRY_VERIFY_WITH_TIMEOUT(cli.state() == QProcess::NotRunning, 90000);
        QCOMPARE(cli.exitCode(), exitCode);
        QTRY_COMPARE_WITH_TIMEOUT(inhibitors(logind), QList<QStringList>(), 10000);
    }
};

QTEST_GUILESS_MAIN(TestCliSleepInhibitor)
#include "tst_cli_sleepinhibitor.moc"
