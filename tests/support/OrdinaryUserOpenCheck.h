#pragma once

#include "SerialPortOpenCheck.h"

#include <QFile>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

// Root opens a port whatever its mode, and the tests run as root: there the check runs in a
// forked child that has become "nobody". An ordinary user checks in place.
namespace OrdinaryUserOpenCheck {

inline constexpr uid_t kNobody = 65534;

inline bool runningAsRoot()
{
    return ::geteuid() == 0;
}

// A mode that refuses the ordinary user and one that lets it in, for a node the test owns.
inline QFile::Permissions refusingMode()
{
    return runningAsRoot() ? QFile::ReadOwner | QFile::WriteOwner : QFile::Permissions();
}

inline QFile::Permissions allowingMode()
{
    return runningAsRoot() ? QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup |
                                 QFile::ReadOther | QFile::WriteOther
                           : QFile::ReadOwner | QFile::WriteOwner;
}

inline HalvexCommon::SerialPortOpenCheck::Result check(const QString& path)
{
    using HalvexCommon::SerialPortOpenCheck;
    if (!runningAsRoot())
        return SerialPortOpenCheck::check(path);
    const QByteArray encoded = QFile::encodeName(path);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
            ::_exit(100);
        ::_exit(SerialPortOpenCheck::check(encoded.constData()));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) > SerialPortOpenCheck::Failed)
        return SerialPortOpenCheck::Failed;
    return SerialPortOpenCheck::Result(WEXITSTATUS(status));
}

} // namespace OrdinaryUserOpenCheck
