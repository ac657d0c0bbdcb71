/*
 * Tracks the current factory and, independently of it, a process-wide list of ports.
 */
#include "UsbDriverInstallerFactory.h"

namespace HalvexCommon {

namespace {
UsbDriverInstallerFactory* gUsbDriverInstallerFactory = nullptr;
// Not tied to a factory's lifetime: it can be set before one exists and survives its destruction.
QStringList gExplicitPorts;
}

UsbDriverInstallerFactory::UsbDriverInstallerFactory()
{
    gUsbDriverInstallerFactory = this;
}

UsbDriverInstallerFactory::~UsbDriverInstallerFactory()
{
    if (gUsbDriverInstallerFactory == this)
        gUsbDriverInstallerFactory = nullptr;
}

UsbDriverInstallerFactory* UsbDriverInstallerFactory::instance()
{
    return gUsbDriverInstallerFactory;
}

void UsbDriverInstallerFactory::setExplicitPorts(const QStringList& ports)
{
    // Replaces the earlier list rather than adding to it.
    gExplicitPorts = ports;
}

QStringList UsbDriverInstallerFactory::explicitPorts()
{
    // Returned by value, so changing the result leaves the stored list alone.
    return gExplicitPorts;
}

} // namespace HalvexCommon
