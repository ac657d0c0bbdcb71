#include "ScreenBuilder.h"

#include "AboutWidget.h"
#include "AdminNeededState.h"
#include "AdminNeededWidget.h"
#include "BramletNeedsReboot.h"
#include "BramletNoPower.h"
#include "BramletWithBadBCOVersionDiscovered.h"
#include "ByeModel.h"
#include "ConnectionTimedOutWidget.h"
#include "DialogState.h"
#include "DriverInstallerTopState.h"
#include "EulaWidget.h"
#include "MainWindow.h"
#include "ManyUsbConnections.h"
#include "ModalDialog.h"
#include "NoDialogState.h"
#include "NoUsbConnection.h"
#include "PlugInBramlet.h"
#include "PortAccessProblemWidget.h"
#include "ProtocolVersionMonitor.h"
#include "ScreenAnimationManager.h"
#include "SelectLanguage.h"
#include "SelectLanguageState.h"
#include "ShadingWidget.h"
#include "SizeHintWidget.h"
#include "StyleSheets.h"
#include "SwooshEntryState.h"
#include "SwooshEntryWidget.h"
#include "SwooshWidget.h"
#include "TransitionAnimation.h"
#include "UsbBramletStateMonitor.h"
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
#include <QScreen>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QWindow>
#include <QtStateMachine/QFinalState>
#include <QtStateMachine/QHistoryState>
#include <QtStateMachine/QSignalTransition>
#include <QtStateMachine/QStateMachine>

#include <exception>

namespace {
Q_LOGGING_CATEGORY(lcScreens, "tavrin.views.screenbuilder")

constexpr int kAnimationMs = 300;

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
    QObject::connect(error, &QState::entered, machine, [machine, name] {
        qCCritical(lcScreens) << name << "entered:" << machine->errorString();
    });
}
} // namespace

template <typename Sender, typename Signal>
ScreenBuilder::Trigger ScreenBuilder::on(Sender* sender, Signal signal)
{
    const QMetaMethod method = QMetaMethod::fromSignal(signal);
    return {sender, QByteArray::number(QSIGNAL_CODE) + method.methodSignature()};
}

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
    int width = neededWidth;
    if (neededWidth > available.width()) {
        neededHeight += kScrollBarAllowance;
        width = available.width();
    }
    int height = neededHeight;
    if (neededHeight > available.height()) {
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
    mBuilt = true;
    try {
        buildMainWindow();
        mUsbMonitor = new UsbBramletStateMonitor(nullptr, mMainWindow);
        mUsbMonitor->setObjectName(QStringLiteral("UsbBramletStateMonitor"));
        mProtocolMonitor = new ProtocolVersionMonitor(mMainWindow);
        mProtocolMonitor->setObjectName(QStringLiteral("ProtocolVersionMonitor"));
        mScreenMachine = std::make_unique<QStateMachine>();
        mScreenMachine->setObjectName(QStringLiteral("ScreenMachine"));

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

        mMainWindow->setStyleSheet(StyleSheets::text(StyleSheets::Velto));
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
    // The frame is known only once the window manager has framed a shown window; until then
    // it counts as nothing and the window manager places the frame around our client area.
    QSize frameAllowance(0, 0);
    if (QWindow* handle = mMainWindow->windowHandle()) {
        const QMargins margins = handle->frameMargins();
        frameAllowance = QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    }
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
        scroller->setWidgetResizable(false);
        mMainWidget->resize(kMainSize);
        scroller->setWidget(mMainWidget);
        mMainWindow->setCentralWidget(scroller);
    } else {
        mMainWindow->setCentralWidget(mMainWidget);
    }
    mMainWindow->resize(placement.outerSize - frameAllowance);
    mMainWindow->move(placement.position);
    qCDebug(lcScreens) << "Main window" << placement.outerSize << "at" << placement.position << "in"
                       << available << (placement.scroller ? "with scroll bars" : "");
}

void ScreenBuilder::buildPreSwooshScreens()
{
    mMainStack = makeStack("MainWindowStack", mMainWidget);
    mSelectLanguage = new SelectLanguage(mMainWidget);
    mEulaWidget = new EulaWidget(mMainWidget);
    mAdminNeededWidget = new AdminNeededWidget(mMainWidget);
    mMainStack->addWidget(mSelectLanguage);
    mMainStack->addWidget(mEulaWidget);
    mMainStack->addWidget(mAdminNeededWidget);
}

void ScreenBuilder::buildSwooshFrame()
{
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
    mSwooshLayout = new QStackedLayout(body);
    mSwooshLayout->setObjectName(QStringLiteral("SwooshLayout"));
    mSwooshLayout->setContentsMargins(0, 0, 0, 0);
    mSwooshEntryWidget = new SwooshEntryWidget(body);
    mSwooshLayout->addWidget(mSwooshEntryWidget);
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
    mConnectionTimedOut = new ConnectionTimedOutWidget(mDialogStack);
    mNoUsbConnection = new NoUsbConnection(mDialogStack);
    mPlugInBramlet = new PlugInBramlet(mDialogStack);
    mManyUsbConnections = new ManyUsbConnections(mDialogStack);
    mBramletNoPower = new BramletNoPower(mDialogStack);
    mAboutWidget = new AboutWidget(mDialogStack);
    mBramletNeedsReboot = new BramletNeedsReboot(mDialogStack);
    mBusyWidget = new VeltoUiBusyWidget(mDialogStack);
    mProtocolVersionWidget = new VeltoProtocolVersionWidget(mDialogStack);
    mBadBcoVersion = new BramletWithBadBCOVersionDiscovered(mDialogStack);
    // Not among the original dialogs: why a plugged-in speaker's port cannot be opened.
    mPortAccessProblem = new PortAccessProblemWidget(mDialogStack);
    for (QWidget* page : std::initializer_list<QWidget*>{
             mConnectionTimedOut, mNoUsbConnection, mPlugInBramlet, mManyUsbConnections, mBramletNoPower,
             mAboutWidget, mBramletNeedsReboot, mBusyWidget, mProtocolVersionWidget, mBadBcoVersion,
             mPortAccessProblem}) {
        mDialogStack->addWidget(page);
    }
}

QParallelAnimationGroup* ScreenBuilder::makeFadeGroup(qreal fadeFrom, qreal fadeTo, int shadeFrom,
                                                      int shadeTo, ShadingWidget* shade)
{
    auto* group = new QParallelAnimationGroup(mMainWindow);
    auto* fade = new QPropertyAnimation(mDialogWindow, "windowOpacity", group);
    fade->setDuration(kAnimationMs);
    fade->setStartValue(fadeFrom);
    fade->setEndValue(fadeTo);
    auto* shading = new QPropertyAnimation(shade, "shadeOpacity", group);
    shading->setDuration(kAnimationMs);
    shading->setStartValue(shadeFrom);
    shading->setEndValue(shadeTo);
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
    mScreenFinal = new QFinalState(machine);
    mScreenFinal->setObjectName(QStringLiteral("ScreenFinal"));
    machine->setInitialState(selectLanguage);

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
    auto* swoosh = new WidgetState(QStringLiteral("Swoosh"), mSwooshWidget, mSwooshScreensState);
    auto* entry = new SwooshEntryState(mSwooshEntryWidget, swoosh);
    swoosh->setInitialState(entry);
    mSwooshHistory = new QHistoryState(QHistoryState::ShallowHistory, swoosh);
    mSwooshHistory->setObjectName(QStringLiteral("SwooshHistory"));
    mSwooshHistory->setDefaultState(entry);
    auto* swooshFinal = new QFinalState(swoosh);
    swooshFinal->setObjectName(QStringLiteral("SwooshFinal"));
    mSwooshState = swoosh;
    mSwooshEntryState = entry;
}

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
    mDialogMachine->setInitialState(mDialogsDisabled);
    auto* noDialog = new NoDialogState(QStringLiteral("NoDialog"), mDialogWindow, mDialogMachine);
    connect(noDialog, &NoDialogState::deactivateDialog, mDialogWindow, &ModalDialog::deactivate);
    connect(noDialog, &NoDialogState::updateConnectionState, mUsbMonitor,
            &UsbBramletStateMonitor::updateConnectionState);
    connect(noDialog, &NoDialogState::updateConnectionState, mProtocolMonitor,
            &ProtocolVersionMonitor::checkProtocolVersion);
    mNoDialog = noDialog;

    // The access-rule dialogs join the dialog stack after the others.
    mDriverInstallerTop =
        new DriverInstallerTopState(mDialogStack, mDialogActivation, mDialogDeactivation, mDialogMachine);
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

    mConnectionTimedOutState = addDialogState(QStringLiteral("ConnectionTimedOut"), mConnectionTimedOut);
    mNoUsbState = addDialogState(QStringLiteral("NoUSB"), mNoUsbConnection);
    mPlugInBramletState = addDialogState(QStringLiteral("PlugInBramlet"), mPlugInBramlet);
    mManyUsbState = addDialogState(QStringLiteral("ManyUsbConnections"), mManyUsbConnections);
    mNoPowerState = addDialogState(QStringLiteral("NoPower"), mBramletNoPower);
    mBatteryLowState = addDialogState(QStringLiteral("BatteryLow"), mBramletNoPower);
    mNeedsRebootState = addDialogState(QStringLiteral("BramletNeedsReboot"), mBramletNeedsReboot);

    auto* busy = new VeltoUiBusyState(mBusyWidget, mDialogMachine);
    connect(busy, &DialogState::showWidget, mDialogStack, &QStackedWidget::setCurrentWidget);
    connect(busy, &DialogState::activateDialog, mDialogWindow, &ModalDialog::activate);
    mBusyState = busy;

    mProtocolVersionState = addDialogState(QStringLiteral("VeltoProtocolVersion"), mProtocolVersionWidget);
    mBadBcoVersionState = addDialogState(QStringLiteral("BadBCOVersionDiscovered"), mBadBcoVersion);

    // In this order: the setup screens (as they land), the licence and the language screens,
    // the confirmation screens.
    mScreensCoveredByDialogs = {mEulaWidget, mSelectLanguage};
    for (QState* blocking : {mNoUsbState, mPlugInBramletState, mManyUsbState, mNoPowerState, mBatteryLowState,
                             mNeedsRebootState, mBadBcoVersionState, mPortAccessProblemState}) {
        coverScreensWhileShown(blocking);
    }
}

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

void ScreenBuilder::buildAnimationManager()
{
    const auto animation = [](QParallelAnimationGroup* group, int index) {
        return static_cast<QPropertyAnimation*>(group->animationAt(index));
    };
    mAnimationManager = new ScreenAnimationManager(
        mMainStack, mSwooshStack, mSwooshWidget, mShade, mPreSwooshShade, animation(mDialogActivation, 0),
        animation(mDialogActivation, 1), animation(mDialogDeactivation, 0), animation(mDialogDeactivation, 1),
        animation(mPreSwooshActivation, 0), animation(mPreSwooshActivation, 1),
        animation(mPreSwooshDeactivation, 0), animation(mPreSwooshDeactivation, 1), mMainWindow);
}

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
        const QByteArray signal = row.trigger.signal.mid(1);
        mTransitions.append(
            {machine, row.from->objectName(),
             row.trigger.sender->objectName() + QStringLiteral("::") + QString::fromLatin1(signal),
             row.to->objectName()});
    }
}

void ScreenBuilder::recordInnerTransitions(const QString& machine, QState* owner)
{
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
        {mSelectLanguageState, on(mSelectLanguage, &SelectLanguage::cancelLanguageSelection), mScreenFinal},
        {mAdminNeededState, on(static_cast<AdminNeededState*>(mAdminNeededState), &AdminNeededState::next),
         mEulaState},
        {mEulaState, on(mEulaWidget, &EulaWidget::acceptEula), mSwooshState},
        {mEulaState, on(mEulaWidget, &EulaWidget::previous), mSelectLanguageState},
    };
    // Quitting ends the screen machine from every screen; its end says goodbye to the speaker.
    for (QState* top : {mSelectLanguageState, mEulaState, mAdminNeededState, mSwooshScreensState}) {
        rows.append({top, on(mMainWindow, &MainWindow::sigExitVelto), mScreenFinal});
    }
    addTransitions(QStringLiteral("screen"), rows);

    // The machine starts from the event loop; a quit asked for before that is taken once it runs.
    connect(mMainWindow, &MainWindow::sigExitVelto, this, [this] {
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
    // The setup screens add their rows here as they land.
    const QList<Row> rows = {
        {mSwooshState, on(mConnectionTimedOut, &ConnectionTimedOutWidget::sigConnectionTimedOut),
         mSwooshHistory},
    };
    addTransitions(QStringLiteral("screen"), rows);
    connect(mEulaWidget, &EulaWidget::updateScreenTitle, mSwooshWidget, &SwooshWidget::setTitle);
    connect(mEulaWidget, &EulaWidget::acceptEula, mMainWindow, &MainWindow::enableMenuItems);
}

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
            {from, on(mProtocolMonitor, &ProtocolVersionMonitor::sigVeltoObsolete), mProtocolVersionState,
             Anim::Activate},
            {from, on(mProtocolMonitor, &ProtocolVersionMonitor::sigBramletObsolete), mProtocolVersionState,
             Anim::Activate},
            // The user is told about the audio module that cannot be updated.
            {from, on(mUsbMonitor, &UsbBramletStateMonitor::sigBramletHasBadBCOVersion), mBadBcoVersionState,
             Anim::Activate},
            {from, on(mMainWindow, &MainWindow::sigActivateSystemInformation), mAboutState, Anim::Activate},
        };
    }
    // A speaker whose port cannot be opened counts as none to the monitor: its own dialog says why,
    // over the "connect your speaker" dialogs too.
    for (QState* from : {mNoDialog, mBatteryLowState, mNoUsbState, mPlugInBramletState}) {
        rows.append({from, on(mPortAccessProblem, &PortAccessProblemWidget::sigPortAccessBlocked),
                     mPortAccessProblemState, Anim::Activate});
    }
    rows += QList<Row>{
        {mNoDialog, on(mBramletNoPower, &BramletNoPower::bramletLowBattery), mBatteryLowState,
         Anim::Activate},
        {mBatteryLowState, on(mBramletNoPower, &BramletNoPower::bramletOkBattery), mNoDialog,
         Anim::Deactivate},
        {mDialogsDisabled, on(mEulaWidget, &EulaWidget::sigEnableErrorDialogs), mDriverInstallerTop},
        {mDialogsDisabled, on(mMainWindow, &MainWindow::sigActivateSystemInformation), mAboutState,
         Anim::Activate},
        {mDriverInstallerTop, on(static_cast<QState*>(mDriverInstallerTop), &QState::finished), mNoDialog},
        {mAboutState, on(mAboutWidget, &AboutWidget::sigCloseAbout), mNoDialog, Anim::Deactivate},
        {mPortAccessProblemState, on(mPortAccessProblem, &PortAccessProblemWidget::sigPortAccessCleared),
         mNoDialog, Anim::Deactivate},
        {mConnectionTimedOutState, on(mConnectionTimedOut, &ConnectionTimedOutWidget::sigConnectionTimedOut),
         mNoDialog, Anim::Deactivate},
        {mBusyState, on(mBusyWidget, &VeltoUiBusyWidget::sigHideVeltoUiBusyWidget), mNoDialog,
         Anim::Deactivate},
        {mBadBcoVersionState, on(mBadBcoVersion, &BramletWithBadBCOVersionDiscovered::sigQuitProgram),
         mNoDialog, Anim::Deactivate},
    };
    for (QState* from : {mNoUsbState, mPlugInBramletState}) {
        rows.append({from, on(mUsbMonitor, &UsbBramletStateMonitor::oneUsbBramletConnected), mNoDialog,
                     Anim::Deactivate});
    }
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
    const QList<std::pair<QState*, QList<Trigger>>> closers = {
        {mNoPowerState, powerBack},          {mNeedsRebootState, rebootOver},
        {mManyUsbState, manyOver},           {mConnectionTimedOutState, usbLossOrBadModule()},
        {mBusyState, usbLossOrBadModule()},  {mProtocolVersionState, usbLossOrBadModule()},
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
    connect(mMainWindow, &MainWindow::sigRaiseActiveDialog, mDialogWindow, &ModalDialog::raiseDialogWindow);
    connect(mMainWindow, &MainWindow::sigMainWindowMoved, mDialogWindow, &ModalDialog::mainWindowMoved);
    connect(mBadBcoVersion, &BramletWithBadBCOVersionDiscovered::sigQuitProgram, mMainWindow,
            &MainWindow::sigExitVelto);
    for (QParallelAnimationGroup* group : {mDialogDeactivation, mPreSwooshDeactivation}) {
        connect(group, &QAbstractAnimation::finished, mDialogWindow, &ModalDialog::dismissDialog);
    }
}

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

void ScreenBuilder::startScreens()
{
    if (!mMainWindow) {
        return;
    }
    // The window manager has the last word on the place (Wayland ignores moves).
    mMainWindow->show();
    mMainWindow->activate();
    for (QState* state : {mSelectLanguageState, mEulaState, mAdminNeededState, mSwooshScreensState}) {
        static_cast<WidgetState*>(state)->showStateWidget();
    }
}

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
    for (QAbstractAnimation* group : animationGroups()) {
        if (group) {
            group->stop();
        }
    }
    // The machines go before the widgets whose signals drive them.
    mScreenMachine.reset();
    delete mDialogMachine;
    mDialogMachine = nullptr;
    delete mMainWindow;
    mMainWindow = nullptr;
    mDialogActivation = mDialogDeactivation = mPreSwooshActivation = mPreSwooshDeactivation = nullptr;
    mUsbMonitor = nullptr;
    mProtocolMonitor = nullptr;
}
