#pragma once

#include "ISerialPortEnumerator.h"

#include <memory>

struct udev;
struct udev_device;

namespace HalvexCommon {

class UdevEventSource;

// The system's serial ports, with hot-plug notifications from udev. Where udev is not
// running (containers, CI) the list still works and the caller's poll finds the changes.
class UdevSerialPortEnumerator : public ISerialPortEnumerator
{
    Q_OBJECT

public:
    explicit UdevSerialPortEnumerator(QObject* parent = nullptr);
    ~UdevSerialPortEnumerator() override;

    QList<SerialPortInfo> ports() override;
    void setNotificationsEnabled(bool enabled) override;

    // True while the udev monitor is being read.
    bool notificationsActive() const;

private:
    struct UdevDeleter
    {
        void operator()(udev* handle) const;
        void operator()(udev_device* handle) const;
    };
    using Udev = std::unique_ptr<udev, UdevDeleter>;
    using UdevDevice = std::unique_ptr<udev_device, UdevDeleter>;

    static SerialPortInfo describe(udev_device* device);
    void startMonitor();
    void stopMonitor();
    void handleEvent(udev_device* device);

    Udev mUdev;
    // Shared with the speaker's USB watch: one udev monitor per process.
    std::shared_ptr<UdevEventSource> mEvents;
};

} // namespace HalvexCommon
