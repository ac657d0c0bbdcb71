#pragma once

#include "UsbDriverInstallerFactory.h"

namespace HalvexCommon {

class LinuxUsbDriverInstallerFactory : public UsbDriverInstallerFactory
{
public:
    // A new LinuxUsbDriverInstaller on every call; the caller owns it.
    IUsbDriverInstaller* create() override;
};

} // namespace HalvexCommon
