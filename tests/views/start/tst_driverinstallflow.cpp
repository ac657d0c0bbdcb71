/*
 * Drives the start-up check for access to the speaker's serial port the way a user would meet it,
 * with real screens and state machines but a replaceable installer behind them. Flow builds two
 * independent machines, one for the language and licence screens and one for the dialogs. Tests
 * fire a signal to move a machine on, then look at the active state, the visible widget and the
 * log. The installer comes from a factory that has to be declared before Flow and is found without
 * being passed in. State changes run through the event loop, so tests wait with the QTRY macros
 * rather than checking at once. The later tests use the port problem widget on its own, without
 * Flow.
 */
#include "AdminNeededState.h"
#include "AdminNeededWidget.h"
#include "BuildConfig.h"
#include "DriverCheck.h"
#include "DriverInstallationFailedWidget.h"
#include "DriverInstalledWidget.h"
#include "DriverInstallerTopState.h"
#include "FakeUsbDriverInstaller.h"
#include "HostileTexts.h"
#include "IPortAccessDiagnoser.h"
#include "IUsbDriverInstaller.h"
#include "InstallingDriverWidget.h"
#include "LinuxUsbDriverInstaller.h"
#include "ModalDialog.h"
#include "OrdinaryUserOpenCheck.h"
#include "OutsideText.h"
#include "PortAccessProblemWidget.h"
#include "RecordingLogger.h"
#include "StyleSheets.h"
#include "UiText.h"
#include "UsbDriverInstallerFactory.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QParallelAnimationGroup>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QtStateMachine/QFinalState>
#include <QtStateMachine/QStateMachine>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <functional>
#include <memory>

using HalvexCommon::IUsbDriverInstaller;

// QTest::addColumn and QFETCH need the enum known to the meta-type system. The declaration must
// stand at global scope, ahead of the first test that uses the type.
Q_DECLARE_METATYPE(IUsbDriverInstaller::PortAccess)

namespace {

// Stands in for the language and licence screens' signals.
class Trigger : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    // Has an effect only while the state that listens for it is active, so the machine must be
    // running before this is emitted.
    void fire();
};

// The administrator check between two plain screens, and the dialog machine's driver check.
struct Flow
{
    // Wires up both machines and starts them. start() only schedules the first step, so the
    // initial states are not active yet when the constructor returns.
    Flow()
    {
        auto* language = new QState(&screens);
        admin = new AdminNeededState(&adminWidget, &screens, &logger);
        eula = new QState(&screens);
        auto* quit = new QFinalState(&screens);
        screens.setInitialState(language);
        language->addTransition(&languageConfirmed, &Trigger::fire, admin);
        admin->addTransition(admin, &AdminNeededState::next, eula);
        // The final state is how Quit is observed: entering it stops the machine, so isRunning()
        // turns false.
        admin->addTransition(&adminWidget, &AdminNeededWidget::quitProgram, quit);
        QObject::connect(admin, &QState::entered, &adminWidget, &AdminNeededWidget::stateEntered);
        QObject::connect(admin, &QState::exited, &adminWidget, &AdminNeededWidget::stateExited);
        // adminShown stays null if the state is passed through without asking for its widget,
        // which is how tests tell that the steps screen was not requested.
        QObject::connect(admin, &WidgetState::showWidget, [this](QWidget* shown) { adminShown = shown; });

        auto* disabled = new QState(&dialogs);
        top = new DriverInstallerTopState(&stack, &activation, &deactivation, &dialogs, &logger);
        noDialog = new QState(&dialogs);
        dialogs.setInitialState(disabled);
        disabled->addTransition(&licenceAccepted, &Trigger::fire, top);
        // noDialog is the common end of the driver check: it is reached when nothing had to be
        // installed, after Continue, and after Quit on the failure dialog.
        top->addTransition(top, &QState::finished, noDialog);
        screens.start();
        dialogs.start();
    }
    // Asks the state's own machine, so one helper serves both machines. A parent state counts as
    // active while one of its children is.
    bool in(QAbstractState* state) const { return state->machine()->configuration().contains(state); }
    QWidget* dialogShown() const { return stack.currentWidget(); }
    void confirmLanguage() { Q_EMIT languageConfirmed.fire(); }
    void acceptLicence() { Q_EMIT licenceAccepted.fire(); }

    // Members are destroyed in reverse order. The logger, widgets, stack and animations are handed
    // to the states by address, so they must stay declared ahead of the two machines, which own
    // those states.
    RecordingLogger logger;
    Trigger languageConfirmed;
    Trigger licenceAccepted;
    AdminNeededWidget adminWidget;
    QWidget* adminShown = nullptr;
    QStackedWidget stack;
    QParallelAnimationGroup activation;
    QParallelAnimationGroup deactivation;
    QStateMachine screens;
    QStateMachine dialogs;
    // The states are children of their machines and are freed with them; these pointers must not
    // be deleted here.
    AdminNeededState* admin = nullptr;
    QState* eula = nullptr;
    DriverInstallerTopState* top = nullptr;
    QState* noDialog = nullptr;
};

} // namespace

// QtTest runs the private slots in the order they are declared, and a slot ending in _data
// supplies the rows for the test it is named after. The class has no data members, so nothing is
// carried between tests through it.
class DriverInstallFlowTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Expected texts are looked up by number in the English catalogue. When this slot fails,
    // QtTest runs none of the tests, which spares a row of misleading text mismatches.
    void initTestCase() { QVERIFY(UiText::ensureEnglishInstalled()); }
    void accessDecision_data();
    void accessDecision();
    void stepsScreenShowsTheCommands();
    void checkAgainGoesOnOnceThePortOpens();
    void installResult_data();
    void installResult();
    void withoutInstallerTheFailureShows();
    void pkexecDismissedOffersTryAgain();
    void forcedInstallingScreenInstallsNothing();
    void portCauseTexts_data();
    void portCauseTexts();
    void outsideTextInPortCauseAndInstallerFailure_data() { addHostileTextRows(); }
    void outsideTextInPortCauseAndInstallerFailure();
    void refusedPortOffersTheWayIn_data();
    void refusedPortOffersTheWayIn();
    // Pictures of the screens in two languages, for a person to look at (TAVRIN_PREVIEW_DIR).
    void preview();
};

namespace {
// The buttons a user can press on a screen: the way on must never be Quit alone.
QStringList visibleButtons(QWidget* screen)
{
    // isVisibleTo() answers whether a button would show if the screen were shown, so this works on
    // a screen that is still hidden. The names are sorted, so expected lists must be in
    // alphabetical order too.
    QStringList names;
    for (QPushButton* button : screen->findChildren<QPushButton*>()) {
        if (button->isVisibleTo(screen) && button->isEnabled())
            names << button->objectName();
    }
    names.sort();
    return names;
}
} // namespace

void DriverInstallFlowTest::accessDecision_data()
{
    // Three port states, with and without helper, as root and as user, make twelve rows. Two of
    // them differ from Installed: a refused user with a helper gets InstallNeeded, and a refused
    // user without one gets StepsNeeded.
    QTest::addColumn<IUsbDriverInstaller::PortAccess>("access");
    QTest::addColumn<bool>("helper");
    QTest::addColumn<bool>("root");
    QTest::addColumn<int>("result");
    using I = IUsbDriverInstaller;
    const QList<std::pair<I::PortAccess, const char*>> ports = {
        {I::PortOpenable, "port opens"}, {I::PortDenied, "port refused"}, {I::NoSpeakerPort, "no port yet"}};
    for (const auto& [access, portName] : ports) {
        for (const bool helper : {true, false}) {
            for (const bool root : {true, false}) {
                // Only a refused ordinary user needs the rule; the helper decides how it is had.
                int result = DriverCheck::Installed;
                if (access == I::PortDenied && !root)
                    result = helper ? DriverCheck::InstallNeeded : DriverCheck::StepsNeeded;
                QTest::addRow("%s, %s, %s", portName, helper ? "helper" : "no helper", root ? "root" : "user")
                    << access << helper << root << result;
            }
        }
    }
}

// Checks the bare decision first, then that both machines act on it. A wrong rule fails at the
// first comparison, a wrong transition further down.
void DriverInstallFlowTest::accessDecision()
{
    QFETCH(IUsbDriverInstaller::PortAccess, access);
    QFETCH(bool, helper);
    QFETCH(bool, root);
    QFETCH(int, result);
    QCOMPARE(int(DriverCheck::decide(access, helper, root)), result);

    // The count lives outside the installer because the factory makes a new one per call. It
    // therefore adds up over every installer made in this row and can be read whatever becomes of
    // them.
    int installCount = 0;
    FakeUsbDriverInstallerFactory factory;
    factory.make = [&] {
        auto* installer = new FakeUsbDriverInstaller;
        installer->access = access;
        installer->helper = helper;
        installer->root = root;
        installer->installs = &installCount;
        return installer;
    };
    Flow flow;
    // Without this wait the language signal would come before the first state is active and would
    // be lost.
    QTRY_VERIFY(flow.screens.isRunning() && flow.dialogs.isRunning());
    flow.confirmLanguage();
    if (result == DriverCheck::StepsNeeded) {
        // The steps, with ways on besides Quit.
        QTRY_VERIFY(flow.in(flow.admin));
        // The state must also have asked for its widget; being active alone would leave the user
        // looking at the old screen.
        QCOMPARE(flow.adminShown, &flow.adminWidget);
        QCOMPARE(visibleButtons(&flow.adminWidget),
                 QStringList({"AN_PushButton_Back", "AN_PushButton_CheckAgain", "AN_PushButton_CopyGroup",
                              "AN_PushButton_CopyRule", "AN_PushButton_Quit"}));
        // Keyboard focus needs a shown window, so the button check above can do without this but
        // the key presses below cannot.
        flow.adminWidget.show();
        auto* quitButton = flow.adminWidget.findChild<QPushButton*>(QStringLiteral("AN_PushButton_Quit"));
        auto* checkAgain =
            flow.adminWidget.findChild<QPushButton*>(QStringLiteral("AN_PushButton_CheckAgain"));
        QTRY_VERIFY(checkAgain->hasFocus());
        // Tab walks on from "Check again" round to the first command and back.
        QTest::keyClick(checkAgain, Qt::Key_Backtab);
        // Quit comes directly before "Check again" in the tab order, so one step back has to land
        // on it.
        QVERIFY(quitButton->hasFocus());
        QSignalSpy quit(&flow.adminWidget, &AdminNeededWidget::quitProgram);
        QTest::keyClick(quitButton, Qt::Key_Return);
        QTRY_COMPARE(quit.count(), 1);
        // The click is followed through to its effect: quitProgram leads to the final state and
        // the machine stops.
        QTRY_VERIFY(!flow.screens.isRunning());
        return;
    }
    QTRY_VERIFY(flow.in(flow.eula));
    // Reaching the licence screen is not enough. A null pointer shows the steps screen was not
    // asked for on the way.
    QVERIFY(flow.adminShown == nullptr);

    // The spy has to exist before the licence is accepted, or the first activation could be
    // missed.
    QSignalSpy revealed(flow.top, &DriverInstallerTopState::activateDialog);
    flow.acceptLicence();
    if (result == DriverCheck::Installed) {
        QTRY_VERIFY(flow.in(flow.noDialog));
        // With nothing to install the dialog must not even flash up, so no activation is expected
        // here at all.
        QCOMPARE(revealed.count(), 0);
        QCOMPARE(installCount, 0);
        return;
    }
    // Installing, then the success dialog with the replug hint; Continue ends the check.
    QTRY_COMPARE(flow.dialogShown(), flow.top->installedWidget());
    // Two screens were passed, installing and installed, yet the dialog is activated once: the
    // page changes inside a dialog that is already open.
    QCOMPARE(revealed.count(), 1);
    QCOMPARE(installCount, 1);
    // Leaving the installing screen has to stop its animation, even though the widget itself lives
    // on.
    QVERIFY(!flow.top->installingWidget()->isAnimating());
    auto* continueButton = flow.top->installedWidget()->findChild<QPushButton*>();
    QVERIFY(continueButton);
    continueButton->click();
    QTRY_VERIFY(flow.in(flow.noDialog));
}

void DriverInstallFlowTest::stepsScreenShowsTheCommands()
{
    const QString script = QString::fromUtf8(BuildConfig::accessRuleScript);
    // The path is compiled in, and a user will paste it into a terminal, so the script must really
    // exist there and carry its execute permission.
    QVERIFY(QFileInfo(script).isExecutable());
    QVERIFY(script.endsWith(QStringLiteral("/scripts/install-access-rule.sh")));
    AdminNeededWidget steps;
    auto* rule = steps.findChild<QLineEdit*>(QStringLiteral("AN_LineEdit_RuleCommand"));
    auto* group = steps.findChild<QLineEdit*>(QStringLiteral("AN_LineEdit_GroupCommand"));
    QVERIFY(rule->isReadOnly() && group->isReadOnly());
    // The two-argument form of arg() fills both places in one pass, so a percent sign in the
    // script path is not taken for a placeholder.
    QCOMPARE(rule->text(),
             QStringLiteral("sudo %1 %2").arg(script, QString::fromUtf8(BuildConfig::buildFolder)));
    // $USER stays as it is in the field; the shell the command is pasted into replaces it.
    QCOMPARE(group->text(), QStringLiteral("sudo usermod -aG dialout $USER"));
    QVERIFY(!rule->accessibleName().isEmpty() && !group->accessibleName().isEmpty());

    steps.findChild<QPushButton*>(QStringLiteral("AN_PushButton_CopyRule"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), rule->text());
    QCOMPARE(steps.statusText(), UiText::lookup("AdminNeededWidget", QStringLiteral("00742")));
    // Copying the second command must replace the first on the clipboard, not add to it.
    steps.findChild<QPushButton*>(QStringLiteral("AN_PushButton_CopyGroup"))->click();
    QCOMPARE(QGuiApplication::clipboard()->text(), group->text());

    QSignalSpy back(&steps, &AdminNeededWidget::previous);
    steps.findChild<QPushButton*>(QStringLiteral("AN_PushButton_Back"))->click();
    QCOMPARE(back.count(), 1);
}

// Uses one admin screen and one port for both outcomes. The first press finds the port refused and
// stays, the second finds it open and moves on, with nothing restarted in between.
void DriverInstallFlowTest::checkAgainGoesOnOnceThePortOpens()
{
    // The real installer on a source build: no helper, an ordinary user, a speaker port (a pty)
    // whose mode the test changes; the check opens it as that user would.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // The order is fixed by the pty interface: grantpt sets the owner and mode of the other end,
    // and unlockpt must follow before that end can be opened.
    QVERIFY(master >= 0 && ::grantpt(master) == 0 && ::unlockpt(master) == 0);
    // ptsname returns a buffer that a later call may overwrite, so the name is copied at once.
    const QString port = QString::fromLocal8Bit(::ptsname(master));
    // The port's device node exists while the master is open, so it is kept to the end of the
    // test. The guard also closes it when a failed check returns early.
    const auto closeMaster = qScopeGuard([master] { ::close(master); });
    // Must come after grantpt, which sets a mode of its own, and before Flow, whose first check
    // has to find the port refused.
    QVERIFY(QFile::setPermissions(port, OrdinaryUserOpenCheck::refusingMode()));

    // Stays empty on purpose: the helper, pkexec and policy paths below point into it and find
    // nothing, which is what leads to the steps screen instead of an installation.
    QTemporaryDir root;
    RecordingLogger installerLog;
    FakeUsbDriverInstallerFactory factory;
    factory.make = [&]() -> IUsbDriverInstaller* {
        HalvexCommon::LinuxUsbDriverInstaller::Environment environment;
        environment.ruleFolders = {root.filePath(QStringLiteral("etc"))};
        environment.helperPath = root.filePath(QStringLiteral("libexec/install-udev-rule"));
        environment.pkexecPath = root.filePath(QStringLiteral("bin/pkexec"));
        environment.policyPath = root.filePath(QStringLiteral("actions/policy"));
        // A fixed ordinary user id keeps the result the same when the test itself is run as root,
        // since root would not be shown the steps.
        environment.effectiveUserId = [] {
            return 1000u;
        };
        environment.speakerNodes = [port] {
            return QStringList{port};
        };
        environment.openCheck = OrdinaryUserOpenCheck::check;
        return new HalvexCommon::LinuxUsbDriverInstaller(environment, &installerLog);
    };
    Flow flow;
    QTRY_VERIFY(flow.screens.isRunning());
    flow.confirmLanguage();
    QTRY_VERIFY(flow.in(flow.admin));
    QCOMPARE(flow.adminShown, &flow.adminWidget);
    // The first visit shows no status. The "still refused" text belongs to a check the user asked
    // for, so its arrival below proves the click was handled.
    QVERIFY(flow.adminWidget.statusText().isEmpty());
    auto* checkAgain = flow.adminWidget.findChild<QPushButton*>(QStringLiteral("AN_PushButton_CheckAgain"));
    QSignalSpy passed(flow.admin, &AdminNeededState::next);
    checkAgain->click();
    QTRY_COMPARE(flow.adminWidget.statusText(), UiText::lookup("AdminNeededWidget", QStringLiteral("00735")));
    // Checked and still refused: the state did not let the user on.
    QCOMPARE(passed.size(), 0);
    QVERIFY(flow.in(flow.admin));

    // Changes the same device node the installer already knows, so the second press has to open
    // the port afresh and cannot rest on the earlier answer.
    QVERIFY(QFile::setPermissions(port, OrdinaryUserOpenCheck::allowingMode()));
    checkAgain->click();
    QTRY_VERIFY(flow.in(flow.eula));
    // One success in two presses must give one signal; a second would mean the refused check had
    // let the user on as well.
    QCOMPARE(passed.size(), 1);
}

void DriverInstallFlowTest::installResult_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("failureText");
    QTest::addColumn<bool>("success");
    QTest::addRow("installed") << "usb-driver-install-successful"
                               << "" << true;
    // Counts as plain success and shows the same installed screen as the first row.
    QTest::addRow("a restart is never asked for") << "usb-driver-install-needs-reboot"
                                                  << "" << true;
    QTest::addRow("installer's own failure") << "usb-driver-install-error"
                                             << "The helper failed." << false;
    // A word the check does not know has to end in the failure screen, not pass as success. The
    // empty word is the smallest case of that.
    QTest::addRow("unknown word") << "usb-driver-install-maybe"
                                  << "" << false;
    QTest::addRow("empty word") << ""
                                << "" << false;
}

void DriverInstallFlowTest::installResult()
{
    QFETCH(QString, result);
    QFETCH(QString, failureText);
    QFETCH(bool, success);
    FakeUsbDriverInstallerFactory factory;
    factory.make = [&] {
        auto* installer = new FakeUsbDriverInstaller;
        // A refused port is needed to get as far as installing; the fake's other defaults lead on
        // from there.
        installer->access = IUsbDriverInstaller::PortDenied;
        installer->result = result;
        installer->failureText = failureText;
        return installer;
    };
    Flow flow;
    QTRY_VERIFY(flow.dialogs.isRunning());
    // The language step is left out here because the dialog machine does not depend on the screen
    // machine.
    flow.acceptLicence();
    if (success) {
        QTRY_COMPARE(flow.dialogShown(), flow.top->installedWidget());
        QVERIFY(!flow.logger.contains(QStringLiteral("Driver installation failed")));
        return;
    }
    QTRY_COMPARE(flow.dialogShown(), flow.top->failedWidget());
    // lines.contains() compares whole entries, so the logged word must match exactly. For the
    // empty word the entry ends right after the colon and space.
    QVERIFY2(flow.logger.lines.contains(QStringLiteral("Error: Driver installation failed: ") + result),
             qPrintable(flow.logger.lines.join(u'\n')));
    // For the unknown and the empty word the installer gave no message, so the cause must be empty
    // too and not hold the raw result word.
    QCOMPARE(flow.top->failedWidget()->cause(), failureText);
    // Quit ends the check and asks for the end of the program.
    QSignalSpy quit(flow.top, &DriverInstallerTopState::userRequestedQuitProgram);
    // The lookup has no name and takes the first button it finds, so Quit must stay ahead of any
    // other button among the widget's children.
    flow.top->failedWidget()->findChild<QPushButton*>()->click();
    QCOMPARE(quit.count(), 1);
    QTRY_VERIFY(flow.in(flow.noDialog));
}

void DriverInstallFlowTest::withoutInstallerTheFailureShows()
{
    // No factory at all: the administrator check lets the user on, the driver check fails visibly.
    Flow flow;
    QTRY_VERIFY(flow.screens.isRunning() && flow.dialogs.isRunning());
    flow.confirmLanguage();
    QTRY_VERIFY(flow.in(flow.eula));
    // The same missing factory is logged as Info here and as Error further down: the first check
    // lets the user on, the second one stops.
    QVERIFY(flow.logger.lines.contains(QStringLiteral("Info: Couldn't create a UsbDriverInstallerFactory.")));
    flow.acceptLicence();
    QTRY_COMPARE(flow.dialogShown(), flow.top->failedWidget());
    QVERIFY(
        flow.logger.lines.contains(QStringLiteral("Error: Couldn't create a UsbDriverInstallerFactory.")));

    // A factory that makes no installer: the same.
    FakeUsbDriverInstallerFactory factory;
    // A second Flow, since the first has already ended on its failure screen. Its log starts
    // empty, so the message below can come from this run alone.
    Flow again;
    QTRY_VERIFY(again.dialogs.isRunning());
    again.acceptLicence();
    QTRY_COMPARE(again.dialogShown(), again.top->failedWidget());
    QVERIFY(again.logger.lines.contains(QStringLiteral("Error: Couldn't create a UsbDriverInstaller.")));
}

void DriverInstallFlowTest::pkexecDismissedOffersTryAgain()
{
    // The real installer, with a pkexec whose password dialog is dismissed (126) the first time.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const auto write = [&](const QString& name, const QByteArray& content) {
        QDir().mkpath(QFileInfo(root.filePath(name)).path());
        QFile file(root.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    };
    const QByteArray dismissed = QFile::encodeName(root.filePath(QStringLiteral("dismissed")));
    // First call: the marker is missing, so it is created and the script exits with 126, pkexec's
    // code for a dismissed dialog. Second call: the marker exists and the script exits with 0.
    write(QStringLiteral("bin/pkexec"),
          "#!/bin/sh\n[ -e '" + dismissed + "' ] && exit 0\ntouch '" + dismissed + "'\nexit 126\n");
    // The pkexec script above ignores its arguments, so this helper is not run. It has to exist
    // for the installer to count as having one.
    write(QStringLiteral("libexec/install-udev-rule"), "#!/bin/sh\nexit 0\n");
    write(QStringLiteral("actions/policy"), "<policyconfig/>\n");
    RecordingLogger installerLog;
    FakeUsbDriverInstallerFactory factory;
    factory.make = [&]() -> IUsbDriverInstaller* {
        HalvexCommon::LinuxUsbDriverInstaller::Environment environment;
        // Keeps rules installed on the test machine out of the result.
        environment.ruleFolders = {root.filePath(QStringLiteral("etc"))};
        environment.helperPath = root.filePath(QStringLiteral("libexec/install-udev-rule"));
        environment.pkexecPath = root.filePath(QStringLiteral("bin/pkexec"));
        environment.policyPath = root.filePath(QStringLiteral("actions/policy"));
        environment.effectiveUserId = [] {
            return 1000u;
        };
        environment.groupIds = [] {
            return QList<uint>{1000u};
        };
        environment.speakerNodes = [] {
            return QStringList{QStringLiteral("/dev/ttyACM0")};
        };
        // Answers Denied whatever the path, so no such device has to exist. It still says Denied
        // after the second try, so the installed screen rests on pkexec's exit code.
        environment.openCheck = [](const QString&) {
            return HalvexCommon::SerialPortOpenCheck::Denied;
        };
        return new HalvexCommon::LinuxUsbDriverInstaller(environment, &installerLog);
    };
    Flow flow;
    QTRY_VERIFY(flow.screens.isRunning() && flow.dialogs.isRunning());
    flow.confirmLanguage();
    QTRY_VERIFY(flow.in(flow.eula));
    flow.acceptLicence();
    // Real processes are started here, so the wait is longer than the five seconds QTRY_COMPARE
    // allows by default.
    QTRY_COMPARE_WITH_TIMEOUT(flow.dialogShown(), flow.top->failedWidget(), 20000);
    QCOMPARE(flow.top->failedWidget()->cause(),
             UiText::lookup("LinuxUsbDriverInstaller", QStringLiteral("00455")));
    // The comparison above looks up the same number on both sides. Checking the words as well
    // catches a number that leads to the wrong sentence.
    QVERIFY(flow.top->failedWidget()->cause().contains(QStringLiteral("administrator password was closed")));
    QVERIFY(flow.logger.contains(QStringLiteral("Driver installation failed: usb-driver-install-error")));
    // Quit is not the only way on: "Try again" asks for the password again.
    QCOMPARE(visibleButtons(flow.top->failedWidget()),
             QStringList({"DF_PushButton_Quit", "DF_PushButton_TryAgain"}));
    flow.top->failedWidget()->findChild<QPushButton*>(QStringLiteral("DF_PushButton_TryAgain"))->click();
    QTRY_COMPARE_WITH_TIMEOUT(flow.dialogShown(), flow.top->installedWidget(), 20000);
}

// Forces screens by hand, as for looking at them, and makes sure that doing so has no side effect
// on the system.
void DriverInstallFlowTest::forcedInstallingScreenInstallsNothing()
{
    int installCount = 0;
    FakeUsbDriverInstallerFactory factory;
    factory.make = [&] {
        auto* installer = new FakeUsbDriverInstaller;
        installer->installed = 0;
        // A telltale word: if an installation ran after all, this unknown result would lead to the
        // failure screen and the count would rise.
        installer->result = QStringLiteral("never");
        installer->installs = &installCount;
        return installer;
    };
    Flow flow;
    QTRY_VERIFY(flow.dialogs.isRunning());
    // Set before the licence is accepted, so the state has to remember the choice until it is
    // entered.
    flow.top->forceInstallingDriverState();
    flow.acceptLicence();
    QTRY_COMPARE(flow.dialogShown(), flow.top->installingWidget());
    QVERIFY(flow.top->installingWidget()->isAnimating());
    // There is no event to wait for when nothing should happen, so the loop runs for a short while
    // to give a wrongly started installation time to show.
    QTest::qWait(50);
    QCOMPARE(installCount, 0);
    // The other screens can be forced too.
    flow.top->forceDriverInstallationFailedState();
    // This time the state is already active, so the forced screen has to replace the current one
    // straight away.
    QTRY_COMPARE(flow.dialogShown(), flow.top->failedWidget());
    QVERIFY(!flow.top->installingWidget()->isAnimating());
}

void DriverInstallFlowTest::portCauseTexts_data()
{
    QTest::addColumn<int>("cause");
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("namesHolders");
    QTest::addColumn<QStringList>("holders");
    // Given to rows whose text names no holder as well, to show that the widget leaves the list
    // out there instead of merely having none to show.
    const QStringList evil{QStringLiteral("<b>evil</b> (PID 7)")};
    QTest::addRow("no access") << int(IPortAccessDiagnoser::NoAccess) << "00744" << false << evil;
    // Locked and in use share text 00462. In use changes to 00468 when the holder list is empty,
    // so the text depends on the cause and the list together.
    QTest::addRow("locked") << int(IPortAccessDiagnoser::Locked) << "00462" << true << evil;
    QTest::addRow("in use") << int(IPortAccessDiagnoser::InUse) << "00462" << true << evil;
    // A holder this user may not see: nothing "named below" to close.
    QTest::addRow("in use, holder hidden")
        << int(IPortAccessDiagnoser::InUse) << "00468" << false << QStringList();
    QTest::addRow("bad lock") << int(IPortAccessDiagnoser::BadLock) << "00463" << false << evil;
    QTest::addRow("other user's") << int(IPortAccessDiagnoser::Foreign) << "00464" << false << evil;
    QTest::addRow("no serial driver")
        << int(IPortAccessDiagnoser::NoSerialDriver) << "00465" << false << evil;
    QTest::addRow("foreign driver") << int(IPortAccessDiagnoser::ForeignDriver) << "00466" << false << evil;
    QTest::addRow("unknown") << int(IPortAccessDiagnoser::Unknown) << "00467" << false << evil;
}

void DriverInstallFlowTest::portCauseTexts()
{
    QFETCH(int, cause);
    QFETCH(QString, id);
    QFETCH(bool, namesHolders);
    QFETCH(QStringList, holders);
    PortAccessProblemWidget problem;
    QSignalSpy blocked(&problem, &PortAccessProblemWidget::sigPortAccessBlocked);
    QSignalSpy cleared(&problem, &PortAccessProblemWidget::sigPortAccessCleared);
    // A program name is shown as it stands, never as markup.
    problem.portAccessBlocked(QStringLiteral("/dev/ttyACM0"), cause, holders);
    QCOMPARE(blocked.count(), 1);
    QCOMPARE(problem.messageText(), UiText::lookup("PortAccessProblemWidget", id));
    // Both sides of the comparison above come from the same lookup, so a missing text could match
    // itself. This rules out an empty text and the bare number.
    QVERIFY(!problem.messageText().isEmpty() && problem.messageText() != id);
    QCOMPARE(problem.accessibleDescription().contains(QStringLiteral("<b>evil</b> (PID 7)")), namesHolders);
    auto* holder = problem.findChild<QLabel*>(QStringLiteral("PA_Label_Holder"));
    QCOMPARE(holder->textFormat(), Qt::PlainText);
    // While the problem stands, a repeat sends the blocked signal again, taking the count from 1
    // to 2. After it is cleared a repeat must stay silent, so the count remains 2.
    problem.reannounce();
    QCOMPARE(blocked.count(), 2);
    problem.portAccessCleared();
    QCOMPARE(cleared.count(), 1);
    problem.reannounce();
    QCOMPARE(blocked.count(), 2);
}

// A program holding the port and the installer's message are text from outside this program.
void DriverInstallFlowTest::outsideTextInPortCauseAndInstallerFailure()
{
    QFETCH(QString, text);
    // The trap is one shared object, so an opening recorded by an earlier row would otherwise fail
    // this one.
    FifoTrap::instance().reset();
    PortAccessProblemWidget problem;
    problem.portAccessBlocked(QStringLiteral("/dev/ttyACM0"), IPortAccessDiagnoser::InUse, {text});
    auto* holder = problem.findChild<QLabel*>(QStringLiteral("PA_Label_Holder"));
    QCOMPARE(holder->textFormat(), Qt::PlainText);
    QCOMPARE(holder->text(), OutsideText::label(text));
    QVERIFY(problem.accessibleDescription().endsWith(OutsideText::label(text)));
    // Showing and grabbing make the label lay out and paint its text, which is when an image named
    // in markup would be fetched.
    problem.show();
    problem.grab();

    DriverInstallationFailedWidget failed;
    failed.setCause(text);
    auto* cause = failed.findChild<QLabel*>(QStringLiteral("DF_Label_Cause"));
    QCOMPARE(cause->textFormat(), Qt::PlainText);
    QCOMPARE(failed.cause(), OutsideText::label(text));
    failed.show();
    failed.grab();
    // Lets queued work finish first, so a load that was put off is still noticed by the check
    // below.
    QCoreApplication::processEvents();
    QVERIFY2(!FifoTrap::instance().wasOpened(), "an image was loaded from outside text");
}

void DriverInstallFlowTest::refusedPortOffersTheWayIn_data()
{
    QTest::addColumn<int>("cause");
    QTest::addColumn<bool>("helper");
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("allowAccess");
    QTest::addColumn<bool>("command");
    // The button needs a refused port, a helper and an ordinary user. A refusal lacking either of
    // the other two gives the command instead, and a port in use gives neither, since permission
    // is not what is wrong there.
    QTest::addRow("refused, helper") << int(IPortAccessDiagnoser::NoAccess) << true << false << true << false;
    QTest::addRow("refused, source build")
        << int(IPortAccessDiagnoser::NoAccess) << false << false << false << true;
    QTest::addRow("refused root, helper")
        << int(IPortAccessDiagnoser::NoAccess) << true << true << false << true;
    QTest::addRow("in use") << int(IPortAccessDiagnoser::InUse) << true << false << false << false;
}

void DriverInstallFlowTest::refusedPortOffersTheWayIn()
{
    QFETCH(int, cause);
    QFETCH(bool, helper);
    QFETCH(bool, root);
    QFETCH(bool, allowAccess);
    QFETCH(bool, command);
    FakeUsbDriverInstallerFactory factory;
    // The fake's port access is left alone, because the cause comes from the row; helper and root
    // are what vary here.
    factory.make = [&] {
        auto* installer = new FakeUsbDriverInstaller;
        installer->helper = helper;
        installer->root = root;
        return installer;
    };
    PortAccessProblemWidget problem;
    problem.portAccessBlocked(QStringLiteral("/dev/ttyACM0"), cause, {});
    QCOMPARE(problem.offersAllowAccess(), allowAccess);
    // The field must be empty when no command applies, not just hidden, so that no stale command
    // can be read from it.
    QCOMPARE(problem.shownCommand(), command ? AdminNeededWidget::ruleCommand() : QString());
    auto* allow = problem.findChild<QPushButton*>(QStringLiteral("PA_PushButton_AllowAccess"));
    auto* field = problem.findChild<QLineEdit*>(QStringLiteral("PA_LineEdit_RuleCommand"));
    QCOMPARE(allow->isVisibleTo(&problem), allowAccess);
    QCOMPARE(field->isVisibleTo(&problem), command);
    QVERIFY(!allow->accessibleName().isEmpty() && !field->accessibleName().isEmpty());
    QSignalSpy asked(&problem, &PortAccessProblemWidget::sigAllowAccess);
    if (allowAccess) {
        problem.show();
        // Focus has to arrive on the button without a Tab press, so Return alone is enough to ask
        // for access.
        QTRY_VERIFY(allow->hasFocus());
        QTest::keyClick(allow, Qt::Key_Return);
        QTRY_COMPARE(asked.count(), 1);
    }
}

// Checks little beyond the pictures being saved, and is skipped unless a folder is named. The
// folder must exist already, as saving does not create it.
void DriverInstallFlowTest::preview()
{
    const QString folder = qEnvironmentVariable("TAVRIN_PREVIEW_DIR");
    if (folder.isEmpty())
        QSKIP("TAVRIN_PREVIEW_DIR is not set");
    StyleSheets::loadAll();
    for (const char* locale : {"en_US", "de_DE"}) {
        QTranslator translator;
        QVERIFY(translator.load(UiText::cataloguePath(QString::fromLatin1(locale))));
        // Installed before the widgets are built, so texts looked up on creation are in this
        // language. Qt searches the latest translator first, so it wins over the English one
        // loaded at the start.
        QCoreApplication::installTranslator(&translator);
        AdminNeededWidget admin;
        admin.resize(800, 600);
        admin.show();
        QTest::qWait(50);
        QVERIFY(
            admin.grab().save(folder + QStringLiteral("/administrator-%1.png").arg(QLatin1String(locale))));

        ModalDialog window(QStringLiteral("DialogWidget"));
        auto* stack = new QStackedWidget;
        window.setBodyWidget(stack);
        window.resize(window.sizeHint());
        auto* installing = new InstallingDriverWidget;
        auto* failed = new DriverInstallationFailedWidget;
        failed->setCause(UiText::lookup("LinuxUsbDriverInstaller", QStringLiteral("00455")));
        auto* installed = new DriverInstalledWidget;
        auto* inUse = new PortAccessProblemWidget;
        inUse->portAccessBlocked(QStringLiteral("/dev/ttyACM0"), IPortAccessDiagnoser::InUse,
                                 {QStringLiteral("minicom (PID 4242)")});
        auto* noAccess = new PortAccessProblemWidget;
        noAccess->portAccessBlocked(QStringLiteral("/dev/ttyACM0"), IPortAccessDiagnoser::NoAccess, {});
        const QList<std::pair<QWidget*, QString>> pages = {{installing, QStringLiteral("installing")},
                                                           {failed, QStringLiteral("failure")},
                                                           {installed, QStringLiteral("installed")},
                                                           {inUse, QStringLiteral("port-in-use")},
                                                           {noAccess, QStringLiteral("port-no-access")}};
        // The pages are created without a parent; adding them makes the stack their owner, so they
        // need no deleting here.
        for (const auto& page : pages)
            stack->addWidget(page.first);
        window.show();
        // No state machine runs here, so the animation that entering the installing state would
        // start is started by hand.
        installing->startAnimation();
        // The file name joins page and language, for example failure-de_DE.png, so the second
        // language does not overwrite the first. The short wait lets each page paint before it is
        // grabbed.
        for (const auto& [page, name] : pages) {
            stack->setCurrentWidget(page);
            QTest::qWait(50);
            QVERIFY(
                window.grab().save(folder + QStringLiteral("/%1-%2.png").arg(name, QLatin1String(locale))));
        }
        // Taken out before the next round, so that two preview languages are not active together.
        QCoreApplication::removeTranslator(&translator);
    }
}

// Creates the QApplication that widgets and the clipboard need. The moc file is included after it
// because the classes marked Q_OBJECT are defined in this source file and not in a header.
QTEST_MAIN(DriverInstallFlowTest)
#include "tst_driverinstallflow.moc"
