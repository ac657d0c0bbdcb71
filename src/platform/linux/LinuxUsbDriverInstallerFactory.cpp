/*
 * Hands callers a default-constructed Linux driver installer through the platform-neutral factory
 * interface.
 */
#include "LinuxUsbDriverInstallerFactory.h"

#include "LinuxUsbDriverInstaller.h"

namespace HalvexCommon {

IUsbDriverInstaller* LinuxUsbDriverInstallerFactory::create()
{
    return new LinuxUsbDriverInstaller();
}

} // namespace HalvexCommon
