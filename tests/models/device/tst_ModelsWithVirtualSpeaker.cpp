/*
 * Runs the models against a virtual speaker process over a serial port, so requests, answers and
 * timing pass through the real proxy and connection. Each case writes a scenario, starts the
 * speaker, couples the models to a BramletManager and then adds the opened link. From there the
 * answers arrive through the event loop, which is why most checks are QTRY macros that keep
 * polling. One case follows a whole session up to the goodbye, the other compares scan lists name
 * by name and byte by byte.
 */
#include "BramletManager.h"
#include "BramletProxy.h"
#include "BramletStatusModel.h"
#include "ByeModel.h"
#include "DeviceNameModel.h"
#include "IpAddressModel.h"
#include "MacAddressModel.h"
#include "RssiModel.h"
#include "SerialNumberModel.h"
#include "SerialPortConnection.h"
#include "SoftwareVersionModel.h"
#include "SsidListModel.h"
#include "SsidModel.h"
#include "VirtualSpeakerProcess.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Takes the first name element of each request. The lazy match stops at the nearest closing tag. A
// request without a name adds an empty string, so the result keeps the length and order of the
// input.
QStringList methodsOf(const QList<QByteArray>& requests)
{
    QStringList methods;
    static const QRegularExpression name(QStringLiteral("<name>(.*?)</name>"));
    for (const QByteArray& request : requests)
        methods << name.match(QString::fromUtf8(request)).captured(1);
    return methods;
}

} // namespace

// The models as the application wires them, against the virtual speaker on a
// real serial link.
class TestModelsWithVirtualSpeaker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Skipping here skips every test of the class, so a machine without the virtual speaker
    // reports a skip and not a failure. The fixed locale keeps results independent of the
    // machine's settings.
    void initTestCase()
    {
        if (VirtualSpeakerProcess::program().isEmpty())
            QSKIP("VIRTUAL_SPEAKER is not set");
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    void speakerOnANetwork()
    {
        VirtualSpeakerProcess speaker;
        // The scenario holds cases that need care: names with XML characters, a network offering
        // two ciphers, and "0x00000", which has the best quality but must not reach the list.
        speaker.setScenario(R"({"wifi": "connected", "ssid": "Home & Garden",
            "scan": [{"ssid": "<guest>", "s": "none", "q": 30},
                     {"ssid": "Zed", "s": "wpa2aes", "q": 90},
                     {"ssid": "Tom & Jerry", "s": ["wpa2tkip", "wpa2aes"], "q": 80},
                     {"ssid": "0x00000", "s": "none", "q": 99}]})");
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));

        BramletManager manager;
        DeviceNameModel name;
        MacAddressModel mac;
        SerialNumberModel serial;
        SoftwareVersionModel software;
        // Shared, because the three gated models below take the status model as a shared pointer.
        QSharedPointer<BramletStatusModel> status(new BramletStatusModel);
        IpAddressModel ip(status);
        SsidModel ssid(status);
        RssiModel rssi(status);
        SsidListModel scan;
        ByeModel bye;
        // The gated models learn about Wi-Fi through this signal. It is connected before the
        // manager is set and the link added, so the first status change already reaches them.
        for (VeltoWifiGatedModel* gated : std::initializer_list<VeltoWifiGatedModel*>{&ssid, &rssi, &ip})
            connect(status.data(), &BramletStatusModel::sigBramletWifiConnectedStatusChanged, gated,
                    &VeltoWifiGatedModel::bramletWifiConnectedStatusChanged);
        // All models are coupled before connectionAdded(), so each of them is there when the
        // speaker becomes active.
        for (VeltoModel* model : std::initializer_list<VeltoModel*>{
                 &name, &mac, &serial, &software, status.data(), &scan, &ssid, &ip, &rssi, &bye})
            model->setBramletManager(&manager);
        // A short interval in milliseconds, so that the three GetStatus requests expected further
        // down fit easily into the default QTRY timeout of five seconds.
        status->setHeartbeatInterval(150);

        // The port path is asked for after start() has succeeded, and the port is open before the
        // manager gets the link, since models send requests as soon as a speaker is active.
        QSharedPointer<SerialPortConnection> link(new SerialPortConnection(speaker.portPath()));
        QVERIFY(link->openPort());
        manager.connectionAdded(link);

        // A new speaker is asked who it is.
        QTRY_COMPARE_WITH_TIMEOUT(name.deviceName(), QStringLiteral("Tavrin Air"), 10000);
        QString value;
        // getValue() returns false until a value is held, and QTRY_VERIFY repeats the call while
        // events are processed. Once it succeeds, value holds the answer.
        QTRY_VERIFY(mac.getValue(value));
        QCOMPARE(value, QStringLiteral("00:1D:C1:4A:7E:21"));
        QTRY_VERIFY(serial.getValue(value));
        QCOMPARE(value, QStringLiteral("TA0123456789"));
        QTRY_VERIFY(software.getValue(value));
        QCOMPARE(value, QStringLiteral("2.4.118"));

        // On a network: the gated values follow the status.
        QTRY_VERIFY(status->isWifiConnected());
        QTRY_VERIFY(ip.getValue(value));
        QCOMPARE(value, QStringLiteral("192.168.1.57"));
        QTRY_VERIFY(ssid.getValue(value));
        QCOMPARE(value, QStringLiteral("Home & Garden"));
        QTRY_VERIFY(rssi.getValue(value));
        QCOMPARE(value, QStringLiteral("-48"));

        // The heartbeat keeps asking.
        QTRY_VERIFY(methodsOf(speaker.requests()).count(QStringLiteral("GetStatus")) >= 3);

        scan.startPolling();
        QTRY_VERIFY(scan.answerCount() > 0);
        QStringList networks;
        for (const BramletAccessPointInfo& info : scan.list())
            networks << info.ssid;
        // "Tom & Jerry" with quality 80 stands before "Zed" with 90, so the order does not follow
        // the raw quality alone. "<guest>" with 30 comes last, and "0x00000" is left out in spite
        // of its 99.
        QCOMPARE(networks, (QStringList{"Tom & Jerry", "Zed", "<guest>"}));
        // This network offers TKIP and AES, and the model settles on AES.
        QCOMPARE(scan.list().constFirst().cipher, QStringLiteral("AES"));
        scan.stopPolling();

        // A goodbye that finds the proxy busy is not written, so let the last answers in first.
        status->stopHeartbeat();
        QTRY_VERIFY(!manager.getActiveBramletProxy()->isBusy());
        QSignalSpy done(&bye, &ByeModel::byeDone);
        bye.sendBye();
        QTRY_COMPARE(done.size(), 1);
        // Compares the whole request as written, including the carriage return at its end.
        QVERIFY(speaker.requests().contains("<methodCall><name>Bye</name></methodCall>\r"));
        QVERIFY(speaker.waitForEvent(QStringLiteral("bye")));
    }

    void scanListShows_data()
    {
        QTest::addColumn<QJsonArray>("scan");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QList<QByteArray>>("bytes");

        // The field argument selects how the speaker gets the name: "ssid" takes text,
        // "ssid-bytes" takes text with \x escapes for bytes that are not valid UTF-8.
        const auto network = [](const char* field, const QString& name, const char* security, int quality) {
            return QJsonObject{{QLatin1String(field), name},
                               {QStringLiteral("s"), QLatin1String(security)},
                               {QStringLiteral("q"), quality}};
        };
        QJsonObject escaped = network("ssid", QStringLiteral("Tom & Jerry"), "none", 40);
        escaped.insert(QStringLiteral("escaped"), true);
        // The three lists run in parallel: the scenario entry, the text the model shows and the
        // bytes it keeps. The bytes E9 85 are shown as two U+FFFD but must come back unchanged, or
        // the speaker would be told to join a network that does not exist.
        QTest::addRow("odd names beside ordinary ones")
            << QJsonArray{network("ssid", QStringLiteral("Home"), "wpa2aes", 90),
                          network("ssid", QStringLiteral(u"Bell\u0007\u001b[31m"), "none", 60),
                          network("ssid", QStringLiteral("<b>bold</b>"), "wep", 50),
                          escaped,
                          network("ssid-bytes", QStringLiteral("Caf\\xe9\\x85"), "none", 30),
                          network("ssid", QStringLiteral("Zed"), "none", 1)}
            << QStringList{"Home",        QStringLiteral(u"Bell\u0007\u001b[31m"), "<b>bold</b>",
                           "Tom & Jerry", QStringLiteral(u"Caf\uFFFD\uFFFD"),      "Zed"}
            << QList<QByteArray>{"Home",        "Bell\x07\x1b[31m", "<b>bold</b>",
                                 "Tom & Jerry", "Caf\xe9\x85",      "Zed"};

        QJsonArray thousand;
        QStringList names;
        QList<QByteArray> bytes;
        for (int i = 0; i < 1000; ++i) {
            // Padding to four digits gives names such as "Neighbour & 0007". They have to be
            // distinct, because the comparison uses their bytes as map keys, and the ampersand
            // makes every entry pass through escaping.
            const QString name = QStringLiteral("Neighbour & %1").arg(i, 4, 10, QLatin1Char('0'));
            thousand.append(network("ssid", name, "wpa2aes", 20));
            names << name;
            bytes << name.toUtf8();
        }
        QTest::addRow("a thousand networks") << thousand << names << bytes;
    }

    // What the speaker sends is what the model holds, and is sent back as it came.
    void scanListShows()
    {
        QFETCH(QJsonArray, scan);
        QFETCH(QStringList, names);
        QFETCH(QList<QByteArray>, bytes);

        VirtualSpeakerProcess speaker;
        speaker.setScenario(QJsonDocument(QJsonObject{{QStringLiteral("scan"), scan}}).toJson());
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        BramletManager manager;
        SsidListModel list;
        list.setBramletManager(&manager);
        QSharedPointer<SerialPortConnection> link(new SerialPortConnection(speaker.portPath()));
        QVERIFY(link->openPort());
        manager.connectionAdded(link);

        list.startPolling();
        // The limit is well above the default because the row with a thousand networks has to
        // cross the serial link first.
        QTRY_VERIFY_WITH_TIMEOUT(list.answerCount() > 0, 15000);
        // The model sorts by signal and name; each name goes with its own bytes.
        QMap<QByteArray, QString> got;
        for (const BramletAccessPointInfo& info : list.list())
            got.insert(info.ssidWireBytes(), info.ssid);
        QMap<QByteArray, QString> expected;
        for (qsizetype i = 0; i < names.size(); ++i)
            expected.insert(bytes.at(i), names.at(i));
        // The maps would merge entries with equal bytes, so the count is compared separately to
        // catch a network listed twice.
        QCOMPARE(list.count(), int(names.size()));
        QCOMPARE(got, expected);
        list.stopPolling();
    }
};

// No GUI is needed, but the event loop of QCoreApplication is: the serial link delivers its data
// through it.
QTEST_GUILESS_MAIN(TestModelsWithVirtualSpeaker)
#include "tst_ModelsWithVirtualSpeaker.moc"
