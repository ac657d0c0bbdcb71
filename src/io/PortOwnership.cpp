/*
 * Judges a port by who owns it, first along its path and then on the descriptor that was opened.
 * The path check follows symbolic links one hop at a time and stops at the first foreign owner.
 * Both checks return an empty string to accept and a sentence with the cause to refuse, and they
 * keep no state between calls.
 */
#include "PortOwnership.h"

#include "LocalUser.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int maxLinks = 40;

bool isTrusted(uid_t owner)
{
    return LocalUser::trusts(owner);
}

} // namespace

QString PortOwnership::refusal(const QString& portName)
{
    // As the port is opened: a bare name is a node under /dev.
    const bool isPath = portName.startsWith(QLatin1Char('/')) || portName.startsWith(QLatin1String("./")) ||
                        portName.startsWith(QLatin1String("../"));
    const QString portPath = isPath ? portName : QStringLiteral("/dev/") + portName;
    QString current = portPath;
    // With maxLinks at 40, hops 0 to 40 examine 41 paths: a node behind 40 links is still reached,
    // while a 41st link ends in the refusal below.
    for (int hop = 0; hop <= maxLinks; ++hop) {
        struct stat info
        {};
        // lstat() describes the link itself where stat() would follow it, so a link's owner is
        // checked before its target is used.
        if (::lstat(QFile::encodeName(current).constData(), &info) != 0)
            return QString(); // nothing there: reported as gone elsewhere
        if (!S_ISLNK(info.st_mode)) {
            if (isTrusted(info.st_uid))
                return QString();
            const QString node = current == portPath
                                     ? portPath
                                     : QStringLiteral("%1 (reached from %2)").arg(current, portPath);
            return QStringLiteral("%1 belongs to user id %2, not to this user or root")
                .arg(node)
                .arg(info.st_uid);
        }
        if (!isTrusted(info.st_uid)) {
            return QStringLiteral("%1 is a link owned by user id %2, not by this user or root")
                .arg(current)
                .arg(info.st_uid);
        }
        // symLinkTarget() gives an absolute path, so a relative link resolves from its own folder.
        current = QFileInfo(current).symLinkTarget();
        if (current.isEmpty())
            return QString();
    }
    return QStringLiteral("%1 is a chain of too many links").arg(portPath);
}

QString PortOwnership::descriptorRefusal(int descriptor)
{
    struct stat info
    {};
    if (::fstat(descriptor, &info) != 0)
        return QStringLiteral("the opened port cannot be examined");
    if (!S_ISCHR(info.st_mode))
        return QStringLiteral("the opened port is not a character device");
    if (!isTrusted(info.st_uid))
        return QStringLiteral("the opened port belongs to user id %1, not to this user or root")
            .arg(info.st_uid);
    return QString();
}
