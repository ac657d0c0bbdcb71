/*
 * Puts the virtual speaker on a network through the real models and a serial link, then compares
 * the requests it received. SpeakerRig starts the process, opens its port and hands the link to
 * the manager; the tests add a profile, send the settings and wait for the model's signal. Only
 * after that signal is the transcript complete enough to compare. Further tests inject faults,
 * such as a dropped or delayed answer, or follow the join with a ConnectionStatusPoller. The
 * passphrase test also searches the outputs it captures for the secret.
 */
#include "BramletManager.h"
#include "BramletProxy.h"
#include "ConnectionStatusModel.h"
#include "ConnectionStatusPoller.h"
#include "LoggerFactory.h"
#include "SerialPortConnection.h"
#include "SsidListModel.h"
#include "StigMessageEmitter.h"
#include "VirtualSpeakerProcess.h"
#include "WifiCredentialRules.h"
#include "WifiProfileModel.h"

#include <QFile>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The argument as the speaker must read it: what the XML escaping hides.
QByteArray unescapedValue(const QByteArray& request)
{
    // The first opening and the last closing tag mark the value, and the 5 below is the length of
    // the opening tag. A request without a value gives an empty result.
    const qsizetype open = request.indexOf("<val>");
    const qsizetype close = request.lastIndexOf("</val>");
    if (open < 0 || close < open)
        return {};
    QByteArray value = request.mid(open + 5, close - open - 5);
    value.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
    // The ampersand is decoded last. Typed text that itself looks like an escaped character has
    // its ampersand escaped once more, and decoding that first would turn the text into the
    // character it merely spells.
    value.replace("&#13;", "\r").replace("&#10;", "\n").replace("&amp;", "&");
    return value;
}

// A Qt message handler is a plain function and cannot capture anything, so the target list is
// reached through this pointer. Null means that nothing is collected.
QStringList* capturedMessages = nullptr;

void captureMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (capturedMessages)
        capturedMessages->append(text);
}

// The models on a real serial link to the virtual speaker.
struct SpeakerRig
{
    // The order matters: scenario and arguments are set before the process starts, its port path
    // is read after that, and the models know the manager before the link is added. True is
    // returned only once the link has reached StateVelto, within 10 s.
    bool start(const QByteArray& scenario, const QStringList& arguments = {})
    {
        speaker.setScenario(scenario);
        speaker.setArguments(arguments);
        if (!speaker.start())
            return false;
        profiles->setBramletManager(&manager);
        status->setBramletManager(&manager);
        link.reset(new SerialPortConnection(speaker.portPath()));
        if (!link->openPort())
            return false;
        manager.connectionAdded(link);
        return QTest::qWaitFor(
            [this] { return link->currentConnectionState() == BramletConnection::StateVelto; }, 10000);
    }

    // The wizard's requests in order, without the link's own mode questions:
    // "Method" or "Method value", the value as the speaker reads it.
    QStringList requests() const
    {
        // A request with an empty value is listed as the bare method, just like one without a
        // value. The text is decoded as UTF-8, so a name in other bytes has to be checked on the
        // raw requests.
        QStringList out;
        for (const QByteArray& request : speaker.requests()) {
            const QString method = VirtualSpeakerProcess::methodOf(request);
            if (method == QLatin1String("GetMode"))
                continue;
            const QString value = QString::fromUtf8(unescapedValue(request));
            out << (value.isEmpty() ? method : method + QLatin1Char(' ') + value);
        }
        return out;
    }

    // Keeps what stands before the first space: "SetSSID Tom & Jerry" becomes "SetSSID".
    QStringList methods() const
    {
        QStringList out;
        for (const QString& request : requests())
            out << request.section(QLatin1Char(' '), 0, 0);
        return out;
    }

    // The key the speaker stored for a network.
    QString storedKey(const QString& ssid)
    {
        const QJsonArray stored = speaker.state().value(QLatin1String("profiles")).toArray();
        for (const QJsonValue& p : stored) {
            if (p.toObject().value(QLatin1String("ssid")).toString() == ssid)
                return p.toObject().value(QLatin1String("key")).toString();
        }
        // Tells a network that was not stored apart from an open one, whose key is an empty
        // string.
        return QStringLiteral("<none>");
    }

    // Destroyed last, so the process is still there while the link and the models are taken down.
    VirtualSpeakerProcess speaker;
    BramletManager manager;
    QSharedPointer<WifiProfileModel> profiles{new WifiProfileModel};
    QSharedPointer<ConnectionStatusModel> status{new ConnectionStatusModel};
    QSharedPointer<SerialPortConnection> link;
};

// The names contain characters that XML must escape and letters outside ASCII, so escaping and
// encoding are exercised by the ordinary cases too.
const QByteArray scenario =
    R"({"scan": [{"ssid": "Tom & Jerry", "s": "wpa2aes", "q": 80, "key": "right-passphrase"},
                                         {"ssid": "Café Ω", "s": "none", "q": 60},
                                         {"ssid": "Old <WEP>", "s": "wep", "q": 40}]})";

} // namespace

// Putting the speaker on a network, checked on the wire: the virtual speaker's
// transcript shows every request as it arrived.
class TestWifiSetupWithVirtualSpeaker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        if (VirtualSpeakerProcess::program().isEmpty())
            QSKIP("VIRTUAL_SPEAKER is not set");
        HalvexCommon::LoggerFactory::instance().getLogger()->disable();
    }

    void requestSeries_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<QString>("security");
        QTest::addColumn<QString>("cipher");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("staticAddress");
        QTest::addColumn<QStringList>("expected");

        // The two proxy requests carry empty values and so appear without one. They are still
        // sent, which makes eight requests for the address.
        const QStringList staticRequests{
            "SetDHCP OFF", "SetIPAddr 192.168.1.80", "SetIPMask 255.255.255.0", "SetGateway 192.168.1.1",
            "SetProxy",    "SetProxyPort",           "SetDNS1 192.168.1.1",     "SetDNS2 9.9.9.9"};
        // The eight address requests come first, then name, security, cipher, passphrase and
        // NetCfgFin: 8 + 5 = 13.
        QTest::addRow("WPA2 with a static address: 13 requests")
            << "Tom & Jerry"
            << "WPAPSK"
            << "AES"
            << "right-passphrase" << true
            << staticRequests + QStringList{"SetSSID Tom & Jerry", "SetSecurity WPAPSK", "SetCipher AES",
                                            "SetPassphrase right-passphrase", "NetCfgFin"};
        // Without security there is neither a cipher nor a key to send, so just the name, the
        // security and NetCfgFin remain.
        QTest::addRow("open network: 3 requests")
            << "Café Ω"
            << "NONE"
            << ""
            << "" << false << QStringList{"SetSSID Café Ω", "SetSecurity NONE", "NetCfgFin"};
        QTest::addRow("WEP, 26 hex digits: sent with 0x")
            << "Old <WEP>"
            << "WEP"
            << ""
            << "0123456789abcdef0123456789" << false
            << QStringList{"SetSSID Old <WEP>", "SetSecurity WEP", "SetKey 0x0123456789abcdef0123456789",
                           "NetCfgFin"};
        // All 13 characters are hex digits, yet the key is text: the length decides, and it takes
        // 26 digits to be read as hex.
        QTest::addRow("WEP, 13-character text key of hex letters: no prefix")
            << "Old <WEP>"
            << "WEP"
            << ""
            << "ABCDEF1234567" << false
            << QStringList{"SetSSID Old <WEP>", "SetSecurity WEP", "SetKey ABCDEF1234567", "NetCfgFin"};
        QTest::addRow("WPA mixed mode with TKIP")
            << "Tom & Jerry"
            << "WPA2WPA"
            << "TKIP"
            << "right-passphrase" << false
            << QStringList{"SetSSID Tom & Jerry", "SetSecurity WPA2WPA", "SetCipher TKIP",
                           "SetPassphrase right-passphrase", "NetCfgFin"};
    }

    void requestSeries()
    {
        QFETCH(QString, ssid);
        QFETCH(QString, security);
        QFETCH(QString, cipher);
        QFETCH(QString, typed);
        QFETCH(bool, staticAddress);
        QFETCH(QStringList, expected);
        SpeakerRig rig;
        QVERIFY2(rig.start(scenario), qPrintable(rig.speaker.lastError()));
        QSignalSpy added(rig.profiles.data(), &WifiProfileModel::sigWifiProfileAdded);

        QCOMPARE(WifiCredentialRules::check(ssid, security, typed), WifiCredentialRules::Verdict::Accepted);
        // Saved before the series is sent, because the address requests go out ahead of the
        // network name. The leading false turns DHCP off, and the two empty strings are the proxy
        // and its port.
        if (staticAddress)
            rig.profiles->saveNetworkConfiguration(
                {false, "192.168.1.80", "255.255.255.0", "192.168.1.1", "", "", "192.168.1.1", "9.9.9.9"});
        const WifiProfile profile = WifiCredentialRules::makeProfile(ssid, security, cipher, typed);
        rig.profiles->addWifiProfile(profile);
        QVERIFY(rig.profiles->sendSettingsToBramlet());
        // The signal marks the end of the series; comparing earlier could catch the transcript
        // half filled.
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 15000);
        QCOMPARE(rig.requests(), expected);
        // Compared with the key in the profile and not with the typed text, as the two can differ:
        // the WEP key of 26 digits goes out with 0x in front.
        QCOMPARE(rig.storedKey(ssid), security == QLatin1String("NONE") ? QString() : profile.key);
        if (staticAddress) {
            const QJsonObject settings = rig.speaker.state().value(QLatin1String("settings")).toObject();
            QCOMPARE(settings.value(QLatin1String("dhcp")).toString(), QStringLiteral("OFF"));
            QCOMPARE(settings.value(QLatin1String("dns2")).toString(), QStringLiteral("9.9.9.9"));
        }
    }

    // An old router's Latin-1 name, next to one that reads the same as text, is chosen from the
    // scan and reaches the speaker in the bytes the speaker reported.
    void aScannedLatin1NameGoesBackAsItsBytes()
    {
        // The fault replaces the scan answer with two names that differ in a single byte. Neither
        // byte is valid UTF-8 at that place, so both names decode to the same text.
        SpeakerRig rig;
        QVERIFY2(rig.start(scenario, {QStringLiteral("--fault"),
                                      QStringLiteral(R"(GetAPs badxml <methodResp><name>GetAPs</name>)"
                                                     R"(<ssid>Caf\xe9</ssid><s>none</s><q>70</q>)"
                                                     R"(<ssid>Caf\xe8</ssid><s>none</s><q>60</q>)"
                                                     R"(<ret>ok</ret></methodResp>)")}),
                 qPrintable(rig.speaker.lastError()));
        QSharedPointer<SsidListModel> scan{new SsidListModel};
        scan->setBramletManager(&rig.manager);
        scan->startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(scan->answerCount() > 0, 10000);
        // Ends the scan before its list is used, so no later answer can change the list.
        scan->stopPolling();
        const QList<BramletAccessPointInfo> list = scan->list();
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).ssid, list.at(1).ssid);
        // Only the raw bytes can tell the two entries apart; a search by text would find the first
        // one.
        const auto chosen = std::find_if(list.begin(), list.end(), [](const BramletAccessPointInfo& info) {
            return info.ssidWireBytes() == QByteArray("Caf\xe8");
        });
        QVERIFY(chosen != list.end());

        QSignalSpy added(rig.profiles.data(), &WifiProfileModel::sigWifiProfileAdded);
        WifiProfile profile = WifiCredentialRules::makeProfile(chosen->ssid, QStringLiteral("NONE"), {}, {});
        // makeProfile() is given just the text, which no longer holds the original byte. The bytes
        // must be copied over from the scan entry, or the speaker could not be sent the name it
        // reported.
        profile.ssidBytes = chosen->ssidBytes;
        rig.profiles->addWifiProfile(profile);
        QVERIFY(rig.profiles->sendSettingsToBramlet());
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 15000);
        const QList<QByteArray> requests = rig.speaker.requests();
        // Looks at the raw requests, since requests() would decode the name and lose the byte in
        // question. On failure the request is printed as hex for the same reason.
        const auto setSsid = std::find_if(requests.begin(), requests.end(), [](const QByteArray& r) {
            return r.contains("<name>SetSSID</name>");
        });
        QVERIFY(setSsid != requests.end());
        QVERIFY2(setSsid->contains("<val>Caf\xe8</val>"), setSsid->toHex().constData());
    }

    // Every awkward character arrives as typed; the passphrase shows up in no
    // log file, no developer message line and no diagnostic.
    void awkwardPassphraseArrivesExactlyAndLeaksNowhere()
    {
        // The limit counts UTF-8 bytes, not characters. The text starts with 34 bytes, as the
        // three non-ASCII characters take 2, 3 and 4, and 29 one-byte letters fill it up to
        // exactly 63.
        QString passphrase = QStringLiteral("<>&\"' \\ %\u00e9\u20ac\U0001F600</val>CANARYq7Rw");
        while (passphrase.toUtf8().size() < WifiCredentialRules::maxPassphraseBytes)
            passphrase += QLatin1Char('z');
        QCOMPARE(passphrase.toUtf8().size(), 63);
        QCOMPARE(WifiCredentialRules::checkKey(QStringLiteral("WPAPSK"), passphrase),
                 WifiCredentialRules::Verdict::Accepted);

        QTemporaryDir logDir;
        HalvexCommon::ILogger* logger = HalvexCommon::LoggerFactory::instance().getLogger();
        // initTestCase() has switched the logger off, so it must be enabled again for there to be
        // a file to search.
        logger->enable();
        logger->setLogFilePath(logDir.filePath(QStringLiteral("log")), false);
        logger->setLevelMask(7);
        QStringList stigLines;
        connect(StigMessageEmitter::instance(), &StigMessageEmitter::signalLogVeltoMessage, this,
                [&stigLines](QString& line) { stigLines << line; });
        QStringList diagnostics;
        // Set before the handler is installed and cleared after it is removed, so the handler does
        // not write to a list that is gone.
        capturedMessages = &diagnostics;
        // Debug and info messages are let through as well, so that the search covers the most
        // talkative output.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true\n*.info=true"));
        const QtMessageHandler previous = qInstallMessageHandler(captureMessage);

        {
            // The inner scope ends the rig while all three captures are still active, so messages
            // from its teardown are searched too.
            SpeakerRig rig;
            QVERIFY2(rig.start(scenario), qPrintable(rig.speaker.lastError()));
            QSignalSpy added(rig.profiles.data(), &WifiProfileModel::sigWifiProfileAdded);
            rig.profiles->addWifiProfile(WifiCredentialRules::makeProfile(
                QStringLiteral("Tom & Jerry"), QStringLiteral("WPAPSK"), QStringLiteral("AES"), passphrase));
            rig.profiles->sendSettingsToBramlet();
            QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 15000);
            rig.profiles->logAttemptResult("succeeded");

            QByteArray onTheWire;
            for (const QByteArray& request : rig.speaker.requests()) {
                if (VirtualSpeakerProcess::methodOf(request) == QLatin1String("SetPassphrase"))
                    onTheWire = unescapedValue(request);
            }
            // Compared as bytes, which shows that escaping and encoding changed nothing on the
            // way.
            QCOMPARE(onTheWire, passphrase.toUtf8());
            QCOMPARE(rig.storedKey(QStringLiteral("Tom & Jerry")), passphrase);
        }

        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        capturedMessages = nullptr;
        // The slot refers to a local list, while the emitter lives on after this test.
        disconnect(StigMessageEmitter::instance(), nullptr, this, nullptr);
        // Closed before the file is read below, so that the log is complete.
        logger->close();
        logger->disable();

        QFile file(logDir.filePath(QStringLiteral("log")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(file.readAll());
        // Without this check, an empty log would pass the search that follows. The developer lines
        // are checked for the same reason.
        QVERIFY2(log.contains(QStringLiteral("SetPassphrase")), "the traffic was logged");
        QVERIFY(!stigLines.isEmpty());
        // The marker consists of letters and digits only, so escaping leaves it intact and it is
        // found even where the rest of the passphrase was rewritten.
        const QString canary = QStringLiteral("CANARYq7Rw");
        // A failure names where, never the line: the test output is a log too.
        QVERIFY2(!log.contains(canary), "the log file holds the passphrase");
        for (const QString& line : std::as_const(stigLines))
            QVERIFY2(!line.contains(canary), "a developer message line holds the passphrase");
        for (const QString& line : std::as_const(diagnostics))
            QVERIFY2(!line.contains(canary), "a diagnostic holds the passphrase");
    }

    // The speaker drops the first SetPassphrase and answers the second. Only that request is
    // repeated; the series does not start over and NetCfgFin waits for it.
    void aTimedOutPassphraseIsSentAgainBeforeNetCfgFin()
    {
        SpeakerRig rig;
        QVERIFY2(rig.start(scenario, {"--fault", "SetPassphrase drop times=1"}),
                 qPrintable(rig.speaker.lastError()));
        // The proxy exists only once the link is up, so the shorter timeout is set after start().
        rig.manager.getActiveBramletProxy()->updateProxyTimeout(1000);
        QSignalSpy added(rig.profiles.data(), &WifiProfileModel::sigWifiProfileAdded);
        rig.profiles->addWifiProfile({"Tom & Jerry", "WPAPSK", "AES", "right-passphrase"});
        rig.profiles->sendSettingsToBramlet();
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 20000);
        QCOMPARE(rig.methods(), (QStringList{"SetSSID", "SetSecurity", "SetCipher", "SetPassphrase",
                                             "SetPassphrase", "NetCfgFin"}));
    }

    // The delay of 1500 ms keeps SetCipher unanswered while the cancel is issued. The request
    // already sent is not taken back, but NetCfgStop follows it in place of the passphrase.
    void cancelMidSeriesMakesNetCfgStopTheNextRequest()
    {
        SpeakerRig rig;
        QVERIFY2(rig.start(scenario, {"--fault", "SetCipher delay 1500"}),
                 qPrintable(rig.speaker.lastError()));
        QSignalSpy added(rig.profiles.data(), &WifiProfileModel::sigWifiProfileAdded);
        QSignalSpy cancelled(rig.profiles.data(), &WifiProfileModel::sigWifiProfileCancelled);
        rig.profiles->addWifiProfile({"Tom & Jerry", "WPAPSK", "AES", "right-passphrase"});
        rig.profiles->sendSettingsToBramlet();
        // Cancelling before this point would stop the series at an earlier request and change the
        // expected list.
        QTRY_VERIFY_WITH_TIMEOUT(rig.methods().contains(QStringLiteral("SetCipher")), 10000);
        rig.profiles->cancelWifiProfile();
        QTRY_COMPARE_WITH_TIMEOUT(cancelled.size(), 1, 10000);
        QCOMPARE(rig.methods(), (QStringList{"SetSSID", "SetSecurity", "SetCipher", "NetCfgStop"}));
        QCOMPARE(added.size(), 0);
        QVERIFY(rig.speaker.waitForEvent(QStringLiteral("wifi cancelling")));
    }

    // The three rows cover the ways a wait can end: the speaker joins, the speaker gives up, or
    // the poller's fail-safe expires.
    void joinOutcome_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<QString>("outcome");
        // Three polls are answered while the speaker is still connecting and the fourth reports
        // the connection, hence the exact count of 4 in the test.
        QTest::addRow("joins on the fourth poll") << QStringList{"--join-polls", "3"} << "right-passphrase"
                                                  << "connected";
        QTest::addRow("wrong passphrase: the speaker gives up")
            << QStringList{"--join-ms", "600"} << "wrong-passphrase"
            << "disconnected";
        QTest::addRow("never joins: the fail-safe ends the wait")
            << QStringList{"--join-result", "never"} << "right-passphrase"
            << "expired";
    }

    void joinOutcome()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, passphrase);
        QFETCH(QString, outcome);
        SpeakerRig rig;
        QVERIFY2(rig.start(scenario, arguments), qPrintable(rig.speaker.lastError()));
        QSignalSpy added(rig.profiles.data(), &WifiProfileModel::sigWifiProfileAdded);
        rig.profiles->addWifiProfile({"Tom & Jerry", "WPAPSK", "AES", passphrase});
        rig.profiles->sendSettingsToBramlet();
        QTRY_COMPARE_WITH_TIMEOUT(added.size(), 1, 15000);
        // Polling must not begin before the speaker is connecting, or the first answer could still
        // show its earlier state.
        QVERIFY(rig.speaker.waitForEvent(QStringLiteral("wifi connecting")));

        ConnectionStatusPoller poller;
        poller.setStatusModel(rig.status);
        poller.setPollInterval(150);
        // At one poll every 150 ms this leaves time for about 16 polls, far more than the four the
        // successful join needs.
        poller.setFailSafeInterval(2500);
        QStringList seen;
        connect(&poller, &ConnectionStatusPoller::sigTransitionToConnecting, this,
                [&seen] { seen << "connecting"; });
        connect(&poller, &ConnectionStatusPoller::sigTransitionToConnected, this,
                [&seen] { seen << "connected"; });
        connect(&poller, &ConnectionStatusPoller::sigTransitionToDisconnected, this,
                [&seen] { seen << "disconnected"; });
        connect(&poller, &ConnectionStatusPoller::sigFailSafeTimerExpired, this,
                [&seen] { seen << "expired"; });
        poller.startPolling();
        QTRY_VERIFY_WITH_TIMEOUT(!poller.isPolling(), 15000);
        // Repeated connecting answers add one entry only, so each run shows exactly two
        // transitions.
        QCOMPARE(seen, (QStringList{"connecting", outcome}));
        const int polls = int(rig.methods().count(QStringLiteral("GetWifiSts")));
        if (outcome == QLatin1String("connected"))
            QCOMPARE(polls, 4);
        else
            QVERIFY(polls >= 2);
        // Nothing more is asked once the poller has finished.
        QTest::qWait(500);
        // The pause spans three poll intervals, so a poller still running would have raised the
        // count.
        QCOMPARE(int(rig.methods().count(QStringLiteral("GetWifiSts"))), polls);
    }
};

QTEST_GUILESS_MAIN(TestWifiSetupWithVirtualSpeaker)
#include "tst_WifiSetupWithVirtualSpeaker.moc"
