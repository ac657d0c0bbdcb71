/*
 * Makes the Linux factories together and then starts watching for the speaker on USB.
 */
#include "PlatformFactories.h"

#include "BuildConfig.h"
#include "ICsrUsbInterface.h"
#include "LinuxCsrUsbInterfaceFactory.h"
#include "LinuxLanguageSupportFactory.h"
#include "LinuxPlatformSupportFactory.h"
#include "LinuxSystemInfoReaderFactory.h"
#include "LinuxUsbDriverInstallerFactory.h"

namespace {
// IoBuilder.cpp has its own copy of this id; change both together, or the USB watch and the port
// monitor look for different devices.
constexpr quint16 speakerProductId = 0x1867;
}

PlatformFactories::PlatformFactories()
    : mCsrUsbInterfaceFactory(std::make_unique<HalvexCommon::LinuxCsrUsbInterfaceFactory>())
    , mLanguageSupportFactory(std::make_unique<HalvexCommon::LinuxLanguageSupportFactory>())
    , mSystemInfoReaderFactory(std::make_unique<HalvexCommon::LinuxSystemInfoReaderFactory>())
    , mUsbDriverInstallerFactory(std::make_unique<HalvexCommon::LinuxUsbDriverInstallerFactory>())
    , mPlatformSupportFactory(std::make_unique<HalvexCommon::LinuxPlatformSupportFactory>())
{
    // The body runs once all five factories exist. If create() gives null, the watch is left out
    // and the factories still stand.
    if (HalvexCommon::ICsrUsbInterface* usb = mCsrUsbInterfaceFactory->create()) {
        usb->startWatching(BuildConfig::speakerVendorId, {speakerProductId});
        // Tells the port diagnosis and the log when the speaker is plugged in without a serial driver.
        usb->startFailedInstallMonitor();
    }
}

PlatformFactories::~PlatformFactories()
{
    // Explicit, because members left to themselves would be destroyed in the reverse order.
    mCsrUsbInterfaceFactory.reset();
    mLanguageSupportFactory.reset();
    mSystemInfoReaderFactory.reset();
    mUsbDriverInstallerFactory.reset();
    mPlatformSupportFactory.reset();
}
