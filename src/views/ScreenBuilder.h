#pragma once

#include <QByteArray>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSharedPointer>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace HalvexCommon {
class IPlatformSupport;
}
class BramletManager;
class AdvancedConfigurationWidget;
class BramletNoPower;
class BramletStatusModel;
class DeviceNameModel;
class AboutWidget;
class AdminNeededWidget;
class BramletNoPower;
class DriverInstallerTopState;
class BramletNeedsReboot;
class BramletWithBadBCOVersionDiscovered;
class ByeModel;
class ConfirmedConnectionNoUpdateWidget;
class ConfirmedConnectionWidget;
class ConnectionProgressWidget;
class ConnectionTimedOutWidget;
class EchoWidget;
class EulaWidget;
class MainWindow;
class NetworkSetupScreenManager;
class NetworkSetupWidget;
class ManualNetworkSetupWidget;
class ManyUsbConnections;
class ModalDialog;
class NoUsbConnection;
class PlugInBramlet;
class PortAccessProblemWidget;
class ProtocolVersionMonitor;
class QAbstractAnimation;
class QAbstractState;
class QFinalState;
class QFrame;
class QHistoryState;
class QParallelAnimationGroup;
class QPropertyAnimation;
class QShortcut;
class QStackedLayout;
class QStackedWidget;
class QState;
class QStateMachine;
class QWidget;
class ScreenAnimationManager;
class SelectLanguage;
class ShadingWidget;
class SizeHintWidget;
class StigBlackboard;
class SwooshEntryWidget;
class SwooshWidget;
class UpdateDeviceController;
class UpdateDeviceModel;
class UpdateNotNeededWidget;
class UpdateProgressMainWidget;
class UpdateProgressWidget;
class UpdateSuccessfulWidget;
class UpdateUnsuccessfulWidget;
class UsbBramletStateMonitor;
class VeltoProtocolVersionWidget;
class VeltoMessagesWidget;
class VeltoUiBusyWidget;

// Builds every screen and dialog, sizes and places the main window, and builds the two state
// machines: the screen machine (which full-window screen is shown) and the dialog machine (which
// dialog, if any, is shown over it). It is the one place where navigation is defined.
class ScreenBuilder : public QObject
{
    Q_OBJECT

public:
    // How a dialog transition animates the dialog window and the shade behind it.
    enum class Anim
    {
        None,
        Activate,
        Deactivate,
    };

    // One transition as built, for the tests of the tables.
    struct TransitionRecord
    {
        QString machine;
        QString from;
        QString trigger; // "SenderObjectName::signal()"
        QString to;
    };

    // Where the main window goes and how large it is, from the available desktop area and the
    // window frame's extra width and height.
    struct WindowPlacement
    {
        QPoint position;
        QSize outerSize;
        bool scroller = false;
    };
    static constexpr QSize kMainSize{800, 600};
    static constexpr int kMenuAllowance = 20;
    static constexpr int kScrollBarAllowance = 11;
    static WindowPlacement placeMainWindow(const QRect& available, const QSize& frameAllowance);
    // How the shown main window's frame is read; the window system's answer unless a test
    // stands in for a window manager.
    using FrameMarginsReader = std::function<QMargins(const QWidget* window)>;
    static void setFrameMarginsReader(FrameMarginsReader reader);

    explicit ScreenBuilder(QObject* parent = nullptr);
    ~ScreenBuilder() override;

    // Builds everything and starts both machines; false when anything threw. Runs once.
    // Opens the footer links; may be null (the links then do nothing). Set before buildScreens().
    void setPlatformSupport(HalvexCommon::IPlatformSupport* platformSupport)
    {
        mPlatformSupport = platformSupport;
    }
    bool buildScreens();
    // Wires the end of the screen machine to the goodbye and the goodbye to the end of the run.
    void buildShutdownSequence(ByeModel* byeModel);
    // The developer window's time-out reaches every speaker's proxy.
    void connectBramletManager(BramletManager* manager);
    // The main window fades in, showing whichever pre-swoosh screen is active.
    void startScreens();
    void destroyScreens();
    // Hands the models to the update screens and their one shared controller, and lets the speaker's
    // own start of an update call up the progress dialog.
    void connectUpdateModels(const QSharedPointer<UpdateDeviceModel>& updateModel,
                             const QSharedPointer<BramletStatusModel>& statusModel,
                             const QSharedPointer<DeviceNameModel>& nameModel);

    MainWindow* mainWindow() const { return mMainWindow; }
    ModalDialog* dialogWindow() const { return mDialogWindow; }
    SwooshWidget* swooshWidget() const { return mSwooshWidget; }
    SelectLanguage* selectLanguage() const { return mSelectLanguage; }
    EulaWidget* eulaWidget() const { return mEulaWidget; }
    ManualNetworkSetupWidget* manualNetworkSetupWidget() const { return mManualNetworkSetup; }
    AdvancedConfigurationWidget* advancedConfigurationWidget() const { return mAdvancedConfiguration; }
    BramletNoPower* bramletNoPower() const { return mBramletNoPower; }
    ConnectionTimedOutWidget* connectionTimedOutWidget() const { return mConnectionTimedOut; }
    NetworkSetupWidget* networkSetupWidget() const { return mNetworkSetup; }
    QSharedPointer<NetworkSetupScreenManager> networkSetupScreenManager() const
    {
        return mNetworkSetupManager;
    }
    ConnectionProgressWidget* connectionProgressWidget() const { return mConnectionProgress; }
    ConfirmedConnectionWidget* confirmedConnectionWidget() const { return mConfirmedConnection; }
    ConfirmedConnectionNoUpdateWidget* confirmedConnectionNoUpdateWidget() const
    {
        return mConfirmedConnectionNoUpdate;
    }
    BramletWithBadBCOVersionDiscovered* badBcoVersionWidget() const { return mBadBcoVersion; }
    VeltoUiBusyWidget* veltoUiBusyWidget() const { return mBusyWidget; }
    UpdateProgressMainWidget* updateProgressMainWidget() const { return mUpdateProgressMain; }
    UpdateProgressWidget* updateProgressWidget() const { return mUpdateProgress; }
    UpdateSuccessfulWidget* updateSuccessfulWidget() const { return mUpdateSuccessful; }
    UpdateUnsuccessfulWidget* updateUnsuccessfulWidget() const { return mUpdateUnsuccessful; }
    UpdateNotNeededWidget* updateNotNeededWidget() const { return mUpdateNotNeeded; }
    QSharedPointer<UpdateDeviceController> updateDeviceController() const { return mUpdateController; }
    EchoWidget* echoWidget() const { return mEchoWidget; }
    StigBlackboard* stigBlackboard() const { return mStigBlackboard; }
    VeltoMessagesWidget* veltoMessagesWidget() const { return mVeltoMessages; }
    QShortcut* stigShortcut() const { return mStigShortcut; }
    AdminNeededWidget* adminNeededWidget() const { return mAdminNeededWidget; }
    AboutWidget* aboutWidget() const { return mAboutWidget; }
    PortAccessProblemWidget* portAccessProblemWidget() const { return mPortAccessProblem; }
    DriverInstallerTopState* driverInstallerTopState() const { return mDriverInstallerTop; }
    QStackedWidget* dialogStack() const { return mDialogStack; }
    UsbBramletStateMonitor* usbBramletStateMonitor() const { return mUsbMonitor; }
    ProtocolVersionMonitor* protocolVersionMonitor() const { return mProtocolMonitor; }
    QStateMachine* screenMachine() const { return mScreenMachine.get(); }
    QStateMachine* dialogMachine() const { return mDialogMachine; }
    // A state of either machine by its object name, or null.
    QAbstractState* state(const QString& name) const;
    const QList<TransitionRecord>& transitions() const { return mTransitions; }
    QList<QAbstractAnimation*> animationGroups() const;
    // A screen (with the slots activateWidget() and deactivateWidget()) that goes idle while a
    // blocking dialog is shown, after those the builder covers itself.
    void addScreenCoveredByDialogs(QObject* screen);

private:
    HalvexCommon::IPlatformSupport* mPlatformSupport = nullptr;
    struct Trigger
    {
        QObject* sender;
        QByteArray signal; // in SIGNAL() form
    };
    struct Row
    {
        QState* from;
        Trigger trigger;
        QAbstractState* to;
        Anim anim = Anim::None;
    };
    template <typename Sender, typename Signal> static Trigger on(Sender* sender, Signal signal);

    void buildMainWindow();
    void buildPreSwooshScreens();
    void buildSwooshFrame();
    void buildShades();
    void buildSwooshBody();
    void buildDialogWindow();
    void buildDialogScreens();
    void buildAnimationGroups();
    void buildScreenMachineTopStates();
    void buildSwooshStates();
    void buildDialogMachineStates();
    void buildAnimationManager();
    void buildTopTransitions();
    void buildSwooshTransitions();
    void buildDialogTransitions();
    void buildDialogConnections();
    void buildDeveloperTools();
    void buildDeveloperTransitions();
    void connectDeveloperRequests();

    void addTransitions(const QString& machine, const QList<Row>& rows);
    // Lists the transitions a composite state built itself, for the tests of the tables.
    void recordInnerTransitions(const QString& machine, QState* owner);
    QList<Trigger> usbLoss() const;
    QList<Trigger> usbLossOrBadModule() const;
    // A blocking dialog makes the screens behind it idle while it is shown.
    void coverScreensWhileShown(QState* dialogState);
    QState* addDialogState(const QString& name, QWidget* widget);
    QParallelAnimationGroup* makeFadeGroup(qreal fadeFrom, qreal fadeTo, int shadeFrom, int shadeTo,
                                           ShadingWidget* shade);

    bool mBuilt = false;
    bool mQuitPending = false;
    MainWindow* mMainWindow = nullptr;
    SizeHintWidget* mMainWidget = nullptr;
    QStackedLayout* mMainStack = nullptr;
    SelectLanguage* mSelectLanguage = nullptr;
    EulaWidget* mEulaWidget = nullptr;
    AdminNeededWidget* mAdminNeededWidget = nullptr;
    QFrame* mSwooshScreensFrame = nullptr;
    QStackedLayout* mSwooshStack = nullptr;
    SwooshWidget* mSwooshWidget = nullptr;
    ShadingWidget* mShade = nullptr;
    ShadingWidget* mPreSwooshShade = nullptr;
    QStackedLayout* mSwooshLayout = nullptr;
    SwooshEntryWidget* mSwooshEntryWidget = nullptr;
    NetworkSetupWidget* mNetworkSetup = nullptr;
    QSharedPointer<NetworkSetupScreenManager> mNetworkSetupManager;
    ConfirmedConnectionWidget* mConfirmedConnection = nullptr;
    ConfirmedConnectionNoUpdateWidget* mConfirmedConnectionNoUpdate = nullptr;
    UpdateProgressMainWidget* mUpdateProgressMain = nullptr;
    EchoWidget* mEchoWidget = nullptr;
    StigBlackboard* mStigBlackboard = nullptr;
    VeltoMessagesWidget* mVeltoMessages = nullptr;
    QShortcut* mStigShortcut = nullptr;
    ManualNetworkSetupWidget* mManualNetworkSetup = nullptr;
    AdvancedConfigurationWidget* mAdvancedConfiguration = nullptr;

    ModalDialog* mDialogWindow = nullptr;
    QStackedWidget* mDialogStack = nullptr;
    ConnectionProgressWidget* mConnectionProgress = nullptr;
    ConnectionTimedOutWidget* mConnectionTimedOut = nullptr;
    NoUsbConnection* mNoUsbConnection = nullptr;
    PlugInBramlet* mPlugInBramlet = nullptr;
    ManyUsbConnections* mManyUsbConnections = nullptr;
    BramletNoPower* mBramletNoPower = nullptr;
    BramletNeedsReboot* mBramletNeedsReboot = nullptr;
    VeltoUiBusyWidget* mBusyWidget = nullptr;
    VeltoProtocolVersionWidget* mProtocolVersionWidget = nullptr;
    BramletWithBadBCOVersionDiscovered* mBadBcoVersion = nullptr;
    UpdateProgressWidget* mUpdateProgress = nullptr;
    UpdateSuccessfulWidget* mUpdateSuccessful = nullptr;
    UpdateUnsuccessfulWidget* mUpdateUnsuccessful = nullptr;
    UpdateNotNeededWidget* mUpdateNotNeeded = nullptr;
    QSharedPointer<UpdateDeviceController> mUpdateController;
    AboutWidget* mAboutWidget = nullptr;
    PortAccessProblemWidget* mPortAccessProblem = nullptr;

    UsbBramletStateMonitor* mUsbMonitor = nullptr;
    ProtocolVersionMonitor* mProtocolMonitor = nullptr;

    QParallelAnimationGroup* mDialogActivation = nullptr;
    QParallelAnimationGroup* mDialogDeactivation = nullptr;
    QParallelAnimationGroup* mPreSwooshActivation = nullptr;
    QParallelAnimationGroup* mPreSwooshDeactivation = nullptr;
    ScreenAnimationManager* mAnimationManager = nullptr;

    std::unique_ptr<QStateMachine> mScreenMachine;
    QState* mSelectLanguageState = nullptr;
    QState* mEulaState = nullptr;
    QState* mAdminNeededState = nullptr;
    QState* mSwooshScreensState = nullptr;
    QFinalState* mScreenFinal = nullptr;
    QState* mSwooshState = nullptr;
    QState* mSwooshEntryState = nullptr;
    QState* mNetworkSetupState = nullptr;
    QState* mConfirmedConnectionState = nullptr;
    QState* mConfirmedConnectionNoUpdateState = nullptr;
    QState* mEchoState = nullptr;
    QHistoryState* mSwooshHistory = nullptr;
    QState* mUpdateProgressMainState = nullptr;
    QState* mManualNetworkSetupState = nullptr;
    QState* mAdvancedFromNetSetupState = nullptr;
    QState* mAdvancedFromManualSetupState = nullptr;

    QStateMachine* mDialogMachine = nullptr;
    QState* mDialogsDisabled = nullptr;
    QState* mNoDialog = nullptr;
    QState* mConnectionProgressState = nullptr;
    DriverInstallerTopState* mDriverInstallerTop = nullptr;
    QState* mAboutState = nullptr;
    QState* mPortAccessProblemState = nullptr;
    QState* mConnectionTimedOutState = nullptr;
    QState* mNoUsbState = nullptr;
    QState* mPlugInBramletState = nullptr;
    QState* mManyUsbState = nullptr;
    QState* mNoPowerState = nullptr;
    QState* mBatteryLowState = nullptr;
    QState* mNeedsRebootState = nullptr;
    QState* mBusyState = nullptr;
    QState* mProtocolVersionState = nullptr;
    QState* mBadBcoVersionState = nullptr;
    QState* mUpdateProgressState = nullptr;
    QState* mUpdateSuccessState = nullptr;
    QState* mUpdateUnsuccessState = nullptr;
    QState* mUpdateNotNeededState = nullptr;

    QList<QPointer<QObject>> mScreensCoveredByDialogs;
    QList<TransitionRecord> mTransitions;
};
