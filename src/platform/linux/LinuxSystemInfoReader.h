#pragma once

#include "ISystemInfoReader.h"

#include <QByteArray>
#include <QStringList>

namespace HalvexCommon {

// The operating system's name from os-release and the memory figures from /proc/meminfo.
class LinuxSystemInfoReader : public ISystemInfoReader
{
public:
    struct Paths
    {
        // The first readable file wins (os-release(5) names both).
        QStringList osRelease{QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")};
        QString meminfo = QStringLiteral("/proc/meminfo");
    };

    LinuxSystemInfoReader();
    explicit LinuxSystemInfoReader(Paths paths);

    void fillSystemInfo(SystemInfo& info) override;

    // PRETTY_NAME without its shell quoting, or empty text when the file has none.
    static QString prettyNameFromOsRelease(const QByteArray& content);
    // A field of /proc/meminfo ("MemTotal") in megabytes, or -1 when missing or unreadable.
    static qint32 megabytesFromMeminfo(const QByteArray& content, const QByteArray& field);

private:
    Paths mPaths;
};

} // namespace HalvexCommon
