#pragma once

#include <memory>

namespace HalvexCommon {
class LinuxCsrUsbInterfaceFactory;
class LinuxLanguageSupportFactory;
class LinuxPlatformSupportFactory;
class LinuxSystemInfoReaderFactory;
class LinuxUsbDriverInstallerFactory;
} // namespace HalvexCommon

// Owns one factory of each platform service; each is the process-wide one of its kind for as
// long as it lives. Once they exist, the speaker's USB device is watched.
class PlatformFactories
{
public:
    PlatformFactories();
    PlatformFactories(const PlatformFactories&) = delete;
    PlatformFactories& operator=(const PlatformFactories&) = delete;
    // Deletes the factories in the order they were made.
    ~PlatformFactories();

private:
    std::unique_ptr<HalvexCommon::LinuxCsrUsbInterfaceFactory> mCsrUsbInterfaceFactory;
    std::unique_ptr<HalvexCommon::LinuxLanguageSupportFactory> mLanguageSupportFactory;
    std::unique_ptr<HalvexCommon::LinuxSystemInfoReaderFactory> mSystemInfoReaderFactory;
    std::unique_ptr<HalvexCommon::LinuxUsbDriverInstallerFactory> mUsbDriverInstallerFactory;
    std::unique_ptr<HalvexCommon::LinuxPlatformSupportFactory> mPlatformSupportFactory;
};
