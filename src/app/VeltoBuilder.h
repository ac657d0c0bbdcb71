#pragma once

#include "IoBuilder.h"
#include "ModelBuilder.h"

#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>

class ComputerNetworkModel;
class EndingNotifier;
class IDesktopNotifier;
class ILauncherProgress;
class ISleepInhibitor;
class LauncherProgressFeed;
class MainWindow;
class SessionActivity;
class SleepGuard;
class ScreenBuilder;
class SpeakerRun;
class UsbBramletStateMonitor;

// Builds the whole application inside the event loop and tears it down in
// order.
class VeltoBuilder : public QObject
{
    Q_OBJECT

public:
    explicit VeltoBuilder(QObject* parent = nullptr);
    ~VeltoBuilder() override;

    void setExplicitPorts(const QStringList& ports);
    IoBuilder& ioBuilder() { return mIoBuilder; }
    const ModelBuilder& modelBuilder() const { return mModelBuilder; }
    UsbBramletStateMonitor* usbBramletStateMonitor() const;
    MainWindow* mainWindow() const;
    ScreenBuilder* screenBuilder() const { return mScreenBuilder.get(); }
    bool isShutdownRequested() const { return mShutdownRequested; }
    // The speakers set up in this run; null before the later screens exist.
    SpeakerRun* speakerRun() const { return mSpeakerRun; }

    // The desktop's services (sleep, launcher entry, notifications); before createVelto(), which
    // otherwise makes the D-Bus clients. The builder owns them.
    void setDesktopServices(ISleepInhibitor* inhibitor, ILauncherProgress* launcher,
                            IDesktopNotifier* notifier);
    SessionActivity* sessionActivity() const { return mActivity; }
    EndingNotifier* endingNotifier() const { return mEndingNotifier; }

    // Runs first inside createVelto(); tests use it to fail assembly.
    void setAssemblyHook(std::function<void()> hook) { mAssemblyHook = std::move(hook); }

public Q_SLOTS:
    // Any exception makes the event loop exit with code 1.
    bool createVelto();
    bool destroyVelto();
    void runVelto();
    // The orderly end of a run: goodbye to the speaker, then the event loop quits.
    void startShutdown();

Q_SIGNALS:
    void sigVeltoInitialized();
    // The main window exists: the single-instance guard activates it.
    void sigMainWindowCreated(QWidget* window);

private:
    void buildScreens();
    // The dialogs that listen from the start.
    void connectModelsToScreens();
    // Once the screens after the language screen are built.
    void connectModelsToLaterScreens();
    void connectSpeakerRun();
    void endEventLoop();
    void buildDesktopServices();
    // Closing or Quit while the speaker updates asks first.
    void askBeforeQuittingAnUpdate(const std::function<void(bool)>& answer);

    ModelBuilder mModelBuilder;
    IoBuilder mIoBuilder;
    std::unique_ptr<UsbBramletStateMonitor> mUsbMonitor;
    std::unique_ptr<ScreenBuilder> mScreenBuilder;
    QSharedPointer<ComputerNetworkModel> mComputerNetwork;
    SpeakerRun* mSpeakerRun = nullptr;
    std::function<void()> mAssemblyHook;
    ISleepInhibitor* mInhibitor = nullptr;
    ILauncherProgress* mLauncher = nullptr;
    IDesktopNotifier* mNotifier = nullptr;
    SessionActivity* mActivity = nullptr;
    SleepGuard* mSleepGuard = nullptr;
    LauncherProgressFeed* mLauncherFeed = nullptr;
    EndingNotifier* mEndingNotifier = nullptr;
    bool mShutdownRequested = false;
};
