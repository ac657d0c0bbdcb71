#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class BramletManager;
class ConnectionManager;
class IPortAccessDiagnoser;
class ISerialPortEnumerator;
class UsbBramletStateMonitor;
class UsbSerialMonitor;

// Creates, wires and destroys the I/O objects: the speaker registry, the
// connection registry and the port monitor.
class IoBuilder
{
public:
    IoBuilder();
    IoBuilder(const IoBuilder&) = delete;
    IoBuilder& operator=(const IoBuilder&) = delete;
    ~IoBuilder();

    // Ports named on the command line, taken as speakers whatever their identity.
    void setExplicitPorts(const QStringList& ports) { mExplicitPorts = ports; }
    // Where the machine's own serial ports come from; the platform's list when not set.
    using EnumeratorFactory = std::function<std::unique_ptr<ISerialPortEnumerator>()>;
    void setSystemEnumeratorFactory(EnumeratorFactory factory)
    {
        mSystemEnumeratorFactory = std::move(factory);
    }

    // The speaker registry's kind; a plain one when not set.
    using ManagerFactory = std::function<std::unique_ptr<BramletManager>()>;
    void setBramletManagerFactory(ManagerFactory factory) { mManagerFactory = std::move(factory); }

    void buildIoObjects();
    BramletManager* getBramletManager() const { return mBramletManager.get(); }
    ConnectionManager* getConnectionManager() const { return mConnectionManager.get(); }
    UsbSerialMonitor* getUsbSerialMonitor() const { return mUsbSerialMonitor.get(); }
    void connectUsbBramletStateMonitor(UsbBramletStateMonitor* usbBramletStateMonitor);
    void startMonitoring();
    void destroyIoObjects();

private:
    QStringList mExplicitPorts;
    EnumeratorFactory mSystemEnumeratorFactory;
    ManagerFactory mManagerFactory;
    std::unique_ptr<BramletManager> mBramletManager;
    std::unique_ptr<ConnectionManager> mConnectionManager;
    std::unique_ptr<UsbSerialMonitor> mUsbSerialMonitor;
    std::unique_ptr<IPortAccessDiagnoser> mPortAccessDiagnoser;
    std::vector<std::unique_ptr<ISerialPortEnumerator>> mEnumerators;
};
