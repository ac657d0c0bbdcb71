#pragma once

#include <memory>

namespace HalvexCommon {
class LinuxPlatformSupportFactory;
}

// Owns one factory of each platform service; each is the process-wide one of
// its kind for as long as it lives.
class PlatformFactories
{
public:
    PlatformFactories();
    PlatformFactories(const PlatformFactories&) = delete;
    PlatformFactories& operator=(const PlatformFactories&) = delete;
    ~PlatformFactories();

private:
    std::unique_ptr<HalvexCommon::LinuxPlatformSupportFactory> mPlatformSupportFactory;
};
