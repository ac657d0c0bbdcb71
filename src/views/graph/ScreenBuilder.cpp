/*
 * Builds the windows, the screens and the two state machines that move between them, in two
 * stages. buildScreens() makes the language screen, the dialog window and a few dialogs;
 * buildLaterScreens() makes the rest on first demand. The rows of ScreenGraphTable become
 * transitions: some are wired at once, some get their target later, and some wait as a whole for
 * the second stage. Objects are found by object name, so a name must match wherever it is written.
 * Errors in the graph are thrown, and the build methods log them.
 */
#include "ScreenBuilder.h"

#include "AboutWidget.h"
#include "AdminNeededState.h"
#include "AdminNeededWidget.h"
#include "AdvancedConfigurationWidget.h"
#include "BramletManager.h"
#include "BramletNeedsReboot.h"
#include "BramletNoPower.h"
#include "BramletStatusModel.h"
#include "BramletWithBadBCOVersionDiscovered.h"
#include "ByeModel.h"
#include "ConfirmationScreen.h"
#include "ConfirmedConnectionNoUpdateWidget.h"
#include "ConfirmedConnectionWidget.h"
#include "ConnectionProgressState.h"
#include "ConnectionProgressWidget.h"
#include "ConnectionTimedOutWidget.h"
#include "DeferredTargetTransition.h"
#include "DeveloperWiring.h"
#include "DialogShades.h"
#include "DialogState.h"
#include "DriverInstallerTopState.h"
#include "EchoWidget.h"
#include "EulaWidget.h"
#include "MainWindow.h"
#include "MainWindowPlacement.h"
#include "ManualNetworkSetupWidget.h"
#include "ManyUsbConnections.h"
#include "ModalDialog.h"
#include "NetworkSetupScreenManager.h"
#include "NetworkSetupWidget.h"
#include "NoDialogState.h"
#include "NoUsbConnection.h"
#include "PlatformWindowing.h"
#include "PlugInBramlet.h"
#include "PortAccessProblemWidget.h"
#include "ProtocolVersionMonitor.h"
#include "ScreenGraphTable.h"
#include "SelectLanguage.h"
#include "SelectLanguageState.h"
#include "SizeHintWidget.h"
#include "StigBlackboard.h"
#include "StyleSheets.h"
#include "SwooshEntryState.h"
#include "SwooshEntryWidget.h"
#include "SwooshWidget.h"
#include "TransitionAnimation.h"
#include "UpdateDeviceController.h"
#include "UpdateNotNeededWidget.h"
#include "UpdateProgressMainWidget.h"
#include "UpdateProgressWidget.h"
#include "UpdateSuccessfulWidget.h"
#include "UpdateUnsuccessfulWidget.h"
#include "UsbBramletStateMonitor.h"
#include "VeltoProtocolVersionWidget.h"
#include "VeltoUiBusyState.h"
#include "VeltoUiBusyWidget.h"
#include "WidgetState.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QParallelAnimationGroup>
#include <QPushButton>
#include <QShortcut>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QtStateMachine/QFinalState>
#include <QtStateMachine/QHistoryState>
#include <QtStateMachine/QSignalTransition>
#include <QtStateMachine/QStateMachine>

#include <exception>
#include <stdexcept>

namespace {
Q_LOGGING_CATEGORY(lcScreens, "tavrin.views.screenbuilder", QtWarningMsg)

QStackedLayout* makeStack(const char* name, QWidget* host)
{
    auto* stack = new QStackedLayout(host);
    stack->setObjectName(QString::fromLatin1(name));
    // StackAll keeps every page visible and only raises the current one, so a change of page
    // alters their order, not their visibility.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    return stack;
}

// A screen state's widget follows its state's entry and exit.
template <typename Screen> void followState(QState* state, Screen* screen)
{
    // The slots are taken from the static type of the screen, so a type without stateEntered() and
    // stateExited() does not compile.
    QObject::connect(state, &QState::entered, screen, &Screen::stateEntered);
    QObject::connect(state, &QState::exited, screen, &Screen::stateExited);
}

// Runs one contract slot ("activateWidget", "deactivateWidget") on each screen, in order.
void runOnScreens(const QList<QPointer<QObject>>& screens, const char* slot)
{
    for (const QPointer<QObject>& screen : screens) {
        // A screen that has been deleted is skipped. The slot is found by name at run time, and
        // the direct call makes sure that one screen is done before the next one starts.
        if (screen && !QMetaObject::invokeMethod(screen, slot, Qt::DirectConnection)) {
            qCCritical(lcScreens) << screen->objectName() << "has no slot" << slot;
        }
    }
}

// A machine that meets an error (a history state without a default, a transition into nowhere)
// says so instead of stopping silently.
void addErrorState(QStateMachine* machine, const QString& name)
{
    auto* error = new QState(machine);
    error->setObjectName(name);
    machine->setErrorState(error);
    // The name is captured by value because the lambda outlives this call.
    QObject::connect(error, &QState::entered, machine, [machine, name] {
        qCCritical(lcScreens) << name << "entered:" << machine->errorString();
    });
}

std::runtime_error graphError(const ScreenGraphRow& row, const char* what)
{
    // Gives the reason, then the row's machine, source, sender, signal, target and animation. All
    // places are filled by one arg() call, so a percent sign in a field is not taken for a
    // placeholder.
    return std::runtime_error(QStringLiteral("%1: %2 | %3 | %4 | %5 | %6 | %7")
                                  .arg(QString::fromLatin1(what), row.machine, row.from, row.sender,
                                       row.signal, row.to, row.animation)
                                  .toStdString());
}
} // namespace

template <typename T> T* ScreenBuilder::need(const char* name) const
{
    // Looks only among what is already built and never starts a build. Throwing turns a wrong name
    // into a failed and logged build, where a null pointer would crash later.
    T* found = built<T>(QString::fromLatin1(name));
    if (!found) {
        throw std::runtime_error(std::string("no object ") + name);
    }
    return found;
}

ScreenBuilder::ScreenBuilder(QObject* parent)
    : QObject(parent)
{}

ScreenBuilder::~ScreenBuilder()
{
    // Called explicitly because the order of teardown matters, and the members' own destructors
    // would go by the order of declaration.
    destroyScreens();
}

// Needed before the later screens are built, as buildDialogMachineStates() throws without it. The
// object name lets builtObjects() find the monitor as the sender of a row.
void ScreenBuilder::setUsbBramletStateMonitor(UsbBramletStateMonitor* monitor)
{
    mUsbMonitor = monitor;
    if (monitor)
        monitor->setObjectName(QStringLiteral("UsbBramletStateMonitor"));
}

// As with the USB monitor, the second stage fails without it.
void ScreenBuilder::setProtocolVersionMonitor(ProtocolVersionMonitor* monitor)
{
    mProtocolMonitor = monitor;
    if (monitor)
        monitor->setObjectName(QStringLiteral("ProtocolVersionMonitor"));
}

// buildSwooshBody() passes the manager on to the network screen, so one that is set after the
// second stage does not reach that screen.
void ScreenBuilder::setNetworkSetupScreenManager(const QSharedPointer<NetworkSetupScreenManager>& manager)
{
    mNetworkSetupManager = manager;
    if (manager)
        manager->setObjectName(QStringLiteral("NetworkSetupScreenManager"));
}

// buildDialogScreens() hands the controller to the failure dialog; one that is set after that gets
// there only through connectUpdateModels().
void ScreenBuilder::setUpdateDeviceController(const QSharedPointer<UpdateDeviceController>& controller)
{
    mUpdateController = controller;
    if (controller)
        controller->setObjectName(QStringLiteral("UpdateDeviceController"));
}

// Runs once. mBuilt is set before the work starts, so even after a failed build a second call ends
// in qFatal(), which aborts the program. What was made before an exception stays until
// destroyScreens().
bool ScreenBuilder::buildScreens()
{
    if (mBuilt) {
        qFatal("ScreenBuilder::buildScreens called more than once.");
    }
    mBuilt = true;
    try {
        mMainWindow = new MainWindow;
        mMainWidget = MainWindowPlacement::placeAround(mMainWindow);
        // Has no parent, unlike the dialog machine, so only this object decides when it goes.
        mScreenMachine = std::make_unique<QStateMachine>();
        mScreenMachine->setObjectName(QStringLiteral("ScreenMachine"));
        mShades = std::make_unique<DialogShades>();

        mMainStack = makeStack("MainWindowStack", mMainWidget);
        auto* languageScreen = new SelectLanguage(mMainWidget);
        mMainStack->addWidget(languageScreen);
        // The menus speak the language under the cursor, as the language screen does.
        mMainWindow->previewLanguage(languageScreen->previewCatalogue());
        connect(languageScreen, &SelectLanguage::previewLanguage, mMainWindow, &MainWindow::previewLanguage);
        // The other screens join their stack when first shown (showScreen()): a window styles and lays
        // out every widget in it at once, and most of them are not needed for a while, some never.
        mWaitingScreens = std::make_unique<QWidget>();
        // A parentless widget that owns the screens until showScreen() adds each of them to its
        // stack.
        mWaitingScreens->setObjectName(QStringLiteral("WaitingScreens"));
        // The order counts: the dialog window brings the stack that the first dialog screens are
        // children of, and the first states need the window and the language screen.
        buildDialogWindow();
        buildFirstDialogScreens();
        buildFirstStates();
        // Every row's signal, those of the later screens too, before anything is wired.
        const QList<ScreenGraphRow> rows = ScreenGraphTable::rows();
        // Called for its exception only: a row with an unknown signal stops the build at start-up,
        // not when the second stage reaches it.
        for (const ScreenGraphRow& row : rows)
            signalCode(row);
        // Sorts the rows by what can be found now, so the first screens and states have to exist
        // before it.
        addFirstRows(rows);
        buildScreenConnections();
        buildDeveloperTools();

        mMainWindow->setStyleSheet(StyleSheets::text(StyleSheets::Velto));
        // start() takes effect from the event loop. No state has been entered yet when this method
        // returns, so connections made right afterwards still see the first entry.
        mScreenMachine->start();
        mDialogMachine->start();
        return true;
    } catch (const std::exception& exception) {
        qCCritical(lcScreens) << "The screens could not be built:" << exception.what();
    } catch (...) {
        qCCritical(lcScreens) << "The screens could not be built.";
    }
    return false;
}

// May be called any number of times. Before buildScreens(), and while the build itself is running,
// it returns false. After the build it repeats the stored result, so a failed build is not tried
// again.
bool ScreenBuilder::buildLaterScreens()
{
    if (!mBuilt || mBuildingLater)
        return false;
    if (mLaterBuilt)
        return mLaterBuiltWell;
    mBuildingLater = true;
    try {
        // Each step uses what earlier ones made: the shades cover the frame and its stack, the
        // driver installer state takes two of the animation groups, and addRows() looks up states,
        // senders and groups of every kind.
        buildPreSwooshScreens();
        buildSwooshFrame();
        mShades->addShades(mMainWidget, mMainStack, need<QWidget>("SelectLanguage"), mSwooshScreensFrame,
                           mSwooshStack, need<QWidget>("SwooshWidget"));
        buildSwooshBody();
        buildDialogScreens();
        mShades->buildGroups(mDialogWindow, mMainWindow);
        buildScreenMachineTopStates();
        buildSwooshStates();
        buildDialogMachineStates();
        mShades->buildAnimationManager(mMainStack, mSwooshStack, need<QWidget>("SwooshWidget"), mMainWindow);
        // The rows put aside by addFirstRows() now find their states and senders. After them the
        // deferred transitions get their targets, among them the one whose signal may have started
        // this build.
        addRows(mLaterRows);
        resolveDeferredRows();
        buildLaterScreenConnections();
        buildDialogConnections();
        finishDeveloperTools();
        // Holds a value only if the device connection reported one before the button existed; it
        // is applied now.
        if (mUpdateBlocked)
            need<ConfirmedConnectionWidget>("ConfirmedConnectionWidget")
                ->disableCheckForUpdatesButton(*mUpdateBlocked);
        mLaterBuiltWell = true;
    } catch (const std::exception& exception) {
        qCCritical(lcScreens) << "The screens after the language screen could not be built:"
                              << exception.what();
    } catch (...) {
        qCCritical(lcScreens) << "The screens after the language screen could not be built.";
    }
    // Set after a failure too. Both flags change before the signal goes out, so a receiver that
    // calls objects() or state() finds the build finished.
    mLaterBuilt = true;
    mBuildingLater = false;
    if (mLaterBuiltWell)
        Q_EMIT laterScreensReady();
    return mLaterBuiltWell;
}

// The dialogs that hear from the speaker and its port from the start, whatever screen is shown:
// they join the dialog stack with the others.
void ScreenBuilder::buildFirstDialogScreens()
{
    // Children of the dialog stack, but not yet pages of it: buildDialogScreens() fetches them by
    // name and adds them at their places in the page order.
    new BramletNoPower(mDialogStack);
    auto* updateProgress = new UpdateProgressWidget(mDialogStack);
    updateProgress->setUpdateSession(mUpdateSession);
    new PortAccessProblemWidget(mDialogStack);
}

void ScreenBuilder::buildFirstStates()
{
    QStateMachine* machine = mScreenMachine.get();
    addErrorState(machine, QStringLiteral("ScreenMachineError"));
    auto* languageScreen = need<SelectLanguage>("SelectLanguage");
    auto* selectLanguage = new SelectLanguageState(QStringLiteral("SelectLanguage"), languageScreen, machine);
    // Entering this top-level final state makes the machine emit finished(), on which
    // buildShutdownSequence() hangs the end of the program.
    auto* final = new QFinalState(machine);
    final->setObjectName(QStringLiteral("ScreenFinal"));
    machine->setInitialState(selectLanguage);
    // Goes through showScreen() because the screen may not be in the stack yet.
    connect(selectLanguage, &WidgetState::showWidget, this,
            [this](QWidget* screen) { showScreen(mMainStack, screen); });
    followState(selectLanguage, languageScreen);

    // As a child of the main window, the machine and its states turn up when builtObjects()
    // searches the window.
    mDialogMachine = new QStateMachine(mMainWindow);
    mDialogMachine->setObjectName(QStringLiteral("DialogMachine"));
    addErrorState(mDialogMachine, QStringLiteral("DialogMachineError"));
    // Error dialogs are off here; the state shows nothing.
    auto* dialogsDisabled = new DialogState(QStringLiteral("DialogsDisabled"), mDialogWindow, mDialogMachine);
    // A transition works only while its source state is active, so a signal that belongs to
    // another dialog state has no effect until the machine has left this one.
    mDialogMachine->setInitialState(dialogsDisabled);
}

void ScreenBuilder::buildPreSwooshScreens()
{
    new EulaWidget(mWaitingScreens.get());
    new AdminNeededWidget(mWaitingScreens.get());
}

void ScreenBuilder::buildSwooshFrame()
{
    // The whole frame is one page of the main stack and has a stack of its own inside. It waits
    // like the other screens until the SwooshScreens state shows it.
    mSwooshScreensFrame = new QFrame(mWaitingScreens.get());
    mSwooshScreensFrame->setFrameShape(QFrame::NoFrame);
    mSwooshStack = makeStack("SwooshScreensStack", mSwooshScreensFrame);
    new SwooshWidget(mPlatformSupport, need<SelectLanguage>("SelectLanguage"), mSwooshScreensFrame);
}

void ScreenBuilder::buildSwooshBody()
{
    auto* swoosh = need<SwooshWidget>("SwooshWidget");
    QWidget* body = swoosh->findChild<QWidget*>(QStringLiteral("SW_Frame_Body"));
    // Without the named frame the screens fill the whole widget, and the build goes on.
    if (!body) {
        qCCritical(lcScreens) << "Unable to find body of SwooshWidget!";
        body = swoosh;
    }
    // Stays in the default mode, which shows one page at a time, unlike the stacks from
    // makeStack().
    mSwooshLayout = new QStackedLayout(body);
    mSwooshLayout->setObjectName(QStringLiteral("SwooshLayout"));
    mSwooshLayout->setContentsMargins(0, 0, 0, 0);
    auto* entry = new SwooshEntryWidget(body);
    // The entry page joins at once; the other screens of this layout wait for showScreen().
    mSwooshLayout->addWidget(entry);
    QWidget* waiting = mWaitingScreens.get();
    auto* network = new NetworkSetupWidget(waiting);
    auto* manual = new ManualNetworkSetupWidget(waiting);
    auto* advanced = new AdvancedConfigurationWidget(waiting);
    auto* confirmed = new ConfirmedConnectionWidget(waiting);
    auto* confirmedNoUpdate = new ConfirmedConnectionNoUpdateWidget(waiting);
    auto* updateMain = new UpdateProgressMainWidget(waiting);
    // buildSwooshStates() finds this screen and the echo screen by the names given here.
    updateMain->setObjectName(QStringLiteral("UpdateProgressMainWidget"));
    auto* echo = new EchoWidget(waiting);
    echo->setObjectName(QStringLiteral("EchoWidget"));
    network->setScreenManager(mNetworkSetupManager);
    // Both network screens send through the join that the progress dialog follows.
    network->setJoinSession(mJoinSession);
    manual->setJoinSession(mJoinSession);
    // The same three buttons go to five screens, so what one screen changes on a button holds for
    // the others as well.
    const QList<QWidget*> footerLinks = {swoosh->websiteButton(), swoosh->troubleshootButton(),
                                         swoosh->supportButton()};
    network->setFooterLinks(footerLinks);
    manual->setFooterLinks(footerLinks);
    advanced->setFooterLinks(footerLinks);
    for (ConfirmationScreen* screen :
         std::initializer_list<ConfirmationScreen*>{confirmed, confirmedNoUpdate}) {
        screen->setFooterLinks(footerLinks);
        screen->setPlatformSupport(mPlatformSupport);
    }
}

void ScreenBuilder::buildDialogWindow()
{
    mDialogWindow = new ModalDialog(QStringLiteral("DialogWidget"), mMainWindow);
    mDialogStack = new QStackedWidget;
    mDialogStack->setObjectName(QStringLiteral("DialogStack"));
    mDialogStack->setContentsMargins(0, 0, 0, 0);
    mDialogWindow->setBodyWidget(mDialogStack);
    mDialogWindow->resize(mDialogWindow->sizeHint());
}

void ScreenBuilder::buildDialogScreens()
{
    // Page order of the dialog stack; the screens of later setup steps take their places between.
    QList<QWidget*> pages;
    // New screens and those from buildFirstDialogScreens() are mixed to give the page order. The
    // early ones come through need(), since a second object of the same name would make a lookup
    // ambiguous.
    auto* connectionProgress = new ConnectionProgressWidget(mDialogStack);
    pages << connectionProgress << new ConnectionTimedOutWidget(mDialogStack)
          << new NoUsbConnection(mDialogStack) << new PlugInBramlet(mDialogStack)
          << new ManyUsbConnections(mDialogStack) << need<BramletNoPower>("BramletNoPower")
          << new AboutWidget(mDialogStack) << new BramletNeedsReboot(mDialogStack);
    pages << need<UpdateProgressWidget>("UpdateProgressWidget") << new UpdateSuccessfulWidget(mDialogStack);
    auto* updateUnsuccessful = new UpdateUnsuccessfulWidget(mDialogStack);
    pages << updateUnsuccessful << new UpdateNotNeededWidget(mDialogStack)
          << new VeltoUiBusyWidget(mDialogStack) << new VeltoProtocolVersionWidget(mDialogStack)
          << new BramletWithBadBCOVersionDiscovered(mDialogStack)
          // Not among the original dialogs: why a plugged-in speaker's port cannot be opened.
          << need<PortAccessProblemWidget>("PortAccessProblemWidget");
    for (QWidget* page : pages) {
        mDialogStack->addWidget(page);
    }
    connectionProgress->setJoinSession(mJoinSession);
    // One controller starts an update (progress dialog) and restarts the speaker (failure dialog).
    updateUnsuccessful->setUpdateDeviceController(mUpdateController);
    // The model is null if connectUpdateModels() has not run yet; that method then hands it over
    // itself.
    updateUnsuccessful->setUpdateDeviceModel(mUpdateModel);
}

void ScreenBuilder::buildScreenMachineTopStates()
{
    QStateMachine* machine = mScreenMachine.get();
    auto* eulaScreen = need<EulaWidget>("EulaWidget");
    auto* adminScreen = need<AdminNeededWidget>("AdminNeededWidget");
    auto* eula = new WidgetState(QStringLiteral("EULA"), eulaScreen, machine);
    auto* adminNeeded = new AdminNeededState(adminScreen, machine);
    // This state only brings the frame forward; the Swoosh state below it and its children choose
    // what is seen inside.
    auto* swooshScreens = new WidgetState(QStringLiteral("SwooshScreens"), mSwooshScreensFrame, machine);

    // The cast gives all three elements of the braced list one type, which the loop needs.
    for (WidgetState* state : {eula, static_cast<WidgetState*>(adminNeeded), swooshScreens}) {
        connect(state, &WidgetState::showWidget, this,
                [this](QWidget* screen) { showScreen(mMainStack, screen); });
    }
    followState(eula, eulaScreen);
    // The cast makes followState() take the slots of ScreenWidget.
    followState(adminNeeded, static_cast<ScreenWidget*>(adminScreen));
}

void ScreenBuilder::buildSwooshStates()
{
    // As a child of SwooshScreens it is active only together with that state, and leaving
    // SwooshScreens also leaves whichever screen state is active in here.
    auto* swoosh = new WidgetState(QStringLiteral("Swoosh"), need<SwooshWidget>("SwooshWidget"),
                                   need<QState>("SwooshScreens"));
    auto* entry = new SwooshEntryState(need<SwooshEntryWidget>("SwooshEntryWidget"), swoosh);
    swoosh->setInitialState(entry);
    // A transition to the history state returns to the child that was active when Swoosh was last
    // left. If it has not been left yet, the default applies; without one the machine would go to
    // its error state.
    auto* history = new QHistoryState(QHistoryState::ShallowHistory, swoosh);
    history->setObjectName(QStringLiteral("SwooshHistory"));
    history->setDefaultState(entry);
    auto* swooshFinal = new QFinalState(swoosh);
    swooshFinal->setObjectName(QStringLiteral("SwooshFinal"));
    // The auto parameter keeps the type of the screen, from which followState() takes the slots.
    const auto addScreen = [this, swoosh](const char* name, auto* screen) {
        auto* state = new WidgetState(QString::fromLatin1(name), screen, swoosh);
        connect(state, &WidgetState::showWidget, this,
                [this](QWidget* screen) { showScreen(mSwooshLayout, screen); });
        followState(state, screen);
    };
    addScreen("NetworkSetup", need<NetworkSetupWidget>("NetworkSetupWidget"));
    addScreen("ManualNetworkSetup", need<ManualNetworkSetupWidget>("ManualNetworkSetupWidget"));
    // One screen, two states: done() returns to the screen it was opened from.
    auto* advanced = need<AdvancedConfigurationWidget>("AdvancedConfigurationWidget");
    // The signal is the same in both cases, and the state that is active decides which row answers
    // it.
    addScreen("AdvancedConfigurationFromNetSetup", advanced);
    addScreen("AdvancedConfigurationFromManualSetup", advanced);
    addScreen("ConfirmedConnection", need<ConfirmationScreen>("ConfirmedConnectionWidget"));
    addScreen("ConfirmedConnectionNoUpdate", need<ConfirmationScreen>("ConfirmedConnectionNoUpdateWidget"));
    addScreen("UpdateProgressMain", need<UpdateProgressMainWidget>("UpdateProgressMainWidget"));
    addScreen("Echo", need<EchoWidget>("EchoWidget"));
}

void ScreenBuilder::showScreen(QStackedLayout* stack, QWidget* screen)
{
    // indexOf() gives -1 for a screen that is not in the layout yet. Adding it takes it over from
    // the waiting widget; on later calls it is only made current.
    if (stack->indexOf(screen) < 0)
        stack->addWidget(screen);
    stack->setCurrentWidget(screen);
}

QState* ScreenBuilder::addDialogState(const QString& name, QWidget* widget)
{
    // Serves the plain dialog states. The connection progress and busy states have classes of
    // their own, so the same two connections are repeated where those are made.
    auto* state = new DialogState(name, widget, mDialogMachine);
    connect(state, &DialogState::showWidget, mDialogStack, &QStackedWidget::setCurrentWidget);
    connect(state, &DialogState::activateDialog, mDialogWindow, &ModalDialog::activate);
    return state;
}

void ScreenBuilder::buildDialogMachineStates()
{
    auto* noDialog = new NoDialogState(QStringLiteral("NoDialog"), mDialogWindow, mDialogMachine);
    connect(noDialog, &NoDialogState::deactivateDialog, mDialogWindow, &ModalDialog::deactivate);
    // Connecting to a null monitor would only print a warning, and the dialogs would then go
    // without updates. Throwing stops the build instead.
    if (!mUsbMonitor || !mProtocolMonitor) {
        throw std::runtime_error("the USB state and protocol version monitors were not handed in");
    }
    // Qt calls directly connected slots in the order of connection: first the USB monitor, then
    // the protocol check, and last the port dialog connected further down.
    connect(noDialog, &NoDialogState::updateConnectionState, mUsbMonitor,
            &UsbBramletStateMonitor::updateConnectionState);
    connect(noDialog, &NoDialogState::updateConnectionState, mProtocolMonitor,
            &ProtocolVersionMonitor::checkProtocolVersion);

    // The access-rule dialogs join the dialog stack after the others.
    auto* driverInstaller = new DriverInstallerTopState(
        mDialogStack, mShades->group(QString::fromLatin1(ScreenGraphTable::kActivate)),
        mShades->group(QString::fromLatin1(ScreenGraphTable::kDeactivate)), mDialogMachine);
    // The inner transitions of this state do not come from the table, so they are recorded here
    // for rows() to list them too.
    recordInnerTransitions(QString::fromLatin1(ScreenGraphTable::kDialogMachine), driverInstaller);
    connect(driverInstaller, &DriverInstallerTopState::activateDialog, mDialogWindow, &ModalDialog::activate);
    connect(driverInstaller, &DriverInstallerTopState::userRequestedQuitProgram, mMainWindow,
            &MainWindow::sigExitVelto);

    // This screen's object name is AboutBramlet, which differs from its class name.
    auto* aboutWidget = need<AboutWidget>("AboutBramlet");
    QState* about = addDialogState(QStringLiteral("About"), aboutWidget);
    // The slots have other names than followState() expects, so they are connected by hand.
    connect(about, &QState::entered, aboutWidget, &AboutWidget::setActive);
    connect(about, &QState::exited, aboutWidget, &AboutWidget::clearActive);
    auto* portProblem = need<PortAccessProblemWidget>("PortAccessProblemWidget");
    QState* portAccessProblem = addDialogState(QStringLiteral("PortAccessProblem"), portProblem);
    // After the monitors: a port that stays blocked is reported again over their dialogs.
    connect(noDialog, &NoDialogState::updateConnectionState, portProblem,
            &PortAccessProblemWidget::reannounce);

    auto* progressWidget = need<ConnectionProgressWidget>("ConnectionProgressWidget");
    auto* progress = new ConnectionProgressState(progressWidget, mDialogMachine);
    connect(progress, &DialogState::showWidget, mDialogStack, &QStackedWidget::setCurrentWidget);
    connect(progress, &DialogState::activateDialog, mDialogWindow, &ModalDialog::activate);
    connect(progress, &QState::entered, progressWidget, &ConnectionProgressWidget::stateEntered);
    connect(progress, &QState::exited, progressWidget, &ConnectionProgressWidget::stateExited);
    addDialogState(QStringLiteral("ConnectionTimedOut"), need<QWidget>("ConnectionTimedOutWidget"));
    QState* noUsb = addDialogState(QStringLiteral("NoUSB"), need<QWidget>("NoUsbConnection"));
    QState* plugIn = addDialogState(QStringLiteral("PlugInBramlet"), need<QWidget>("PlugInBramlet"));
    QState* manyUsb =
        addDialogState(QStringLiteral("ManyUsbConnections"), need<QWidget>("ManyUsbConnections"));
    // NoPower and BatteryLow show the same page; as separate states they can have different rows.
    QState* noPower = addDialogState(QStringLiteral("NoPower"), need<QWidget>("BramletNoPower"));
    QState* batteryLow = addDialogState(QStringLiteral("BatteryLow"), need<QWidget>("BramletNoPower"));
    QState* needsReboot =
        addDialogState(QStringLiteral("BramletNeedsReboot"), need<BramletNeedsReboot>("BramletNeedsReboot"));

    auto* busy = new VeltoUiBusyState(need<VeltoUiBusyWidget>("VeltoUiBusyWidget"), mDialogMachine);
    connect(busy, &DialogState::showWidget, mDialogStack, &QStackedWidget::setCurrentWidget);
    connect(busy, &DialogState::activateDialog, mDialogWindow, &ModalDialog::activate);

    addDialogState(QStringLiteral("VeltoProtocolVersion"), need<QWidget>("VeltoProtocolVersionWidget"));
    QState* badBco = addDialogState(QStringLiteral("BadBCOVersionDiscovered"),
                                    need<QWidget>("BramletWithBadBCOVersionDiscovered"));

    auto* updateProgressWidget = need<UpdateProgressWidget>("UpdateProgressWidget");
    auto* updateUnsuccessfulWidget = need<UpdateUnsuccessfulWidget>("UpdateUnsuccessfulWidget");
    QState* updateProgress = addDialogState(QStringLiteral("UpdateProgress"), updateProgressWidget);
    QState* updateSuccess =
        addDialogState(QStringLiteral("UpdateSuccess"), need<QWidget>("UpdateSuccessfulWidget"));
    QState* updateUnsuccess = addDialogState(QStringLiteral("UpdateUnsuccess"), updateUnsuccessfulWidget);
    QState* updateNotNeeded =
        addDialogState(QStringLiteral("UpdateNotNeeded"), need<QWidget>("UpdateNotNeededWidget"));
    followState(updateProgress, updateProgressWidget);
    connect(updateUnsuccess, &QState::entered, updateUnsuccessfulWidget,
            &UpdateUnsuccessfulWidget::fetchFailureData);
    // The update screen is the page behind every dialog the update flow closes.
    connect(noDialog, &QState::entered, need<WidgetState>("UpdateProgressMain"),
            &WidgetState::showStateWidget);
    // An update cut off by a power loss, or asked for without a speaker, goes on once the
    // speaker's dialog has closed: that screen has no button of its own.
    connect(noDialog, &QState::entered, updateProgressWidget, &UpdateProgressWidget::continueOwedStart);
    // The same for an update's last dialog that a power loss closed: the next run says where the
    // speaker stands.
    auto updateDialogLeft = std::make_shared<bool>(false);
    // A transition leaves the old state before it enters the new one, so the flag tells where an
    // ending dialog was left for. Straight from UpdateSuccess to NoPower it is still set, and a
    // start is owed. By way of NoDialog it is cleared first, and a later NoPower owes nothing. It
    // is shared because the lambdas outlive this method.
    for (QState* ending : {updateSuccess, updateUnsuccess, updateNotNeeded}) {
        connect(ending, &QState::exited, this, [updateDialogLeft] { *updateDialogLeft = true; });
    }
    connect(noDialog, &QState::entered, this, [updateDialogLeft] { *updateDialogLeft = false; });
    connect(noPower, &QState::entered, updateProgressWidget, [updateDialogLeft, updateProgressWidget] {
        if (*updateDialogLeft) {
            updateProgressWidget->session()->oweStart();
        }
        *updateDialogLeft = false;
    });

    // In this order: the setup screens (as they land), the licence and the language screens,
    // the confirmation screens.
    for (const char* screen :
         {"NetworkSetupWidget", "ManualNetworkSetupWidget", "AdvancedConfigurationWidget", "EchoWidget",
          "EulaWidget", "SelectLanguage", "ConfirmedConnectionWidget", "ConfirmedConnectionNoUpdateWidget"}) {
        mScreensCoveredByDialogs.append(need<QWidget>(screen));
    }
    // About, the connection progress and time-out dialogs, the busy overlay, the protocol version
    // dialog and the driver installer state are not in this list, so they do not deactivate the
    // screens this way.
    for (QState* blocking : {noUsb, plugIn, manyUsb, noPower, batteryLow, needsReboot, updateProgress,
                             updateSuccess, updateUnsuccess, updateNotNeeded, badBco, portAccessProblem}) {
        coverScreensWhileShown(blocking);
    }
}

// Going from one blocking dialog to another first activates the screens on exit and then
// deactivates them again on entry, so they end up inactive. The lambdas read the list when they
// run, so a screen that is added later is covered as well.
void ScreenBuilder::coverScreensWhileShown(QState* dialogState)
{
    // Each screen acts only while its own state is active.
    connect(dialogState, &QState::entered, this,
            [this] { runOnScreens(mScreensCoveredByDialogs, "deactivateWidget"); });
    connect(dialogState, &QState::exited, this,
            [this] { runOnScreens(mScreensCoveredByDialogs, "activateWidget"); });
}

void ScreenBuilder::addScreenCoveredByDialogs(QObject* screen)
{
    mScreensCoveredByDialogs.append(screen);
}

// Builds the later screens only when nothing has the name yet, so an unknown name can cost one
// full build. After that mLaterBuilt prevents another attempt.
QList<QObject*> ScreenBuilder::objects(const QString& name)
{
    QList<QObject*> found = builtObjects(name);
    if (found.isEmpty() && !mLaterBuilt && buildLaterScreens())
        found = builtObjects(name);
    return found;
}

// Searches each place where an object may live: the screen machine, the main window with the
// dialog machine below it, the waiting screens, the dialog stack while it has no parent, and the
// objects handed in. add() drops repeats, so one object counts once. Nothing is built here, which
// lets the build methods use it halfway through their work.
QList<QObject*> ScreenBuilder::builtObjects(const QString& name) const
{
    QList<QObject*> found;
    const auto add = [&found](QObject* object) {
        if (object && !found.contains(object))
            found.append(object);
    };
    if (mScreenMachine) {
        for (QObject* object : mScreenMachine->findChildren<QObject*>(name))
            add(object);
    }
    if (mMainWindow) {
        // findChildren() leaves out the object it is called on, so the window's own name is
        // compared separately.
        if (mMainWindow->objectName() == name)
            add(mMainWindow);
        for (QObject* object : mMainWindow->findChildren<QObject*>(name))
            add(object);
    }
    if (mWaitingScreens) {
        for (QObject* object : mWaitingScreens->findChildren<QObject*>(name))
            add(object);
    }
    // The dialog's screens are outside the window until a dialog first shows.
    if (mDialogStack && !mDialogStack->parent()) {
        if (mDialogStack->objectName() == name)
            add(mDialogStack);
        for (QObject* object : mDialogStack->findChildren<QObject*>(name))
            add(object);
    }
    // Found by the names that their setters gave them; those not handed in are passed over.
    for (QObject* handedIn :
         std::initializer_list<QObject*>{mUsbMonitor.data(), mProtocolMonitor.data(),
                                         mNetworkSetupManager.data(), mUpdateController.data()}) {
        if (handedIn && handedIn->objectName() == name)
            add(handedIn);
    }
    return found;
}

QList<QObject*> ScreenBuilder::sendersOf(const ScreenGraphRow& row) const
{
    // A name may stand for a state and its screen ("SelectLanguage"); the row's class tells which.
    QList<QObject*> senders = builtObjects(row.sender);
    // inherits() also accepts subclasses of the row's class. A row without a class matches
    // nothing.
    senders.removeIf([&row](const QObject* candidate) {
        return !row.senderClass || !candidate->metaObject()->inherits(row.senderClass);
    });
    return senders;
}

QObject* ScreenBuilder::sender(const ScreenGraphRow& row) const
{
    // Exactly one match is required: with none there is nothing to listen to, and with two the
    // choice would depend on the order of the search.
    const QList<QObject*> senders = sendersOf(row);
    if (senders.size() > 1)
        throw graphError(row, "two senders of that name are of the row's class");
    if (senders.isEmpty())
        throw graphError(row, "no sender of that name is of the row's class");
    return senders.first();
}

// QSignalTransition wants the form that SIGNAL() produces, a code digit followed by the signature,
// so sigExitVelto() becomes 2sigExitVelto(). An unknown signal throws.
QByteArray ScreenBuilder::signalCode(const ScreenGraphRow& row)
{
    const QMetaMethod signal = ScreenGraphTable::signalOf(row);
    if (!signal.isValid())
        throw graphError(row, qPrintable(ScreenGraphTable::signalProblem(row)));
    return QByteArray::number(QSIGNAL_CODE) + signal.methodSignature();
}

QStateMachine* ScreenBuilder::machineOf(const ScreenGraphRow& row) const
{
    // Any name other than the screen machine's stands for the dialog machine.
    return row.machine == QLatin1String(ScreenGraphTable::kScreenMachine) ? mScreenMachine.get()
                                                                          : mDialogMachine;
}

// The source state owns the new transition. A row is recorded only once it is wired; one that
// cannot be wired throws, and the rows after it are not reached.
void ScreenBuilder::addRows(const QList<ScreenGraphRow>& rows)
{
    for (const ScreenGraphRow& row : rows) {
        auto* from = machineOf(row)->findChild<QState*>(row.from);
        if (!from)
            throw graphError(row, "no such state");
        const QByteArray signal = signalCode(row);
        aim(new QSignalTransition(sender(row), signal.constData(), from), row);
        mRows.append(row);
    }
}

// Sorts each row three ways. If its source state or sender is not there yet, it waits in
// mLaterRows for the second stage. If the target is there as well, it is wired at once. Otherwise
// it leads from an existing state to one still to be built, and its transition gets the target on
// the first signal.
void ScreenBuilder::addFirstRows(const QList<ScreenGraphRow>& rows)
{
    for (const ScreenGraphRow& row : rows) {
        QStateMachine* machine = machineOf(row);
        auto* from = machine->findChild<QState*>(row.from);
        if (!from || sendersOf(row).isEmpty()) {
            mLaterRows.append(row);
            continue;
        }
        if (machine->findChild<QAbstractState*>(row.to)) {
            addRows({row});
            continue;
        }
        // Leaves a state of the start for one of the later screens: they are built on the way.
        const QByteArray signal = signalCode(row);
        // The callback does not set the target directly: buildLaterScreens() calls
        // resolveDeferredRows(), which does so for all deferred rows together. If the build fails
        // before that step, the target stays null and the signal is ignored.
        auto* transition = new DeferredTargetTransition(sender(row), signal.constData(), from,
                                                        [this] { buildLaterScreens(); });
        mDeferredRows.append({row, transition});
        mRows.append(row);
    }
}

void ScreenBuilder::resolveDeferredRows()
{
    for (const auto& [row, transition] : std::as_const(mDeferredRows)) {
        if (!transition)
            throw graphError(row, "the transition is gone");
        aim(transition, row);
    }
}

// Looks up the target and the animation before it changes the transition, so a row with a wrong
// name throws and leaves the transition as it was. An empty animation name means that none is
// attached.
void ScreenBuilder::aim(QSignalTransition* transition, const ScreenGraphRow& row)
{
    auto* to = machineOf(row)->findChild<QAbstractState*>(row.to);
    if (!to)
        throw graphError(row, "no such state");
    QAbstractAnimation* animation = nullptr;
    if (!row.animation.isEmpty() && !(animation = mShades->group(row.animation)))
        throw graphError(row, "no such animation");
    transition->setTargetState(to);
    if (animation)
        TransitionAnimation::attach(transition, animation);
}

// Turns the transitions of the owner's direct child states into rows for the record; nothing is
// wired. A transition that lacks a signal, a sender or a target cannot be written as a row and is
// left out.
void ScreenBuilder::recordInnerTransitions(const QString& machine, QState* owner)
{
    for (QState* from : owner->findChildren<QState*>(Qt::FindDirectChildrenOnly)) {
        for (QAbstractTransition* abstract : from->transitions()) {
            auto* transition = qobject_cast<QSignalTransition*>(abstract);
            if (!transition || !transition->senderObject() || !transition->targetState())
                continue;
            // Several animations on one transition share a single field, their names joined by a
            // plus sign.
            QStringList animations;
            for (QAbstractAnimation* animation : TransitionAnimation::attached(transition))
                animations << animation->objectName();
            // mid(1) drops the code digit that signalCode() would add, so 2done() is recorded as
            // done().
            mRows.append({machine, from->objectName(), transition->senderObject()->objectName(),
                          QString::fromLatin1(transition->signal().mid(1)),
                          transition->targetState()->objectName(), animations.join(u'+'),
                          transition->senderObject()->metaObject()});
        }
    }
}

void ScreenBuilder::buildScreenConnections()
{
    // The machine starts from the event loop; a quit asked for before that is taken once it runs.
    connect(mMainWindow, &MainWindow::sigExitVelto, this, [this] {
        // No state is active before the machine runs, so no transition would see the signal. It is
        // noted here and sent again on started(); by then isRunning() is true, so it is not put
        // off a second time.
        if (!mScreenMachine->isRunning()) {
            mQuitPending = true;
        }
    });
    connect(mScreenMachine.get(), &QStateMachine::started, this, [this] {
        if (mQuitPending) {
            Q_EMIT mMainWindow->sigExitVelto();
        }
    });
}

void ScreenBuilder::buildLaterScreenConnections()
{
    auto* swoosh = need<SwooshWidget>("SwooshWidget");
    // These four are connected through their base class ScreenWidget; the manual and advanced
    // screens follow below with their own types.
    for (const char* screen : {"EulaWidget", "NetworkSetupWidget", "ConfirmedConnectionWidget",
                               "ConfirmedConnectionNoUpdateWidget"}) {
        connect(need<ScreenWidget>(screen), &ScreenWidget::updateScreenTitle, swoosh,
                &SwooshWidget::setTitle);
    }
    connect(need<ManualNetworkSetupWidget>("ManualNetworkSetupWidget"),
            &ManualNetworkSetupWidget::updateScreenTitle, swoosh, &SwooshWidget::setTitle);
    connect(need<AdvancedConfigurationWidget>("AdvancedConfigurationWidget"),
            &AdvancedConfigurationWidget::updateScreenTitle, swoosh, &SwooshWidget::setTitle);
    // The menu items follow the licence: accepting it enables them, and going back from the
    // network screen disables them again.
    connect(need<EulaWidget>("EulaWidget"), &EulaWidget::acceptEula, mMainWindow,
            &MainWindow::enableMenuItems);
    connect(need<NetworkSetupWidget>("NetworkSetupWidget"), &NetworkSetupWidget::previous, mMainWindow,
            &MainWindow::disableMenuItems);
}

void ScreenBuilder::buildDialogConnections()
{
    connect(need<BramletWithBadBCOVersionDiscovered>("BramletWithBadBCOVersionDiscovered"),
            &BramletWithBadBCOVersionDiscovered::sigQuitProgram, mMainWindow, &MainWindow::sigExitVelto);
    connect(need<NetworkSetupWidget>("NetworkSetupWidget"), &NetworkSetupWidget::cancelBusyFetchingData,
            need<VeltoUiBusyWidget>("VeltoUiBusyWidget"), &VeltoUiBusyWidget::veltoUiNotBusy);
    // The confirmation screens keep error dialogs off whenever "NoDialog" comes back.
    auto* noDialog = need<QState>("NoDialog");
    for (const char* screen : {"ConfirmedConnectionWidget", "ConfirmedConnectionNoUpdateWidget"}) {
        connect(noDialog, &QState::entered, need<ConfirmationScreen>(screen),
                &ConfirmationScreen::disableErrorDialogs);
    }
    for (const char* group : {ScreenGraphTable::kDeactivate, ScreenGraphTable::kPreSwooshDeactivate}) {
        // The dialog is dismissed only when the closing animation has finished, so it stays up
        // while that runs.
        connect(mShades->group(QString::fromLatin1(group)), &QAbstractAnimation::finished, mDialogWindow,
                &ModalDialog::dismissDialog);
    }
}

void ScreenBuilder::buildDeveloperTools()
{
    mDeveloper = std::make_unique<DeveloperWiring>(mMainWindow);
    const auto lookup = [this](const QString& name) {
        return builtState(name);
    };
    // Wiring the jumps needs the later screens, so it is put off until the first jump is
    // announced.
    connect(mDeveloper->blackboard(), &StigBlackboard::aboutToJump, this, &ScreenBuilder::wireDeveloperJumps);
    // Its entries lead to the later screens: opened from the language screen, it has them built.
    connect(mDeveloper->shortcut(), &QShortcut::activated, this, &ScreenBuilder::buildLaterScreens);
    // Only the first states exist now, so entries that lead to later ones start out unavailable.
    // finishDeveloperTools() marks them again after the second stage.
    mDeveloper->markAvailable(lookup);
}

void ScreenBuilder::finishDeveloperTools()
{
    if (!mDeveloper)
        return;
    mDeveloper->markAvailable([this](const QString& name) { return builtState(name); });
    // A receiver that is not found is passed as null, and connectRequests() then leaves out its
    // connections.
    mDeveloper->connectRequests(built<QObject>(QStringLiteral("ConnectionProgressWidget")),
                                built<DriverInstallerTopState>(QStringLiteral("DriverInstallerTopState")));
}

bool ScreenBuilder::wireDeveloperJumps()
{
    if (!mDeveloper || mDeveloperJumpsWired)
        return mDeveloperJumpsWired;
    if (!buildLaterScreens())
        return false;
    // Disconnected before the rows are added, so the signal does not lead here again, whether or
    // not the wiring succeeds. After a failed build of the screens the connection stays.
    disconnect(mDeveloper->blackboard(), &StigBlackboard::aboutToJump, this,
               &ScreenBuilder::wireDeveloperJumps);
    try {
        // addRows() also records the jumps, so rows() lists them from here on.
        addRows(mDeveloper->rows([this](const QString& name) { return builtState(name); }));
        mDeveloperJumpsWired = true;
    } catch (const std::exception& exception) {
        qCCritical(lcScreens) << "The developer window's jumps could not be wired:" << exception.what();
    }
    return mDeveloperJumpsWired;
}

void ScreenBuilder::connectBramletManager(BramletManager* manager)
{
    if (!manager)
        return;
    if (mDeveloper)
        mDeveloper->connectBramletManager(manager);
    // A link may find the bad audio module while the language screen is shown.
    connect(manager, &BramletManager::sigDisableBramletSoftwareUpdateFromVelto, this, [this](bool disable) {
        // Remembered for buildLaterScreens(), because the button may not exist yet. That is an
        // ordinary case here, hence built() with a null check and not need().
        mUpdateBlocked = disable;
        if (auto* confirmed = built<ConfirmedConnectionWidget>(QStringLiteral("ConfirmedConnectionWidget")))
            confirmed->disableCheckForUpdatesButton(disable);
    });
}

// Call it after buildScreens(), since it connects to the screen machine. Quitting then runs in
// steps: ScreenFinal is entered, the machine emits finished(), sendBye() runs, and byeDone() ends
// the event loop with code 0.
void ScreenBuilder::buildShutdownSequence(ByeModel* byeModel)
{
    if (!byeModel) {
        qCCritical(lcScreens) << "ScreenBuilder::buildShutdownSequence called with null ByeModel.";
        return;
    }
    connect(mScreenMachine.get(), &QStateMachine::finished, byeModel, &ByeModel::sendBye);
    // Not quit(): a main window that refuses to close would veto it.
    connect(byeModel, &ByeModel::byeDone, this, [] { QCoreApplication::exit(0); });
}

void ScreenBuilder::connectUpdateModels(const QSharedPointer<UpdateDeviceModel>& updateModel,
                                        const QSharedPointer<BramletStatusModel>& statusModel)
{
    // This widget exists from the first stage on. Before buildScreens() need() throws, and nothing
    // in this method catches it.
    UpdateProgressWidget* progress = need<UpdateProgressWidget>("UpdateProgressWidget");
    // The failure dialog is one of the later screens; it gets the model when built.
    mUpdateModel = updateModel;
    // If the dialog is already built, both are handed over now; the controller may have been set
    // only after the dialog was made.
    if (auto* unsuccessful = built<UpdateUnsuccessfulWidget>(QStringLiteral("UpdateUnsuccessfulWidget"))) {
        unsuccessful->setUpdateDeviceModel(updateModel);
        unsuccessful->setUpdateDeviceController(mUpdateController);
    }
    if (statusModel) {
        connect(statusModel.data(), &BramletStatusModel::sigBramletUpdatingStatusChanged, progress,
                &UpdateProgressWidget::updateStatusChange);
    }
}

void ScreenBuilder::startScreens()
{
    if (!mMainWindow) {
        return;
    }
    // Complete before it is first mapped (menus in), and the window manager has the last word on
    // the place (Wayland ignores moves).
    mMainWindow->activate();
    mMainWindow->show();
    if (PlatformWindowing::mainWindowWaitsForSplash())
        MainWindowPlacement::centreShown(mMainWindow);
    // A state may have been entered before the window was shown. Of these four, only an active one
    // emits showWidget() again. built() is used so that this does not build the later screens.
    for (const char* name : {"SelectLanguage", "EULA", "AdminNeededState", "SwooshScreens"}) {
        if (auto* state = built<WidgetState>(QString::fromLatin1(name)))
            state->showStateWidget();
    }
}

// Unlike builtState(), this builds the later screens when the name is not known yet. Null means
// that no such state was made in either stage.
QAbstractState* ScreenBuilder::state(const QString& name)
{
    QAbstractState* found = builtState(name);
    if (!found && !mLaterBuilt && buildLaterScreens())
        found = builtState(name);
    return found;
}

const QList<ScreenGraphRow>& ScreenBuilder::rows()
{
    // The result is not checked: after a failed build the list holds the rows recorded up to then.
    if (!mLaterBuilt)
        buildLaterScreens();
    return mRows;
}

QAbstractState* ScreenBuilder::builtState(const QString& name) const
{
    // The screen machine is searched first, so a name used in both machines gives the screen
    // state.
    if (mScreenMachine) {
        if (auto* found = mScreenMachine->findChild<QAbstractState*>(name)) {
            return found;
        }
    }
    return mDialogMachine ? mDialogMachine->findChild<QAbstractState*>(name) : nullptr;
}

QList<QAbstractAnimation*> ScreenBuilder::animationGroups() const
{
    // The list is empty before buildScreens() and after destroyScreens(), when there are no
    // shades.
    return mShades ? mShades->groups() : QList<QAbstractAnimation*>();
}

SwooshWidget* ScreenBuilder::swooshWidget()
{
    return object<SwooshWidget>(QStringLiteral("SwooshWidget"));
}
EchoWidget* ScreenBuilder::echoWidget()
{
    return object<EchoWidget>(QStringLiteral("EchoWidget"));
}
NetworkSetupWidget* ScreenBuilder::networkSetupWidget()
{
    return object<NetworkSetupWidget>(QStringLiteral("NetworkSetupWidget"));
}
ManualNetworkSetupWidget* ScreenBuilder::manualNetworkSetupWidget()
{
    return object<ManualNetworkSetupWidget>(QStringLiteral("ManualNetworkSetupWidget"));
}
AdvancedConfigurationWidget* ScreenBuilder::advancedConfigurationWidget()
{
    return object<AdvancedConfigurationWidget>(QStringLiteral("AdvancedConfigurationWidget"));
}
ConnectionProgressWidget* ScreenBuilder::connectionProgressWidget()
{
    return object<ConnectionProgressWidget>(QStringLiteral("ConnectionProgressWidget"));
}
ConfirmedConnectionWidget* ScreenBuilder::confirmedConnectionWidget()
{
    return object<ConfirmedConnectionWidget>(QStringLiteral("ConfirmedConnectionWidget"));
}
UpdateProgressWidget* ScreenBuilder::updateProgressWidget()
{
    return object<UpdateProgressWidget>(QStringLiteral("UpdateProgressWidget"));
}
UpdateUnsuccessfulWidget* ScreenBuilder::updateUnsuccessfulWidget()
{
    return object<UpdateUnsuccessfulWidget>(QStringLiteral("UpdateUnsuccessfulWidget"));
}
AboutWidget* ScreenBuilder::aboutWidget()
{
    // Looked up as AboutBramlet, the same name that buildDialogMachineStates() uses.
    return object<AboutWidget>(QStringLiteral("AboutBramlet"));
}
BramletNoPower* ScreenBuilder::bramletNoPower()
{
    return object<BramletNoPower>(QStringLiteral("BramletNoPower"));
}
PortAccessProblemWidget* ScreenBuilder::portAccessProblemWidget()
{
    return object<PortAccessProblemWidget>(QStringLiteral("PortAccessProblemWidget"));
}

void ScreenBuilder::destroyScreens()
{
    // No animation may still run on widgets that are about to be deleted.
    if (mShades)
        mShades->stop();
    // The machines go before the widgets whose signals drive them.
    mScreenMachine.reset();
    // Deleted by hand although it is a child of the main window, which would delete it only after
    // the window's own destructor body had run.
    delete mDialogMachine;
    mDialogMachine = nullptr;
    // Its window, message view and shortcut are children of the main window, so this releases the
    // wiring only and the next step deletes the widgets.
    mDeveloper.reset();
    delete mMainWindow;
    mMainWindow = nullptr;
    mDialogStack = nullptr; // the dialog's, gone with it
    // Deletes the screens that were never shown; those that joined a stack in the window went with
    // the window.
    mWaitingScreens.reset();
    // All pointers used here are null now, so a second call, such as the one from the destructor,
    // finds nothing to do.
    mShades.reset();
}
