/*
 * Turns udev's netlink events for tty and usb devices into a Qt signal. One instance is shared by
 * its users; a socket notifier wakes it, and it then reads until no event is left. When udev
 * cannot be set up the object still exists but stays inactive.
 */
#include "UdevEventSource.h"

#include <QLoggingCategory>
#include <QSocketNotifier>

#include <libudev.h>

namespace HalvexCommon {

namespace {

Q_LOGGING_CATEGORY(lcUdev, "tavrin.platform.udev", QtWarningMsg)

void reportNoHotPlug(const char* reason)
{
    static bool reported = false;
    if (std::exchange(reported, true))
        return;
    qCInfo(lcUdev).nospace() << "Hot-plug notifications are unavailable (" << reason << ").";
}

} // namespace

std::shared_ptr<UdevEventSource> UdevEventSource::shared()
{
    // Held weakly, so the monitor closes with its last user and a later call builds a new one.
    static std::weak_ptr<UdevEventSource> current;
    std::shared_ptr<UdevEventSource> source = current.lock();
    if (!source) {
        source.reset(new UdevEventSource());
        current = source;
    }
    return source;
}

UdevEventSource::UdevEventSource()
    : mUdev(udev_new())
{
    if (!mUdev) {
        reportNoHotPlug("libudev could not be initialised");
        return;
    }
    mMonitor = udev_monitor_new_from_netlink(mUdev, "udev");
    if (!mMonitor || udev_monitor_filter_add_match_subsystem_devtype(mMonitor, "tty", nullptr) < 0 ||
        udev_monitor_filter_add_match_subsystem_devtype(mMonitor, "usb", nullptr) < 0 ||
        udev_monitor_enable_receiving(mMonitor) < 0) {
        reportNoHotPlug("the udev monitor could not be created");
        // Also reached with a null monitor, which libudev's unref functions accept.
        udev_monitor_unref(mMonitor);
        mMonitor = nullptr;
        return;
    }
    mNotifier = new QSocketNotifier(udev_monitor_get_fd(mMonitor), QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, &UdevEventSource::readMonitor);
}

UdevEventSource::~UdevEventSource()
{
    // The notifier goes first because it watches a descriptor that the monitor owns.
    delete mNotifier;
    udev_monitor_unref(mMonitor);
    udev_unref(mUdev);
}

bool UdevEventSource::isActive() const
{
    return mNotifier != nullptr;
}

void UdevEventSource::readMonitor()
{
    // The socket is non-blocking: drain it, a notifier fires once for several events.
    while (mMonitor) {
        udev_device* device = udev_monitor_receive_device(mMonitor);
        if (!device)
            break;
        // The reference is dropped right after the signal, so a receiver that keeps the device
        // must take its own.
        Q_EMIT deviceEvent(device);
        udev_device_unref(device);
    }
}

} // namespace HalvexCommon
