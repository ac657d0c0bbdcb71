#include "ComputerNetworkHints.h"
#include "ComputerNetworkModel.h"
#include "ConfirmedConnectionWidget.h"
#include "IpAddressModel.h"
#include "NetworkManagerClient.h"
#include "NetworkManagerMock.h"
#include "NetworkSetupScreenManager.h"
#include "NetworkSetupWidget.h"
#include "QuietPlatformWarnings.h"
#include "UiText.h"
#include "VeltoComboBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

using HalvexCommon::NetworkManagerClient;

namespace {
// Distinctive enough that finding it in a log message cannot be a coincidence.
const QString kPassphrase = QStringLiteral("CANARY-screen-5d2a");

class FakeManager : public NetworkSetupScreenManager
{
public:
    // Has to be filled before the manager is given to the widget; the fake sends no signal when it
    // changes.
    QList<BramletAccessPointInfo> list;
    QString getDeviceName() override { return QStringLiteral("Kitchen"); }
    QList<BramletAccessPointInfo> getSsidList() override { return list; }
    // Says that the list is ready, so the screen shows it without waiting for a fetch, which
    // startFetching here does not perform.
    bool haveNetworkData() override { return true; }
    void startFetching() override {}
    void stopFetching() override {}
    void setDeviceName(const QString&) override {}
    void setWifiProfile(const WifiProfile&) override {}
};

// The defaults describe a protected network; passing "NONE" makes an open one.
BramletAccessPointInfo point(const QString& ssid, const char* security = "WPAPSK")
{
    BramletAccessPointInfo info;
    info.ssid = ssid;
    info.securityType = QString::fromLatin1(security);
    info.cipher = QStringLiteral("AES");
    info.quality = 80;
    return info;
}

QString text(const char* id)
{
    return UiText::lookup("ComputerNetworkHints", QString::fromLatin1(id));
}

// Global because a Qt message handler is a plain function pointer and cannot carry state of its
// own. Cleared by the test that uses it.
QStringList gMessages;
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    gMessages << message;
}

// The speaker's address as a joined speaker reports it.
class FixedIpAddressModel : public IpAddressModel
{
public:
    FixedIpAddressModel()
        : IpAddressModel(nullptr)
    {}
    QString address;
    // Counts calls of value() but not of getValue(), so the confirmation test can tell that the
    // screen asks for the address once on entry.
    int asked = 0;
    bool getValue(QString& value) override
    {
        value = address;
        // An empty address counts as not known yet.
        return !address.isEmpty();
    }
    QString value() override
    {
        ++asked;
        return address;
    }
};

class FixedSource : public IComputerNetworkSource
{
public:
    ComputerNetwork network;
    // Answers within the call itself, so the confirmation test needs no event loop between asking
    // and checking.
    void refresh() override { Q_EMIT networkRead(network); }
    void requestSecret() override {}
};

// The network screen with a speaker that sees three networks, and this computer's network read
// from the mock (or from no service at all).
struct Screen
{
    explicit Screen(const QDBusConnection& bus, const QList<BramletAccessPointInfo>& before = {})
        : client(bus)
    {
        // The networks in before come first and shift the rest. Without any, Neighbour is entry 0,
        // HomeNet 1 and Cafe 2. The list and the source are set before the widget gets to see
        // them, and stateEntered comes last, when everything it works with is connected.
        manager->list = before + QList{point(QStringLiteral("Neighbour")), point(QStringLiteral("HomeNet")),
                                       point(QStringLiteral("Cafe"), "NONE")};
        model->setSource(&client);
        widget.setScreenManager(manager);
        widget.setComputerNetworkModel(model);
        widget.resize(742, 550);
        widget.show();
        widget.stateEntered();
    }
    template <typename T> T* child(const char* name)
    {
        return widget.findChild<T*>(QString::fromLatin1(name));
    }
    QLabel* line() { return child<QLabel>("NS_Label_ComputerNetwork"); }
    QPushButton* useSecret() { return child<QPushButton>("NS_PushButton_ComputerPassword"); }
    QLabel* secretLine() { return child<QLabel>("NS_Label_ComputerPassword"); }
    QLineEdit* password() { return child<QLineEdit>("NS_LineEdit_Password"); }
    bool waitForRead()
    {
        // The limit of 10 seconds leaves room for a slow bus. The model also counts as read when
        // no service answers, which the last test depends on.
        return QTest::qWaitFor([this] { return model->isRead(); }, 10000);
    }

    // Declared first and so destroyed last: the model keeps a pointer to it, and the widget,
    // declared at the end, goes down before both.
    NetworkManagerClient client;
    QSharedPointer<FakeManager> manager = QSharedPointer<FakeManager>::create();
    QSharedPointer<ComputerNetworkModel> model = QSharedPointer<ComputerNetworkModel>::create();
    NetworkSetupWidget widget;
};
} // namespace

class ComputerNetworkScreenTest : public QObject
{
    Q_OBJECT

    QString mSkip;

    // False has two meanings. If the mock cannot run here, mSkip holds the reason; otherwise the
    // mock failed and nm.lastError() tells why. Clearing mSkip keeps a reason from an earlier call
    // from turning a failure into a skip. Without a wifi the service starts with no wireless
    // connection.
    bool mock(NetworkManagerMock& nm, const NetworkManagerMock::Wifi* wifi)
    {
        if (!NetworkManagerMock::available(&mSkip))
            return false;
        mSkip.clear();
        return nm.startBus() && nm.startService() && (!wifi || nm.addWifi(*wifi));
    }

// A macro because QSKIP and QFAIL return from the function they stand in. Inside mock() they would
// leave the helper, and the test would run on.
#define MOCK(nm, wifi)                                                                                       \
    if (!mock(nm, wifi)) {                                                                                   \
        if (!mSkip.isEmpty())                                                                                \
            QSKIP(qPrintable(mSkip));                                                                        \
        QFAIL(qPrintable(nm.lastError()));                                                                   \
    }

private Q_SLOTS:
    void initTestCase()
    {
        quietPlatformWarnings();
    }

    void preselectsAndMarksThisComputersNetwork()
    {
        NetworkManagerMock nm;
        const NetworkManagerMock::Wifi wifi{"HomeNet", 2437, false, QStringLiteral("192.168.1.10"), 24};
        MOCK(nm, &wifi);
        Screen screen(nm.bus());
        QVERIFY(screen.waitForRead());
        VeltoComboBox* list = screen.widget.networkList();
        // The choice may follow a little after the model has its answer, so it is waited for. The
        // speaker's list has HomeNet as its second entry.
        QTRY_COMPARE(list->currentIndex(), 1);
        // The mark is given twice, as a description for screen readers and as bold type. The other
        // entries carry no font at all, not merely a regular one.
        QCOMPARE(list->itemData(1, Qt::AccessibleDescriptionRole).toString(), text("00950"));
        QVERIFY(list->itemData(1, Qt::FontRole).value<QFont>().bold());
        QVERIFY(!list->itemData(0, Qt::FontRole).isValid());
        QVERIFY(screen.line()->isVisible());
        QCOMPARE(screen.line()->text(), text("00950"));
        QCOMPARE(list->accessibleDescription(), text("00950"));
        QVERIFY(screen.useSecret()->isVisible());
        QCOMPARE(screen.useSecret()->accessibleName(), text("00954"));

        // Another choice: no mark line, no password offer.
        list->setCurrentIndex(0);
        QVERIFY(!screen.line()->isVisible());
        QVERIFY(!screen.useSecret()->isVisible());
    }

    // A stronger hidden network is listed first; it is not the screen's choice, this computer's is.
    void preselectsThisComputersNetworkPastAHiddenOne()
    {
        NetworkManagerMock nm;
        const NetworkManagerMock::Wifi wifi{"HomeNet", 2437, false, QStringLiteral("192.168.1.10"), 24};
        MOCK(nm, &wifi);
        // A hidden network has an empty name. Placed first it moves HomeNet from entry 1 to entry
        // 2, so a screen that simply kept its first or its usual choice would fail.
        Screen screen(nm.bus(), {point(QString())});
        QVERIFY(screen.waitForRead());
        VeltoComboBox* list = screen.widget.networkList();
        QTRY_COMPARE(list->currentIndex(), 2);
        QCOMPARE(list->currentData(Qt::AccessibleTextRole).toString(), QStringLiteral("HomeNet"));
    }

    void explainsWhyTheSpeakerCannotSeeIt_data()
    {
        // A network name is a series of bytes in Wi-Fi, not a text, so it travels as QByteArray
        // and is decoded as UTF-8 for the comparison.
        QTest::addColumn<QByteArray>("ssid");
        QTest::addColumn<uint>("frequency");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("id");
        // None of the three names is in the speaker's list. What differs is the cause: a channel
        // in the 5 GHz band, a name that is not broadcast, or an ordinary 2.4 GHz network the
        // speaker does not see.
        QTest::addRow("5 GHz") << QByteArray("Home 5G") << 5180u << false << "00951";
        QTest::addRow("hidden") << QByteArray("Cellar") << 2412u << true << "00952";
        QTest::addRow("out of reach") << QByteArray("Attic") << 2462u << false << "00953";
    }
    void explainsWhyTheSpeakerCannotSeeIt()
    {
        QFETCH(QByteArray, ssid);
        QFETCH(uint, frequency);
        QFETCH(bool, hidden);
        QFETCH(QString, id);
        NetworkManagerMock nm;
        const NetworkManagerMock::Wifi wifi{ssid, frequency, hidden, QStringLiteral("192.168.1.10"), 24};
        MOCK(nm, &wifi);
        Screen screen(nm.bus());
        // Attached before waitForRead runs the event loop, so a name offered while the answer
        // comes in is not missed.
        QSignalSpy offered(screen.widget.computerNetworkHints(), &ComputerNetworkHints::otherNetworkName);
        QVERIFY(screen.waitForRead());
        QTRY_VERIFY(screen.line()->isVisible());
        QCOMPARE(screen.line()->text(), text(id.toLatin1().constData()).arg(QString::fromUtf8(ssid)));
        // With no entry to prefer, the choice stays on the first one, and no password is offered
        // for a network that cannot be chosen.
        QCOMPARE(screen.widget.networkList()->currentIndex(), 0);
        QVERIFY(!screen.useSecret()->isVisible());
        // Only a hidden network's name goes to "Other…".
        QCOMPARE(!offered.isEmpty(), hidden);
        if (hidden)
            QCOMPARE(offered.constLast().first().toString(), QString::fromUtf8(ssid));
    }

    void fillsThePasswordAndNeverLogsIt()
    {
        NetworkManagerMock nm;
        const NetworkManagerMock::Wifi wifi{"HomeNet", 2437, false, QStringLiteral("192.168.1.10"), 24};
        MOCK(nm, &wifi);
        // The answer must be set before the button is pressed, because the secret is requested at
        // that moment and not when the network is read.
        QVERIFY2(nm.setSecretsAnswer(NetworkManagerMock::Secret::Psk, kPassphrase),
                 qPrintable(nm.lastError()));
        // Turns on debug output of all categories, so that a passphrase in a message that is
        // normally suppressed is caught too.
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        gMessages.clear();
        // In place before the screen is created, so the messages of the whole exchange are
        // recorded, from the first reading to the filled field.
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        Screen screen(nm.bus());
        QVERIFY(screen.waitForRead());
        QTRY_VERIFY(screen.useSecret()->isVisible());
        QTest::mouseClick(screen.useSecret(), Qt::LeftButton);
        QTRY_COMPARE(screen.password()->text(), kPassphrase);
        // The old handler and the default filter rules return before the checks, so that output
        // from here on goes its usual way again.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        // Filling in the password must not reveal it: the field keeps its dots and the box for
        // showing it stays unticked.
        QCOMPARE(screen.password()->echoMode(), QLineEdit::Password);
        QVERIFY(!screen.child<QCheckBox>("NS_CheckBox_Show")->isChecked());
        // HomeNet was preselected and the password is now present, so nothing more is needed to
        // connect.
        QVERIFY(screen.widget.isConnectEnabled());
        QVERIFY(!screen.password()->toolTip().contains(kPassphrase));
        QVERIFY(!screen.secretLine()->isVisible());
        for (const QString& message : std::as_const(gMessages))
            QVERIFY2(!message.contains(kPassphrase), "the passphrase reached a message handler");
    }

    void refusalShowsOneLine_data()
    {
        QTest::addColumn<int>("answer");
        // A refused request and an answer without a password are different replies of the service,
        // yet the user gets the same line for both.
        QTest::addRow("refused") << int(NetworkManagerMock::Secret::Refused);
        QTest::addRow("agent-only, not given") << int(NetworkManagerMock::Secret::Empty);
    }
    void refusalShowsOneLine()
    {
        QFETCH(int, answer);
        NetworkManagerMock nm;
        const NetworkManagerMock::Wifi wifi{"HomeNet", 2437, false, QStringLiteral("192.168.1.10"), 24};
        MOCK(nm, &wifi);
        QVERIFY2(nm.setSecretsAnswer(NetworkManagerMock::Secret(answer)), qPrintable(nm.lastError()));
        Screen screen(nm.bus());
        QVERIFY(screen.waitForRead());
        QTRY_VERIFY(screen.useSecret()->isVisible());
        screen.useSecret()->click();
        QTRY_VERIFY(screen.secretLine()->isVisible());
        QCOMPARE(screen.secretLine()->text(), text("00955"));
        QVERIFY(screen.password()->text().isEmpty());
        // The same sentence is attached to the button, where a screen reader finds it while the
        // focus is still there.
        QCOMPARE(screen.useSecret()->accessibleDescription(), text("00955"));
    }

    void confirmationSaysWhereTheSpeakerLanded_data()
    {
        QTest::addColumn<QString>("speaker");
        QTest::addColumn<bool>("computerKnown");
        QTest::addColumn<QString>("expected");
        // These texts belong to another context than those of text() above, so they need their own
        // lookup.
        const auto line = [](const char* id) {
            return UiText::lookup("SpeakerLandingLine", QString::fromLatin1(id));
        };
        QTest::addRow("same subnet") << "192.168.1.57" << true
                                     << line("00956").arg(QStringLiteral("192.168.1.57")) + u'\n' +
                                            line("00957");
        QTest::addRow("outside the subnet")
            << "10.0.0.5" << true
            << line("00956").arg(QStringLiteral("10.0.0.5")) + u'\n' +
                   line("00958").arg(QStringLiteral("10.0.0.5"), QStringLiteral("192.168.1.0/24"),
                                     QStringLiteral("HomeNet"));
        QTest::addRow("computer not on Wi-Fi")
            << "10.0.0.5" << false << line("00956").arg(QStringLiteral("10.0.0.5"));
        // Without a speaker address there is nothing to compare, so the label stays hidden
        // although the computer's network is known.
        QTest::addRow("no address yet") << "" << true << "";
    }
    void confirmationSaysWhereTheSpeakerLanded()
    {
        QFETCH(QString, speaker);
        QFETCH(bool, computerKnown);
        QFETCH(QString, expected);
        FixedSource source;
        // Otherwise the source reports a default network, which stands for a computer that is not
        // on Wi-Fi.
        if (computerKnown)
            source.network = {true, "HomeNet", 2437, false, true, QStringLiteral("192.168.1.10"), 24};
        auto computer = QSharedPointer<ComputerNetworkModel>::create();
        computer->setSource(&source);
        auto address = QSharedPointer<FixedIpAddressModel>::create();
        address->address = speaker;
        ConfirmedConnectionWidget widget;
        // Both models go in before stateEntered, which is where the landing line is worked out.
        widget.setLandingModels(address, computer);
        widget.show();
        widget.stateEntered();
        auto* label = widget.findChild<QLabel*>(QStringLiteral("CC_Label_Landing"));
        QVERIFY(label);
        QCOMPARE(address->asked, 1);
        QCOMPARE(label->isVisible(), !expected.isEmpty());
        QCOMPARE(label->text(), expected);
        // The line can contain a network name, so the label must not interpret its text as markup.
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // Without the service the screen is the one it always was, at once.
    void withoutNetworkManagerNothingChanges()
    {
        NetworkManagerMock nm;
        MOCK(nm, nullptr);
        // The service was started first and then taken away, which leaves a working bus on which
        // nobody answers for NetworkManager.
        nm.stopService();
        Screen screen(nm.bus());
        // Before any answer: the list is there and chosen as always.
        QCOMPARE(screen.widget.networkList()->currentIndex(), 0);
        QVERIFY(screen.waitForRead());
        // Checked again after the model has given up on an answer: the late result must not move
        // the choice made at the start.
        QCOMPARE(screen.widget.networkList()->currentIndex(), 0);
        QVERIFY(!screen.line()->isVisible());
        QVERIFY(!screen.useSecret()->isVisible());
        QVERIFY(!screen.secretLine()->isVisible());
        QVERIFY(screen.widget.networkList()->accessibleDescription().isEmpty());
        for (int i = 0; i < screen.widget.networkList()->count(); ++i)
            QVERIFY(!screen.widget.networkList()->itemData(i, Qt::FontRole).isValid());
    }
};

QTEST_MAIN(ComputerNetworkScreenTest)
#include "tst_computernetworkscreen.moc"
