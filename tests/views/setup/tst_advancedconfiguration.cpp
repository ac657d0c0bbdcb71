/*
 * Works the advanced network screen through its child widgets and compares the result with what
 * WifiProfileModel holds afterwards. init builds a new model and screen for each data row, open()
 * plays the speaker's answer into the screen, type() edits a field with key events, and saved()
 * asks the model for its configuration. The order in kInputs ties a field to its error label and
 * frame, which are numbered from 1. Most rows change a single field of kSpeakerStatic, so the
 * other fields hold valid values that go together.
 */
#include "AdvancedConfigurationWidget.h"
#include "BramletNetworkConfiguration.h"
#include "HostileTexts.h"
#include "NetworkConfigurationController.h"
#include "OutsideText.h"
#include "UiText.h"
#include "WifiProfileModel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
// The order is DHCP flag, address, mask, gateway, proxy server, proxy port and then the two DNS
// servers. The proxy comes before DNS here but after it in kInputs.
const BramletNetworkConfiguration kSpeakerStatic{
    false, "192.168.1.30", "255.255.255.0", "192.168.1.1", "old.proxy.lan", "3128", "192.168.1.1", "9.9.9.9"};

// The row of each field: its input and its error label.
const QStringList kInputs = {"AC_LineEdit_IpAddress",  "AC_LineEdit_SubnetAddress", "AC_LineEdit_GatewayIp",
                             "AC_LineEdit_DnsServer1", "AC_LineEdit_DnsServer2",    "AC_LineEdit_ProxyServer",
                             "AC_LineEdit_ProxyPort"};
} // namespace

// The advanced configuration screen as its user works it: type, press Save, read the messages.
class TestAdvancedConfiguration : public QObject
{
    Q_OBJECT

    QSharedPointer<WifiProfileModel> mModel;
    // Made anew in init and dropped in cleanup, so no typed text or error mark passes from one
    // data row to the next.
    std::unique_ptr<AdvancedConfigurationWidget> mScreen;

    // A misspelled or renamed object name ends the whole run with the name in the message. Callers
    // can therefore use the result without testing for null.
    template <typename T> T* child(const QString& name) const
    {
        T* found = mScreen->findChild<T*>(name);
        if (!found) {
            qFatal("no child %s", qPrintable(name));
        }
        return found;
    }
    // Goes through real key events, so the screen reacts as it does to a user and not as to
    // setText. An empty text sends no keys after Delete and leaves the field emptied.
    void type(const QString& input, const QString& text)
    {
        QLineEdit* edit = child<QLineEdit>(input);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // The configuration the model now holds for the next profile, or none.
    std::optional<BramletNetworkConfiguration> saved() const
    {
        // The connection is direct, since everything lives in one thread, so the lambda has run by
        // the time getNetworkConfiguration returns. If the model emits nothing, the result stays
        // empty. context is destroyed before result and ends the connection, so no later signal
        // can write to a dead variable.
        std::optional<BramletNetworkConfiguration> result;
        QObject context;
        connect(mModel.data(), &WifiProfileModel::sigGetNetConfigComplete, &context,
                [&result](BramletNetworkConfiguration& config) { result = config; });
        mModel->getNetworkConfiguration();
        return result;
    }
    void open(const BramletNetworkConfiguration& fromSpeaker)
    {
        // Entering the state sends the question to the speaker. It has to happen first, so that
        // there is a question to withdraw before the test's own answer goes in.
        mScreen->stateEntered();
        // No speaker here: the test answers in its place, so the question is withdrawn.
        mScreen->networkConfigurationController()->resetController();
        // The slot gets a copy, so the shared constant keeps its values for the next row and for
        // the comparison with saved().
        BramletNetworkConfiguration config = fromSpeaker;
        mScreen->getNetworkConfigComplete(config);
    }

private Q_SLOTS:
    void init()
    {
        // Qt prints this warning when a connection by name finds no such signal, which would
        // otherwise leave a button silently dead. The rule lasts for one test function, so it is
        // set in init each time.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
        mModel.reset(new WifiProfileModel);
        mScreen = std::make_unique<AdvancedConfigurationWidget>();
        mScreen->setWifiProfileModel(mModel);
        mScreen->resize(800, 460);
        mScreen->show();
        // The checks use isVisible() and the focus widget, which mean little before the window is
        // on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(mScreen.get()));
    }
    void cleanup()
    {
        // The screen is destroyed while the test still holds the model it works with.
        mScreen.reset();
        mModel.reset();
    }

    void eachFieldRefusesWithItsMessage_data()
    {
        QTest::addColumn<int>("row"); // index into kInputs, 1-based like the error labels
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("messageId"); // empty: accepted

        // mid(12) cuts off "AC_LineEdit_", so the row for "1.2.3" is called IpAddress: "1.2.3"
        // (three parts).
        const auto bad = [](int row, const char* typed, const char* id, const char* why) {
            QTest::addRow("%s: \"%s\" (%s)", qPrintable(kInputs.at(row - 1).mid(12)), typed, why)
                << row << QString::fromUtf8(typed) << QString::fromLatin1(id);
        };
        // An accepted text is a row with an empty message id, which switches the test to its other
        // branch.
        const auto good = [&bad](int row, const char* typed) {
            bad(row, typed, "", "accepted");
        };
        bad(1, "192.168.1.300", "00350", "part above 255");
        bad(1, "1.2.3", "00350", "three parts");
        bad(1, "1.2.3.4.5", "00350", "five parts");
        bad(1, " 192.168.1.30", "00350", "leading space");
        bad(1, "192.168.01.30", "00350", "leading zero");
        bad(1, "192.168.1.0", "00352", "network address");
        bad(1, "192.168.1.255", "00353", "broadcast address");
        good(1, "192.168.1.30");
        good(1, "192.168.1.254");
        // The ones of a mask must stand together at the left; here a zero part lies between two
        // parts of ones.
        bad(2, "255.0.255.0", "00351", "not contiguous");
        // All 32 bits are network bits, so no address is left for the speaker and the gateway.
        bad(2, "255.255.255.255", "00351", "no room for hosts");
        bad(2, "255.255.256.0", "00351", "not an address");
        good(2, "255.255.0.0");
        bad(3, "10.0.0.1", "00354", "outside the subnet");
        // The same address as the speaker's in kSpeakerStatic. It lies in the subnet, so the
        // refusal needs its own comparison and has its own message.
        bad(3, "192.168.1.30", "00355", "the speaker's own address");
        bad(3, "192.168.1.255", "00353", "broadcast address");
        bad(3, "192.168.1.0", "00352", "network address");
        bad(3, "192.168.1", "00350", "three parts");
        good(3, "192.168.1.254");
        bad(4, "http://dns.example.com", "00356", "scheme");
        bad(4, "my dns", "00356", "space");
        // By its characters this could pass for a host name. A text that looks like an IPv4
        // address is held to the rules for one.
        bad(4, "192.168.1.300", "00356", "mistyped address");
        good(4, "8.8.8.8");
        good(4, "dns.example.com");
        bad(5, "user@dns.example.com", "00356", "credentials");
        // The DNS fields take an IPv6 address as well, so a colon alone is no ground for refusal
        // there.
        good(5, "2001:db8::53");
        bad(6, "http://proxy.example.com", "00356", "scheme");
        bad(6, "user:pw@proxy", "00356", "credentials");
        // The port has its own field, so a colon with a number after the name is refused here.
        bad(6, "proxy.example.com:8080", "00356", "port in the name");
        good(6, "proxy.example.com");
        // The rows test both ends of the accepted range: 0 and 65536 are refused, 1 and 65535
        // pass.
        bad(7, "0", "00357", "zero");
        bad(7, "65536", "00357", "above 65535");
        bad(7, "99999", "00357", "far above");
        good(7, "1");
        good(7, "65535");
    }
    void eachFieldRefusesWithItsMessage()
    {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, messageId);
        open(kSpeakerStatic);
        QSignalSpy done(mScreen.get(), &AdvancedConfigurationWidget::done);
        type(kInputs.at(row - 1), typed);
        QTest::mouseClick(child<QPushButton>("AC_PushButton_Save"), Qt::LeftButton);

        // Goes over all rows, so a message that shows up beside the wrong field fails as well as a
        // missing one.
        for (int other = 1; other <= kInputs.size(); ++other) {
            const bool marked = other == row && !messageId.isEmpty();
            QLabel* error = child<QLabel>(QStringLiteral("AC_Label_Error%1").arg(other));
            QCOMPARE(child<QWidget>(QStringLiteral("AC_Frame_Error%1").arg(other))->isVisible(), marked);
            if (marked) {
                QCOMPARE(error->text(), UiText::lookup("AdvancedConfigurationWidget", messageId));
            }
        }
        if (messageId.isEmpty()) {
            QCOMPARE(done.size(), 1);
            QVERIFY(saved().has_value());
        } else {
            QCOMPARE(done.size(), 0);
            QVERIFY(!saved().has_value());
            // After a refusal the cursor must stand in the field at fault, ready for the
            // correction.
            QCOMPARE(QApplication::focusWidget(), child<QWidget>(kInputs.at(row - 1)));
        }
    }

    void everyBadRowIsMarkedAtOnce()
    {
        // Three fields far apart in the form are spoiled before one press of Save. A check that
        // stopped at the first bad field would mark row 1 and leave 4 and 7 bare.
        open(kSpeakerStatic);
        type("AC_LineEdit_IpAddress", "192.168.1.300");
        type("AC_LineEdit_DnsServer1", "no such host");
        type("AC_LineEdit_ProxyPort", "0");
        child<QPushButton>("AC_PushButton_Save")->click();
        for (int row : {1, 4, 7}) {
            QVERIFY(child<QWidget>(QStringLiteral("AC_Frame_Error%1").arg(row))->isVisible());
        }
        QVERIFY(!child<QWidget>(QStringLiteral("AC_Frame_Error2"))->isVisible());
    }

    // An emptied DNS field keeps the speaker's value; an emptied proxy server removes the proxy.
    void emptiedDnsKeepsTheSpeakersValueEmptiedProxyIsNone()
    {
        open(kSpeakerStatic);
        type("AC_LineEdit_DnsServer1", "");
        type("AC_LineEdit_ProxyServer", "");
        type("AC_LineEdit_DnsServer2", "1.1.1.1");
        // The summary says what goes out before Save.
        const QString summary = child<QLabel>("AC_Label_Summary")->text();
        QVERIFY2(summary.contains("192.168.1.1") && summary.contains("1.1.1.1") &&
                     !summary.contains("old.proxy.lan") && !summary.contains("3128"),
                 qPrintable(summary));
        child<QPushButton>("AC_PushButton_Save")->click();
        BramletNetworkConfiguration expected = kSpeakerStatic;
        expected.dns2 = "1.1.1.1";
        // Emptying the server field must drop the port too, although 3128 was left standing in its
        // own field.
        expected.proxyServer.clear();
        expected.proxyPort.clear();
        QCOMPARE(saved(), std::optional(expected));
    }

    // A saved proxy or server name is the speaker's text: the summary shows it literally.
    void speakerValuesInTheSummaryAreText_data() { addHostileTextRows(); }
    void speakerValuesInTheSummaryAreText()
    {
        QFETCH(QString, text);
        FifoTrap::instance().reset();
        BramletNetworkConfiguration fromSpeaker = kSpeakerStatic;
        fromSpeaker.proxyServer = text;
        fromSpeaker.proxyPort = "0";
        fromSpeaker.dns2 = text;
        open(fromSpeaker);
        auto* summary = child<QLabel>("AC_Label_Summary");
        QCOMPARE(summary->textFormat(), Qt::PlainText);
        // Summary and input differ on purpose: the summary shows the text as OutsideText::label
        // renders it, while the field must hold the speaker's text unchanged, since that is what
        // gets edited and saved.
        QVERIFY2(summary->text().contains(OutsideText::label(text)), qPrintable(summary->text()));
        QCOMPARE(child<QLineEdit>("AC_LineEdit_ProxyServer")->text(), text);
        // Painting and then running pending events gives an image load the chance to happen before
        // the trap is asked.
        summary->grab();
        QCoreApplication::processEvents();
        QVERIFY2(!FifoTrap::instance().wasOpened(), "an image was loaded from a speaker value");
    }

    void dhcpSavesOnlyTheFlag()
    {
        // The answer carries addresses although DHCP is on. They must come back from the model as
        // they arrived, so saving changes nothing but what the user chose.
        BramletNetworkConfiguration fromSpeaker{
            true, "192.168.1.77", "255.255.255.0", "192.168.1.1", "", "0", "192.168.1.1", ""};
        open(fromSpeaker);
        QVERIFY(child<QRadioButton>("AC_RadioButton_AutoIp")->isChecked());
        for (const QString& input : kInputs) {
            QVERIFY(!child<QLineEdit>(input)->isEnabled());
        }
        QVERIFY(child<QPushButton>("AC_PushButton_Save")->isEnabled());
        QCOMPARE(child<QLabel>("AC_Label_Summary")->text(),
                 UiText::lookup("AdvancedConfigurationWidget", QStringLiteral("00358")));
        child<QPushButton>("AC_PushButton_Save")->click();
        QCOMPARE(saved(), std::optional(fromSpeaker));
    }

    // Without a proxy the summary says so in words, not with a bare "none" where a server would be.
    void summaryWithoutProxySaysSo()
    {
        // The port is "0" while the server is empty. The summary has to go by the server and must
        // not print the port.
        BramletNetworkConfiguration fromSpeaker{false, "192.168.1.77", "255.255.255.0", "192.168.1.1", "",
                                                "0",   "192.168.1.1",  "9.9.9.9"};
        open(fromSpeaker);
        const QString summary = child<QLabel>("AC_Label_Summary")->text();
        QVERIFY2(summary.endsWith(QStringLiteral(", no proxy")) &&
                     summary.contains(QStringLiteral("9.9.9.9")),
                 qPrintable(summary));
    }

    void staticNeedsTheThreeAddresses()
    {
        // Apart from the flag the answer is empty, so choosing a static address leaves three
        // required fields to fill in.
        BramletNetworkConfiguration fromSpeaker;
        fromSpeaker.dhcp = true;
        open(fromSpeaker);
        // Chosen with the space bar, which also shows that the option can be reached without a
        // mouse.
        QTest::keyClick(child<QRadioButton>("AC_RadioButton_StaticIp"), Qt::Key_Space);
        QVERIFY(child<QRadioButton>("AC_RadioButton_StaticIp")->isChecked());
        QCOMPARE(child<QLineEdit>("AC_LineEdit_IpAddress")->placeholderText(),
                 UiText::lookup("QObject", QStringLiteral("00074")));
        QPushButton* save = child<QPushButton>("AC_PushButton_Save");
        QVERIFY(!save->isEnabled());
        type("AC_LineEdit_IpAddress", "10.0.0.20");
        type("AC_LineEdit_SubnetAddress", "255.255.255.0");
        // Address and mask are not enough; Save waits for the gateway. The DNS and proxy fields
        // stay empty throughout and do not hold it back.
        QVERIFY(!save->isEnabled());
        type("AC_LineEdit_GatewayIp", "10.0.0.1");
        QVERIFY(save->isEnabled());
        // Enter in a field with a complete form saves.
        QSignalSpy done(mScreen.get(), &AdvancedConfigurationWidget::done);
        QTest::keyClick(child<QLineEdit>("AC_LineEdit_GatewayIp"), Qt::Key_Return);
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(saved()->ipAddress, QStringLiteral("10.0.0.20"));
        QCOMPARE(saved()->dhcp, false);
    }

    void cancelSavesNothing()
    {
        open(kSpeakerStatic);
        QSignalSpy done(mScreen.get(), &AdvancedConfigurationWidget::done);
        type("AC_LineEdit_IpAddress", "192.168.1.31");
        child<QPushButton>("AC_PushButton_Cancel")->click();
        // Cancel emits done just as Save does, so the signal alone does not tell the two apart;
        // the difference is that the model holds no configuration.
        QCOMPARE(done.size(), 1);
        QVERIFY(!saved().has_value());
    }
};

QTEST_MAIN(TestAdvancedConfiguration)
#include "tst_advancedconfiguration.moc"
