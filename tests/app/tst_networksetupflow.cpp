/*
 * Runs the desktop setup application in the test process against virtual speaker processes, and
 * judges it by both the screens and what the speaker received. A shared harness starts the
 * speaker, builds the application on that speaker's port and walks the first screens; the tests
 * then type, click and wait for named states of the state machine. Order matters: extra ports and
 * the installer factory are set before the application starts, and the application is torn down
 * before the speaker it talks to. The end checks read the speaker's own requests, transcript and
 * stored profiles, so a screen that merely looks right does not pass.
 */
#include "ConfirmedConnectionWidget.h"
#include "ConnectionProgressWidget.h"
#include "ConnectionStatusPoller.h"
#include "FakeSerialPortEnumerator.h"
#include "FakeUsbDriverInstaller.h"
#include "GraphObject.h"
#include "JoinSession.h"
#include "LinuxUsbDriverInstaller.h"
#include "LogSetup.h"
#include "LoggerFactory.h"
#include "MainWindow.h"
#include "ManualNetworkSetupWidget.h"
#include "NetworkSetupWidget.h"
#include "ScreenBuilder.h"
#include "SecretMask.h"
#include "SelectLanguage.h"
#include "SpeakerRun.h"
#include "StigMode.h"
#include "TypeText.h"
#include "UsbSerialMonitor.h"
#include "VeltoBuilder.h"
#include "VeltoComboBox.h"
#include "VeltoMessagesWidget.h"
#include "VirtualSpeakerProcess.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtStateMachine/QAbstractState>
#include <QtStateMachine/QStateMachine>

namespace {
// Upper bound in milliseconds for one step. The waits return as soon as their condition holds, so
// a large value costs time only when a step fails.
constexpr int kStepTimeout = 30000;
// Every character that XML, a shell or a careless firmware could mangle, 63 bytes in UTF-8.
const QString kPassphrase = QStringLiteral("<a&b>\"c'd \\e%f \u00e9-\u03a9 \u20acx") + QString(38, u'k');
// Holds an ampersand and angle brackets, so a label or a message that treats it as markup would
// change it. The tests look networks up by this exact text.
const QString kSsid = QStringLiteral("Tom & Jerry <5G>");

// What the virtual speaker is told to report: two networks, of which only the first carries a key.
// That key is the passphrase the tests type. Guest appears in the second speaker's shorter list
// too, which lets a test wait for it whichever list that speaker has.
QByteArray scenario()
{
    QJsonObject network{{"ssid", kSsid}, {"s", "wpa2aes"}, {"q", 80}, {"key", kPassphrase}};
    QJsonObject guest{{"ssid", "Guest"}, {"s", "none"}, {"q", 30}};
    QJsonObject root{{"scan", QJsonArray{network, guest}}, {"join-polls", 2}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// The configuration of a state machine holds all active states at once, parents and parallel
// regions included, so "NetworkSetup" and "NoDialog" can both be true. A name the graph does not
// know gives false rather than an error: a misspelt name shows up as a wait that times out.
bool isIn(ScreenBuilder* screens, const char* name)
{
    QAbstractState* state = screens->state(QString::fromLatin1(name));
    return state && state->machine()->configuration().contains(state);
}

// The application in this process against one virtual speaker that sees the scenario's networks,
// with the port watch and the join's polls shortened.
class ApplicationOnSpeaker
{
public:
    // Only configures the speaker; nothing runs until start(). Arguments and scenario have to be
    // in place by then because start() launches the process with them.
    explicit ApplicationOnSpeaker(const QStringList& speakerArguments = {})
    {
        speaker.setArguments(speakerArguments);
        speaker.setScenario(scenario());
    }

    // Built and shown; false with the reason in a warning.
    bool start()
    {
        // The speaker comes first because its link path is handed to the builder below, and the
        // application should find the port present on its first look.
        if (!speaker.start()) {
            qWarning("speaker: %s", qPrintable(speaker.lastError()));
            return false;
        }
        // The fake replaces the enumeration of the machine's own serial ports, so the speakers
        // under test come in through the explicit list. Both are set before createVelto() builds
        // the objects that use them.
        builder.ioBuilder().setSystemEnumeratorFactory(
            [] { return std::make_unique<FakeSerialPortEnumerator>(); });
        // The list is put together here, once. A test that wants a second speaker must therefore
        // fill extraPorts before calling start(); a later change to it does not reach the builder.
        builder.setExplicitPorts(QStringList{speaker.linkPath()} + extraPorts);
        if (!builder.createVelto())
            return false;
        // The monitor and the join session are fetched after createVelto() and adjusted before
        // runVelto(), so the short intervals already hold when the application begins to work.
        builder.ioBuilder().getUsbSerialMonitor()->setPollInterval(200);
        JoinSession* join = builder.modelBuilder().getJoinSession().data();
        join->poller()->setPollInterval(200);
        join->setRepollDelay(200);
        builder.runVelto();
        return true;
    }
    // Through the language and licence screens by their buttons, to the network setup screen.
    bool reachNetworkSetup()
    {
        // One chain of && steps: the first step that fails ends the walk and gives false. Each
        // wait stands before its click because click() finds a button by name alone and does not
        // ask which screen is showing. With TAVRIN_PREVIEW_LOCALE unset the language step changes
        // nothing and the preselected row is used.
        ScreenBuilder* graph = screens();
        return QTest::qWaitFor([graph] { return isIn(graph, "SelectLanguage"); }, kStepTimeout) &&
               chooseLanguage(qEnvironmentVariable("TAVRIN_PREVIEW_LOCALE")) && click("SL_PushButton_1") &&
               QTest::qWaitFor([graph] { return isIn(graph, "EULA"); }, kStepTimeout) &&
               click("EU_PushButton_Agree") &&
               QTest::qWaitFor([graph] { return isIn(graph, "NetworkSetup"); }, kStepTimeout);
    }
    ScreenBuilder* screens() const { return builder.screenBuilder(); }
    // From the network setup screen: the manual screen filled in for the WPA2 network "Guest" and
    // the speaker name "Kitchen"; its Connect button, or null when it did not get there.
    QPushButton* fillManualSetup()
    {
        // Expects the network setup screen to be reached already. The wait for "NoDialog" keeps
        // the switch to the manual screen from happening under a dialog that is still up.
        ScreenBuilder* graph = screens();
        if (!QTest::qWaitFor([graph] { return isIn(graph, "NoDialog"); }, kStepTimeout))
            return nullptr;
        // The signal is emitted directly, in place of the control that would raise it, so this
        // helper does not depend on how the user gets to the manual screen.
        Q_EMIT graphObject<NetworkSetupWidget>(*graph, "NetworkSetupWidget")->activateManualSetup();
        if (!QTest::qWaitFor([graph] { return isIn(graph, "ManualNetworkSetup"); }, kStepTimeout))
            return nullptr;
        auto* manual = graphObject<ManualNetworkSetupWidget>(*graph, "ManualNetworkSetupWidget");
        auto* ssid = manual->findChild<QLineEdit*>(QStringLiteral("MN_LineEdit_NetworkName"));
        auto* deviceName = manual->findChild<QLineEdit*>(QStringLiteral("MN_LineEdit_DeviceName"));
        auto* password = manual->findChild<QLineEdit*>(QStringLiteral("MN_LineEdit_Password"));
        auto* connectButton = manual->findChild<QPushButton*>(QStringLiteral("MN_PushButton_Connect"));
        // Reaching the state is not enough: the fields can still be disabled then, so the filling
        // starts only once the name field accepts input.
        if (!QTest::qWaitFor([ssid] { return ssid->isEnabled(); }, kStepTimeout))
            return nullptr;
        // setText() raises textChanged but not textEdited, which Qt keeps for edits by the user.
        // Code listening to textEdited would miss the new text, hence the signal by hand here and
        // for the two fields below.
        ssid->setText(QStringLiteral("Guest"));
        Q_EMIT ssid->textEdited(ssid->text());
        // Chosen by position: index 5 is the sixth entry. A change in the order of the security
        // types has to be followed here, or another type is selected without any error.
        manual->findChild<QComboBox*>(QStringLiteral("MN_ComboBox_SecurityType"))->setCurrentIndex(5);
        password->setText(QStringLiteral("guest-passphrase"));
        Q_EMIT password->textEdited(password->text());
        deviceName->setText(QStringLiteral("Kitchen"));
        Q_EMIT deviceName->textEdited(deviceName->text());
        // The button is enabled by the screen's own check of the fields, so a null result can also
        // mean that the values above were not accepted. This wait uses Qt's default limit of five
        // seconds, not kStepTimeout.
        return QTest::qWaitFor([connectButton] { return connectButton->isEnabled(); }) ? connectButton
                                                                                       : nullptr;
    }

    // Declared before the builder on purpose: members are destroyed in reverse order, so the
    // application goes first and the speaker process is still there while it does.
    VirtualSpeakerProcess speaker;
    VeltoBuilder builder;
    // Ports of further speakers, watched as the first one's.
    QStringList extraPorts;

    // For a preview picture: the window as shown, into TAVRIN_PREVIEW_DIR when that is set.
    void preview(const QString& name) const
    {
        // Without the variable this returns at once, so ordinary runs neither wait nor write
        // files.
        const QString folder = qEnvironmentVariable("TAVRIN_PREVIEW_DIR");
        if (folder.isEmpty())
            return;
        // Keeps the event loop running for a moment so that pending repaints and layout changes
        // are in the picture.
        QTest::qWait(300);
        // The locale serves only the file name here. With it unset, preview("offer") gives
        // h12-offer-en_US.png; a run with another locale writes beside it instead of over it.
        const QString locale = qEnvironmentVariable("TAVRIN_PREVIEW_LOCALE", QStringLiteral("en_US"));
        screens()->mainWindow()->grab().save(
            QDir(folder).filePath(QStringLiteral("h12-%1-%2.png").arg(name, locale)));
    }

private:
    bool chooseLanguage(const QString& locale) const
    {
        // No locale asked for counts as success, so the walk goes on with the row the screen
        // preselected.
        if (locale.isEmpty())
            return true;
        // The index found in the language table is used as the row of the list widget, which holds
        // as long as the list shows the table in the same order. This only selects the row; the
        // button clicked next confirms it.
        auto* language = graphObject<SelectLanguage>(*screens(), "SelectLanguage");
        const QList<SelectLanguage::LanguageRow>& table = language->languageTable();
        for (qsizetype i = 0; i < table.size(); ++i) {
            if (table.at(i).locale == locale) {
                language->findChild<QListWidget*>(QStringLiteral("SL_ListWidget_Language"))
                    ->setCurrentRow(int(i));
                return true;
            }
        }
        // An unknown locale fails the walk, so a mistyped preview setting is noticed instead of
        // giving pictures in the wrong language.
        return false;
    }
    bool click(const char* button) const
    {
        // Searches the whole widget tree by object name. True means the button was found: click()
        // on a disabled button does nothing, so the proof that it worked is the state the caller
        // waits for next.
        auto* found = screens()->mainWindow()->findChild<QPushButton*>(QString::fromLatin1(button));
        if (found)
            found->click();
        return found;
    }
};
} // namespace

// The real screens in this process against a virtual speaker: from the language screen to the
// confirmation, with the keyboard on the network screen.
class TestNetworkSetupFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Wayland and the offscreen platform have no window opacity: the fades must not ask for it.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("window opacity"))); }

    // Both rows run the same journey. They differ in what the speaker reports about itself and, at
    // the end, in whether the update check is offered.
    void fromLanguageToConfirmation_data()
    {
        QTest::addColumn<QStringList>("speakerArguments");
        QTest::addColumn<bool>("badModule");
        QTest::addRow("setup-mode") << QStringList() << false;
        // The known bad audio module blocks updates, never the setup.
        QTest::addRow("bad-audio-module")
            << QStringList{"--mode", "shell", "--bco-version", "I2013031318219423"} << true;
    }
    void fromLanguageToConfirmation()
    {
        QFETCH(QStringList, speakerArguments);
        QFETCH(bool, badModule);
        // The size is counted in UTF-8 bytes, not characters: 59 characters, of which two take two
        // bytes and one takes three, give 59 + 1 + 1 + 2 = 63. Editing the constant without
        // keeping this sum fails here, before any screen is involved.
        QCOMPARE(kPassphrase.toUtf8().size(), 63);

        // An ordinary user of a source build (no helper, no dialout) who owns the virtual speaker:
        // the real installer finds the port named on the command line and opens it.
        QTemporaryDir nowhere;
        // Lives longer than the application because it is declared before it; the same order is
        // kept in the other tests.
        FakeUsbDriverInstallerFactory installerFactory;
        // Each call hands out a new installer that the caller owns. The lambda refers to the
        // temporary folder, which therefore has to outlive the factory's use.
        installerFactory.make = [&nowhere]() -> HalvexCommon::IUsbDriverInstaller* {
            // All four paths point into an empty temporary folder, so neither a rule, a helper nor
            // a policy installed on the test machine can influence the result.
            HalvexCommon::LinuxUsbDriverInstaller::Environment environment;
            environment.ruleFolders = {nowhere.filePath(QStringLiteral("rules.d"))};
            environment.helperPath = nowhere.filePath(QStringLiteral("install-udev-rule"));
            environment.pkexecPath = nowhere.filePath(QStringLiteral("pkexec"));
            environment.policyPath = nowhere.filePath(QStringLiteral("policy"));
            // Any id other than 0 is not root. Together with the group list below, which holds
            // just the user's own group, it makes the result independent of the account that runs
            // the test.
            environment.effectiveUserId = [] {
                return 1000u;
            };
            environment.groupIds = [] {
                return QList<uint>{1000u};
            };
            return new HalvexCommon::LinuxUsbDriverInstaller(environment);
        };
        // Built only after the installer's factory is ready, since starting the application may
        // already ask for an installer.
        ApplicationOnSpeaker app(speakerArguments);
        QVERIFY(app.start());
        ScreenBuilder* screens = app.screens();
        VirtualSpeakerProcess& speaker = app.speaker;

        {
            // Asked through a separate installer in its own scope, after start() has made the port
            // known. This pins down the starting point: no root and no helper, yet the port can be
            // opened.
            std::unique_ptr<HalvexCommon::IUsbDriverInstaller> installer(installerFactory.create());
            QVERIFY(!installer->isRoot() && !installer->isHelperInstalled());
            QCOMPARE(installer->speakerPortAccess(), HalvexCommon::IUsbDriverInstaller::PortOpenable);
        }
        QVERIFY(app.reachNetworkSetup());

        NetworkSetupWidget* network = graphObject<NetworkSetupWidget>(*screens, "NetworkSetupWidget");
        VeltoComboBox* list = network->networkList();
        // findData() gives -1 while the network is missing, so this waits until the speaker's scan
        // has reached the list. The network name is looked up under the accessible text role, not
        // the default user role.
        QTRY_VERIFY_WITH_TIMEOUT(list->findData(kSsid, Qt::AccessibleTextRole) >= 0, kStepTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "NoDialog"), kStepTimeout);

        auto* name = network->findChild<QLineEdit*>(QStringLiteral("NS_LineEdit_DeviceName"));
        auto* password = network->findChild<QLineEdit*>(QStringLiteral("NS_LineEdit_Password"));
        // Selecting the text first makes the typing replace the name the field was filled with;
        // otherwise the new letters would be added to it.
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Living Room"));
        QTest::keyClick(name, Qt::Key_Tab);
        // Asks the window which child holds its focus, which works even when the window is not the
        // active one, as on the offscreen platform. The Tab order under test is name, network
        // list, password.
        QCOMPARE(network->window()->focusWidget(), list);
        // Walks up with the keyboard as a user would. The bound on the index ends the loop at the
        // top row if the network is not found on the way, and the comparison after it then reports
        // the failure.
        while (list->currentData(Qt::AccessibleTextRole).toString() != kSsid && list->currentIndex() > 0) {
            QTest::keyClick(list, Qt::Key_Up);
        }
        QCOMPARE(list->currentData(Qt::AccessibleTextRole).toString(), kSsid);
        QTest::keyClick(list, Qt::Key_Tab);
        QCOMPARE(network->window()->focusWidget(), password);
        // Compared right after typing, so a character lost on the way into the field is told apart
        // from one lost on the way to the speaker.
        typeText(password, kPassphrase);
        QCOMPARE(password->text(), kPassphrase);
        QTest::keyClick(password, Qt::Key_Return);

        // Reduces the raw requests to their method names in order of arrival. It reads the speaker
        // afresh on each call, so an earlier result does not grow while more requests come in.
        const auto methodsSeen = [&speaker] {
            QStringList methods;
            for (const QByteArray& request : speaker.requests()) {
                methods << VirtualSpeakerProcess::methodOf(request);
            }
            return methods;
        };
        QVERIFY2(QTest::qWaitFor([screens] { return isIn(screens, "ConfirmedConnection"); }, kStepTimeout),
                 qPrintable(methodsSeen().join(u' ') + u' ' + speaker.events().join(u',')));
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "DialogsDisabled"), kStepTimeout);
        // The unsuitable module must not raise its dialog during setup; the one trace it leaves is
        // the disabled check button below.
        QVERIFY(!isIn(screens, "BadBCOVersionDiscovered"));
        auto* check = graphObject<ConfirmedConnectionWidget>(*screens, "ConfirmedConnectionWidget")
                          ->findChild<QPushButton*>(QStringLiteral("CC_PushButton_Check"));
        QVERIFY(check);
        QCOMPARE(check->isEnabled(), !badModule);

        // The transcript: name first, then the profile, then polls until joined.
        const QStringList methods = methodsSeen();
        // indexOf() gives the first occurrence, or -1 when the method was never requested.
        const qsizetype setName = methods.indexOf(QStringLiteral("SetDevName"));
        const qsizetype setSsid = methods.indexOf(QStringLiteral("SetSSID"));
        const qsizetype setPassphrase = methods.indexOf(QStringLiteral("SetPassphrase"));
        const qsizetype finish = methods.indexOf(QStringLiteral("NetCfgFin"));
        // A strictly rising chain that starts at 0 or above also proves that all four requests are
        // present: a missing one would be -1 and break the order.
        QVERIFY2(setName >= 0 && setName < setSsid && setSsid < setPassphrase && setPassphrase < finish,
                 qPrintable(methods.join(u' ')));
        // The search starts at the finishing request, so status queries made earlier do not count.
        // With none after it the result is -1, which is below finish and fails.
        QVERIFY(methods.indexOf(QStringLiteral("GetWifiSts"), finish) > finish);
        // Escaped for the XML on the wire, so the raw text never appears there.
        QVERIFY(!speaker.received().contains(kPassphrase.toUtf8()));
        const QJsonObject state = speaker.state();
        const QJsonArray profiles = state.value(QStringLiteral("profiles")).toArray();
        QVERIFY(!profiles.isEmpty());
        // The profile stored last is the one this join made. Comparing its key with the constant
        // proves that the escaping on the way out was undone exactly once.
        const QJsonObject joined = profiles.last().toObject();
        QCOMPARE(joined.value(QStringLiteral("ssid")).toString(), kSsid);
        QCOMPARE(joined.value(QStringLiteral("key")).toString(), kPassphrase);
        QCOMPARE(state.value(QStringLiteral("settings")).toObject().value(QStringLiteral("name")).toString(),
                 QStringLiteral("Living Room"));
        // Checked here as part of the test: the application has to come down properly after a
        // completed setup.
        QVERIFY(app.builder.destroyVelto());
    }

    // Faults on the network screen, after the user has typed a name, chosen a network and typed
    // its password: a re-made link to the same speaker keeps all three, another speaker starts
    // fresh, and a second speaker plugged in mid-join does not hide the first one's join.
    void faultTable_data()
    {
        QTest::addColumn<QString>("fault");
        // Tells whether the typed name, network and password must still be there after the fault.
        // The checks at the end of the test choose their expectation by it.
        QTest::addColumn<bool>("kept");
        // Row names are the test's cases (one application per process): no blanks.
        QTest::addRow("unplugged-and-plugged-in-again") << "replug" << true;
        QTest::addRow("no-power-then-power-again") << "no power" << true;
        QTest::addRow("silent-then-answering-again") << "silent" << true;
        QTest::addRow("another-speaker-plugged-in-instead") << "other speaker" << false;
        // This row's test returns from its own branch before the value of kept is read; the value
        // is there because a row must fill all columns.
        QTest::addRow("second-speaker-plugged-in-mid-join") << "second speaker mid-join" << true;
    }
    void faultTable()
    {
        QFETCH(QString, fault);
        QFETCH(bool, kept);
        FakeUsbDriverInstallerFactory installerFactory;
        installerFactory.make = [] {
            return new FakeUsbDriverInstaller;
        };
        const bool midJoin = fault == QLatin1String("second speaker mid-join");
        // Joined on the tenth poll: time to plug in a second speaker meanwhile.
        ApplicationOnSpeaker app(midJoin ? QStringList{"--join-polls", "10"} : QStringList());
        // Configured for all rows but started only for the mid-join one. In the other rows no
        // process runs and no port of it is watched.
        VirtualSpeakerProcess second;
        second.setArguments({"--serial", "TA9999999999", "--name", "Second"});
        // Started and then unplugged: starting it gives a link path to watch, and unplugging it
        // leaves the first speaker as the only one present until the test plugs the second in.
        if (midJoin) {
            QVERIFY2(second.start(), qPrintable(second.lastError()));
            QVERIFY(second.command(QStringLiteral("unplug")));
            app.extraPorts = {second.linkPath()};
        }
        QVERIFY(app.start());
        // One application per process at a time, whatever the row's verdict.
        const auto destroy = qScopeGuard([&app] { app.builder.destroyVelto(); });
        ScreenBuilder* screens = app.screens();
        VirtualSpeakerProcess& speaker = app.speaker;
        QVERIFY(app.reachNetworkSetup());
        NetworkSetupWidget* network = graphObject<NetworkSetupWidget>(*screens, "NetworkSetupWidget");
        VeltoComboBox* list = network->networkList();
        QTRY_VERIFY_WITH_TIMEOUT(list->findData(kSsid, Qt::AccessibleTextRole) >= 0, kStepTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "NoDialog"), kStepTimeout);
        auto* name = network->findChild<QLineEdit*>(QStringLiteral("NS_LineEdit_DeviceName"));
        auto* password = network->findChild<QLineEdit*>(QStringLiteral("NS_LineEdit_Password"));
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Living Room"));
        list->setCurrentIndex(list->findData(kSsid, Qt::AccessibleTextRole));
        password->setFocus();
        typeText(password, kPassphrase);
        // The starting point must be complete before the fault happens; otherwise the kept rows
        // could not show that Connect becomes available again.
        QVERIFY(network->isConnectEnabled());

        // The branch waits for the screen to report the missing speaker before plugging it in
        // again. The port is polled every 200 ms, so an unplug and a plug in quick succession
        // could fall between two looks and test nothing.
        if (fault == QLatin1String("replug")) {
            QVERIFY(speaker.command(QStringLiteral("unplug")));
            QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "NoUSB"), kStepTimeout);
            QVERIFY(speaker.command(QStringLiteral("plug")));
        } else if (fault == QLatin1String("no power")) {
            // The port stays in place here and only the speaker's reported condition changes, so
            // the link has to recover without a new port appearing.
            QVERIFY(speaker.command(QStringLiteral("mode nopower")));
            QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "NoPower"), kStepTimeout);
            QVERIFY(speaker.command(QStringLiteral("mode setup")));
        } else if (fault == QLatin1String("silent")) {
            // Silence is noticed only when answers stay out for long enough, so this wait is three
            // times the usual one: 3 * 30000 ms, or 90 seconds.
            QVERIFY(speaker.command(QStringLiteral("mode silent")));
            // The wizard asks for a restart of the speaker; it answers again before that.
            QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "BramletNeedsReboot"), 3 * kStepTimeout);
            QVERIFY(speaker.command(QStringLiteral("mode setup")));
        } else if (fault == QLatin1String("other speaker")) {
            QVERIFY(speaker.command(QStringLiteral("unplug")));
            QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "NoUSB"), kStepTimeout);
            // Serial number and name are changed while the speaker is away, so the first thing the
            // application learns on reconnecting is that this is a different one, although the
            // port is the same.
            QVERIFY(speaker.command(QStringLiteral("set serial TA5555555555")));
            QVERIFY(speaker.command(QStringLiteral("set name Bedroom")));
            QVERIFY(speaker.command(QStringLiteral("plug")));
        } else {
            // Waiting for the progress state puts the second speaker's arrival after the start of
            // the join and not before it.
            QTest::keyClick(password, Qt::Key_Return);
            QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "ConnectionProgressState"), kStepTimeout);
            QVERIFY(second.command(QStringLiteral("plug")));
            QVERIFY2(
                QTest::qWaitFor([screens] { return isIn(screens, "ConfirmedConnection"); }, kStepTimeout),
                qPrintable(speaker.events().join(u',')));
            // Read from the first speaker, not the second: the join has to end on the one it began
            // with.
            const QJsonArray profiles = speaker.state().value(QStringLiteral("profiles")).toArray();
            QVERIFY(!profiles.isEmpty());
            QCOMPARE(profiles.last().toObject().value(QStringLiteral("ssid")).toString(), kSsid);
            // The application has moved on to the confirmation, so the checks of the network
            // screen below do not apply to this row.
            return;
        }

        // Back on the screen with the list there again.
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "NoDialog") &&
                                     list->findData(kSsid, Qt::AccessibleTextRole) >= 0 &&
                                     !network->isHoldingTypedValues() && !name->text().isEmpty(),
                                 kStepTimeout);
        // The values are right already; the extra half second gives a late refresh from the
        // speaker the chance to overwrite them, which the comparisons would then show.
        QTest::qWait(500);
        if (kept) {
            QCOMPARE(name->text(), QStringLiteral("Living Room"));
            QCOMPARE(list->currentData(Qt::AccessibleTextRole).toString(), kSsid);
            QCOMPARE(password->text(), kPassphrase);
            QVERIFY(network->isConnectEnabled());
        } else {
            // The new speaker's own name replaces the typed one, and the password of the earlier
            // one must not be carried over to it.
            QCOMPARE(name->text(), QStringLiteral("Bedroom"));
            QVERIFY(password->text().isEmpty());
        }
    }

    // A row of speakers: the second one, plugged in after "Add another speaker", is offered the
    // first one's network and password in one control and a numbered name, and joins with Connect;
    // the confirmation then lists both. A speaker that does not see that network is offered nothing.
    void rowOfSpeakersJoinsInTwoClicks_data()
    {
        QTest::addColumn<bool>("seesNetwork");
        QTest::addRow("second-sees-the-network") << true;
        QTest::addRow("second-lacks-the-network") << false;
    }
    void rowOfSpeakersJoinsInTwoClicks()
    {
        QFETCH(bool, seesNetwork);
        FakeUsbDriverInstallerFactory installerFactory;
        installerFactory.make = [] {
            return new FakeUsbDriverInstaller;
        };
        ApplicationOnSpeaker app({"--serial", "TA1111111111", "--ip", "192.168.1.57"});
        VirtualSpeakerProcess second;
        second.setArguments(
            {"--serial", "TA2222222222", "--name", "Halvex Tavrin Air", "--ip", "192.168.1.58"});
        // The first speaker got its scenario from the harness; the second is set up by itself.
        // With the same scenario it can join the same network, with only Guest in its scan it
        // cannot.
        if (seesNetwork) {
            second.setScenario(scenario());
        } else {
            second.setScenario(R"({"scan": [{"ssid": "Guest", "s": "none", "q": 30}], "join-polls": 2})");
        }
        // Has to run before the application starts, since its link path goes into the list of
        // watched ports. Unplugged at once, it is then absent until the first speaker is done.
        QVERIFY2(second.start(), qPrintable(second.lastError()));
        QVERIFY(second.command(QStringLiteral("unplug")));
        app.extraPorts = {second.linkPath()};
        QVERIFY(app.start());
        // A failed QVERIFY or QCOMPARE returns from the function on the spot. The guard tears the
        // application down on those ways out too, and as it is declared last it runs before the
        // speakers are destroyed.
        const auto destroy = qScopeGuard([&app] { app.builder.destroyVelto(); });
        ScreenBuilder* screens = app.screens();
        QVERIFY(app.reachNetworkSetup());
        NetworkSetupWidget* network = graphObject<NetworkSetupWidget>(*screens, "NetworkSetupWidget");
        VeltoComboBox* list = network->networkList();
        auto* name = network->findChild<QLineEdit*>(QStringLiteral("NS_LineEdit_DeviceName"));
        auto* password = network->findChild<QLineEdit*>(QStringLiteral("NS_LineEdit_Password"));
        auto* offer = network->findChild<QPushButton*>(QStringLiteral("NS_PushButton_SameAsLast"));
        auto* connectButton = network->findChild<QPushButton*>(QStringLiteral("NS_PushButton_3"));
        // Both buttons are used without further checks later on, so a renamed object has to fail
        // here and not as a null pointer.
        QVERIFY(offer && connectButton);
        QTRY_VERIFY_WITH_TIMEOUT(list->findData(kSsid, Qt::AccessibleTextRole) >= 0, kStepTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "NoDialog"), kStepTimeout);
        // The first speaker of a run: nothing to offer yet.
        QVERIFY(!network->isSameAsLastOffered());
        // This name is also the base for the second speaker's: "Kitchen" here leads to the
        // expected "Kitchen 2" below.
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Kitchen"));
        list->setCurrentIndex(list->findData(kSsid, Qt::AccessibleTextRole));
        password->setFocus();
        typeText(password, kPassphrase);
        QTest::keyClick(password, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "ConfirmedConnection"), kStepTimeout);
        auto* confirmed = graphObject<ConfirmedConnectionWidget>(*screens, "ConfirmedConnectionWidget");
        auto* runLabel = confirmed->findChild<QLabel*>(QStringLiteral("CC_Label_Run"));
        QVERIFY(runLabel);
        // One speaker alone gets no list.
        QVERIFY(!runLabel->isVisibleTo(confirmed));

        // The user reads where the first one landed, then asks for the next.
        auto* landing = confirmed->findChild<QLabel*>(QStringLiteral("CC_Label_Landing"));
        // The address can arrive after the screen has been entered, hence a wait and not a single
        // look.
        QTRY_VERIFY_WITH_TIMEOUT(landing->text().contains(QStringLiteral("192.168.1.57")), kStepTimeout);
        confirmed->findChild<QPushButton*>(QStringLiteral("CC_PushButton_Manage"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "NetworkSetup"), kStepTimeout);
        // The first speaker is told its network setup is finished.
        const auto saidNetSetup = [&app] {
            for (const QByteArray& request : app.speaker.requests()) {
                if (VirtualSpeakerProcess::methodOf(request) == QLatin1String("NetSetup"))
                    return true;
            }
            return false;
        };
        // Must come before the unplugging below: a speaker that is gone could no longer receive
        // the request, and the check would then depend on timing.
        QTRY_VERIFY_WITH_TIMEOUT(saidNetSetup(), kStepTimeout);
        QVERIFY(app.speaker.command(QStringLiteral("unplug")));
        QVERIFY(second.command(QStringLiteral("plug")));
        // The second speaker calls itself something else, so finding this text in the field proves
        // that the name was proposed from the first one's and not read from the speaker.
        const QString expectedName = QStringLiteral("Kitchen 2");
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "NoDialog") &&
                                     list->findData("Guest", Qt::AccessibleTextRole) >= 0 &&
                                     name->text() == expectedName,
                                 kStepTimeout);
        if (!seesNetwork) {
            // The second speaker's own list has come; the first one's network only fades out of it.
            QTRY_VERIFY_WITH_TIMEOUT(
                second.requests().size() > 0 &&
                    VirtualSpeakerProcess::methodOf(second.requests().last()) != "" &&
                    [&second] {
                        // The wait evaluates this lambda again on each try, so it sees requests
                        // that arrive in the meantime. The size check in front of it keeps last()
                        // from being called on an empty list.
                        for (const QByteArray& request : second.requests()) {
                            if (VirtualSpeakerProcess::methodOf(request) == "GetAPs")
                                return true;
                        }
                        return false;
                    }(),
                kStepTimeout);
            // An offer that wrongly appears could come late, so a full second passes before its
            // absence is checked.
            QTest::qWait(1000);
            // The network is still listed at this point although this speaker does not see it.
            // Being in the list is therefore not enough for the offer, which must follow what the
            // connected speaker itself reported.
            QVERIFY(list->findData(kSsid, Qt::AccessibleTextRole) >= 0);
            QVERIFY(!network->isSameAsLastOffered());
            QVERIFY(password->text().isEmpty());
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(network->isSameAsLastOffered(), kStepTimeout);
        QVERIFY(offer->text().contains(QStringLiteral("Kitchen")));
        QVERIFY(!offer->accessibleName().isEmpty());
        // The offer alone fills nothing in: the password stays empty until the user takes it up.
        QVERIFY(password->text().isEmpty());
        app.preview(QStringLiteral("offer"));
        // Click one: network and password, masked; click two: Connect.
        offer->click();
        // Checked without waiting, so the click has to fill the whole screen before it returns.
        // The proposed name must survive it unchanged.
        QCOMPARE(list->currentData(Qt::AccessibleTextRole).toString(), kSsid);
        QCOMPARE(password->text(), kPassphrase);
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(name->text(), expectedName);
        QVERIFY(network->isConnectEnabled());
        // The focus lands on Connect, so the second step can be taken from the keyboard as well.
        QCOMPARE(network->window()->focusWidget(), connectButton);
        app.preview(QStringLiteral("filled"));
        connectButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "ConfirmedConnection"), kStepTimeout);
        const QJsonObject state = second.state();
        // Taken from the second speaker's stored state: it got the full passphrase even though the
        // user typed it only for the first.
        const QJsonObject joined = state.value(QStringLiteral("profiles")).toArray().last().toObject();
        QCOMPARE(joined.value(QStringLiteral("ssid")).toString(), kSsid);
        QCOMPARE(joined.value(QStringLiteral("key")).toString(), kPassphrase);
        QCOMPARE(state.value(QStringLiteral("settings")).toObject().value(QStringLiteral("name")).toString(),
                 expectedName);

        // Both speakers, each with its serial number and address, shown as text.
        QTRY_VERIFY_WITH_TIMEOUT(runLabel->isVisibleTo(confirmed) &&
                                     runLabel->text().contains(QStringLiteral("192.168.1.58")),
                                 kStepTimeout);
        // Names and network names come from outside the program. As plain text, the brackets and
        // the ampersand in this network's name are shown as they are and not read as markup.
        QCOMPARE(runLabel->textFormat(), Qt::PlainText);
        app.preview(QStringLiteral("list"));
        // One line for each speaker, in the order they joined. The size is checked first, so the
        // accesses at 0 and 1 stay in range.
        const QStringList lines = runLabel->text().split(u'\n');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines.at(0).contains(QStringLiteral("Kitchen")) &&
                     lines.at(0).contains(QStringLiteral("TA1111111111")) &&
                     lines.at(0).contains(QStringLiteral("192.168.1.57")) && lines.at(0).contains(kSsid),
                 qPrintable(lines.at(0)));
        QVERIFY2(lines.at(1).contains(expectedName) && lines.at(1).contains(QStringLiteral("TA2222222222")),
                 qPrintable(lines.at(1)));
        // "Copy list": the same rows as plain text, the password nowhere.
        auto* copy = confirmed->findChild<QPushButton*>(QStringLiteral("CC_PushButton_CopyRun"));
        QVERIFY(copy && copy->isVisibleTo(confirmed) && !copy->accessibleName().isEmpty());
        // Emptied first, so that the text read afterwards can only come from the button.
        QGuiApplication::clipboard()->clear();
        copy->click();
        const QString copied = QGuiApplication::clipboard()->text();
        // The columns are separated by tabs: name, serial number, network, address. The second row
        // is compared only up to its serial number.
        QVERIFY2(copied.contains(QStringLiteral("Kitchen\tTA1111111111\t") + kSsid +
                                 QStringLiteral("\t192.168.1.57")),
                 qPrintable(copied));
        QVERIFY(copied.contains(QStringLiteral("Kitchen 2\tTA2222222222\t")));
        QVERIFY(!copied.contains(kPassphrase));
        SpeakerRun* run = app.builder.speakerRun();
        QCOMPARE(run->entries().size(), 2);
        QCOMPARE(run->entries().at(1).outcome, SpeakerRun::Outcome::Joined);
        // The password is held for the run only: the end of the screens wipes it.
        QVERIFY(!run->previousProfile().key.isEmpty());
        // Sent while the application still exists, because the run belongs to it and is read
        // afterwards. The check just above shows that a key was held, so an empty one here means
        // it was wiped.
        Q_EMIT screens->mainWindow()->sigExitVelto();
        QTRY_VERIFY_WITH_TIMEOUT(run->previousProfile().key.isEmpty(), kStepTimeout);
    }

    // Manual Connect: the busy overlay at once, the name before the profile, and the progress
    // dialog once the speaker has taken the profile.
    void manualConnectShowsTheWayAtOnce()
    {
        FakeUsbDriverInstallerFactory installerFactory;
        installerFactory.make = [] {
            return new FakeUsbDriverInstaller;
        };
        ApplicationOnSpeaker app;
        QVERIFY(app.start());
        ScreenBuilder* screens = app.screens();
        VirtualSpeakerProcess& speaker = app.speaker;
        QVERIFY(app.reachNetworkSetup());
        QPushButton* connectButton = app.fillManualSetup();
        QVERIFY(connectButton);

        // Set up before the click and counting entries, so even a progress state that is entered
        // and left between two looks of the test is recorded.
        QSignalSpy progress(screens->state(QStringLiteral("ConnectionProgressState")),
                            &QAbstractState::entered);
        QTest::mouseClick(connectButton, Qt::LeftButton);
        // Before any answer of the speaker.
        QTRY_VERIFY(isIn(screens, "VeltoUiBusyState"));
        // The busy state must come first. If progress had been entered by now, the dialog would
        // have been shown before the speaker took the profile.
        QVERIFY(progress.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty(), kStepTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "ConfirmedConnection"), kStepTimeout);

        // The profile's first request went out only after the speaker had answered the name.
        const QList<VirtualSpeakerTranscriptEntry> transcript = speaker.transcript();
        // -1 stands for "not seen", and the final check treats it as a failure.
        qsizetype nameAnswered = -1;
        qsizetype profileSent = -1;
        // Directions are seen from the speaker: "tx" is an answer it gave, "rx" a request it
        // received. The loop keeps the last answer to the name and the first profile request, the
        // strictest pair to compare. With the name received at 4 and answered at 5, a profile
        // request at 6 passes, while one at 5 or earlier could not.
        for (qsizetype i = 0; i < transcript.size(); ++i) {
            const QString method = VirtualSpeakerProcess::methodOf(transcript.at(i).bytes);
            if (transcript.at(i).direction == QLatin1String("tx") && method == QLatin1String("SetDevName")) {
                nameAnswered = i;
            } else if (transcript.at(i).direction == QLatin1String("rx") &&
                       method == QLatin1String("SetSSID") && profileSent < 0) {
                profileSent = i;
            }
        }
        // Without a profile request profileSent stays at -1, and no valid index is below that, so
        // the one condition covers both missing entries.
        QVERIFY2(nameAnswered >= 0 && nameAnswered < profileSent,
                 qPrintable(QStringLiteral("%1 %2").arg(nameAnswered).arg(profileSent)));
        // Compared as a JSON value, so a missing name, which reads as undefined, does not equal
        // the expected string.
        QCOMPARE(speaker.state().value(QStringLiteral("settings")).toObject().value(QStringLiteral("name")),
                 QJsonValue(QStringLiteral("Kitchen")));
        QVERIFY(app.builder.destroyVelto());
    }

    // A firmware build that repeats every value it is given, the passphrase too, in its answers:
    // after the whole journey in developer mode the passphrase is in no log line, no line of the
    // developer message view or its saved file, and on no screen.
    void echoingSpeakerLeavesNoSecretBehind_data()
    {
        // The two ways the speaker can repeat a value: as the plain text, or still escaped for
        // XML. Masking has to recognise both.
        QTest::addColumn<QString>("echo");
        QTest::addRow("raw") << QStringLiteral("raw");
        QTest::addRow("escaped") << QStringLiteral("escaped");
    }
    void echoingSpeakerLeavesNoSecretBehind()
    {
        QFETCH(QString, echo);
        // Every diagnostic, as the program masks them.
        static QStringList diagnostics;
        // Turns on all levels of these categories, debug included, so the search covers the most
        // talkative setting.
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=true"));
        // A Qt message handler is a plain function pointer, so the lambda cannot capture anything;
        // that is why the list it fills is static. The handler found here is kept to be put back
        // later.
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { diagnostics << message; });
        SecretMask::maskDiagnostics();
        // Collects both the log file and the saved messages, so one search through this folder at
        // the end covers all that was written.
        QTemporaryDir desktop;
        QVERIFY(desktop.isValid());
        // Developer mode is on before the log is configured and the application built, as the log
        // file expected below belongs to that mode.
        StigMode::setOn(true);
        HalvexCommon::ILogger& logger = *HalvexCommon::LoggerFactory::instance().getLogger();
        QCOMPARE(LogSetup::configure(logger, true, desktop.path(), QDateTime::currentDateTime()),
                 LogSetup::StigLogFile);
        FakeUsbDriverInstallerFactory installerFactory;
        installerFactory.make = [] {
            return new FakeUsbDriverInstaller;
        };
        ApplicationOnSpeaker app({QStringLiteral("--echo-set"), echo});
        QVERIFY(app.start());
        ScreenBuilder* screens = app.screens();
        QVERIFY(app.reachNetworkSetup());
        NetworkSetupWidget* network = graphObject<NetworkSetupWidget>(*screens, "NetworkSetupWidget");
        VeltoComboBox* list = network->networkList();
        QTRY_VERIFY_WITH_TIMEOUT(list->findData(kSsid, Qt::AccessibleTextRole) >= 0, kStepTimeout);
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "NoDialog"), kStepTimeout);
        list->setCurrentIndex(list->findData(kSsid, Qt::AccessibleTextRole));
        auto* password = network->findChild<QLineEdit*>(QStringLiteral("NS_LineEdit_Password"));
        password->setFocus();
        typeText(password, kPassphrase);
        QTest::keyClick(password, Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(isIn(screens, "ConfirmedConnection"), kStepTimeout);

        // The speaker did say it back.
        const QByteArray said = app.speaker.sent();
        // Proves that the secret really came back over the wire. Without this the searches below
        // would pass just as well on a speaker that repeats nothing.
        QVERIFY(said.contains(echo == QLatin1String("raw") ? kPassphrase.toUtf8()
                                                           : QByteArray("&lt;a&amp;b&gt;")));
        // Every form holds this run of the passphrase's tail.
        const QString tail(20, u'k');
        const auto holdsSecret = [&tail](const QString& text) {
            return text.contains(tail);
        };

        auto* messages = screens->mainWindow()->findChild<VeltoMessagesWidget*>();
        QVERIFY(messages);
        const QStringList lines = messages->lines();
        // The view must have shown the request in question; an empty view would hold no secret
        // either.
        QVERIFY(lines.join(u'\n').contains(QStringLiteral("SetPassphrase")));
        for (const QString& line : lines)
            QVERIFY2(!holdsSecret(line), qPrintable(line));
        // Saved into the folder that is searched at the end, next to the log file.
        const QString saved = desktop.filePath(QStringLiteral("messages.txt"));
        QVERIFY(messages->saveTo(saved, nullptr));

        // Every text a widget shows, a password field as it shows it.
        for (QWidget* top : QApplication::allWidgets()) {
            // displayText() is what the field shows, mask characters in a password field, while
            // text() would give the typed secret and always fail. The loop also covers hidden
            // widgets and other windows.
            QString shown;
            if (auto* edit = qobject_cast<QLineEdit*>(top))
                shown = edit->displayText();
            else if (auto* label = qobject_cast<QLabel*>(top))
                shown = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(top))
                shown = button->text();
            // Tooltips and accessibility texts are added for all kinds of widgets, since a screen
            // reader or a hovering pointer would bring them out as well.
            shown += top->toolTip() + top->accessibleName() + top->accessibleDescription();
            QVERIFY2(!holdsSecret(shown), qPrintable(top->objectName()));
        }
        QVERIFY(app.builder.destroyVelto());
        // Closed after the application is gone and before the files are read, so the lines written
        // during the teardown are searched too.
        logger.close();

        // Hidden files and subfolders are included, so a file left in an unexpected place below
        // this folder does not escape the search.
        QDirIterator files(desktop.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        int logged = 0;
        while (files.hasNext()) {
            QFile file(files.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            QVERIFY(!content.contains(tail.toUtf8()));
            // Counts the files that hold the traffic. The expected two guard against a search that
            // finds nothing because nothing was written.
            if (content.contains("SetPassphrase"))
                ++logged;
        }
        // The log file and the saved messages both held the traffic.
        QCOMPARE(logged, 2);
        // Put back before the list is walked, so a message raised during the checks cannot change
        // it under the loop.
        qInstallMessageHandler(previous);
        QLoggingCategory::setFilterRules(QString());
        // The raw echo does not read as markup: the diagnostics quote that answer.
        if (echo == QLatin1String("raw"))
            QVERIFY(diagnostics.join(u'\n').contains(QStringLiteral("SetPassphrase")));
        for (const QString& line : std::as_const(diagnostics))
            QVERIFY2(!holdsSecret(line), qPrintable(line));
        // Developer mode and the logger are shared by the whole process, so both are switched off
        // again for whatever runs after this.
        StigMode::setOn(false);
        logger.disable();
    }

    // Quit (a signal) while the speaker has not acknowledged the settings, as one that never will:
    // the settings are cancelled and the speaker told goodbye, within the goodbye's own wait.
    void quitBeforeTheAcknowledgementCancelsAndSaysGoodbye()
    {
        FakeUsbDriverInstallerFactory installerFactory;
        installerFactory.make = [] {
            return new FakeUsbDriverInstaller;
        };
        // The speaker receives the finishing request but leaves it unanswered, which holds the
        // application in the stretch between sending the settings and having them acknowledged.
        ApplicationOnSpeaker app({"--fault", "NetCfgFin drop"});
        QVERIFY(app.start());
        VirtualSpeakerProcess& speaker = app.speaker;
        QVERIFY(app.reachNetworkSetup());
        QPushButton* connectButton = app.fillManualSetup();
        QVERIFY(connectButton);
        QTest::mouseClick(connectButton, Qt::LeftButton);

        const auto methodsSeen = [&speaker] {
            QStringList methods;
            for (const QByteArray& request : speaker.requests())
                methods << VirtualSpeakerProcess::methodOf(request);
            return methods;
        };
        // Quitting only after the request has arrived makes sure that there is something to
        // cancel.
        QTRY_VERIFY_WITH_TIMEOUT(methodsSeen().contains(QStringLiteral("NetCfgFin")), kStepTimeout);
        QElapsedTimer clock;
        clock.start();
        app.builder.startShutdown();
        // The limit is deliberately shorter than kStepTimeout: ending the program must not wait
        // for the acknowledgement that will not come. The elapsed time is checked as well, in case
        // a blocked event loop made the wait overrun.
        QTRY_VERIFY_WITH_TIMEOUT(methodsSeen().contains(QStringLiteral("Bye")), 5000);
        QVERIFY2(clock.elapsed() < 5000, QByteArray::number(clock.elapsed()).constData());
        const QStringList methods = methodsSeen();
        // The last occurrences count, so repeated finishing requests do no harm. For NetCfgFin,
        // NetCfgFin, NetCfgStop, Bye the positions are 1 and 2, and the order holds.
        const qsizetype fin = methods.lastIndexOf(QStringLiteral("NetCfgFin"));
        const qsizetype stop = methods.lastIndexOf(QStringLiteral("NetCfgStop"));
        QVERIFY2(fin >= 0 && stop > fin, qPrintable(methods.join(u' ')));
        // Nothing may follow the goodbye: a request after it would mean that the application went
        // on talking while closing.
        QCOMPARE(methods.constLast(), QStringLiteral("Bye"));
        QVERIFY(app.builder.destroyVelto());
    }
};

// Supplies main() with the application object the widgets need. The class is declared in a source
// file and not in a header, so its generated meta-object code has to be included at the end.
QTEST_MAIN(TestNetworkSetupFlow)
#include "tst_networksetupflow.moc"
