/*
 * Creates the platform support on first use and returns that same object afterwards; the factory
 * owns it, so callers must not delete it.
 */
#include "LinuxPlatformSupportFactory.h"

#include "LinuxPlatformSupport.h"

namespace HalvexCommon {

LinuxPlatformSupportFactory::LinuxPlatformSupportFactory() = default;

LinuxPlatformSupportFactory::~LinuxPlatformSupportFactory() = default;

IPlatformSupport* LinuxPlatformSupportFactory::create()
{
    if (!mPlatformSupport) {
        mPlatformSupport = std::make_unique<LinuxPlatformSupport>();
    }
    return mPlatformSupport.get();
}

} // namespace HalvexCommon
