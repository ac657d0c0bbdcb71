#pragma once

#include "IoBuilder.h"
#include "ModelBuilder.h"

#include <QObject>
#include <QSharedPointer>

#include <functional>
#include <memory>

class ComputerNetworkModel;
class MainWindow;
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

    ModelBuilder mModelBuilder;
    IoBuilder mIoBuilder;
    std::unique_ptr<UsbBramletStateMonitor> mUsbMonitor;
    std::unique_ptr<ScreenBuilder> mScreenBuilder;
    QSharedPointer<ComputerNetworkModel> mComputerNetwork;
    SpeakerRun* mSpeakerRun = nullptr;
    std::function<void()> mAssemblyHook;
    bool mShutdownRequested = false;
};
