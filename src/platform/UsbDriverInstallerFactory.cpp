#include "UsbDriverInstallerFactory.h"

namespace HalvexCommon {

namespace {
UsbDriverInstallerFactory* gUsbDriverInstallerFactory = nullptr;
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

} // namespace HalvexCommon
