/*
 * Finds out whether a port is usable by opening it and sorting errno into a result.
 */
#include "SerialPortOpenCheck.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace HalvexCommon {

SerialPortOpenCheck::Result SerialPortOpenCheck::check(const QString& path)
{
    return check(QFile::encodeName(path).constData());
}

SerialPortOpenCheck::Result SerialPortOpenCheck::check(const char* path)
{
    int descriptor = -1;
    do {
        // O_NOCTTY keeps the port from becoming this process's controlling terminal; an open
        // interrupted by a signal is retried.
        descriptor = ::open(path, O_RDWR | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return errno == EACCES || errno == EPERM ? Denied : Failed;
    ::close(descriptor);
    return Opened;
}

} // namespace HalvexCommon
