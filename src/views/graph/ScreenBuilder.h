#pragma once

#include "ScreenGraphRow.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

#include <memory>
#include <optional>

namespace HalvexCommon {
class IPlatformSupport;
}
class AboutWidget;
class AdvancedConfigurationWidget;
class BramletManager;
class BramletNoPower;
class BramletStatusModel;
class ByeModel;
class ConfirmedConnectionWidget;
class ConnectionProgressWidget;
class DeferredTargetTransition;
class DeveloperWiring;
class DeviceNameModel;
class DialogShades;
class EchoWidget;
class MainWindow;
class ManualNetworkSetupWidget;
class ModalDialog;
class NetworkSetupScreenManager;
class NetworkSetupWidget;
class PortAccessProblemWidget;
class ProtocolVersionMonitor;
class QAbstractAnimation;
class QAbstractState;
class QFrame;
class QSignalTransition;
class QStackedLayout;
class QStackedWidget;
class QState;
class QStateMachine;
class QWidget;
class SizeHintWidget;
class SoftwareVersionModel;
class SwooshWidget;
class JoinSession;
class UpdateDeviceController;
class UpdateSession;
class UpdateDeviceModel;
class UpdateProgressWidget;
class UpdateUnsuccessfulWidget;
class UsbBramletStateMonitor;

// Builds every screen and dialog and the two state machines: the screen machine (which
// full-window screen is shown) and the dialog machine (which dialog, if any, is shown over it).
// The transitions come from rows of object names (ScreenGraphTable and the developer window);
// the window's placement, the shades and the developer window are built by their own classes.
// At start only the language screen is built, with the dialogs that listen to the speaker from
// the start; everything after it ("the later screens") is built when the language screen is
// left, when the developer window is opened, or when asked for by name, whichever comes first.
class ScreenBuilder : public QObject
{
    Q_OBJECT

public:
    explicit ScreenBuilder(QObject* parent = nullptr);
    ~ScreenBuilder() override;

    // What the assembly makes and hands in before buildScreens(); the graph knows each by the
    // object name it gives it. The monitors and the manager move the dialog machine.
    // Opens the footer links; may be null (the links then do nothing).
    void setPlatformSupport(HalvexCommon::IPlatformSupport* platformSupport)
    {
        mPlatformSupport = platformSupport;
    }
    void setUsbBramletStateMonitor(UsbBramletStateMonitor* monitor);
    void setProtocolVersionMonitor(ProtocolVersionMonitor* monitor);
    // The network setup screen's manager.
    void setNetworkSetupScreenManager(const QSharedPointer<NetworkSetupScreenManager>& manager);
    // Starts an update (progress dialog) and restarts the speaker (failure dialog).
    void setUpdateDeviceController(const QSharedPointer<UpdateDeviceController>& controller);
    // The flows the screens show and drive; the assembly owns them.
    void setJoinSession(JoinSession* session) { mJoinSession = session; }
    void setUpdateSession(UpdateSession* session) { mUpdateSession = session; }

    // Builds the language screen and both machines and starts them; false when anything threw.
    // Runs once.
    bool buildScreens();
    // Builds the later screens now, once; false when anything threw (then the language screen
    // leads nowhere, and says so in the log).
    bool buildLaterScreens();
    bool hasLaterScreens() const { return mLaterBuilt; }
    // Wires the end of the screen machine to the goodbye and the goodbye to the end of the run.
    void buildShutdownSequence(ByeModel* byeModel);
    // The developer window's time-out reaches every speaker's proxy.
    void connectBramletManager(BramletManager* manager);
    // The developer window's jumps, from every state to every screen or dialog: some four hundred
    // transitions, made when the window first asks for a jump. False when a row does not resolve.
    bool wireDeveloperJumps();
    // The main window fades in, showing whichever pre-swoosh screen is active.
    void startScreens();
    void destroyScreens();
    // Hands the update model to the failure dialog, and lets the speaker's own start of an update
    // call up the progress dialog.
    void connectUpdateModels(const QSharedPointer<UpdateDeviceModel>& updateModel,
                             const QSharedPointer<BramletStatusModel>& statusModel);

    // Asking by name or for the rows is one of the ways to the later screens: these build them
    // (buildLaterScreens()) when what is asked for is not built yet, so none of them is const.
    // The graph with the later screens' part: the table's rows, those a composite state built
    // itself and, once wired, the developer window's.
    const QList<ScreenGraphRow>& rows();
    // An object of the graph by its object name: a state, a screen, a dialog or a handed-in
    // object; null when there is none, or none of that type.
    template <typename T> T* object(const QString& name) { return firstOf<T>(objects(name)); }
    // Every object of the graph with that name, states of the screen machine first.
    QList<QObject*> objects(const QString& name);
    // A state of either machine by its object name, or null.
    QAbstractState* state(const QString& name);
    QStateMachine* screenMachine() const { return mScreenMachine.get(); }
    QStateMachine* dialogMachine() const { return mDialogMachine; }
    QList<QAbstractAnimation*> animationGroups() const;

    // The screens the application builder hands models to, by name as object() finds them: those
    // after the language screen are built when first asked for; the update progress, no-power and
    // port-access dialogs exist from the start.
    MainWindow* mainWindow() const { return mMainWindow; }
    ModalDialog* dialogWindow() const { return mDialogWindow; }
    SwooshWidget* swooshWidget();
    EchoWidget* echoWidget();
    NetworkSetupWidget* networkSetupWidget();
    ManualNetworkSetupWidget* manualNetworkSetupWidget();
    AdvancedConfigurationWidget* advancedConfigurationWidget();
    ConnectionProgressWidget* connectionProgressWidget();
    ConfirmedConnectionWidget* confirmedConnectionWidget();
    UpdateProgressWidget* updateProgressWidget();
    UpdateUnsuccessfulWidget* updateUnsuccessfulWidget();
    AboutWidget* aboutWidget();
    BramletNoPower* bramletNoPower();
    PortAccessProblemWidget* portAccessProblemWidget();

    // A screen (with the slots activateWidget() and deactivateWidget()) that goes idle while a
    // blocking dialog is shown, after those the builder covers itself.
    void addScreenCoveredByDialogs(QObject* screen);

Q_SIGNALS:
    // The later screens exist: the application builder hands them their models.
    void laterScreensReady();

private:
    // An object the build cannot go on without, among those built so far.
    template <typename T> T* need(const char* name) const;
    template <typename T> T* built(const QString& name) const { return firstOf<T>(builtObjects(name)); }
    template <typename T> static T* firstOf(const QList<QObject*>& candidates)
    {
        for (QObject* candidate : candidates) {
            if (T* found = qobject_cast<T*>(candidate))
                return found;
        }
        return nullptr;
    }
    QList<QObject*> builtObjects(const QString& name) const;
    QAbstractState* builtState(const QString& name) const;
    QStateMachine* machineOf(const ScreenGraphRow& row) const;

    void buildFirstDialogScreens();
    void buildFirstStates();
    void buildPreSwooshScreens();
    void buildSwooshFrame();
    void buildSwooshBody();
    void showScreen(QStackedLayout* stack, QWidget* screen);
    void buildDialogWindow();
    void buildDialogScreens();
    void buildScreenMachineTopStates();
    void buildSwooshStates();
    void buildDialogMachineStates();
    void buildScreenConnections();
    void buildLaterScreenConnections();
    void buildDialogConnections();
    void buildDeveloperTools();
    void finishDeveloperTools();

    // Makes the rows' transitions, resolving every name; throws on a name that does not resolve.
    void addRows(const QList<ScreenGraphRow>& rows);
    // At start: the rows whose source and sender exist; those whose target comes later wait for
    // it in a deferred transition, the rest for the later screens.
    void addFirstRows(const QList<ScreenGraphRow>& rows);
    void resolveDeferredRows();
    // Sets the row's target and animation; throws when either does not resolve.
    void aim(QSignalTransition* transition, const ScreenGraphRow& row);
    // The objects of the row's sender name that are of its sender class, among those built so far.
    QList<QObject*> sendersOf(const ScreenGraphRow& row) const;
    QObject* sender(const ScreenGraphRow& row) const;
    // The row's signal as a transition names it, looked up in the sender's class; throws, naming
    // the row, when that class has no such signal.
    static QByteArray signalCode(const ScreenGraphRow& row);
    // Lists the transitions a composite state built itself.
    void recordInnerTransitions(const QString& machine, QState* owner);
    // A blocking dialog makes the screens behind it idle while it is shown.
    void coverScreensWhileShown(QState* dialogState);
    QState* addDialogState(const QString& name, QWidget* widget);

    HalvexCommon::IPlatformSupport* mPlatformSupport = nullptr;
    QPointer<UsbBramletStateMonitor> mUsbMonitor;
    QPointer<ProtocolVersionMonitor> mProtocolMonitor;
    QSharedPointer<NetworkSetupScreenManager> mNetworkSetupManager;
    QSharedPointer<UpdateDeviceController> mUpdateController;
    JoinSession* mJoinSession = nullptr;
    UpdateSession* mUpdateSession = nullptr;

    bool mBuilt = false;
    bool mLaterBuilt = false;
    bool mLaterBuiltWell = false;
    bool mBuildingLater = false;
    bool mDeveloperJumpsWired = false;
    bool mQuitPending = false;
    MainWindow* mMainWindow = nullptr;
    SizeHintWidget* mMainWidget = nullptr;
    QStackedLayout* mMainStack = nullptr;
    QFrame* mSwooshScreensFrame = nullptr;
    QStackedLayout* mSwooshStack = nullptr;
    QStackedLayout* mSwooshLayout = nullptr;
    // Holds the screens until each is first shown (showScreen()).
    std::unique_ptr<QWidget> mWaitingScreens;
    ModalDialog* mDialogWindow = nullptr;
    QStackedWidget* mDialogStack = nullptr;
    std::unique_ptr<DialogShades> mShades;
    std::unique_ptr<DeveloperWiring> mDeveloper;
    std::unique_ptr<QStateMachine> mScreenMachine;
    QStateMachine* mDialogMachine = nullptr;

    QList<QPointer<QObject>> mScreensCoveredByDialogs;
    QList<ScreenGraphRow> mRows;
    QList<ScreenGraphRow> mLaterRows;
    QList<std::pair<ScreenGraphRow, QPointer<DeferredTargetTransition>>> mDeferredRows;
    // What reaches the later screens before they exist, handed over when they are built.
    std::optional<bool> mUpdateBlocked;
    QSharedPointer<UpdateDeviceModel> mUpdateModel;
};
