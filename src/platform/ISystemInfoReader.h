#pragma once

#include "SystemInfo.h"

namespace HalvexCommon {

// Reads the computer's operating system name and memory figures afresh on every call.
class ISystemInfoReader
{
public:
    virtual ~ISystemInfoReader() = default;
    // Fills what the system tells; the rest keeps its unknown value.
    virtual void fillSystemInfo(SystemInfo& info) = 0;
    SystemInfo getSystemInfo()
    {
        SystemInfo info;
        fillSystemInfo(info);
        return info;
    }
};

} // namespace HalvexCommon
