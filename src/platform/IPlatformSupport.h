#pragma once

#include <QString>

namespace HalvexCommon {

// Opens documents and addresses with whatever the desktop associates with them.
class IPlatformSupport
{
public:
    // Failures are not reported: a link the system cannot open is simply not opened.
    virtual void openWithDefaultHandler(const QString& target) = 0;
    virtual ~IPlatformSupport() = default;
};

} // namespace HalvexCommon
