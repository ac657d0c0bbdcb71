#pragma once

#include "FakeSerialPortEnumerator.h"
#include "IoBuilder.h"
#include "UsbBramletStateMonitor.h"
#include "UsbSerialMonitor.h"
#include "VirtualSpeakerProcess.h"

#include <QStringList>

#include <memory>

// The virtual speaker found as the application finds it: the assembly's I/O objects with the
// speaker's link as their one port (the machine's own ports left out), so a restart of the
// speaker takes its port away and brings it back. Whatever listens to the speakers is handed
// manager() between start() and startDiscovery(), and so hears of the speaker from the start.
struct SpeakerDiscovery
{
    explicit SpeakerDiscovery(const QStringList& arguments) { speaker.setArguments(arguments); }
    ~SpeakerDiscovery() { io.destroyIoObjects(); }

    // Starts the speaker and builds the I/O objects around its link, telling the state monitor
    // given (this rig's own when none); false when the speaker did not start.
    bool start(UsbBramletStateMonitor* monitor = nullptr)
    {
        if (!speaker.start())
            return false;
        io.setSystemEnumeratorFactory([] { return std::make_unique<FakeSerialPortEnumerator>(); });
        io.setExplicitPorts({speaker.linkPath()});
        io.buildIoObjects();
        io.connectUsbBramletStateMonitor(monitor ? monitor : &stateMonitor);
        return true;
    }

    // Notifications find the port; the poll, at that interval, what they miss.
    void startDiscovery(int pollIntervalMs)
    {
        io.getUsbSerialMonitor()->setPollInterval(pollIntervalMs);
        io.startMonitoring();
    }

    BramletManager* manager() const { return io.getBramletManager(); }

    VirtualSpeakerProcess speaker;
    // Outlives the I/O objects, which keep a plain pointer to it.
    UsbBramletStateMonitor stateMonitor{nullptr};
    IoBuilder io;
};
