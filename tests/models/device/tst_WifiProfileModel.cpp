#include "LoggerFactory.h"
#include "ModelFixture.h"
#include "SsidListModel.h"
#include "WifiProfileModel.h"

#include <QFile>
#include <QIODevice>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every diagnostic written while a test runs, debug included.
QStringList* capturedMessages = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (capturedMessages)
        capturedMessages->append(text);
}

struct MessageCapture
{
    MessageCapture()
    {
        capturedMessages = &messages;
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*.debug=true\ntavrin.*.info=true"));
        previous = qInstallMessageHandler(captureMessage);
    }
    ~MessageCapture()
    {
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        capturedMessages = nullptr;
    }
    bool mention(const QString& text) const
    {
        for (const QString& message : messages) {
            if (message.contains(text))
                return true;
        }
        return false;
    }

    QStringList messages;
    QtMessageHandler previous = nullptr;
};

WifiProfile wpa(const QString& key = QStringLiteral("Secret#Passphrase"))
{
    return {QStringLiteral("Home"), QStringLiteral("WPAPSK"), QStringLiteral("AES"), key};
}

// The speaker answers "ok" to what is out, as many times as asked.
void answerOk(ModelFixture& f, int count = 1)
{
    for (int i = 0; i < count; ++i)
        f.answer(f.lastSent());
}

} // namespace

// The profile model's series against a scripted speaker: what each answer
// does to the rest of the series, cancelling, and what the model refuses.
class TestWifiProfileModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answerToTheSecretRequest_data()
    {
        QTest::addColumn<QString>("security");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("next");
        for (const char* security : {"WPAPSK", "WEP"}) {
            const QString secret = QLatin1String(security) == QLatin1String("WEP")
                                       ? QStringLiteral("SetKey")
                                       : QStringLiteral("SetPassphrase");
            QTest::addRow("%s: timeout, sent again", security) << security << "timeout" << secret;
            QTest::addRow("%s: bad response, sent again", security) << security << "maybe" << secret;
            QTest::addRow("%s: unknown method, dropped", security) << security << "unknownmethod"
                                                                   << "NetCfgFin";
            QTest::addRow("%s: busy, dropped", security) << security << "busy"
                                                         << "NetCfgFin";
            QTest::addRow("%s: error, dropped", security) << security << "error"
                                                          << "NetCfgFin";
        }
    }

    void answerToTheSecretRequest()
    {
        QFETCH(QString, security);
        QFETCH(QString, answer);
        QFETCH(QString, next);
        const QString key = security == QLatin1String("WEP") ? QStringLiteral("K3y<&>!seCret")
                                                             : QStringLiteral("Pass<&>\"phrase' secret");
        MessageCapture capture;
        ModelFixture f;
        WifiProfileModel model;
        f.couple(model);
        f.plugIn();
        TextSpy added(&model, &WifiProfileModel::sigWifiProfileAdded);

        model.addWifiProfile({QStringLiteral("Home"), security, QStringLiteral("TKIP"), key});
        QVERIFY(model.sendSettingsToBramlet());
        const int secretAt = security == QLatin1String("WEP") ? 2 : 3;
        answerOk(f, secretAt);
        const QString secret = f.lastSent();
        const int before = int(f.connection->sent.size());
        if (answer == QLatin1String("timeout")) {
            f.setProxyTimeout(10);
            QTRY_VERIFY(f.connection->sent.size() > before);
            f.setProxyTimeout(BramletProxy::defaultResponseTimeoutMs);
        } else {
            f.answer(secret, QString(), answer);
        }
        QTRY_COMPARE(f.lastSent(), next);
        if (next == secret)
            answerOk(f);
        QCOMPARE(f.lastSent(), QStringLiteral("NetCfgFin"));
        answerOk(f);
        QCOMPARE(added.texts, QStringList{QStringLiteral("Home")});
        QVERIFY(model.isIdle());
        QVERIFY(model.profile().key.isEmpty());
        QVERIFY2(!capture.mention(key) && !capture.mention(key.toHtmlEscaped()),
                 qPrintable(capture.messages.join(QLatin1Char('\n'))));
    }

    void cancel_data()
    {
        QTest::addColumn<int>("answeredBefore"); // requests of the series answered before Cancel
        QTest::addColumn<QString>("stopAnswer");
        QTest::addColumn<bool>("cancelledSignal");
        QTest::addRow("while SetSecurity is out") << 1 << "ok" << true;
        QTest::addRow("while NetCfgFin is out: its late ok announces nothing") << 4 << "ok" << true;
        QTest::addRow("NetCfgStop refused: a new cancel is possible") << 1 << "unknownmethod" << false;
    }

    void cancel()
    {
        QFETCH(int, answeredBefore);
        QFETCH(QString, stopAnswer);
        QFETCH(bool, cancelledSignal);
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false"));
        ModelFixture f;
        WifiProfileModel model;
        f.couple(model);
        f.plugIn();
        TextSpy added(&model, &WifiProfileModel::sigWifiProfileAdded);
        TextSpy cancelled(&model, &WifiProfileModel::sigWifiProfileCancelled);

        model.addWifiProfile(wpa());
        model.sendSettingsToBramlet();
        answerOk(f, answeredBefore);
        const int sentBefore = int(f.connection->sent.size());
        model.cancelWifiProfile();
        model.cancelWifiProfile(); // ignored: one is pending
        QVERIFY(model.isCancelPending());
        QCOMPARE(f.connection->sent.size(), sentBefore); // the proxy still waits for the answer
        answerOk(f);                                     // the late answer to the forgotten request
        QCOMPARE(f.lastSent(), QStringLiteral("NetCfgStop"));
        QCOMPARE(f.connection->sent.size(), sentBefore + 1);
        f.answer(QStringLiteral("NetCfgStop"), QString(), stopAnswer);

        QCOMPARE(f.connection->sent.size(), sentBefore + 1);
        QCOMPARE(added.size(), 0);
        QCOMPARE(cancelled.size(), cancelledSignal ? 1 : 0);
        QVERIFY(!model.isCancelPending());
        QVERIFY(model.isIdle());
        QLoggingCategory::setFilterRules(QString());
    }

    void newWorkIsRefusedWhileASeriesRuns()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false"));
        ModelFixture f;
        WifiProfileModel model;
        f.couple(model);
        f.plugIn();
        TextSpy added(&model, &WifiProfileModel::sigWifiProfileAdded);
        model.addWifiProfile(wpa());
        model.sendSettingsToBramlet();
        answerOk(f, 4); // NetCfgFin is out; the queue itself is empty
        model.addWifiProfile({QStringLiteral("Other"), QStringLiteral("NONE"), QString(), QString()});
        model.saveNetworkConfiguration(BramletNetworkConfiguration{});
        QVERIFY(!model.sendSettingsToBramlet());
        answerOk(f);
        QCOMPARE(added.texts, QStringList{QStringLiteral("Home")});
        QVERIFY(!model.hasNetworkConfigurationToSend());
        QLoggingCategory::setFilterRules(QString());
    }

    void readingTheConfigurationWaitsForTheLastAnswer()
    {
        ModelFixture f;
        WifiProfileModel model;
        f.couple(model);
        f.plugIn();
        TextSpy added(&model, &WifiProfileModel::sigWifiProfileAdded);
        model.addWifiProfile(wpa());
        model.sendSettingsToBramlet();
        answerOk(f, 4); // NetCfgFin is out
        model.getNetworkConfiguration();
        answerOk(f);
        QCOMPARE(added.size(), 1);
        QCOMPARE(f.lastSent(), QStringLiteral("GetDHCP"));
    }

    void aProfileWithoutNetworkIsNotSent()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false"));
        ModelFixture f;
        WifiProfileModel model;
        f.couple(model);
        f.plugIn();
        model.addWifiProfile(WifiProfile());
        QVERIFY(!model.sendSettingsToBramlet());
        QVERIFY(f.connection->sent.isEmpty());
        QLoggingCategory::setFilterRules(QString());
    }

    // Two Latin-1 names that read alike as text stay two entries, and the one chosen goes
    // back to the speaker in exactly the bytes it came in.
    void aScannedNameGoesBackInTheBytesItCameIn()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false"));
        ModelFixture f;
        SsidListModel scan;
        WifiProfileModel model;
        f.couple(scan);
        f.couple(model);
        f.plugIn();
        if (!f.proxy()->isBusy())
            scan.pollBramlet();
        f.answer(QByteArray("<methodResp><name>GetAPs</name>"
                            "<ssid>Caf\xE9</ssid><s>none</s><q>80</q>"
                            "<ssid>Caf\xE8 & Bar</ssid><s>none</s><q>70</q>"
                            "<ssid>Caf\xE8</ssid><s>none</s><q>60</q>"
                            "<ret>ok</ret></methodResp>"));
        const QList<BramletAccessPointInfo> list = scan.list();
        QCOMPARE(list.size(), 3);
        QCOMPARE(std::count_if(
                     list.begin(), list.end(),
                     [](const BramletAccessPointInfo& i) { return i.ssid == QStringLiteral(u"Caf\uFFFD"); }),
                 2);
        for (const QByteArray& expected :
             {QByteArray("Caf\xE9"), QByteArray("Caf\xE8 & Bar"), QByteArray("Caf\xE8")}) {
            const auto chosen =
                std::find_if(list.begin(), list.end(), [&expected](const BramletAccessPointInfo& i) {
                    return i.ssidWireBytes() == expected;
                });
            QVERIFY(chosen != list.end());
            WifiProfile profile{chosen->ssid, QStringLiteral("NONE"), QString(), QString()};
            profile.ssidBytes = chosen->ssidBytes;
            model.addWifiProfile(profile);
            QVERIFY(model.sendSettingsToBramlet());
            QVERIFY(f.connection->sent.last().startsWith("<methodCall><name>SetSSID</name><val>" +
                                                         QByteArray(expected).replace("&", "&amp;") +
                                                         "</val></methodCall>"));
            answerOk(f, 3);
            QVERIFY(model.isIdle());
        }
        QLoggingCategory::setFilterRules(QString());
    }

    void aLostSpeakerDropsEverythingSilently()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false"));
        ModelFixture f;
        WifiProfileModel model;
        f.couple(model);
        f.plugIn();
        TextSpy added(&model, &WifiProfileModel::sigWifiProfileAdded);
        BramletNetworkConfiguration netConfig;
        netConfig.ipAddress = QStringLiteral("1.2.3.4");
        model.saveNetworkConfiguration(netConfig);
        model.addWifiProfile(wpa());
        f.unplug();
        model.sendSettingsToBramlet();
        QVERIFY(model.isIdle());
        QCOMPARE(model.profile(), WifiProfile{});
        QVERIFY(!model.hasNetworkConfiguration());
        QCOMPARE(added.size(), 0);
        QLoggingCategory::setFilterRules(QString());
    }

    void networkConfigurationIsReadOnce()
    {
        ModelFixture f;
        WifiProfileModel model;
        f.couple(model);
        f.plugIn();
        QList<BramletNetworkConfiguration> delivered;
        connect(&model, &WifiProfileModel::sigGetNetConfigComplete, this,
                [&delivered](BramletNetworkConfiguration& c) { delivered << c; });

        model.getNetworkConfiguration();
        const QList<QPair<QString, QString>> answers{{"GetDHCP", "OFF"},         {"GetIPAddr", "10.0.0.7"},
                                                     {"GetIPMask", "255.0.0.0"}, {"GetGateway", "10.0.0.1"},
                                                     {"GetProxy", "proxy.lan"},  {"GetProxyPort", ""},
                                                     {"GetDNS1", "10.0.0.2"},    {"GetDNS2", "10.0.0.3"}};
        for (const auto& [method, value] : answers) {
            QCOMPARE(f.lastSent(), method);
            f.answer(method, value);
        }
        const BramletNetworkConfiguration expected{false,       "10.0.0.7", "255.0.0.0", "10.0.0.1",
                                                   "proxy.lan", QString(),  "10.0.0.2",  "10.0.0.3"};
        QCOMPARE(delivered.size(), 1);
        QCOMPARE(delivered.constFirst(), expected);

        model.getNetworkConfiguration();
        QCOMPARE(delivered.size(), 2);
        QCOMPARE(f.connection->sent.size(), answers.size());
    }

    void theAttemptIsLoggedOnce()
    {
        QTemporaryDir dir;
        HalvexCommon::ILogger* logger = HalvexCommon::LoggerFactory::instance().getLogger();
        logger->enable();
        logger->setLogFilePath(dir.filePath(QStringLiteral("log")), false);
        logger->setLevelMask(7);
        ModelFixture f;
        WifiProfileModel model;
        f.couple(model);
        f.plugIn();
        model.addWifiProfile(wpa());
        model.sendSettingsToBramlet();
        model.logAttemptResult("succeeded");
        model.logAttemptResult("failed");
        logger->close();
        QFile file(dir.filePath(QStringLiteral("log")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(file.readAll());
        QCOMPARE(log.count(QStringLiteral("Connection attempt")), 1);
        QVERIFY(log.contains(QStringLiteral("Connection attempt succeeded in 0 sec.")));
        logger->disable();
    }
};

QTEST_GUILESS_MAIN(TestWifiProfileModel)
#include "tst_WifiProfileModel.moc"
