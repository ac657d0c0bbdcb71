#pragma once

#include <QString>

namespace HalvexCommon {

// Whether this process can use a serial port, asked the one way that counts: opening it for
// reading and writing (modes, ACLs, groups and read-only mounts all have their say), then
// closing it at once. O_NONBLOCK keeps a modem line without carrier from blocking the open.
class SerialPortOpenCheck
{
public:
    enum Result
    {
        Opened,
        Denied, // EACCES or EPERM: an access rule or a group would help
        Failed, // anything else (gone, busy, ...): access is not the problem
    };

    static Result check(const QString& path);
    // The same for an encoded path; calls only async-signal-safe functions, so a forked child may
    // use it.
    static Result check(const char* path);
};

} // namespace HalvexCommon
