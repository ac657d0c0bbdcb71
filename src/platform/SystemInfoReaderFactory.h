#pragma once

namespace HalvexCommon {

class ISystemInfoReader;

// Publishes itself as the process-wide factory of its kind while it lives.
class SystemInfoReaderFactory
{
public:
    // The same reader on every call, kept by the factory; null when none can be made.
    virtual ISystemInfoReader* create() = 0;
    virtual ~SystemInfoReaderFactory();

    // The factory constructed last and not yet destroyed, or null.
    static SystemInfoReaderFactory* instance();

protected:
    SystemInfoReaderFactory();

    SystemInfoReaderFactory(const SystemInfoReaderFactory&) = delete;
    SystemInfoReaderFactory& operator=(const SystemInfoReaderFactory&) = delete;
};

} // namespace HalvexCommon
