/*
 * Works out which lock file Qt will take for a port and inspects it without following links or
 * blocking. path() builds the name with fileName() and picks the folder; isSafe() and read() take
 * such a path and judge the file by its type on disk.
 */
#include "SerialPortLockFile.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int maxLockFileBytes = 64;
}

QStringList SerialPortLockFile::qtLockFolders()
{
    return {QStringLiteral("/var/lock"),
            QStringLiteral("/etc/locks"),
            QStringLiteral("/var/spool/locks"),
            QStringLiteral("/var/spool/uucp"),
            QStringLiteral("/tmp"),
            QStringLiteral("/var/tmp"),
            QStringLiteral("/var/lock/lockdev"),
            QStringLiteral("/run/lock"),
            QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
}

QString SerialPortLockFile::fileName(const QString& portName)
{
    // "/dev/serial/by-id/x" loses its first 5 characters and becomes "LCK..serial_by-id_x";
    // "/opt/tty" becomes "LCK.._opt_tty".
    QString name = portName.startsWith(QLatin1String("/dev/")) ? portName.mid(5) : portName;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("LCK..") + name;
}

QString SerialPortLockFile::path(const QString& portName, const QStringList& folders)
{
    // Qt turns a bare port name into a node under /dev.
    const bool isPath = portName.startsWith(QLatin1Char('/')) || portName.startsWith(QLatin1String("./")) ||
                        portName.startsWith(QLatin1String("../"));
    const QString name = fileName(isPath ? portName : QStringLiteral("/dev/") + portName);
    for (const QString& folder : folders) {
        const QByteArray native = QFile::encodeName(folder);
        if (folder.isEmpty() || ::access(native.constData(), R_OK) != 0)
            continue;
        const QString file = folder + QLatin1Char('/') + name;
        // An existing file wins even in a folder that cannot be written; a folder with neither is
        // passed over.
        if (QFile::exists(file) || ::access(native.constData(), W_OK) == 0)
            return file;
    }
    return QString();
}

bool SerialPortLockFile::isSafe(const QString& path)
{
    struct stat info
    {};
    // lstat() looks at a link itself, so a link is not regular. A missing file or an empty path
    // gives ENOENT and thus true; other errors give false.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

bool SerialPortLockFile::read(const QString& path, QByteArray* contents)
{
    // O_NONBLOCK lets open() return at once on a FIFO, and O_NOFOLLOW makes it fail on a link.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat info
    {};
    char buffer[maxLockFileBytes];
    ssize_t length = -1;
    // Checks the descriptor, so the file tested is the one read even if the path changes
    // meanwhile.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        do
            length = ::read(fd, buffer, sizeof buffer);
        while (length < 0 && errno == EINTR);
    }
    ::close(fd);
    if (length < 0)
        return false;
    *contents = QByteArray(buffer, length);
    return true;
}
