#include "PlatformFactories.h"

#include "LinuxPlatformSupportFactory.h"

PlatformFactories::PlatformFactories()
    : mPlatformSupportFactory(std::make_unique<HalvexCommon::LinuxPlatformSupportFactory>())
{}

PlatformFactories::~PlatformFactories() = default;
