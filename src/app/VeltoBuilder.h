#pragma once

#include "IoBuilder.h"
#include "ModelBuilder.h"

#include <QObject>

#include <functional>
#include <memory>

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
    UsbBramletStateMonitor* usbBramletStateMonitor() const { return mUsbBramletStateMonitor.get(); }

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

private:
    ModelBuilder mModelBuilder;
    IoBuilder mIoBuilder;
    // Held here until the screens own it.
    std::unique_ptr<UsbBramletStateMonitor> mUsbBramletStateMonitor;
    std::function<void()> mAssemblyHook;
};
