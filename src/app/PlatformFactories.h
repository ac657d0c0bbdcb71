#pragma once

// Owns one factory of each platform service and publishes it process-wide for
// as long as it lives.
class PlatformFactories
{
public:
    PlatformFactories();
    PlatformFactories(const PlatformFactories&) = delete;
    PlatformFactories& operator=(const PlatformFactories&) = delete;
    ~PlatformFactories();
};
