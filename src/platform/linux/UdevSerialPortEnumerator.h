#pragma once

#include "ISerialPortEnumerator.h"

#include <dirent.h>

#include <memory>

struct udev;
struct udev_device;

namespace HalvexCommon {

class UdevEventSource;

// The system's USB serial ports ("ttyACM*", "ttyUSB*"), with hot-plug notifications from udev.
// Where udev is not running (containers, CI) the list still works and the caller's poll finds
// the changes. Ports named on the command line come from ExplicitPortEnumerator instead.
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

    // A kernel tty name the list considers: a USB serial interface.
    static bool isCandidateName(const QByteArray& ttyName);

private:
    struct UdevDeleter
    {
        void operator()(udev* handle) const;
        void operator()(udev_device* handle) const;
        void operator()(DIR* handle) const;
    };
    using Udev = std::unique_ptr<udev, UdevDeleter>;
    using UdevDevice = std::unique_ptr<udev_device, UdevDeleter>;
    using Folder = std::unique_ptr<DIR, UdevDeleter>;

    static SerialPortInfo describe(udev_device* device);
    void startMonitor();
    void stopMonitor();
    void handleEvent(udev_device* device);

    Udev mUdev;
    // Shared with the speaker's USB watch: one udev monitor per process.
    std::shared_ptr<UdevEventSource> mEvents;
    Folder mTtyFolder;
};

} // namespace HalvexCommon
