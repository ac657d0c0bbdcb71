#pragma once

namespace HalvexCommon {

class IPlatformSupport;

// Every factory publishes itself as the process-wide one while it lives, so callers
// never need to know which platform they run on.
class PlatformSupportFactory
{
public:
    // Returns the platform-support service, or null when the platform cannot provide one.
    // The factory keeps the product.
    virtual IPlatformSupport* create() = 0;
    virtual ~PlatformSupportFactory();

    // The factory constructed last and not yet destroyed, or null.
    static PlatformSupportFactory* instance();

protected:
    PlatformSupportFactory();

    PlatformSupportFactory(const PlatformSupportFactory&) = delete;
    PlatformSupportFactory& operator=(const PlatformSupportFactory&) = delete;
};

} // namespace HalvexCommon
