/*
 * These tests drive the manual network screen and the advanced address screen through key presses
 * and clicks, and judge them by the requests a separate virtual speaker process has recorded.
 * ScreensRig wires the models, the sending manager, the session and both widgets together, then
 * opens a serial link to that process, so start must succeed before a screen is used. Input flows
 * from a widget through the rig's shared models and the link to the speaker, and comes back to the
 * test through the speaker's request log. Because the traffic is asynchronous, the tests wait on
 * signals or enabled fields with a time limit instead of reading results at once.
 */
#include "AdvancedConfigurationWidget.h"
#include "BramletManager.h"
#include "DeviceNameModel.h"
#include "JoinSession.h"
#include "LoggerFactory.h"
#include "ManualNetworkSetupWidget.h"
#include "NetworkSetupScreenManager.h"
#include "SerialPortConnection.h"
#include "SsidListModel.h"
#include "TypeText.h"
#include "VirtualSpeakerProcess.h"
#include "WifiProfileModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
// In milliseconds, and an upper limit only: the waits that use it return as soon as their
// condition holds, so a generous value costs time just when something fails.
constexpr int kSpeakerTimeout = 15000;

// The argument as the speaker reads it, byte for byte: the request with its XML escaping undone.
QByteArray unescapedValue(const QByteArray& request)
{
    // From the first opening tag to the last closing one, so that everything between them counts
    // as the value. A "<" typed by the user travels as "&lt;" and can't be taken for a tag.
    const qsizetype open = request.indexOf("<val>");
    const qsizetype close = request.lastIndexOf("</val>");
    // indexOf and lastIndexOf give -1 when nothing is found. The first test catches a missing
    // opening tag, the second a missing closing one, since -1 is below any real position. A
    // request without an argument therefore reads as an empty value.
    if (open < 0 || close < open) {
        return {};
    }
    QByteArray value = request.mid(open + 5, close - open - 5);
    value.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'");
    // This replacement has to come last. A typed "&lt;" travels as "&amp;lt;"; undoing the
    // ampersand first would make it "&lt;" and the next step would wrongly turn it into "<".
    value.replace("&amp;", "&");
    return value;
}

// Both screens on the application's models, over a real serial link to the virtual speaker.
struct ScreensRig
{
    // Gives false when the process doesn't start, the port doesn't open, or the link fails to
    // reach StateVelto within the time limit. The arguments go to the speaker's command line,
    // which is how a test chooses its initial settings.
    bool start(const QStringList& arguments = {})
    {
        speaker.setArguments(arguments);
        if (!speaker.start()) {
            return false;
        }
        // All models and screens are joined up before the manager is given the connection, so
        // whatever the new connection sets off finds every partner in place.
        profiles->setBramletManager(&manager);
        names->setBramletManager(&manager);
        scan->setBramletManager(&manager);
        setup.setModels(names, scan, profiles);
        join.setDeviceNameModel(names);
        join.setWifiProfileModel(profiles);
        join.setScreenManager(&setup);
        manual.setJoinSession(&join);
        advanced.setWifiProfileModel(profiles);
        // The port path is asked for only now, with the speaker process running. Until this line
        // link is null.
        link.reset(new SerialPortConnection(speaker.portPath()));
        if (!link->openPort()) {
            return false;
        }
        manager.connectionAdded(link);
        // qWaitFor keeps the event loop turning while it waits, which the link needs in order to
        // progress; a blocking loop would stall it.
        return QTest::qWaitFor(
            [this] { return link->currentConnectionState() == BramletConnection::StateVelto; },
            kSpeakerTimeout);
    }

    // "Method value" for each request from SetDHCP (or SetSSID) on, the value as the speaker reads it.
    QStringList settingRequests() const
    {
        QStringList out;
        bool started = false;
        for (const QByteArray& request : speaker.requests()) {
            const QString method = VirtualSpeakerProcess::methodOf(request);
            // Once set, started stays set. Reads made while a screen opens, and a SetDevName sent
            // before SetSSID, are left out, but everything after the first match is listed, so a
            // stray request behind "NetCfgFin" makes the comparison fail.
            started = started || method == QLatin1String("SetDHCP") || method == QLatin1String("SetSSID");
            if (started) {
                // trimmed removes the separating space when the value is empty: "SetProxy" with no
                // value is listed as "SetProxy", not "SetProxy ". It also drops blanks at the end
                // of a value, so exact bytes are compared through sentValue.
                out << (method + QLatin1Char(' ') + QString::fromUtf8(unescapedValue(request))).trimmed();
            }
        }
        return out;
    }
    // Gives the value of the first request with this method; a later repeat isn't looked at.
    QByteArray sentValue(const QString& method) const
    {
        for (const QByteArray& request : speaker.requests()) {
            if (VirtualSpeakerProcess::methodOf(request) == method) {
                return unescapedValue(request);
            }
        }
        // A marker that differs from an empty value, so a test can tell "sent with nothing in it"
        // from "never sent".
        return "<not sent>";
    }

    // Looks through the whole widget tree for an object with both this type and this name. A miss
    // ends the program through qFatal, so callers use the pointer without a null check.
    template <typename T> static T* child(QWidget* screen, const char* name)
    {
        T* found = screen->findChild<T*>(QString::fromLatin1(name));
        if (!found) {
            qFatal("no child %s", name);
        }
        return found;
    }

    // Opens the manual screen and waits for the speaker's name to unlock its fields.
    bool openManual()
    {
        manual.resize(800, 460);
        manual.show();
        // Entering the state again is a normal use: after stateExited a second openManual goes the
        // same way, which is how a return to the screen is played out.
        manual.stateEntered();
        return QTest::qWaitFor(
            [this] { return child<QLineEdit>(&manual, "MN_LineEdit_NetworkName")->isEnabled(); },
            kSpeakerTimeout);
    }
    // Replaces the network name but only appends to the password, so it relies on the password
    // field being empty, as it is on a freshly entered screen.
    void fillManual(const QString& ssid, int securityIndex, const QString& key)
    {
        QLineEdit* name = child<QLineEdit>(&manual, "MN_LineEdit_NetworkName");
        name->setFocus();
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Delete);
        typeText(name, ssid);
        // The position in the list decides what is sent. In the rows below 0 gives NONE, 1 gives
        // WEP, 2 gives WPAPSK with TKIP and 5 gives WPAPSK with AES. A reordered combo box breaks
        // these tests.
        child<QComboBox>(&manual, "MN_ComboBox_SecurityType")->setCurrentIndex(securityIndex);
        QTest::keyClicks(child<QLineEdit>(&manual, "MN_LineEdit_Password"), key);
    }

    // Members are destroyed in reverse order: the widgets go first, then the session and the setup
    // manager that they were given, and the speaker process last, after the rig has let go of its
    // link.
    VirtualSpeakerProcess speaker;
    BramletManager manager;
    QSharedPointer<WifiProfileModel> profiles{new WifiProfileModel};
    QSharedPointer<DeviceNameModel> names{new DeviceNameModel};
    QSharedPointer<SsidListModel> scan{new SsidListModel};
    QSharedPointer<SerialPortConnection> link;
    // Sends as in the wizard; the manual screen never starts its scan.
    NetworkSetupScreenManager setup;
    JoinSession join;
    ManualNetworkSetupWidget manual;
    AdvancedConfigurationWidget advanced;
};
} // namespace

// The manual and advanced screens against the virtual speaker: what the user types is what
// arrives, in the order the speaker needs it.
class TestSetupScreensWithVirtualSpeaker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QSKIP in this slot skips every test of the class, so a machine without the speaker program
    // reports a skip and not a row of failures.
    void initTestCase()
    {
        if (VirtualSpeakerProcess::program().isEmpty()) {
            QSKIP("VIRTUAL_SPEAKER is not set");
        }
        HalvexCommon::LoggerFactory::instance().getLogger()->disable();
    }

    void manualNetworkArrivesAsTyped_data()
    {
        QTest::addColumn<QString>("ssid");
        QTest::addColumn<int>("security");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("expected");
        QTest::addRow("WPA2/AES sends WPAPSK with AES")
            << "Tom & Jerry" << 5 << "right-passphrase"
            << QStringList{"SetSSID Tom & Jerry", "SetSecurity WPAPSK", "SetCipher AES",
                           "SetPassphrase right-passphrase", "NetCfgFin"};
        // Differs from the first row in the cipher alone; the security name is WPAPSK in both.
        QTest::addRow("WPA/TKIP") << "Tom & Jerry" << 2 << "right-passphrase"
                                  << QStringList{"SetSSID Tom & Jerry", "SetSecurity WPAPSK",
                                                 "SetCipher TKIP", "SetPassphrase right-passphrase",
                                                 "NetCfgFin"};
        // WEP has requests of its own: the key goes out as SetKey, with neither SetCipher nor
        // SetPassphrase.
        QTest::addRow("WEP, 26 hex digits: 0x in front")
            << "Old WEP" << 1 << "0123456789abcdef0123456789"
            << QStringList{"SetSSID Old WEP", "SetSecurity WEP", "SetKey 0x0123456789abcdef0123456789",
                           "NetCfgFin"};
        // An open network sends no cipher, key or passphrase at all, so three requests are the
        // whole list.
        QTest::addRow("hidden open network: spaces, & and non-ASCII")
            << QStringLiteral("Café & Ωmega 5 GHz") << 0 << ""
            << QStringList{QStringLiteral("SetSSID Café & Ωmega 5 GHz"), "SetSecurity NONE", "NetCfgFin"};
    }
    void manualNetworkArrivesAsTyped()
    {
        QFETCH(QString, ssid);
        QFETCH(int, security);
        QFETCH(QString, key);
        QFETCH(QStringList, expected);
        ScreensRig rig;
        QVERIFY2(rig.start(), qPrintable(rig.speaker.lastError()));
        QVERIFY(rig.openManual());
        rig.fillManual(ssid, security, key);
        auto* speakerName = ScreensRig::child<QLineEdit>(&rig.manual, "MN_LineEdit_DeviceName");
        speakerName->selectAll();
        QTest::keyClick(speakerName, Qt::Key_Delete);
        typeText(speakerName, QStringLiteral("Küche & Bad"));
        // The spy must exist before the key press below, as it records only what is emitted after
        // its creation.
        QSignalSpy connectNetwork(&rig.manual, &ManualNetworkSetupWidget::connectNetwork);
        // The screen moves on only once the speaker has answered "NetCfgFin".
        QString lastRequestWhenConnecting;
        // The connection lives as long as this object. Declared after the captured string and the
        // rig, it is destroyed before them, so the lambda can't run on dead references.
        QObject context;
        connect(&rig.manual, &ManualNetworkSetupWidget::connectNetwork, &context, [&] {
            lastRequestWhenConnecting = VirtualSpeakerProcess::methodOf(rig.speaker.requests().constLast());
        });

        // Return in the speaker name field has the same effect as the Connect button. Nothing may
        // be emitted yet when the key press comes back, since the speaker's answers are still to
        // come.
        QTest::keyClick(ScreensRig::child<QLineEdit>(&rig.manual, "MN_LineEdit_DeviceName"), Qt::Key_Return);
        QCOMPARE(connectNetwork.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(connectNetwork.size(), 1, kSpeakerTimeout);
        QCOMPARE(lastRequestWhenConnecting, QStringLiteral("NetCfgFin"));
        // Half a second more in the event loop, so that a second emission would be counted and
        // fail the next line.
        QTest::qWait(500);
        QCOMPARE(connectNetwork.size(), 1);

        // Compared as raw UTF-8 bytes, which shows that "ü" and "&" survive both the encoding and
        // the XML escaping. settingRequests leaves this request out because it comes before
        // SetSSID.
        QCOMPARE(rig.sentValue("SetDevName"), QStringLiteral("Küche & Bad").toUtf8());
        QCOMPARE(rig.sentValue("SetSSID"), ssid.toUtf8());
        QCOMPARE(rig.settingRequests(), expected);
    }

    void savedAddressesGoFirst_data()
    {
        QTest::addColumn<bool>("dhcp");
        QTest::addColumn<QStringList>("expected");
        // Only the address and the second DNS server are typed by the test. The mask, gateway and
        // first DNS server are the speaker's own values, the same as in the other row, and the
        // bare "SetProxy" and "SetProxyPort" stand for empty values.
        QTest::addRow("static") << false << QStringList{"SetDHCP OFF",
                                                        "SetIPAddr 192.168.1.80",
                                                        "SetIPMask 255.255.255.0",
                                                        "SetGateway 192.168.1.1",
                                                        "SetProxy",
                                                        "SetProxyPort",
                                                        "SetDNS1 192.168.1.1",
                                                        "SetDNS2 9.9.9.9"};
        // Automatic: only the flag changes; the other values go back as the speaker gave them.
        QTest::addRow("dhcp") << true << QStringList{"SetDHCP ON",
                                                     "SetIPAddr 192.168.1.57",
                                                     "SetIPMask 255.255.255.0",
                                                     "SetGateway 192.168.1.1",
                                                     "SetProxy",
                                                     "SetProxyPort",
                                                     "SetDNS1 192.168.1.1",
                                                     "SetDNS2"};
    }
    void savedAddressesGoFirst()
    {
        QFETCH(bool, dhcp);
        QFETCH(QStringList, expected);
        ScreensRig rig;
        // The speaker starts in the opposite mode, so choosing the radio button is a real change:
        // the "dhcp" row starts with OFF and must end with "SetDHCP ON".
        QVERIFY2(rig.start({"--dhcp", dhcp ? "OFF" : "ON"}), qPrintable(rig.speaker.lastError()));
        AdvancedConfigurationWidget& advanced = rig.advanced;
        advanced.resize(800, 460);
        advanced.show();
        advanced.stateEntered();
        auto* automatic = ScreensRig::child<QRadioButton>(&advanced, "AC_RadioButton_AutoIp");
        auto* manualIp = ScreensRig::child<QRadioButton>(&advanced, "AC_RadioButton_StaticIp");
        // The buttons become usable only after the speaker's settings have come in. Typing earlier
        // would race with the values being filled in.
        QTRY_VERIFY_WITH_TIMEOUT(automatic->isEnabled(), kSpeakerTimeout);
        QSignalSpy done(&advanced, &AdvancedConfigurationWidget::done);
        if (dhcp) {
            QTest::keyClick(automatic, Qt::Key_Space);
        } else {
            QTest::keyClick(manualIp, Qt::Key_Space);
            for (const auto& [field, text] : QList<std::pair<const char*, const char*>>{
                     {"AC_LineEdit_IpAddress", "192.168.1.80"}, {"AC_LineEdit_DnsServer2", "9.9.9.9"}}) {
                auto* edit = ScreensRig::child<QLineEdit>(&advanced, field);
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Delete);
                QTest::keyClicks(edit, QString::fromLatin1(text));
            }
        }
        QTest::keyClick(ScreensRig::child<QPushButton>(&advanced, "AC_PushButton_Save"), Qt::Key_Return);
        QTRY_COMPARE(done.size(), 1);
        advanced.stateExited();
        advanced.hide();

        QVERIFY(rig.openManual());
        rig.fillManual("Tom & Jerry", 5, "right-passphrase");
        QSignalSpy connectNetwork(&rig.manual, &ManualNetworkSetupWidget::connectNetwork);
        ScreensRig::child<QPushButton>(&rig.manual, "MN_PushButton_Connect")->click();
        QTRY_COMPARE_WITH_TIMEOUT(connectNetwork.size(), 1, kSpeakerTimeout);
        // The eight address requests must stand before the five for the network, thirteen in this
        // exact order. Saving on the one screen and connecting on the other thus give a single run
        // of settings.
        expected += QStringList{"SetSSID Tom & Jerry", "SetSecurity WPAPSK", "SetCipher AES",
                                "SetPassphrase right-passphrase", "NetCfgFin"};
        QCOMPARE(rig.settingRequests(), expected);
    }

    // Saved with a proxy, reopened, both proxy fields emptied, saved again: no proxy goes out, and
    // neither the summary nor the reopened screen shows the old one.
    void clearedProxyIsSentAsNone()
    {
        ScreensRig rig;
        QVERIFY2(rig.start({"--dhcp", "ON"}), qPrintable(rig.speaker.lastError()));
        AdvancedConfigurationWidget& advanced = rig.advanced;
        advanced.resize(800, 460);
        advanced.show();
        const auto openAdvanced = [&] {
            advanced.stateEntered();
            return QTest::qWaitFor(
                [&] {
                    return ScreensRig::child<QRadioButton>(&advanced, "AC_RadioButton_AutoIp")->isEnabled();
                },
                kSpeakerTimeout);
        };
        // An empty text types nothing and leaves the field cleared, which is how the proxy is
        // removed further down.
        const auto retype = [&](const char* field, const QString& text) {
            auto* edit = ScreensRig::child<QLineEdit>(&advanced, field);
            edit->setFocus();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            QTest::keyClicks(edit, text);
        };
        // One spy covers both saves, which is why the count expected is 1 first and 2 later.
        QSignalSpy done(&advanced, &AdvancedConfigurationWidget::done);
        QVERIFY(openAdvanced());
        QTest::keyClick(ScreensRig::child<QRadioButton>(&advanced, "AC_RadioButton_StaticIp"), Qt::Key_Space);
        retype("AC_LineEdit_IpAddress", QStringLiteral("192.168.1.80"));
        retype("AC_LineEdit_ProxyServer", QStringLiteral("proxy.example"));
        retype("AC_LineEdit_ProxyPort", QStringLiteral("3128"));
        ScreensRig::child<QPushButton>(&advanced, "AC_PushButton_Save")->click();
        QTRY_COMPARE(done.size(), 1);
        advanced.stateExited();

        QVERIFY(openAdvanced());
        // Makes sure the proxy was really kept by the first save; without it the checks after
        // clearing would prove nothing.
        QCOMPARE(ScreensRig::child<QLineEdit>(&advanced, "AC_LineEdit_ProxyServer")->text(), "proxy.example");
        retype("AC_LineEdit_ProxyServer", QString());
        retype("AC_LineEdit_ProxyPort", QString());
        // Read before the second save, so the summary has to follow the fields as they are edited.
        const QString summary = ScreensRig::child<QLabel>(&advanced, "AC_Label_Summary")->text();
        QVERIFY2(!summary.contains("proxy.example") && !summary.contains("3128"), qPrintable(summary));
        ScreensRig::child<QPushButton>(&advanced, "AC_PushButton_Save")->click();
        QTRY_COMPARE(done.size(), 2);
        advanced.stateExited();

        QVERIFY(openAdvanced());
        QVERIFY(ScreensRig::child<QLineEdit>(&advanced, "AC_LineEdit_ProxyServer")->text().isEmpty());
        QVERIFY(ScreensRig::child<QLineEdit>(&advanced, "AC_LineEdit_ProxyPort")->text().isEmpty());
        advanced.stateExited();
        advanced.hide();

        QVERIFY(rig.openManual());
        rig.fillManual("Tom & Jerry", 5, "right-passphrase");
        QSignalSpy connectNetwork(&rig.manual, &ManualNetworkSetupWidget::connectNetwork);
        ScreensRig::child<QPushButton>(&rig.manual, "MN_PushButton_Connect")->click();
        QTRY_COMPARE_WITH_TIMEOUT(connectNetwork.size(), 1, kSpeakerTimeout);
        // The empty value means the request did go out with nothing in it; had it been left out,
        // sentValue would return its marker and the comparison would fail.
        QCOMPARE(rig.sentValue("SetProxy"), QByteArray());
        QCOMPARE(rig.sentValue("SetProxyPort"), QByteArray());
        QCOMPARE(rig.sentValue("SetIPAddr"), QByteArray("192.168.1.80"));
        // The requests show only what was sent, so the speaker's own state is read too, to see
        // what it kept.
        const QJsonObject settings = rig.speaker.state().value(QLatin1String("settings")).toObject();
        QCOMPARE(settings.value(QLatin1String("proxy")).toString(), QString());
    }

    void silentSpeakerAsksForARestart()
    {
        ScreensRig rig;
        QVERIFY2(rig.start(), qPrintable(rig.speaker.lastError()));
        QVERIFY(rig.openManual());
        // Shortened before Connect is pressed so that the missing answer is noticed after 1.5
        // seconds, well inside the wait below.
        rig.setup.setSetFailSafeInterval(1500);
        // Only the answer to the last request is dropped. The requests before it are answered as
        // usual, so the run gets right to its end before it stalls.
        QVERIFY(rig.speaker.command(QStringLiteral("fault NetCfgFin drop")));
        rig.fillManual("Tom & Jerry", 5, "right-passphrase");
        QSignalSpy cantTalk(&rig.manual, &ManualNetworkSetupWidget::sigCantTalkToDevice);
        QSignalSpy connectNetwork(&rig.manual, &ManualNetworkSetupWidget::connectNetwork);
        ScreensRig::child<QPushButton>(&rig.manual, "MN_PushButton_Connect")->click();
        QTRY_COMPARE_WITH_TIMEOUT(cantTalk.size(), 1, kSpeakerTimeout);
        QCOMPARE(connectNetwork.size(), 0);
    }

    void revisitKeepsNetworkAndSecurity()
    {
        ScreensRig rig;
        QVERIFY2(rig.start(), qPrintable(rig.speaker.lastError()));
        QVERIFY(rig.openManual());
        rig.fillManual("Hidden One", 3, "secret-pass");
        // Left without connecting: what is kept comes from the typing alone, not from a finished
        // setup.
        rig.manual.stateExited();
        QVERIFY(rig.openManual());
        QCOMPARE(ScreensRig::child<QLineEdit>(&rig.manual, "MN_LineEdit_NetworkName")->text(), "Hidden One");
        QCOMPARE(ScreensRig::child<QComboBox>(&rig.manual, "MN_ComboBox_SecurityType")->currentIndex(), 3);
        // The password is the one entry not carried over, while the speaker's name is again the
        // one the speaker reports.
        QVERIFY(ScreensRig::child<QLineEdit>(&rig.manual, "MN_LineEdit_Password")->text().isEmpty());
        QCOMPARE(ScreensRig::child<QLineEdit>(&rig.manual, "MN_LineEdit_DeviceName")->text(), "Tavrin Air");
    }
};

// Creates the application object and runs the slots. The include after it is needed because a
// Q_OBJECT class declared in a source file has its generated code in the .moc file.
QTEST_MAIN(TestSetupScreensWithVirtualSpeaker)
#include "tst_setupscreenswithvirtualspeaker.moc"
