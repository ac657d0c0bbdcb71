#pragma once

#include "PlatformSupportFactory.h"

#include <memory>

namespace HalvexCommon {

class LinuxPlatformSupport;

class LinuxPlatformSupportFactory : public PlatformSupportFactory
{
public:
    LinuxPlatformSupportFactory();
    ~LinuxPlatformSupportFactory() override;

    // The same instance on every call, made on the first.
    IPlatformSupport* create() override;

private:
    std::unique_ptr<LinuxPlatformSupport> mPlatformSupport;
};

} // namespace HalvexCommon
