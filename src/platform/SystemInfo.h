#pragma once

#include <QString>

namespace HalvexCommon {

// What the system-information page shows about the computer. Unknown texts stay empty and
// unknown memory figures stay -1, so a missing value is never shown as zero.
struct SystemInfo
{
    QString osName;
    QString servicePack;
    qint32 totalMemoryMb = -1;
    qint32 freeMemoryMb = -1;
};

} // namespace HalvexCommon
