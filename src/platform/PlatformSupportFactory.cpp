/*
 * Construction overwrites one shared pointer, so a second factory displaces the first for callers
 * of instance().
 */
#include "PlatformSupportFactory.h"

namespace HalvexCommon {

namespace {
PlatformSupportFactory* gPlatformSupportFactory = nullptr;
}

PlatformSupportFactory::PlatformSupportFactory()
{
    gPlatformSupportFactory = this;
}

PlatformSupportFactory::~PlatformSupportFactory()
{
    // Never leave a dangling process-wide pointer behind.
    if (gPlatformSupportFactory == this) {
        // Destroying the later of two leaves null; the earlier one is not restored.
        gPlatformSupportFactory = nullptr;
    }
}

PlatformSupportFactory* PlatformSupportFactory::instance()
{
    return gPlatformSupportFactory;
}

} // namespace HalvexCommon
