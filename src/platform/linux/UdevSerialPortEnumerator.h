#pragma once

#include "FolderWatcher.h"
#include "ISerialPortEnumerator.h"

#include <QHash>

#include <dirent.h>

#include <memory>

struct udev;
struct udev_device;

namespace HalvexCommon {

class UdevEventSource;

// The system's USB serial ports ("ttyACM*", "ttyUSB*"), with hot-plug notifications from udev.
// Where udev is not running (containers, CI) the kernel's own /dev (devtmpfs) is watched instead,
// so nobody needs to poll. Ports named on the command line come from ExplicitPortEnumerator.
class UdevSerialPortEnumerator : public ISerialPortEnumerator
{
    Q_OBJECT

public:
    explicit UdevSerialPortEnumerator(QObject* parent = nullptr);
    ~UdevSerialPortEnumerator() override;

    QList<SerialPortInfo> ports() override;
    void setNotificationsEnabled(bool enabled) override;
    bool notificationsCoverChanges() const override;

    // True while the udev monitor is being read.
    bool notificationsActive() const;
    // Tests use folders of their own: the kernel's tty class, the device folder, and the file
    // whose presence means that udev runs.
    void setSystemPaths(const QString& ttyClassFolder, const QString& deviceFolder,
                        const QString& udevControlFile);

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
    // After a change in the device folder: what came and went since the last look.
    void rescan();

    Udev mUdev;
    // Shared with the speaker's USB watch: one udev monitor per process.
    std::shared_ptr<UdevEventSource> mEvents;
    Folder mTtyFolder;
    QByteArray mTtyClassFolder;
    QString mDeviceFolder;
    QString mUdevControlFile;
    bool mUdevRunning = false;
    FolderWatcher mDeviceWatcher;
    QHash<QString, SerialPortInfo> mKnown;
};

} // namespace HalvexCommon
