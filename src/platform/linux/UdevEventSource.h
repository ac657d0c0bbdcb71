#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;
struct udev;
struct udev_device;
struct udev_monitor;

Q_DECLARE_OPAQUE_POINTER(udev_device*)

namespace HalvexCommon {

// The process's one udev monitor (serial ports and USB devices), read on the GUI thread through a
// socket notifier. Everyone who follows hot-plug shares it, so there is one netlink socket and no
// reader thread.
class UdevEventSource : public QObject
{
    Q_OBJECT

public:
    // The shared source, made on first need and gone when the last user lets go. GUI thread only.
    static std::shared_ptr<UdevEventSource> shared();
    ~UdevEventSource() override;

    // True when the monitor could be set up. Without a running udev it stays set up: should udev
    // start later, its events arrive.
    bool isActive() const;

Q_SIGNALS:
    // Every tty and usb event. The device is valid only while the signal is delivered (connect
    // directly).
    void deviceEvent(udev_device* device);

private:
    UdevEventSource();
    void readMonitor();

    udev* mUdev = nullptr;
    udev_monitor* mMonitor = nullptr;
    QSocketNotifier* mNotifier = nullptr;
};

} // namespace HalvexCommon
