/*
 * Builds the main window with its setup screens, the dialog window and the two state machines that
 * decide what is shown. buildScreens() runs once and in a fixed order, because later steps use the
 * widgets, groups and states of earlier ones; the machines start last, when the transition tables
 * are in place. One machine moves between screens, the other between dialogs, and both listen to
 * the same widgets, so one signal can move both. Certain dialogs pause the screens they cover.
 * destroyScreens() takes everything down, with the machines going before the widgets.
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
#include "DialogState.h"
#include "DriverInstallerTopState.h"
#include "EchoWidget.h"
#include "EulaWidget.h"
#include "MainWindow.h"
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
#include "ScreenAnimationManager.h"
#include "SelectLanguage.h"
#include "SelectLanguageState.h"
#include "ShadingWidget.h"
#include "SizeHintWidget.h"
#include "StigBlackboard.h"
#include "StigMessageEmitter.h"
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
#include "VeltoMessagesWidget.h"
#include "VeltoProtocolVersionWidget.h"
#include "VeltoUiBusyState.h"
#include "VeltoUiBusyWidget.h"
#include "WidgetState.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMetaMethod>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QWindow>
#include <QtStateMachine/QFinalState>
#include <QtStateMachine/QHistoryState>
#include <QtStateMachine/QSignalTransition>
#include <QtStateMachine/QStateMachine>

#include <exception>

namespace {
// Warning is the lowest level that is on by default, so the qCDebug lines about placement stay
// silent until a logging rule enables this category.
Q_LOGGING_CATEGORY(lcScreens, "tavrin.views.screenbuilder", QtWarningMsg)

constexpr int kAnimationMs = 300;

// StackAll keeps the other pages visible beneath the current one, which is only raised. The shades
// need this: a half-transparent shade on top must let the page behind it show. With the default
// mode that page would be hidden.
QStackedLayout* makeStack(const char* name, QWidget* host)
{
    auto* stack = new QStackedLayout(host);
    stack->setObjectName(QString::fromLatin1(name));
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    return stack;
}

// A screen state's widget follows its state's entry and exit.
template <typename Screen> void followState(QState* state, Screen* screen)
{
    QObject::connect(state, &QState::entered, screen, &Screen::stateEntered);
    QObject::connect(state, &QState::exited, screen, &Screen::stateExited);
}

// Runs one contract slot ("activateWidget", "deactivateWidget") on each screen, in order.
void runOnScreens(const QList<QPointer<QObject>>& screens, const char* slot)
{
    // Screens are called by slot name since they are held as plain QObject pointers. A destroyed
    // screen leaves a null QPointer and is skipped; a missing slot is logged and the loop goes on.
    // The direct connection finishes one screen before the next begins, which keeps the list
    // order.
    for (const QPointer<QObject>& screen : screens) {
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
    // The machine is also the context object, so the connection ends with it and the captured
    // pointer is not used after the machine is gone.
    QObject::connect(error, &QState::entered, machine, [machine, name] {
        qCCritical(lcScreens) << name << "entered:" << machine->errorString();
    });
}
} // namespace

template <typename Sender, typename Signal>
ScreenBuilder::Trigger ScreenBuilder::on(Sender* sender, Signal signal)
{
    // Rebuilds the string that the SIGNAL() macro would give: the code digit followed by the
    // signature. &QState::exited becomes "2exited()", the form that the QSignalTransition
    // constructor in addTransitions() takes. Starting from a member pointer means that a misspelt
    // signal fails to compile instead of failing at run time.
    const QMetaMethod method = QMetaMethod::fromSignal(signal);
    return {sender, QByteArray::number(QSIGNAL_CODE) + method.methodSignature()};
}

namespace {
ScreenBuilder::FrameMarginsReader gFrameMarginsReader;
} // namespace

// The reader is shared by every builder in the process and is asked once, in buildMainWindow(), so
// it has to be set before buildScreens(). An empty reader returns to the margins of the window
// handle.
void ScreenBuilder::setFrameMarginsReader(FrameMarginsReader reader)
{
    gFrameMarginsReader = std::move(reader);
}

// Works on the outer size, frame and menu allowance included. If 820 x 660 is needed and 1000 x
// 700 is free at the origin, the centre is (499, 349) and the top left corner becomes (90, 20). An
// exact fit still counts as fitting. The position is that of the frame, not of the client area.
ScreenBuilder::WindowPlacement ScreenBuilder::placeMainWindow(const QRect& available,
                                                              const QSize& frameAllowance)
{
    WindowPlacement placement;
    const int neededWidth = kMainSize.width() + frameAllowance.width();
    int neededHeight = kMainSize.height() + frameAllowance.height() + kMenuAllowance;
    if (neededWidth <= available.width() && neededHeight <= available.height()) {
        QRect frame(QPoint(0, 0), QSize(neededWidth, neededHeight));
        frame.moveCenter(available.center());
        placement.position = frame.topLeft();
        placement.outerSize = frame.size();
        return placement;
    }
    placement.scroller = true;
    placement.position = available.topLeft();
    // A scroll bar takes room from the other direction, so one overflow can cause the second. Say
    // 820 x 590 is needed, 800 x 600 is free and the bar allowance is 20: the width is cut to 800,
    // the height grows to 610, which no longer fits, and the result is 800 x 600. With a needed
    // height of 560 it would end at 800 x 580, with one bar only.
    int width = neededWidth;
    if (neededWidth > available.width()) {
        neededHeight += kScrollBarAllowance;
        width = available.width();
    }
    int height = neededHeight;
    if (neededHeight > available.height()) {
        // The vertical bar widens the window if there is room: 820 x 660 needed in 1000 x 600
        // gives 840 x 600 with the same allowance of 20.
        width = qMin(width + kScrollBarAllowance, available.width());
        height = available.height();
    }
    placement.outerSize = QSize(width, height);
    return placement;
}

ScreenBuilder::ScreenBuilder(QObject* parent)
    : QObject(parent)
{}

ScreenBuilder::~ScreenBuilder()
{
    destroyScreens();
}

bool ScreenBuilder::buildScreens()
{
    if (mBuilt) {
        qFatal("ScreenBuilder::buildScreens called more than once.");
    }
    // The flag is set before the work starts and is not taken back on failure, so a second call
    // ends the program even when the first returned false. After a failure, the parts already made
    // stay until destroyScreens() runs.
    mBuilt = true;
    try {
        buildMainWindow();
        mUsbMonitor = new UsbBramletStateMonitor(nullptr, mMainWindow);
        mUsbMonitor->setObjectName(QStringLiteral("UsbBramletStateMonitor"));
        mProtocolMonitor = new ProtocolVersionMonitor(mMainWindow);
        mProtocolMonitor->setObjectName(QStringLiteral("ProtocolVersionMonitor"));
        mScreenMachine = std::make_unique<QStateMachine>();
        mScreenMachine->setObjectName(QStringLiteral("ScreenMachine"));

        // These steps depend on each other: the shades need both stacks, the animation groups need
        // the dialog window and the shades, the states need their widgets and groups, and the
        // transition tables need states of both machines, since a dialog row listens to
        // mNetworkSetupState. The animation manager comes after the groups whose animations it is
        // given.
        buildPreSwooshScreens();
        buildSwooshFrame();
        buildShades();
        buildSwooshBody();
        buildDialogWindow();
        buildDialogScreens();
        buildAnimationGroups();
        buildScreenMachineTopStates();
        buildSwooshStates();
        buildDialogMachineStates();
        buildAnimationManager();
        buildTopTransitions();
        buildSwooshTransitions();
        buildDialogTransitions();
        buildDialogConnections();
        buildDeveloperTools();

        mMainWindow->setStyleSheet(StyleSheets::text(StyleSheets::Velto));
        // start() only schedules the work, and the initial states are entered once the event loop
        // runs. Until then isRunning() is false, which the quit handling in buildTopTransitions()
        // takes into account.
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

void ScreenBuilder::buildMainWindow()
{
    mMainWindow = new MainWindow;
    mMainWindow->setGeometry(0, 0, 100, 100);
    // The frame is known only once the window manager has framed a shown window, and a frame
    // counted as nothing leaves the window off-centre. Where placement means nothing (Wayland)
    // there is nothing to measure. Under X11 the window stays fully transparent until it is
    // activated, so nothing appears behind the splash.
    QMargins margins;
    if (PlatformWindowing::honoursPlacement()) {
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            mMainWindow->setWindowOpacity(0.0);
        }
        mMainWindow->show();
        if (gFrameMarginsReader) {
            margins = gFrameMarginsReader(mMainWindow);
        } else if (QWindow* handle = mMainWindow->windowHandle()) {
            margins = handle->frameMargins();
        }
    }
    const QSize frameAllowance(margins.left() + margins.right(), margins.top() + margins.bottom());
    // With no screen, the fallback is just the main size plus the menu allowance. A zero frame
    // then fits exactly, so the scroll area is avoided; a frame of even one pixel would tip it
    // into scrolling.
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available =
        screen ? screen->availableGeometry() : QRect(QPoint(0, 0), kMainSize + QSize(0, kMenuAllowance));

    mMainWidget = new SizeHintWidget;
    mMainWidget->setObjectName(QStringLiteral("MainWidget"));
    mMainWidget->setSizeHint(kMainSize.width(), kMainSize.height());
    mMainWidget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);

    const WindowPlacement placement = placeMainWindow(available, frameAllowance);
    if (placement.scroller) {
        auto* scroller = new QScrollArea;
        scroller->setObjectName(QStringLiteral("MainScroller"));
        scroller->setFrameShape(QFrame::NoFrame);
        // The content keeps kMainSize and is moved about behind the viewport; with true, the area
        // would fit the content to the viewport itself.
        scroller->setWidgetResizable(false);
        mMainWidget->resize(kMainSize);
        scroller->setWidget(mMainWidget);
        mMainWindow->setCentralWidget(scroller);
    } else {
        mMainWindow->setCentralWidget(mMainWidget);
    }
    // The placement counts the frame and the window's client size does not, so the frame comes off
    // again. For an outer width of 820 and side borders of 5 each, 810 is asked for.
    mMainWindow->setClientSize(placement.outerSize - frameAllowance);
    if (PlatformWindowing::honoursPlacement()) {
        mMainWindow->move(placement.position);
        qCDebug(lcScreens) << "Main window" << placement.outerSize << "at" << placement.position << "in"
                           << available << (placement.scroller ? "with scroll bars" : "");
    } else {
        qCDebug(lcScreens) << "Main window" << placement.outerSize << "placed by the compositor; requested"
                           << placement.position << "in" << available
                           << (placement.scroller ? "with scroll bars" : "");
    }
}

void ScreenBuilder::buildPreSwooshScreens()
{
    mMainStack = makeStack("MainWindowStack", mMainWidget);
    mSelectLanguage = new SelectLanguage(mMainWidget);
    mEulaWidget = new EulaWidget(mMainWidget);
    mAdminNeededWidget = new AdminNeededWidget(mMainWidget);
    // The first widget added to the stack becomes its current page, here the language screen,
    // which is also the initial state of the screen machine.
    mMainStack->addWidget(mSelectLanguage);
    mMainStack->addWidget(mEulaWidget);
    mMainStack->addWidget(mAdminNeededWidget);
}

void ScreenBuilder::buildSwooshFrame()
{
    // The screens under the SwooshScreens state live in this one frame, which is a single page of
    // the main stack. It has a stack of its own so that a second shade can cover the swoosh page
    // alone.
    mSwooshScreensFrame = new QFrame(mMainWidget);
    mSwooshScreensFrame->setFrameShape(QFrame::NoFrame);
    mMainStack->addWidget(mSwooshScreensFrame);
    mSwooshStack = makeStack("SwooshScreensStack", mSwooshScreensFrame);
    mSwooshWidget = new SwooshWidget(mPlatformSupport, mSelectLanguage, mSwooshScreensFrame);
}

void ScreenBuilder::buildShades()
{
    mPreSwooshShade = new ShadingWidget(QRect(0, 36, 800, 600), mMainWidget);
    mPreSwooshShade->setObjectName(QStringLiteral("PreSwooshShadeWidget"));
    mMainStack->addWidget(mPreSwooshShade);
    mMainStack->setCurrentWidget(mSelectLanguage);

    mShade = new ShadingWidget(QRect(0, 36, 800, 537), mSwooshScreensFrame);
    mShade->setObjectName(QStringLiteral("ShadeWidget"));
    mShade->setFocusPolicy(Qt::StrongFocus);
    // The shade is added first and thereby becomes current, so the page has to be brought in front
    // explicitly below. In this stack the animation manager later raises the shade on a fade-in
    // and the page after a fade-out.
    mSwooshStack->addWidget(mShade);
    mSwooshStack->addWidget(mSwooshWidget);
    mSwooshStack->setCurrentWidget(mSwooshWidget);
}

void ScreenBuilder::buildSwooshBody()
{
    QWidget* body = mSwooshWidget->findChild<QWidget*>(QStringLiteral("SW_Frame_Body"));
    if (!body) {
        qCCritical(lcScreens) << "Unable to find body of SwooshWidget!";
        body = mSwooshWidget;
    }
    // Plain stacking, unlike makeStack(): just the current page is visible, since no shade is laid
    // over single pages here.
    mSwooshLayout = new QStackedLayout(body);
    mSwooshLayout->setObjectName(QStringLiteral("SwooshLayout"));
    mSwooshLayout->setContentsMargins(0, 0, 0, 0);
    mSwooshEntryWidget = new SwooshEntryWidget(body);
    mNetworkSetup = new NetworkSetupWidget(body);
    mManualNetworkSetup = new ManualNetworkSetupWidget(body);
    mAdvancedConfiguration = new AdvancedConfigurationWidget(body);
    mConfirmedConnection = new ConfirmedConnectionWidget(body);
    mConfirmedConnectionNoUpdate = new ConfirmedConnectionNoUpdateWidget(body);
    mUpdateProgressMain = new UpdateProgressMainWidget(body);
    mUpdateProgressMain->setObjectName(QStringLiteral("UpdateProgressMainWidget"));
    mEchoWidget = new EchoWidget(body);
    mEchoWidget->setObjectName(QStringLiteral("EchoWidget"));
    for (QWidget* page : std::initializer_list<QWidget*>{
             mSwooshEntryWidget, mNetworkSetup, mManualNetworkSetup, mAdvancedConfiguration,
             mConfirmedConnection, mConfirmedConnectionNoUpdate, mUpdateProgressMain, mEchoWidget}) {
        mSwooshLayout->addWidget(page);
    }
    // Rows of the dialog table listen to this object through a raw pointer, so the builder keeps
    // its own reference until the machines and the window are gone.
    mNetworkSetupManager = QSharedPointer<NetworkSetupScreenManager>::create();
    mNetworkSetupManager->setObjectName(QStringLiteral("NetworkSetupScreenManager"));
    mNetworkSetup->setScreenManager(mNetworkSetupManager);
    // The same three buttons go to the three setup screens and the two confirmation screens, so a
    // change made to a button through one of them shows on the others.
    const QList<QWidget*> footerLinks = {mSwooshWidget->websiteButton(), mSwooshWidget->troubleshootButton(),
                                         mSwooshWidget->supportButton()};
    mNetworkSetup->setFooterLinks(footerLinks);
    mManualNetworkSetup->setFooterLinks(footerLinks);
    mAdvancedConfiguration->setFooterLinks(footerLinks);
    for (ConfirmationScreen* screen :
         std::initializer_list<ConfirmationScreen*>{mConfirmedConnection, mConfirmedConnectionNoUpdate}) {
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
    mConnectionProgress = new ConnectionProgressWidget(mDialogStack);
    mConnectionTimedOut = new ConnectionTimedOutWidget(mDialogStack);
    mNoUsbConnection = new NoUsbConnection(mDialogStack);
    mPlugInBramlet = new PlugInBramlet(mDialogStack);
    mManyUsbConnections = new ManyUsbConnections(mDialogStack);
    mBramletNoPower = new BramletNoPower(mDialogStack);
    mAboutWidget = new AboutWidget(mDialogStack);
    mBramletNeedsReboot = new BramletNeedsReboot(mDialogStack);
    mUpdateProgress = new UpdateProgressWidget(mDialogStack);
    mUpdateSuccessful = new UpdateSuccessfulWidget(mDialogStack);
    mUpdateUnsuccessful = new UpdateUnsuccessfulWidget(mDialogStack);
    mUpdateNotNeeded = new UpdateNotNeededWidget(mDialogStack);
    mBusyWidget = new VeltoUiBusyWidget(mDialogStack);
    mProtocolVersionWidget = new VeltoProtocolVersionWidget(mDialogStack);
    mBadBcoVersion = new BramletWithBadBCOVersionDiscovered(mDialogStack);
    // Not among the original dialogs: why a plugged-in speaker's port cannot be opened.
    mPortAccessProblem = new PortAccessProblemWidget(mDialogStack);
    // Having mDialogStack as parent does not make a widget one of its pages; addWidget() does. The
    // loop order gives the page indexes, while the states choose their pages by pointer.
    for (QWidget* page : std::initializer_list<QWidget*>{
             mConnectionProgress, mConnectionTimedOut, mNoUsbConnection, mPlugInBramlet, mManyUsbConnections,
             mBramletNoPower, mAboutWidget, mBramletNeedsReboot, mUpdateProgress, mUpdateSuccessful,
             mUpdateUnsuccessful, mUpdateNotNeeded, mBusyWidget, mProtocolVersionWidget, mBadBcoVersion,
             mPortAccessProblem}) {
        mDialogStack->addWidget(page);
    }
    // One controller starts an update (progress dialog) and restarts the speaker (failure dialog).
    mUpdateController.reset(new UpdateDeviceController);
    mUpdateController->setObjectName(QStringLiteral("UpdateDeviceController"));
    mUpdateProgress->setUpdateDeviceController(mUpdateController);
    mUpdateUnsuccessful->setUpdateDeviceController(mUpdateController);
}

// Builds one direction of the fade: the dialog's contents and the shade run side by side for 300
// ms. The start values given here are first values only, since ScreenAnimationManager rewrites
// them when a group starts; the end values stay as set.
QParallelAnimationGroup* ScreenBuilder::makeFadeGroup(qreal fadeFrom, qreal fadeTo, int shadeFrom,
                                                      int shadeTo, ShadingWidget* shade)
{
    auto* group = new QParallelAnimationGroup(mMainWindow);
    auto* fade = new QPropertyAnimation(mDialogWindow, "contentOpacity", group);
    fade->setDuration(kAnimationMs);
    fade->setStartValue(fadeFrom);
    fade->setEndValue(fadeTo);
    auto* shading = new QPropertyAnimation(shade, "shadeOpacity", group);
    shading->setDuration(kAnimationMs);
    shading->setStartValue(shadeFrom);
    shading->setEndValue(shadeTo);
    // These calls fix the order: the fade gets index 0 and the shade index 1.
    // buildAnimationManager() reads them back by index with an unchecked cast, so a swap here
    // would hand over the wrong animation without any error.
    group->addAnimation(fade);
    group->addAnimation(shading);
    return group;
}

void ScreenBuilder::buildAnimationGroups()
{
    const int shade = ScreenAnimationManager::kShadeOpacity;
    mDialogActivation = makeFadeGroup(0.0, 1.0, 0, shade, mShade);
    mDialogDeactivation = makeFadeGroup(1.0, 0.0, shade, 0, mShade);
    mPreSwooshActivation = makeFadeGroup(0.0, 1.0, 0, shade, mPreSwooshShade);
    mPreSwooshDeactivation = makeFadeGroup(1.0, 0.0, shade, 0, mPreSwooshShade);
    mDialogActivation->setObjectName(QStringLiteral("DialogActivation"));
    mDialogDeactivation->setObjectName(QStringLiteral("DialogDeactivation"));
    mPreSwooshActivation->setObjectName(QStringLiteral("PreSwooshActivation"));
    mPreSwooshDeactivation->setObjectName(QStringLiteral("PreSwooshDeactivation"));
}

void ScreenBuilder::buildScreenMachineTopStates()
{
    QStateMachine* machine = mScreenMachine.get();
    addErrorState(machine, QStringLiteral("ScreenMachineError"));
    auto* selectLanguage =
        new SelectLanguageState(QStringLiteral("SelectLanguage"), mSelectLanguage, machine);
    auto* eula = new WidgetState(QStringLiteral("EULA"), mEulaWidget, machine);
    auto* adminNeeded = new AdminNeededState(mAdminNeededWidget, machine);
    auto* swooshScreens = new WidgetState(QStringLiteral("SwooshScreens"), mSwooshScreensFrame, machine);
    // Entering the final state is what finishes this machine, and that finish starts the shutdown
    // chain of buildShutdownSequence().
    mScreenFinal = new QFinalState(machine);
    mScreenFinal->setObjectName(QStringLiteral("ScreenFinal"));
    machine->setInitialState(selectLanguage);

    // A braced list needs a single element type, hence the casts of the derived states. Every top
    // state then has its own page brought to the front of the main stack.
    for (WidgetState* state : {static_cast<WidgetState*>(selectLanguage), eula,
                               static_cast<WidgetState*>(adminNeeded), swooshScreens}) {
        connect(state, &WidgetState::showWidget, mMainStack, &QStackedLayout::setCurrentWidget);
    }
    followState(selectLanguage, mSelectLanguage);
    followState(eula, mEulaWidget);
    followState(adminNeeded, static_cast<ScreenWidget*>(mAdminNeededWidget));
    mSelectLanguageState = selectLanguage;
    mEulaState = eula;
    mAdminNeededState = adminNeeded;
    mSwooshScreensState = swooshScreens;
}

void ScreenBuilder::buildSwooshStates()
{
    // SwooshScreens gets no initial state here, so a transition into this branch has to name
    // Swoosh or something inside it. Swoosh has one, the entry state, and a transition to it lands
    // there.
    auto* swoosh = new WidgetState(QStringLiteral("Swoosh"), mSwooshWidget, mSwooshScreensState);
    auto* entry = new SwooshEntryState(mSwooshEntryWidget, swoosh);
    swoosh->setInitialState(entry);
    // Shallow history remembers which direct child of Swoosh was active when Swoosh was last left.
    // The timed-out dialog uses it: its row leaves Swoosh and comes back through the history, so
    // the same setup page is entered afresh and gets stateEntered again. The default covers a
    // history that has recorded nothing yet.
    mSwooshHistory = new QHistoryState(QHistoryState::ShallowHistory, swoosh);
    mSwooshHistory->setObjectName(QStringLiteral("SwooshHistory"));
    mSwooshHistory->setDefaultState(entry);
    auto* swooshFinal = new QFinalState(swoosh);
    swooshFinal->setObjectName(QStringLiteral("SwooshFinal"));
    // The auto* parameter keeps the class of the screen, which followState() needs to find its
    // slots. A screen may be passed more than once, and each call makes a separate state for it.
    const auto addScreen = [this, swoosh](const char* name, auto* screen) {
        auto* state = new WidgetState(QString::fromLatin1(name), screen, swoosh);
        connect(state, &WidgetState::showWidget, mSwooshLayout, &QStackedLayout::setCurrentWidget);
        followState(state, screen);
        return state;
    };
    mNetworkSetupState = addScreen("NetworkSetup", mNetworkSetup);
    mManualNetworkSetupState = addScreen("ManualNetworkSetup", mManualNetworkSetup);
    // One screen, two states: done() returns to the screen it was opened from.
    mAdvancedFromNetSetupState = addScreen("AdvancedConfigurationFromNetSetup", mAdvancedConfiguration);
    mAdvancedFromManualSetupState = addScreen("AdvancedConfigurationFromManualSetup", mAdvancedConfiguration);
    mConfirmedConnectionState =
        addScreen("ConfirmedConnection", static_cast<ConfirmationScreen*>(mConfirmedConnection));
    mConfirmedConnectionNoUpdateState = addScreen(
        "ConfirmedConnectionNoUpdate", static_cast<ConfirmationScreen*>(mConfirmedConnectionNoUpdate));
    mUpdateProgressMainState = addScreen("UpdateProgressMain", mUpdateProgressMain);
    mEchoState = addScreen("Echo", mEchoWidget);
    mSwooshState = swoosh;
    mSwooshEntryState = entry;
}

// Wires a plain dialog: when the state asks for it, its page is selected and the window activated.
// What closes the dialog is not set here but in buildDialogTransitions(), so a new dialog needs
// both.
QState* ScreenBuilder::addDialogState(const QString& name, QWidget* widget)
{
    auto* state = new DialogState(name, widget, mDialogMachine);
    connect(state, &DialogState::showWidget, mDialogStack, &QStackedWidget::setCurrentWidget);
    connect(state, &DialogState::activateDialog, mDialogWindow, &ModalDialog::activate);
    return state;
}

void ScreenBuilder::buildDialogMachineStates()
{
    mDialogMachine = new QStateMachine(mMainWindow);
    mDialogMachine->setObjectName(QStringLiteral("DialogMachine"));
    addErrorState(mDialogMachine, QStringLiteral("DialogMachineError"));

    // Error dialogs are off here; the state shows nothing.
    mDialogsDisabled = new DialogState(QStringLiteral("DialogsDisabled"), mDialogWindow, mDialogMachine);
    // None of this state's signals is connected to the stack or the window, so entering it changes
    // neither. The dialog table leaves it when a screen enables error dialogs, among other
    // signals.
    mDialogMachine->setInitialState(mDialogsDisabled);
    auto* noDialog = new NoDialogState(QStringLiteral("NoDialog"), mDialogWindow, mDialogMachine);
    connect(noDialog, &NoDialogState::deactivateDialog, mDialogWindow, &ModalDialog::deactivate);
    // Receivers of one signal are called in the order of connection: the USB monitor, the protocol
    // monitor, and last the port dialog connected further down. NoDialogState emits this only
    // after deactivateDialog, so a dialog opened by the answers is not sent away again by the same
    // entry.
    connect(noDialog, &NoDialogState::updateConnectionState, mUsbMonitor,
            &UsbBramletStateMonitor::updateConnectionState);
    connect(noDialog, &NoDialogState::updateConnectionState, mProtocolMonitor,
            &ProtocolVersionMonitor::checkProtocolVersion);
    mNoDialog = noDialog;

    // The access-rule dialogs join the dialog stack after the others.
    mDriverInstallerTop =
        new DriverInstallerTopState(mDialogStack, mDialogActivation, mDialogDeactivation, mDialogMachine);
    // Transitions made inside this state do not pass through addTransitions(), so they are read
    // off it to complete the record.
    recordInnerTransitions(QStringLiteral("dialog"), mDriverInstallerTop);
    connect(mDriverInstallerTop, &DriverInstallerTopState::activateDialog, mDialogWindow,
            &ModalDialog::activate);
    connect(mDriverInstallerTop, &DriverInstallerTopState::userRequestedQuitProgram, mMainWindow,
            &MainWindow::sigExitVelto);

    mAboutState = addDialogState(QStringLiteral("About"), mAboutWidget);
    connect(mAboutState, &QState::entered, mAboutWidget, &AboutWidget::setActive);
    connect(mAboutState, &QState::exited, mAboutWidget, &AboutWidget::clearActive);
    mPortAccessProblemState = addDialogState(QStringLiteral("PortAccessProblem"), mPortAccessProblem);
    // After the monitors: a port that stays blocked is reported again over their dialogs.
    connect(noDialog, &NoDialogState::updateConnectionState, mPortAccessProblem,
            &PortAccessProblemWidget::reannounce);

    auto* progress = new ConnectionProgressState(mConnectionProgress, mDialogMachine);
    connect(progress, &DialogState::showWidget, mDialogStack, &QStackedWidget::setCurrentWidget);
    connect(progress, &DialogState::activateDialog, mDialogWindow, &ModalDialog::activate);
    connect(progress, &QState::entered, mConnectionProgress, &ConnectionProgressWidget::stateEntered);
    connect(progress, &QState::exited, mConnectionProgress, &ConnectionProgressWidget::stateExited);
    mConnectionProgressState = progress;
    mConnectionTimedOutState = addDialogState(QStringLiteral("ConnectionTimedOut"), mConnectionTimedOut);
    mNoUsbState = addDialogState(QStringLiteral("NoUSB"), mNoUsbConnection);
    mPlugInBramletState = addDialogState(QStringLiteral("PlugInBramlet"), mPlugInBramlet);
    mManyUsbState = addDialogState(QStringLiteral("ManyUsbConnections"), mManyUsbConnections);
    // Two states share this page because they end differently: NoPower closes on the power and
    // connection signals of the USB monitor, while BatteryLow is left on the page's own
    // bramletOkBattery or when another dialog opens over it.
    mNoPowerState = addDialogState(QStringLiteral("NoPower"), mBramletNoPower);
    mBatteryLowState = addDialogState(QStringLiteral("BatteryLow"), mBramletNoPower);
    mNeedsRebootState = addDialogState(QStringLiteral("BramletNeedsReboot"), mBramletNeedsReboot);

    auto* busy = new VeltoUiBusyState(mBusyWidget, mDialogMachine);
    connect(busy, &DialogState::showWidget, mDialogStack, &QStackedWidget::setCurrentWidget);
    connect(busy, &DialogState::activateDialog, mDialogWindow, &ModalDialog::activate);
    mBusyState = busy;

    mProtocolVersionState = addDialogState(QStringLiteral("VeltoProtocolVersion"), mProtocolVersionWidget);
    mBadBcoVersionState = addDialogState(QStringLiteral("BadBCOVersionDiscovered"), mBadBcoVersion);

    mUpdateProgressState = addDialogState(QStringLiteral("UpdateProgress"), mUpdateProgress);
    mUpdateSuccessState = addDialogState(QStringLiteral("UpdateSuccess"), mUpdateSuccessful);
    mUpdateUnsuccessState = addDialogState(QStringLiteral("UpdateUnsuccess"), mUpdateUnsuccessful);
    mUpdateNotNeededState = addDialogState(QStringLiteral("UpdateNotNeeded"), mUpdateNotNeeded);
    followState(mUpdateProgressState, mUpdateProgress);
    connect(mUpdateUnsuccessState, &QState::entered, mUpdateUnsuccessful,
            &UpdateUnsuccessfulWidget::fetchFailureData);
    // The update screen is the page behind every dialog the update flow closes.
    connect(noDialog, &QState::entered, static_cast<WidgetState*>(mUpdateProgressMainState),
            &WidgetState::showStateWidget);

    // In this order: the setup screens (as they land), the licence and the language screens,
    // the confirmation screens.
    mScreensCoveredByDialogs = {
        mNetworkSetup, mManualNetworkSetup, mAdvancedConfiguration, mEchoWidget,
        mEulaWidget,   mSelectLanguage,     mConfirmedConnection,   mConfirmedConnectionNoUpdate};
    // Only the dialogs listed here pause the screens. Others, such as About, the busy overlay and
    // the connection progress, leave them active.
    for (QState* blocking :
         {mNoUsbState, mPlugInBramletState, mManyUsbState, mNoPowerState, mBatteryLowState, mNeedsRebootState,
          mUpdateProgressState, mUpdateSuccessState, mUpdateUnsuccessState, mUpdateNotNeededState,
          mBadBcoVersionState, mPortAccessProblemState}) {
        coverScreensWhileShown(blocking);
    }
}

// The lambdas read the list when the signal arrives, not now, so screens added later are covered
// too. Going straight from one such dialog to another, say from NoUSB to PortAccessProblem, first
// wakes the screens on exit and then pauses them again on entry.
void ScreenBuilder::coverScreensWhileShown(QState* dialogState)
{
    // Each screen acts only while its own state is active.
    connect(dialogState, &QState::entered, this,
            [this] { runOnScreens(mScreensCoveredByDialogs, "deactivateWidget"); });
    connect(dialogState, &QState::exited, this,
            [this] { runOnScreens(mScreensCoveredByDialogs, "activateWidget"); });
}

// buildDialogMachineStates() assigns the whole list, so a screen added before buildScreens() would
// be lost. The object needs slots named activateWidget and deactivateWidget; it is not owned, and
// once deleted it is passed over.
void ScreenBuilder::addScreenCoveredByDialogs(QObject* screen)
{
    mScreensCoveredByDialogs.append(screen);
}

void ScreenBuilder::buildAnimationManager()
{
    const auto animation = [](QParallelAnimationGroup* group, int index) {
        return static_cast<QPropertyAnimation*>(group->animationAt(index));
    };
    // The third argument is mSwooshWidget, the page beside the shade in mSwooshStack, and not the
    // frame that holds the stack: setCurrentWidget() can select only a page of its own stack.
    mAnimationManager = new ScreenAnimationManager(
        mMainStack, mSwooshStack, mSwooshWidget, mShade, mPreSwooshShade, animation(mDialogActivation, 0),
        animation(mDialogActivation, 1), animation(mDialogDeactivation, 0), animation(mDialogDeactivation, 1),
        animation(mPreSwooshActivation, 0), animation(mPreSwooshActivation, 1),
        animation(mPreSwooshDeactivation, 0), animation(mPreSwooshDeactivation, 1), mMainWindow);
}

// Turns table rows into transitions of their source states and notes each one in mTransitions. Row
// order counts: when two rows of the same state match one signal, the earlier wins. A row of an
// active child state is tried before those of its parent.
void ScreenBuilder::addTransitions(const QString& machine, const QList<Row>& rows)
{
    for (const Row& row : rows) {
        auto* transition =
            new QSignalTransition(row.trigger.sender, row.trigger.signal.constData(), row.from);
        transition->setTargetState(row.to);
        if (row.anim == Anim::Activate) {
            TransitionAnimation::attach(transition, mDialogActivation);
        } else if (row.anim == Anim::Deactivate) {
            TransitionAnimation::attach(transition, mDialogDeactivation);
        }
        // Drops the code digit that on() put in front, so that the record reads "exited()" and not
        // "2exited()". The sender's name is taken as it is now; a name set later does not reach
        // the record.
        const QByteArray signal = row.trigger.signal.mid(1);
        mTransitions.append(
            {machine, row.from->objectName(),
             row.trigger.sender->objectName() + QStringLiteral("::") + QString::fromLatin1(signal),
             row.to->objectName()});
    }
}

void ScreenBuilder::recordInnerTransitions(const QString& machine, QState* owner)
{
    // Looks at direct children only, so deeper nested states are left out. Transitions without a
    // sender, without a target or driven by something other than a signal have no place in this
    // record and are skipped.
    for (QState* from : owner->findChildren<QState*>(Qt::FindDirectChildrenOnly)) {
        for (QAbstractTransition* abstract : from->transitions()) {
            auto* transition = qobject_cast<QSignalTransition*>(abstract);
            if (!transition || !transition->senderObject() || !transition->targetState())
                continue;
            mTransitions.append({machine, from->objectName(),
                                 transition->senderObject()->objectName() + QStringLiteral("::") +
                                     QString::fromLatin1(transition->signal().mid(1)),
                                 transition->targetState()->objectName()});
        }
    }
}

void ScreenBuilder::buildTopTransitions()
{
    QList<Row> rows = {
        {mSelectLanguageState, on(mSelectLanguage, &SelectLanguage::languageSelected), mAdminNeededState},
        {mAdminNeededState, on(mAdminNeededWidget, &AdminNeededWidget::quitProgram), mScreenFinal},
        {mAdminNeededState, on(mAdminNeededWidget, &AdminNeededWidget::previous), mSelectLanguageState},
        {mSelectLanguageState, on(mSelectLanguage, &SelectLanguage::cancelLanguageSelection), mScreenFinal},
        {mAdminNeededState, on(static_cast<AdminNeededState*>(mAdminNeededState), &AdminNeededState::next),
         mEulaState},
        {mEulaState, on(mEulaWidget, &EulaWidget::acceptEula), mSwooshState},
        {mEulaState, on(mEulaWidget, &EulaWidget::previous), mSelectLanguageState},
    };
    // Quitting ends the screen machine from every screen; its end says goodbye to the speaker.
    for (QState* top : {mSelectLanguageState, mEulaState, mAdminNeededState, mSwooshScreensState}) {
        // One row per top state is enough: SwooshScreens covers all of its inner screens, because
        // a child without a matching row leaves the signal to its parents.
        rows.append({top, on(mMainWindow, &MainWindow::sigExitVelto), mScreenFinal});
    }
    addTransitions(QStringLiteral("screen"), rows);

    // The machine starts from the event loop; a quit asked for before that is taken once it runs.
    connect(mMainWindow, &MainWindow::sigExitVelto, this, [this] {
        // Before the machine runs, no transition can take the signal, so the wish is only noted.
        // The started handler sends the signal again; by then isRunning() is true, and this lambda
        // does not note it a second time.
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

void ScreenBuilder::buildSwooshTransitions()
{
    auto* entry = static_cast<SwooshEntryState*>(mSwooshEntryState);
    // Rows on Swoosh hold for whatever inner screen is active, unless that screen has its own row
    // for the signal. Going back to the licence, closing and the end of a connection attempt are
    // therefore written once. The connection signals come from dialog pages, and the dialog
    // machine reacts to the same ones: success closes the progress dialog there and moves to
    // ConfirmedConnection here.
    const QList<Row> rows = {
        {mSwooshState, on(mNetworkSetup, &NetworkSetupWidget::previous), mEulaState},
        {mSwooshState, on(mConfirmedConnection, &ConfirmationScreen::sigClose), mScreenFinal},
        {mSwooshState, on(mConfirmedConnectionNoUpdate, &ConfirmationScreen::sigClose), mScreenFinal},
        {mSwooshState, on(mConnectionProgress, &ConnectionProgressWidget::sigConnectionSuccessful),
         mConfirmedConnectionState},
        {mSwooshState, on(mConnectionTimedOut, &ConnectionTimedOutWidget::sigConnectionTimedOut),
         mSwooshHistory},
        {mSwooshEntryState, on(entry, &SwooshEntryState::zeroBramletsSetup), mNetworkSetupState},
        {mSwooshEntryState, on(entry, &SwooshEntryState::usbFactoryDefaultConnected), mNetworkSetupState},
        {mSwooshEntryState, on(entry, &SwooshEntryState::notFirstRunNorUsbFactoryDefaultConnected),
         mNetworkSetupState},
        {mNetworkSetupState, on(mMainWindow, &MainWindow::sigActivateAdvancedConfiguration),
         mAdvancedFromNetSetupState},
        {mNetworkSetupState, on(mNetworkSetup, &NetworkSetupWidget::activateManualSetup),
         mManualNetworkSetupState},
        {mConfirmedConnectionState, on(mConfirmedConnection, &ConfirmationScreen::sigNextDevice),
         mNetworkSetupState},
        {mConfirmedConnectionState, on(mConfirmedConnection, &ConfirmedConnectionWidget::sigCheckForUpdates),
         mUpdateProgressMainState},
        {mConfirmedConnectionNoUpdateState,
         on(mConfirmedConnectionNoUpdate, &ConfirmationScreen::sigNextDevice), mNetworkSetupState},
        {mUpdateProgressMainState, on(mUpdateSuccessful, &UpdateSuccessfulWidget::sigDone),
         mConfirmedConnectionNoUpdateState},
        {mUpdateProgressMainState, on(mUpdateUnsuccessful, &UpdateUnsuccessfulWidget::sigCancel),
         mConfirmedConnectionNoUpdateState},
        // Left and entered again: the screen calls up a new update.
        {mUpdateProgressMainState, on(mUpdateUnsuccessful, &UpdateUnsuccessfulWidget::sigTryAgain),
         mUpdateProgressMainState},
        {mUpdateProgressMainState, on(mUpdateNotNeeded, &UpdateNotNeededWidget::sigDone),
         mConfirmedConnectionNoUpdateState},
        {mAdvancedFromNetSetupState, on(mAdvancedConfiguration, &AdvancedConfigurationWidget::done),
         mNetworkSetupState},
        {mAdvancedFromManualSetupState, on(mAdvancedConfiguration, &AdvancedConfigurationWidget::done),
         mManualNetworkSetupState},
        {mManualNetworkSetupState, on(mMainWindow, &MainWindow::sigActivateAdvancedConfiguration),
         mAdvancedFromManualSetupState},
        {mManualNetworkSetupState, on(mManualNetworkSetup, &ManualNetworkSetupWidget::cancel),
         mNetworkSetupState},
    };
    // The speaker began an update by itself while a setup screen was shown.
    QList<Row> updateDetected;
    for (QState* setup : {mNetworkSetupState, mAdvancedFromNetSetupState, mAdvancedFromManualSetupState,
                          mManualNetworkSetupState}) {
        // From NoDialog or BatteryLow, the dialog table answers the same signal by opening the
        // progress dialog, so the confirmation page is what lies behind it.
        updateDetected.append({setup, on(mUpdateProgress, &UpdateProgressWidget::sigUpdateDetected),
                               mConfirmedConnectionState});
    }
    addTransitions(QStringLiteral("screen"), rows + updateDetected);
    for (ScreenWidget* screen : std::initializer_list<ScreenWidget*>{
             mEulaWidget, mNetworkSetup, mConfirmedConnection, mConfirmedConnectionNoUpdate}) {
        connect(screen, &ScreenWidget::updateScreenTitle, mSwooshWidget, &SwooshWidget::setTitle);
    }
    connect(mManualNetworkSetup, &ManualNetworkSetupWidget::updateScreenTitle, mSwooshWidget,
            &SwooshWidget::setTitle);
    connect(mAdvancedConfiguration, &AdvancedConfigurationWidget::updateScreenTitle, mSwooshWidget,
            &SwooshWidget::setTitle);
    connect(mEulaWidget, &EulaWidget::acceptEula, mMainWindow, &MainWindow::enableMenuItems);
    connect(mNetworkSetup, &NetworkSetupWidget::previous, mMainWindow, &MainWindow::disableMenuItems);
}

// Collects the monitor signals that cut short a dialog which needs one working speaker;
// buildDialogTransitions() sends each of them to NoDialog. oneUsbBramletConnected is left out, as
// it reports the opposite.
QList<ScreenBuilder::Trigger> ScreenBuilder::usbLoss() const
{
    return {on(mUsbMonitor, &UsbBramletStateMonitor::noUsbBramletsConnected),
            on(mUsbMonitor, &UsbBramletStateMonitor::noUsbBramletsEverConnected),
            on(mUsbMonitor, &UsbBramletStateMonitor::usbBramletNeedsPower),
            on(mUsbMonitor, &UsbBramletStateMonitor::usbBramletNeedsReboot),
            on(mUsbMonitor, &UsbBramletStateMonitor::manyUsbBramletsConnected)};
}

QList<ScreenBuilder::Trigger> ScreenBuilder::usbLossOrBadModule() const
{
    return usbLoss() << on(mUsbMonitor, &UsbBramletStateMonitor::sigBramletHasBadBCOVersion);
}

void ScreenBuilder::buildDialogTransitions()
{
    QList<Row> rows;
    // The speaker's situation opens its dialog from "NoDialog", and in the same way over the
    // low-battery dialog (which only its own signal closes).
    for (QState* from : {mNoDialog, mBatteryLowState}) {
        // Both source states get identical rows, so any change to this block applies to both. The
        // rows to DialogsDisabled fade out, as nothing is to be shown there; the others open a
        // dialog and fade in.
        rows += QList<Row>{
            {from, on(mUsbMonitor, &UsbBramletStateMonitor::noUsbBramletsConnected), mNoUsbState,
             Anim::Activate},
            {from, on(mUsbMonitor, &UsbBramletStateMonitor::noUsbBramletsEverConnected), mPlugInBramletState,
             Anim::Activate},
            {from, on(mUsbMonitor, &UsbBramletStateMonitor::manyUsbBramletsConnected), mManyUsbState,
             Anim::Activate},
            {from, on(mUsbMonitor, &UsbBramletStateMonitor::usbBramletNeedsPower), mNoPowerState,
             Anim::Activate},
            {from, on(mUsbMonitor, &UsbBramletStateMonitor::usbBramletNeedsReboot), mNeedsRebootState,
             Anim::Activate},
            {from, on(mNetworkSetup, &NetworkSetupWidget::connectNetwork), mConnectionProgressState,
             Anim::Activate},
            {from, on(mManualNetworkSetup, &ManualNetworkSetupWidget::connectNetwork),
             mConnectionProgressState, Anim::Activate},
            {from, on(mProtocolMonitor, &ProtocolVersionMonitor::sigVeltoObsolete), mProtocolVersionState,
             Anim::Activate},
            {from, on(mProtocolMonitor, &ProtocolVersionMonitor::sigBramletObsolete), mProtocolVersionState,
             Anim::Activate},
            {from, on(mNetworkSetupManager.data(), &NetworkSetupScreenManager::sigFailSafeTimeout),
             mNeedsRebootState, Anim::Activate},
            {from, on(mNetworkSetup, &NetworkSetupWidget::previous), mDialogsDisabled, Anim::Deactivate},
            {from, on(mConfirmedConnection, &ScreenWidget::sigDisableErrorDialogs), mDialogsDisabled,
             Anim::Deactivate},
            {from, on(mConfirmedConnectionNoUpdate, &ScreenWidget::sigDisableErrorDialogs), mDialogsDisabled,
             Anim::Deactivate},
            {from, on(mNetworkSetup, &NetworkSetupWidget::busyFetchingData), mBusyState, Anim::Activate},
            {from, on(mManualNetworkSetup, &ManualNetworkSetupWidget::busyConnecting), mBusyState,
             Anim::Activate},
            {from, on(mConfirmedConnection, &ScreenWidget::sigCantTalkToDevice), mNeedsRebootState,
             Anim::Activate},
            {from, on(mConfirmedConnectionNoUpdate, &ScreenWidget::sigCantTalkToDevice), mNeedsRebootState,
             Anim::Activate},
            // The speaker began an update by itself.
            {from, on(mUpdateProgress, &UpdateProgressWidget::sigUpdateDetected), mUpdateProgressState,
             Anim::Activate},
            {from, on(mUpdateUnsuccessful, &UpdateUnsuccessfulWidget::sigCantTalkToDevice), mNeedsRebootState,
             Anim::Activate},
            // A screen whose speaker stopped answering asks for a restart.
            {from, on(mAdvancedConfiguration, &AdvancedConfigurationWidget::sigCantTalkToDevice),
             mNeedsRebootState, Anim::Activate},
            {from, on(mManualNetworkSetup, &ManualNetworkSetupWidget::sigCantTalkToDevice), mNeedsRebootState,
             Anim::Activate},
            {from, on(mMainWindow, &MainWindow::sigActivateSystemInformation), mAboutState, Anim::Activate},
        };
    }
    // A speaker whose port cannot be opened counts as none to the monitor: its own dialog says why,
    // over the "connect your speaker" dialogs too.
    for (QState* from : {mNoDialog, mBatteryLowState, mNoUsbState, mPlugInBramletState}) {
        // The monitor may already have opened a no-speaker dialog when the port is reported, which
        // is why those two states are sources too. After sigPortAccessCleared the way leads back
        // to NoDialog, where reannounce() stays silent because the blocked flag has been dropped.
        rows.append({from, on(mPortAccessProblem, &PortAccessProblemWidget::sigPortAccessBlocked),
                     mPortAccessProblemState, Anim::Activate});
    }
    // Rows that belong to single dialogs. Busy also ends when the NetworkSetup state of the other
    // machine is exited, so a change of screen takes the overlay away. The rows into and out of
    // the driver installer carry no fade here; that state was handed both animation groups at its
    // construction. The rows to NoPower from the update dialogs switch the page without a new
    // fade, since the window is already up.
    rows += QList<Row>{
        {mNoDialog, on(mBramletNoPower, &BramletNoPower::bramletLowBattery), mBatteryLowState,
         Anim::Activate},
        {mBatteryLowState, on(mBramletNoPower, &BramletNoPower::bramletOkBattery), mNoDialog,
         Anim::Deactivate},
        {mDialogsDisabled, on(mEulaWidget, &EulaWidget::sigEnableErrorDialogs), mDriverInstallerTop},
        {mDialogsDisabled, on(mMainWindow, &MainWindow::sigActivateSystemInformation), mAboutState,
         Anim::Activate},
        {mDriverInstallerTop, on(static_cast<QState*>(mDriverInstallerTop), &QState::finished), mNoDialog},
        {mDialogsDisabled, on(mConfirmedConnection, &ScreenWidget::sigEnableErrorDialogs), mNoDialog},
        {mDialogsDisabled, on(mConfirmedConnectionNoUpdate, &ScreenWidget::sigEnableErrorDialogs), mNoDialog},
        {mConnectionProgressState, on(mConnectionProgress, &ConnectionProgressWidget::sigConnectionCancelled),
         mNoDialog, Anim::Deactivate},
        {mConnectionProgressState,
         on(mConnectionProgress, &ConnectionProgressWidget::sigConnectionSuccessful), mNoDialog,
         Anim::Deactivate},
        {mConnectionProgressState, on(mConnectionProgress, &ConnectionProgressWidget::sigConnectionFailed),
         mConnectionTimedOutState, Anim::Activate},
        {mConnectionProgressState,
         on(mUpdateProgressMain, &UpdateProgressMainWidget::sigActivateUpdateProgress), mUpdateProgressState,
         Anim::Activate},
        {mBusyState, on(mNetworkSetupState, &QState::exited), mNoDialog, Anim::Deactivate},
        // Manual Connect: the overlay until the speaker takes the profile, then the progress.
        {mBusyState, on(mManualNetworkSetup, &ManualNetworkSetupWidget::connectNetwork),
         mConnectionProgressState, Anim::Activate},
        {mBusyState, on(mManualNetworkSetup, &ManualNetworkSetupWidget::connectRefused), mNoDialog,
         Anim::Deactivate},
        {mBusyState, on(mManualNetworkSetup, &ManualNetworkSetupWidget::sigCantTalkToDevice),
         mNeedsRebootState, Anim::Activate},
        {mBusyState, on(mNetworkSetupManager.data(), &NetworkSetupScreenManager::sigFailSafeTimeout),
         mNeedsRebootState, Anim::Activate},
        {mAboutState, on(mAboutWidget, &AboutWidget::sigCloseAbout), mNoDialog, Anim::Deactivate},
        {mPortAccessProblemState, on(mPortAccessProblem, &PortAccessProblemWidget::sigPortAccessCleared),
         mNoDialog, Anim::Deactivate},
        {mPortAccessProblemState, on(mPortAccessProblem, &PortAccessProblemWidget::sigAllowAccess),
         mDriverInstallerTop},
        {mConnectionTimedOutState, on(mConnectionTimedOut, &ConnectionTimedOutWidget::sigConnectionTimedOut),
         mNoDialog, Anim::Deactivate},
        {mBusyState, on(mBusyWidget, &VeltoUiBusyWidget::sigHideVeltoUiBusyWidget), mNoDialog,
         Anim::Deactivate},
        {mBadBcoVersionState, on(mBadBcoVersion, &BramletWithBadBCOVersionDiscovered::sigQuitProgram),
         mNoDialog, Anim::Deactivate},

        {mDialogsDisabled, on(mUpdateProgressMain, &UpdateProgressMainWidget::sigEnableErrorDialogs),
         mNoDialog},
        {mDialogsDisabled, on(mUpdateProgressMain, &UpdateProgressMainWidget::sigActivateUpdateProgress),
         mUpdateProgressState, Anim::Activate},
        {mUpdateProgressState, on(mUsbMonitor, &UsbBramletStateMonitor::usbBramletNeedsPower), mNoPowerState},
        {mUpdateProgressState, on(mUpdateProgress, &UpdateProgressWidget::sigUpdateDone), mUpdateSuccessState,
         Anim::Activate},
        {mUpdateProgressState, on(mUpdateProgress, &UpdateProgressWidget::sigUpdateFailed),
         mUpdateUnsuccessState, Anim::Activate},
        {mUpdateProgressState, on(mUpdateProgress, &UpdateProgressWidget::sigNoUpdateFound),
         mUpdateNotNeededState, Anim::Activate},
        {mUpdateProgressState, on(mUpdateProgress, &UpdateProgressWidget::sigOperationFailed),
         mNeedsRebootState, Anim::Activate},
        {mUpdateSuccessState, on(mUsbMonitor, &UsbBramletStateMonitor::usbBramletNeedsPower), mNoPowerState},
        {mUpdateSuccessState, on(mUpdateSuccessful, &UpdateSuccessfulWidget::sigDone), mNoDialog,
         Anim::Deactivate},
        {mUpdateSuccessState, on(mUpdateProgressMain, &UpdateProgressMainWidget::sigActivateUpdateProgress),
         mUpdateProgressState, Anim::Activate},
        {mUpdateUnsuccessState, on(mUsbMonitor, &UsbBramletStateMonitor::usbBramletNeedsPower),
         mNoPowerState},
        {mUpdateUnsuccessState, on(mUpdateUnsuccessful, &UpdateUnsuccessfulWidget::sigTryAgain),
         mUpdateProgressState, Anim::Activate},
        {mUpdateUnsuccessState, on(mUpdateUnsuccessful, &UpdateUnsuccessfulWidget::sigCancel), mNoDialog,
         Anim::Deactivate},
        {mUpdateUnsuccessState, on(mUpdateUnsuccessful, &UpdateUnsuccessfulWidget::sigCantTalkToDevice),
         mNeedsRebootState, Anim::Activate},
        {mUpdateNotNeededState, on(mUpdateNotNeeded, &UpdateNotNeededWidget::sigDone), mNoDialog,
         Anim::Deactivate},
        {mUpdateNotNeededState, on(mUpdateProgressMain, &UpdateProgressMainWidget::sigActivateUpdateProgress),
         mUpdateProgressState, Anim::Activate},
    };
    // Both dialogs ask for a speaker, so finding exactly one closes them; any further trouble is
    // then reported from NoDialog.
    for (QState* from : {mNoUsbState, mPlugInBramletState}) {
        rows.append({from, on(mUsbMonitor, &UsbBramletStateMonitor::oneUsbBramletConnected), mNoDialog,
                     Anim::Deactivate});
    }
    // Each of these three lists leaves out the signal that opens its own dialog. With
    // usbBramletNeedsPower among powerBack, a repeated report of the same trouble would close the
    // dialog and open it again.
    const QList<Trigger> powerBack = {on(mUsbMonitor, &UsbBramletStateMonitor::noUsbBramletsConnected),
                                      on(mUsbMonitor, &UsbBramletStateMonitor::noUsbBramletsEverConnected),
                                      on(mUsbMonitor, &UsbBramletStateMonitor::usbBramletNeedsReboot),
                                      on(mUsbMonitor, &UsbBramletStateMonitor::usbBramletHasPower),
                                      on(mUsbMonitor, &UsbBramletStateMonitor::sigBramletHasBadBCOVersion)};
    const QList<Trigger> rebootOver = {on(mUsbMonitor, &UsbBramletStateMonitor::noUsbBramletsConnected),
                                       on(mUsbMonitor, &UsbBramletStateMonitor::noUsbBramletsEverConnected),
                                       on(mUsbMonitor, &UsbBramletStateMonitor::usbBramletNeedsPower),
                                       on(mUsbMonitor, &UsbBramletStateMonitor::manyUsbBramletsConnected),
                                       on(mUsbMonitor, &UsbBramletStateMonitor::usbBramletDoesntNeedReboot),
                                       on(mUsbMonitor, &UsbBramletStateMonitor::sigBramletHasBadBCOVersion)};
    const QList<Trigger> manyOver = {on(mUsbMonitor, &UsbBramletStateMonitor::noUsbBramletsConnected),
                                     on(mUsbMonitor, &UsbBramletStateMonitor::noUsbBramletsEverConnected),
                                     on(mUsbMonitor, &UsbBramletStateMonitor::oneUsbBramletConnected)};
    // A closing dialog goes to NoDialog and not straight to the next one. Entering NoDialog makes
    // the monitors report again, and that report opens the dialog which now fits: if power returns
    // while the speaker needs a restart, NoPower closes first and BramletNeedsReboot opens from
    // NoDialog.
    const QList<std::pair<QState*, QList<Trigger>>> closers = {
        {mNoPowerState, powerBack},
        {mNeedsRebootState, rebootOver},
        {mManyUsbState, manyOver},
        {mConnectionProgressState, usbLossOrBadModule()},
        {mConnectionTimedOutState, usbLossOrBadModule()},
        {mBusyState, usbLossOrBadModule()},
        {mProtocolVersionState, usbLossOrBadModule()},
        {mAboutState, usbLossOrBadModule()},
    };
    for (const auto& [from, triggers] : closers) {
        for (const Trigger& trigger : triggers) {
            rows.append({from, trigger, mNoDialog, Anim::Deactivate});
        }
    }
    addTransitions(QStringLiteral("dialog"), rows);
}

void ScreenBuilder::buildDialogConnections()
{
    // The same signal also closes this dialog by a row in the dialog table, so the dialog fades
    // out while the screen machine goes to its end.
    connect(mBadBcoVersion, &BramletWithBadBCOVersionDiscovered::sigQuitProgram, mMainWindow,
            &MainWindow::sigExitVelto);
    connect(mNetworkSetup, &NetworkSetupWidget::cancelBusyFetchingData, mBusyWidget,
            &VeltoUiBusyWidget::veltoUiNotBusy);
    // The confirmation screens keep error dialogs off whenever "NoDialog" comes back.
    connect(mNoDialog, &QState::entered, mConfirmedConnection, &ConfirmationScreen::disableErrorDialogs);
    connect(mNoDialog, &QState::entered, mConfirmedConnectionNoUpdate,
            &ConfirmationScreen::disableErrorDialogs);
    // The window goes away only when a fade-out has run to its end. A fade-out that is turned
    // round is stopped before that and sends no finished(), so the dialog stays up for the new
    // content.
    for (QParallelAnimationGroup* group : {mDialogDeactivation, mPreSwooshDeactivation}) {
        connect(group, &QAbstractAnimation::finished, mDialogWindow, &ModalDialog::dismissDialog);
    }
}

void ScreenBuilder::buildDeveloperTools()
{
    mStigBlackboard = new StigBlackboard(mMainWindow);
    mVeltoMessages = new VeltoMessagesWidget(mMainWindow);
    // In every run and over every window of the application, dialogs included.
    mStigShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_B), mMainWindow);
    mStigShortcut->setContext(Qt::ApplicationShortcut);
    connect(mStigShortcut, &QShortcut::activated, mStigBlackboard, &StigBlackboard::activateStig);
    connect(mStigBlackboard, &StigBlackboard::showVeltoMessages, mVeltoMessages,
            &VeltoMessagesWidget::activateVeltoMessages);
    // The emitter is reached through instance() and is not a child of the window. Qt drops the
    // connection when the receiving widget is destroyed, so no message arrives there after
    // teardown.
    connect(StigMessageEmitter::instance(), &StigMessageEmitter::signalLogVeltoMessage, mVeltoMessages,
            &VeltoMessagesWidget::addVeltoMessage);
    // This needs the states of both machines, since the targets are looked up by name.
    buildDeveloperTransitions();
    connectDeveloperRequests();
}

void ScreenBuilder::buildDeveloperTransitions()
{
    // Every screen the window leads to is also a place it leads from; the dialogs likewise, and
    // the low-battery dialog, which shares its screen with another.
    struct Jump
    {
        StigBlackboard::Signal signal;
        QAbstractState* target;
        Anim anim;
    };
    QList<Jump> screenJumps;
    QList<Jump> dialogJumps = {{&StigBlackboard::disableDialogs, mDialogsDisabled, Anim::Deactivate}};
    // The port-access dialog is no jump target (its cause is the system's), but a place to leave.
    QList<QState*> dialogSources = {mBatteryLowState, mPortAccessProblemState};
    QList<QState*> screenSources;
    // Sorts the window's entries into jumps and sources. The cast gives null for a name that
    // neither machine knows and also for a final or history state, and such an entry makes no
    // jump. An entry whose signal is already in the list is skipped too, because the earlier row
    // would win over a second one with the same signal.
    for (const StigBlackboard::Entry& entry : StigBlackboard::entries()) {
        auto* target = qobject_cast<QState*>(state(entry.targetState));
        QList<Jump>& jumps = entry.isScreen() ? screenJumps : dialogJumps;
        const bool known = std::any_of(jumps.cbegin(), jumps.cend(),
                                       [&entry](const Jump& jump) { return jump.signal == entry.show; });
        if (!target || known) {
            continue;
        }
        // Screens change without a fade. Among the dialogs, a jump to NoDialog fades out and any
        // other target fades in.
        const Anim anim = entry.isScreen()      ? Anim::None
                          : target == mNoDialog ? Anim::Deactivate
                                                : Anim::Activate;
        jumps.append({entry.show, target, anim});
        (entry.isScreen() ? screenSources : dialogSources).append(target);
    }
    dialogSources.prepend(mDialogsDisabled);

    const auto rowsFrom = [this](const QList<QState*>& sources, const QList<Jump>& jumps) {
        QList<Row> rows;
        // Every source gets every jump: 3 sources and 2 jumps make 6 rows. A state that is also a
        // target gets the jump to itself, which leaves it and enters it again.
        for (QState* from : sources) {
            for (const Jump& jump : jumps) {
                rows.append({from, on(mStigBlackboard, jump.signal), jump.target, jump.anim});
            }
        }
        return rows;
    };
    addTransitions(QStringLiteral("screen"), rowsFrom(screenSources, screenJumps));
    QList<Row> dialogRows = rowsFrom(dialogSources, dialogJumps);
    // Enabling is a row of DialogsDisabled alone; elsewhere the dialogs are already on and the
    // signal moves nothing.
    dialogRows.append({mDialogsDisabled, on(mStigBlackboard, &StigBlackboard::enableDialogs), mNoDialog});
    addTransitions(QStringLiteral("dialog"), dialogRows);

    for (const StigBlackboard::Entry& entry : StigBlackboard::entries()) {
        mStigBlackboard->setEntryAvailable(entry.name, state(entry.reachedState()) != nullptr);
    }
}

void ScreenBuilder::connectDeveloperRequests()
{
    // Made only when the receiver is part of this build, so that no connection warns.
    const auto connectIfPresent = [this](QObject* receiver, StigBlackboard::Signal signal, const char* slot) {
        // indexOfSlot() gives a negative number for an unknown slot. The slot is searched by its
        // text, so a renamed slot is passed over quietly here rather than caught at compile time.
        if (!receiver || receiver->metaObject()->indexOfSlot(slot) < 0) {
            return;
        }
        const QMetaMethod from = QMetaMethod::fromSignal(signal);
        const QMetaMethod to = receiver->metaObject()->method(receiver->metaObject()->indexOfSlot(slot));
        connect(mStigBlackboard, from, receiver, to);
    };
    // Found by object name below the main window; with no such object the result is null and
    // connectIfPresent() makes no connection.
    QObject* progress = mMainWindow->findChild<QObject*>(QStringLiteral("ConnectionProgressWidget"));
    connectIfPresent(progress, &StigBlackboard::disableConnectionToDevice, "disableConnectionToDevice()");
    connectIfPresent(mDriverInstallerTop, &StigBlackboard::showInstallingDriver,
                     "forceInstallingDriverState()");
    connectIfPresent(mDriverInstallerTop, &StigBlackboard::showDriverInstalledNeedReboot,
                     "forceDriverInstalledState()");
    connectIfPresent(mDriverInstallerTop, &StigBlackboard::showDriverInstallationFailed,
                     "forceDriverInstallationFailedState()");
}

// Call this after buildScreens(): the confirmation screen is connected without a check, whereas a
// null manager is simply ignored.
void ScreenBuilder::connectBramletManager(BramletManager* manager)
{
    if (!manager)
        return;
    if (mStigBlackboard) {
        connect(mStigBlackboard, &StigBlackboard::sigNewProxyTimeout, manager,
                &BramletManager::setProxyTimeout);
    }
    connect(manager, &BramletManager::sigDisableBramletSoftwareUpdateFromVelto, mConfirmedConnection,
            &ConfirmedConnectionWidget::disableCheckForUpdatesButton);
}

void ScreenBuilder::buildShutdownSequence(ByeModel* byeModel)
{
    if (!byeModel) {
        qCCritical(lcScreens) << "ScreenBuilder::buildShutdownSequence called with null ByeModel.";
        return;
    }
    // The way out has three steps: the screen machine reaches ScreenFinal, the model sends its
    // goodbye, and byeDone ends the event loop with code 0. Without byeDone the loop runs on. The
    // machine is used unchecked, so buildScreens() has to come first.
    connect(mScreenMachine.get(), &QStateMachine::finished, byeModel, &ByeModel::sendBye);
    // Not quit(): a main window that refuses to close would veto it.
    connect(byeModel, &ByeModel::byeDone, this, [] { QCoreApplication::exit(0); });
}

// Hands the models to the progress and the failure dialog. Call it after buildScreens(), which
// makes both widgets and the controller. The status connection is not unique, so a second call
// with the same status model would run updateStatusChange twice for each change.
void ScreenBuilder::connectUpdateModels(const QSharedPointer<UpdateDeviceModel>& updateModel,
                                        const QSharedPointer<BramletStatusModel>& statusModel,
                                        const QSharedPointer<DeviceNameModel>& nameModel)
{
    mUpdateProgress->setUpdateDeviceModel(updateModel);
    mUpdateProgress->setStatusModel(statusModel);
    mUpdateProgress->setDeviceNameModel(nameModel);
    mUpdateProgress->setUpdateDeviceController(mUpdateController);
    mUpdateUnsuccessful->setUpdateDeviceModel(updateModel);
    mUpdateUnsuccessful->setUpdateDeviceController(mUpdateController);
    if (statusModel) {
        connect(statusModel.data(), &BramletStatusModel::sigBramletUpdatingStatusChanged, mUpdateProgress,
                &UpdateProgressWidget::updateStatusChange);
    }
}

void ScreenBuilder::startScreens()
{
    if (!mMainWindow) {
        return;
    }
    // The window manager has the last word on the place (Wayland ignores moves).
    mMainWindow->show();
    mMainWindow->activate();
    for (QState* state : {mSelectLanguageState, mEulaState, mAdminNeededState, mSwooshScreensState}) {
        // The members are stored as QState, and the cast is valid because
        // buildScreenMachineTopStates() made all four as WidgetState or a class derived from it.
        static_cast<WidgetState*>(state)->showStateWidget();
    }
}

// The screen machine is searched first and at any depth, so a name used in both machines would
// hide the dialog state. Final and history states are found as well as ordinary ones. An unknown
// name gives null, and so does a search after destroyScreens().
QAbstractState* ScreenBuilder::state(const QString& name) const
{
    if (mScreenMachine) {
        if (auto* found = mScreenMachine->findChild<QAbstractState*>(name)) {
            return found;
        }
    }
    return mDialogMachine ? mDialogMachine->findChild<QAbstractState*>(name) : nullptr;
}

QList<QAbstractAnimation*> ScreenBuilder::animationGroups() const
{
    return {mDialogActivation, mDialogDeactivation, mPreSwooshActivation, mPreSwooshDeactivation};
}

void ScreenBuilder::destroyScreens()
{
    // Running fades are stopped first, so that they do not touch the dialog and the shades during
    // teardown. The pointers can be null when the build failed half-way or on a second call.
    for (QAbstractAnimation* group : animationGroups()) {
        if (group) {
            group->stop();
        }
    }
    // The machines go before the widgets whose signals drive them.
    mScreenMachine.reset();
    // The dialog machine is a child of the main window and would go with it, but perhaps after
    // some widgets it listens to; deleting it here settles the order.
    delete mDialogMachine;
    mDialogMachine = nullptr;
    delete mMainWindow;
    mMainWindow = nullptr;
    mUpdateController.reset();
    // These objects were children of the main window and went with it. The pointers are cleared so
    // that animationGroups() gives out no dead ones and a second call finds only nulls.
    mDialogActivation = mDialogDeactivation = mPreSwooshActivation = mPreSwooshDeactivation = nullptr;
    mUsbMonitor = nullptr;
    mProtocolMonitor = nullptr;
    mNetworkSetupManager.reset();
}
