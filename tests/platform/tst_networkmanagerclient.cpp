/*
 * Checks how the client reads the computer's current Wi-Fi network and its password from
 * NetworkManager over D-Bus. Most tests set up a mock service on a private bus, create the client
 * and wait for its signals: networkRead after refresh(), then secretDelivered or secretWithheld
 * after requestSecret(). Others take away the service or the whole bus, where the client must
 * still answer and log nothing of its own. A message handler installed for the time of a test
 * collects the log output to prove that silence and that the password stays out of it.
 */
#include "NetworkManagerClient.h"
#include "NetworkManagerMock.h"

#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

using HalvexCommon::NetworkManagerClient;
using Withheld = IComputerNetworkSource::SecretWithheld;

namespace {
// Distinctive enough that finding it in a message can only mean that the password was logged.
const QString kPassphrase = QStringLiteral("CANARY-pass-7f3e9b1c");

// Everything any message handler would see while the test runs.
QStringList gMessages;
// The handler that was active before; messages are passed on to it, and each test that records
// puts it back.
QtMessageHandler gPrevious = nullptr;
void recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    gMessages << message;
    if (gPrevious)
        gPrevious(type, context, message);
}
} // namespace

class TestNetworkManagerClient : public QObject
{
    Q_OBJECT

private:
    // A private bus with the mock on it; skips when dbusmock is not installed.
    bool startMock(NetworkManagerMock& nm, bool service = true)
    {
        QString why;
        if (!NetworkManagerMock::available(&why)) {
            mSkip = why;
            return false;
        }
        if (!nm.startBus() || (service && !nm.startService())) {
            mFailure = nm.lastError();
            return false;
        }
        return true;
    }
    // The spy exists before refresh(), so no answer can be missed. A default-constructed network
    // comes back when there is no answer within 10 seconds or more than one.
    ComputerNetwork read(NetworkManagerClient& client)
    {
        QSignalSpy spy(&client, &IComputerNetworkSource::networkRead);
        client.refresh();
        if (!spy.wait(10000) || spy.size() != 1)
            return {};
        return spy.first().first().value<ComputerNetwork>();
    }
    QString mSkip;
    QString mFailure;

// A macro and not a function, so that QSKIP and QFAIL leave the test itself. A missing dbusmock
// skips the test, while a bus or service that does not start fails it. The ## drops the comma when
// only nm is given.
#define START_MOCK(nm, ...)                                                                                  \
    if (!startMock(nm, ##__VA_ARGS__)) {                                                                     \
        if (!mSkip.isEmpty())                                                                                \
            QSKIP(qPrintable(mSkip));                                                                        \
        QFAIL(qPrintable(mFailure));                                                                         \
    }

private Q_SLOTS:
    void readsTheActiveWifiConnection_data()
    {
        QTest::addColumn<QByteArray>("ssid");
        QTest::addColumn<uint>("frequency");
        QTest::addColumn<bool>("hidden");
        // 0 means that NetworkManager keeps the password, 1 that an agent of the user does, 2 that
        // it is not saved. Only 2 makes secretStored false.
        QTest::addColumn<uint>("pskFlags");
        QTest::addColumn<bool>("secretStored");
        QTest::addRow("2.4 GHz, saved password") << QByteArray("HomeNet") << 2437u << false << 0u << true;
        QTest::addRow("5 GHz") << QByteArray("Home 5G") << 5180u << false << 0u << true;
        QTest::addRow("hidden") << QByteArray("Cellar") << 2412u << true << 0u << true;
        QTest::addRow("agent-owned password") << QByteArray("HomeNet") << 2437u << false << 1u << true;
        QTest::addRow("password not saved") << QByteArray("HomeNet") << 2437u << false << 2u << false;
    }
    void readsTheActiveWifiConnection()
    {
        QFETCH(QByteArray, ssid);
        QFETCH(uint, frequency);
        QFETCH(bool, hidden);
        QFETCH(uint, pskFlags);
        QFETCH(bool, secretStored);
        NetworkManagerMock nm;
        START_MOCK(nm);
        QVERIFY2(nm.addWifi({ssid, frequency, hidden, QStringLiteral("192.168.1.10"), 24}),
                 qPrintable(nm.lastError()));
        // 0 is left to the connection as the mock creates it; other values are set on it before
        // the client reads.
        if (pskFlags != 0)
            QVERIFY2(nm.setPskFlags(pskFlags), qPrintable(nm.lastError()));
        // Several buses in one process: the client is handed each one.
        NetworkManagerClient client(nm.bus());
        const ComputerNetwork network = read(client);
        QVERIFY(network.known);
        QCOMPARE(network.ssid, ssid);
        QCOMPARE(network.frequencyMhz, frequency);
        QCOMPARE(network.hidden, hidden);
        QCOMPARE(network.secretStored, secretStored);
        QCOMPARE(network.ipv4Address, QStringLiteral("192.168.1.10"));
        QCOMPARE(network.ipv4Prefix, 24);
    }

    void wiredOnlyIsNotKnown()
    {
        NetworkManagerMock nm;
        START_MOCK(nm);
        QVERIFY2(nm.addWired(), qPrintable(nm.lastError()));
        NetworkManagerClient client;
        QVERIFY(!read(client).known);
    }

    void missingServiceIsSilent()
    {
        NetworkManagerMock nm;
        START_MOCK(nm, false);
        gMessages.clear();
        // Installed before the client is created, so messages from its constructor count as well.
        gPrevious = qInstallMessageHandler(recordMessage);
        NetworkManagerClient client;
        QSignalSpy spy(&client, &IComputerNetworkSource::networkRead);
        client.refresh();
        // The bus says at once that nobody owns the name.
        QVERIFY(spy.wait(5000));
        QVERIFY(!spy.first().first().value<ComputerNetwork>().known);
        QSignalSpy withheld(&client, &IComputerNetworkSource::secretWithheld);
        // Without the service a request for the password must not stay unanswered: it ends with
        // Unavailable.
        client.requestSecret();
        QVERIFY(withheld.wait(5000));
        QCOMPARE(withheld.first().first().value<Withheld>(), Withheld::Unavailable);
        // Put back before the last check, so the recording ends here.
        qInstallMessageHandler(gPrevious);
        QVERIFY2(gMessages.isEmpty(), qPrintable(gMessages.join(u'\n')));
    }

    void noBusIsSilent()
    {
        // Points to a socket that does not exist, so connecting to the system bus fails.
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/tavrin-no-bus");
        gMessages.clear();
        gPrevious = qInstallMessageHandler(recordMessage);
        NetworkManagerClient client;
        QSignalSpy spy(&client, &IComputerNetworkSource::networkRead);
        client.refresh();
        // The caller never waits for the bus: the answer comes later, through the event loop.
        QCOMPARE(spy.size(), 0);
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.size(), 1);
        QVERIFY(!spy.first().first().value<ComputerNetwork>().known);
        qInstallMessageHandler(gPrevious);
        // Only messages that mention NetworkManager count here; other output about the missing bus
        // is allowed.
        const QStringList ours = gMessages.filter(QStringLiteral("NetworkManager"));
        QVERIFY2(ours.isEmpty(), qPrintable(ours.join(u'\n')));
    }

    void secretDeliveredButNeverLogged()
    {
        NetworkManagerMock nm;
        START_MOCK(nm);
        QVERIFY2(nm.addWifi({"HomeNet", 2437, false, QStringLiteral("192.168.1.10"), 24}),
                 qPrintable(nm.lastError()));
        QVERIFY2(nm.setSecretsAnswer(NetworkManagerMock::Secret::Psk, kPassphrase),
                 qPrintable(nm.lastError()));
        // Turns on the debug output of the logging categories, so that a password written only at
        // that level is found too.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        gMessages.clear();
        gPrevious = qInstallMessageHandler(recordMessage);
        NetworkManagerClient client;
        // The network is read first with the recording already on, so the messages of this step
        // are searched as well.
        QVERIFY(read(client).known);
        QSignalSpy delivered(&client, &IComputerNetworkSource::secretDelivered);
        client.requestSecret();
        QVERIFY(delivered.wait(10000));
        qInstallMessageHandler(gPrevious);
        // An empty rule set takes the debug setting back for the tests that follow.
        QLoggingCategory::setFilterRules(QString());
        // Shows that the password really passed through the client; without that, its absence from
        // the messages would prove nothing.
        QCOMPARE(delivered.first().first().toString(), kPassphrase);
        for (const QString& message : std::as_const(gMessages))
            QVERIFY2(!message.contains(kPassphrase), "the passphrase reached a message handler");
    }

    // The two answers of the mock must lead to different reasons: a refusal to Refused, a reply
    // without a password to NotStored.
    void secretWithheld_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<Withheld>("reason");
        QTest::addRow("refused") << int(NetworkManagerMock::Secret::Refused) << Withheld::Refused;
        QTest::addRow("agent-only, not given")
            << int(NetworkManagerMock::Secret::Empty) << Withheld::NotStored;
    }
    void secretWithheld()
    {
        QFETCH(int, answer);
        QFETCH(Withheld, reason);
        NetworkManagerMock nm;
        START_MOCK(nm);
        QVERIFY2(nm.addWifi({"HomeNet", 2437, false, QStringLiteral("192.168.1.10"), 24}),
                 qPrintable(nm.lastError()));
        QVERIFY2(nm.setSecretsAnswer(NetworkManagerMock::Secret(answer)), qPrintable(nm.lastError()));
        NetworkManagerClient client(nm.bus());
        QVERIFY(read(client).known);
        // Both spies are in place before the request, so a delivery next to the withheld signal
        // would be noticed by the last check.
        QSignalSpy delivered(&client, &IComputerNetworkSource::secretDelivered);
        QSignalSpy withheld(&client, &IComputerNetworkSource::secretWithheld);
        client.requestSecret();
        QVERIFY(withheld.wait(10000));
        QCOMPARE(withheld.first().first().value<Withheld>(), reason);
        QCOMPARE(delivered.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestNetworkManagerClient)
#include "tst_networkmanagerclient.moc"
