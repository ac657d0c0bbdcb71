/*
 * Runs the command-line program as a child process against a mocked NetworkManager on a private
 * bus, and judges it by exit code, output and, where a speaker takes part, by what that speaker
 * stored. A test that needs the bus creates its own NetworkManagerMock and hands it to MOCK, which
 * ends the test if the mock can't be used. Answers and flags are set on the mock before run()
 * starts the program, because run() returns only the finished result.
 */
#include "CliProcess.h"
#include "NetworkManagerMock.h"
#include "VirtualSpeakerProcess.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

namespace {
// One constant is the mock's secret, HomeNet's key in the scenario and the text searched for in
// the output, so the leak checks always look for the secret in use.
const QByteArray kPassphrase = "CANARY-cli-91b7e4";

// Both values are pasted in unescaped, so neither may hold a quote or a backslash. HomeNet comes
// second in the scan, so a setup that took the first entry would show the wrong ssid.
QByteArray scenario(const QByteArray& speakerIp)
{
    return R"({"serial": "SN-NM-1", "join-ms": 100, "ip": ")" + speakerIp +
           R"(", "scan": [{"ssid": "Neighbour", "s": ["wpa2aes"], "q": 60, "c": "1", "key": "other"},
                           {"ssid": "HomeNet", "s": ["wpa2aes"], "q": 80, "c": "6", "key": ")" +
           kPassphrase + R"("}]})";
}
} // namespace

// tavrin-air-cli setup taking the network and its password from this computer (NetworkManager
// as python3-dbusmock plays it on a private system bus).
class TestCliComputerNetwork : public QObject
{
    Q_OBJECT

    QString mSkip;

    // The variable redirects system bus lookups in the child, so the computer's real
    // NetworkManager is not asked.
    static CliRun run(const QStringList& arguments, const QString& systemBus)
    {
        return CliProcess::run(arguments, {}, {QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS=") + systemBus});
    }

    // Returns false for two reasons that mSkip tells apart: a text there means the mock can't run
    // on this system, an empty one that a step failed and nm.lastError() has the cause.
    bool mock(NetworkManagerMock& nm, bool withWifi = true)
    {
        if (!NetworkManagerMock::available(&mSkip))
            return false;
        // mSkip outlives a single test; a text left in it would make MOCK report a failed start as
        // a skip.
        mSkip.clear();
        return nm.startBus() && nm.startService() &&
               (!withWifi || nm.addWifi({"HomeNet", 2437, false, QStringLiteral("192.168.1.10"), 24}));
    }

// A macro, because QSKIP and QFAIL return from the function they stand in; inside a helper they
// would leave only the helper and the test would go on.
#define MOCK(nm, ...)                                                                                        \
    if (!mock(nm, ##__VA_ARGS__)) {                                                                          \
        if (!mSkip.isEmpty())                                                                                \
            QSKIP(qPrintable(mSkip));                                                                        \
        QFAIL(qPrintable(nm.lastError()));                                                                   \
    }

private Q_SLOTS:
    void initTestCase()
    {
        // When initTestCase fails, Qt Test runs none of the test functions, so a missing setting
        // is reported once.
        QVERIFY2(!qEnvironmentVariableIsEmpty("TAVRIN_CLI"), "TAVRIN_CLI is not set");
        QVERIFY2(!VirtualSpeakerProcess::program().isEmpty(), "VIRTUAL_SPEAKER is not set");
    }

    void setupTakesNetworkAndPasswordFromThisComputer_data()
    {
        QTest::addColumn<QByteArray>("speakerIp");
        QTest::addColumn<QString>("verdict");
        QTest::addRow("same subnet") << QByteArray("192.168.1.57") << "same";
        QTest::addRow("speaker outside the subnet") << QByteArray("10.0.0.5") << "different";
    }
    void setupTakesNetworkAndPasswordFromThisComputer()
    {
        QFETCH(QByteArray, speakerIp);
        QFETCH(QString, verdict);
        NetworkManagerMock nm;
        MOCK(nm);
        QVERIFY2(nm.setSecretsAnswer(NetworkManagerMock::Secret::Psk, QString::fromLatin1(kPassphrase)),
                 qPrintable(nm.lastError()));
        VirtualSpeakerProcess speaker;
        speaker.setScenario(scenario(speakerIp));
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));

        const CliRun setup = run({"setup", "--ssid-from-computer", "--passphrase-from-computer", "--json",
                                  "--port", speaker.linkPath()},
                                 nm.busAddress());
        QVERIFY2(setup.exitCode == 0, setup.err.constData());
        const QJsonObject result = CliProcess::json(setup);
        QCOMPARE(result.value("outcome").toString(), QStringLiteral("connected"));
        QCOMPARE(result.value("ssid").toString(), QStringLiteral("HomeNet"));
        QCOMPARE(result.value("ipAddress").toString(), QString::fromLatin1(speakerIp));
        QCOMPARE(result.value("computerSubnet").toString(), QStringLiteral("192.168.1.0/24"));
        QCOMPARE(result.value("sameNetwork").toString(), verdict);
        // The speaker's own state, not the program's report, shows which network and key arrived.
        const QJsonObject profile = speaker.state().value("profiles").toArray().last().toObject();
        QCOMPARE(profile.value("ssid").toString(), QStringLiteral("HomeNet"));
        QCOMPARE(profile.value("key").toString().toLatin1(), kPassphrase);
        // The secret went to the speaker only.
        QVERIFY(!setup.out.contains(kPassphrase));
        QVERIFY(!setup.err.contains(kPassphrase));
    }

    // In the last row the mock is still set to answer with the passphrase, so the flags alone must
    // lead to the error.
    void passwordNotSharedEndsWithSix_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<uint>("pskFlags");
        QTest::addColumn<QString>("error");
        QTest::addRow("refused") << int(NetworkManagerMock::Secret::Refused) << 0u << "passphrase-refused";
        QTest::addRow("agent-only, not given")
            << int(NetworkManagerMock::Secret::Empty) << 1u << "no-saved-passphrase";
        QTest::addRow("not saved") << int(NetworkManagerMock::Secret::Psk) << 2u << "no-saved-passphrase";
    }
    void passwordNotSharedEndsWithSix()
    {
        QFETCH(int, answer);
        QFETCH(uint, pskFlags);
        QFETCH(QString, error);
        NetworkManagerMock nm;
        MOCK(nm);
        QVERIFY2(nm.setSecretsAnswer(NetworkManagerMock::Secret(answer), QString::fromLatin1(kPassphrase)),
                 qPrintable(nm.lastError()));
        // Zero means the row leaves the mock's flags as they are.
        if (pskFlags != 0)
            QVERIFY2(nm.setPskFlags(pskFlags), qPrintable(nm.lastError()));
        // No speaker runs here. The expected error therefore also shows that the password failure
        // is reported ahead of the missing port.
        const CliRun setup = run({"setup", "--ssid", "HomeNet", "--passphrase-from-computer", "--json",
                                  "--port", QStringLiteral("/nonexistent/port")},
                                 nm.busAddress());
        QCOMPARE(setup.exitCode, 6);
        QCOMPARE(CliProcess::json(setup).value("error").toString(), error);
        QVERIFY(setup.err.contains("NetworkManager"));
        QVERIFY(!setup.out.contains(kPassphrase));
    }

    void withoutNetworkManagerTheComputerIsNotAsked()
    {
        NetworkManagerMock nm;
        MOCK(nm, false);
        // MOCK started the service along with the bus; run() still gets that bus's address, with
        // the service stopped.
        nm.stopService();
        const CliRun setup = run(
            {"setup", "--ssid-from-computer", "--passphrase-from-computer", "--port", "/nonexistent/port"},
            nm.busAddress());
        QCOMPARE(setup.exitCode, 6);
        QVERIFY(setup.err.contains("NetworkManager"));
    }

    void optionsThatCannotGoTogether_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addRow("--ssid and --ssid-from-computer")
            << QStringList{"setup", "--ssid", "X", "--ssid-from-computer"};
        // /dev/null can be opened, so an unreadable file can't be the cause of the refusal.
        QTest::addRow("file and from computer") << QStringList{
            "setup", "--ssid", "X", "--passphrase-file", "/dev/null", "--passphrase-from-computer"};
        QTest::addRow("from computer outside setup") << QStringList{"scan", "--ssid-from-computer"};
    }
    void optionsThatCannotGoTogether()
    {
        // Exit code 1 tells a rejected command line from the 6 expected above when the computer
        // doesn't provide the data, so no mock is needed.
        QFETCH(QStringList, arguments);
        QCOMPARE(run(arguments, QStringLiteral("unix:path=/nonexistent/bus")).exitCode, 1);
    }
};

QTEST_GUILESS_MAIN(TestCliComputerNetwork)
#include "tst_cli_computernetwork.moc"
