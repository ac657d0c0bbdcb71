#include "LinuxPortAccessDiagnoser.h"

#include "LinuxCsrDeviceInfo.h"
#include "LocalUser.h"
#include "PortOwnership.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

namespace HalvexCommon {

namespace {

bool mayReadAndWrite(const QString& path)
{
    return ::euidaccess(QFile::encodeName(path).constData(), R_OK | W_OK) == 0;
}

QString groupName(gid_t gid)
{
    std::vector<char> buffer(4096);
    group entry{};
    group* found = nullptr;
    while (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < 1 << 20)
        buffer.resize(buffer.size() * 2);
    return found ? QString::fromLocal8Bit(found->gr_name) : QString::number(gid);
}

} // namespace

LinuxPortAccessDiagnoser::LinuxPortAccessDiagnoser(AccessCheck accessCheck)
    : mAccessCheck(accessCheck ? std::move(accessCheck) : AccessCheck(mayReadAndWrite))
{}

IPortAccessDiagnoser::Diagnosis LinuxPortAccessDiagnoser::diagnose(const QString& portName)
{
    const QString path =
        portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
    const QFileInfo info(path);
    // exists() follows links: a link whose node vanished is gone too.
    if (!info.exists())
        return {Gone, tr("The serial port %1 is gone: its device node no longer exists.").arg(portName)};
    const QString node = info.canonicalFilePath();

    if (const QString refusal = PortOwnership::refusal(path); !refusal.isEmpty())
        return {Foreign, tr("The serial port %1 is refused: %2.").arg(portName, refusal)};

    if (!mAccessCheck(path))
        return {NoAccess, noAccessText(path, portName)};

    const auto names = [](const QList<Holder>& holders, QStringList* shortNames) {
        QStringList described;
        for (const Holder& holder : holders) {
            described << describe(holder);
            *shortNames << shortName(holder);
        }
        return described.join(QLatin1String(", "));
    };
    if (const QList<Holder> lockers = findLockers(node); !lockers.isEmpty()) {
        QStringList shortNames;
        const QString described = names(lockers, &shortNames);
        return {Locked, tr("The serial port %1 is locked by %2.").arg(portName, described), shortNames};
    }
    // All of them: a pseudo-terminal's own maker may hold it too, beside the process in the way.
    if (const QList<Holder> openers = findOpeners(node); !openers.isEmpty()) {
        QStringList shortNames;
        const QString described = names(openers, &shortNames);
        return {InUse, tr("The serial port %1 is in use by %2.").arg(portName, described), shortNames};
    }
    // Held by a process whose files this user may not see: taken all the same, holder unnamed.
    if (isTaken(path))
        return {InUse, tr("The serial port %1 is in use by %2.").arg(portName, describe(Holder{}))};

    return {Unknown, tr("The serial port %1 could not be opened for an unknown reason.").arg(portName)};
}

QString LinuxPortAccessDiagnoser::noAccessText(const QString& path, const QString& portName)
{
    struct stat status
    {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return tr("This user may not read and write the serial port %1.").arg(portName);
    const QString group = groupName(status.st_gid);
    // Joining the group only helps when the group may read and write.
    if ((status.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP) && status.st_gid != 0) {
        return tr("This user may not read and write the serial port %1; add the user to the group \"%2\" "
                  "and log in again.")
            .arg(portName, group);
    }
    return tr("This user may not read and write the serial port %1 (group \"%2\", mode %3).")
        .arg(portName, group, QString::number(status.st_mode & 07777, 8));
}

bool LinuxPortAccessDiagnoser::isTaken(const QString& path)
{
    int descriptor = -1;
    do
        descriptor = ::open(QFile::encodeName(path).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return errno == EBUSY;
    // Root gets past TIOCEXCL: the flag itself says the port is taken.
    int exclusive = 0;
    bool taken = ::ioctl(descriptor, TIOCGEXCL, &exclusive) == 0 && exclusive;
    if (!taken) {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0)
            ::flock(descriptor, LOCK_UN);
        else
            taken = errno == EWOULDBLOCK;
    }
    ::close(descriptor);
    return taken;
}

// The kernel's own list: "1: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> 0 EOF", with
// the device in hex; waiters are marked "->".
QList<LinuxPortAccessDiagnoser::Holder> LinuxPortAccessDiagnoser::findLockers(const QString& node)
{
    QList<Holder> lockers;
    struct stat status
    {};
    if (::stat(QFile::encodeName(node).constData(), &status) != 0)
        return lockers;
    QFile locks(QStringLiteral("/proc/locks"));
    if (!locks.open(QIODevice::ReadOnly))
        return lockers;
    const qint64 self = QCoreApplication::applicationPid();
    const QList<QByteArray> lines = locks.readAll().split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields.at(1) != "FLOCK")
            continue;
        const QList<QByteArray> file = fields.at(5).split(':');
        bool pidOk = false;
        bool majorOk = false;
        bool minorOk = false;
        bool inodeOk = false;
        const qint64 pid = fields.at(4).toLongLong(&pidOk);
        if (file.size() != 3 || !pidOk || pid <= 0 || pid == self)
            continue;
        const uint devMajor = file.at(0).toUInt(&majorOk, 16);
        const uint devMinor = file.at(1).toUInt(&minorOk, 16);
        const qulonglong inode = file.at(2).toULongLong(&inodeOk);
        if (!majorOk || !minorOk || !inodeOk || devMajor != major(status.st_dev) ||
            devMinor != minor(status.st_dev) || inode != qulonglong(status.st_ino))
            continue;
        // The locker may have ended and left the lock to a child, whose PID the list does not give.
        struct stat process
        {};
        if (::stat(QFile::encodeName(QStringLiteral("/proc/%1").arg(pid)).constData(), &process) != 0)
            continue;
        if (std::none_of(lockers.cbegin(), lockers.cend(), [pid](const Holder& h) { return h.pid == pid; }))
            lockers.append({pid, processName(pid)});
    }
    return lockers;
}

QList<LinuxPortAccessDiagnoser::Holder> LinuxPortAccessDiagnoser::findOpeners(const QString& node)
{
    QList<Holder> openers;
    const QByteArray wanted = QFile::encodeName(node);
    const QStringList processes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    const qint64 self = QCoreApplication::applicationPid();
    for (const QString& process : processes) {
        bool isPid = false;
        const qint64 pid = process.toLongLong(&isPid);
        // The wizard itself is never the program in the way.
        if (!isPid || pid == self)
            continue;
        // Other users' fd folders are unreadable and processes end while we look: skip them.
        const QString fdFolder = QStringLiteral("/proc/%1/fd").arg(pid);
        const QStringList fds =
            QDir(fdFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& fd : fds) {
            char target[4096];
            const QByteArray link = QFile::encodeName(fdFolder + QLatin1Char('/') + fd);
            const ssize_t length = ::readlink(link.constData(), target, sizeof target);
            if (length > 0 && QByteArray(target, int(length)) == wanted) {
                openers.append({pid, processName(pid)});
                break;
            }
        }
    }
    return openers;
}

QString LinuxPortAccessDiagnoser::processName(qint64 pid)
{
    // Another user chooses what their program is called: only this user's and root's names are
    // repeated, so the user is never sent to close the wrong program.
    struct stat process
    {};
    if (::stat(QFile::encodeName(QStringLiteral("/proc/%1").arg(pid)).constData(), &process) != 0 ||
        !LocalUser::trusts(process.st_uid))
        return {};
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

QString LinuxPortAccessDiagnoser::describe(const Holder& holder)
{
    if (holder.pid <= 0)
        return tr("an unknown process");
    if (holder.name.isEmpty())
        return tr("the process with PID %1").arg(holder.pid);
    return tr("\"%1\" (PID %2)").arg(holder.name).arg(holder.pid);
}

QString LinuxPortAccessDiagnoser::shortName(const Holder& holder)
{
    const QString pid = QStringLiteral("PID %1").arg(holder.pid);
    return holder.name.isEmpty() ? pid : QStringLiteral("%1 (%2)").arg(holder.name, pid);
}

void LinuxPortAccessDiagnoser::setFailedInstallQuery(FailedInstallQuery query)
{
    mFailedInstallQuery = std::move(query);
}

QList<IPortAccessDiagnoser::Diagnosis> LinuxPortAccessDiagnoser::diagnoseSpeakersWithoutPort()
{
    QList<ICsrUsbInterface::FailedInstallInfo> failed;
    if (mFailedInstallQuery)
        failed = mFailedInstallQuery();
    else if (!LinuxCsrDeviceInfo::productIds().isEmpty())
        failed = LinuxCsrDeviceInfo().getFailedInstalls(true);

    QList<Diagnosis> diagnoses;
    for (const ICsrUsbInterface::FailedInstallInfo& device : std::as_const(failed)) {
        if (device.reason == ICsrUsbInterface::DifferentDriver) {
            diagnoses.append(
                {ForeignDriver, tr("The speaker is plugged in (%1), but the driver \"%2\" holds it "
                                   "instead of a serial driver.")
                                    .arg(device.instance, device.driver)});
        } else {
            diagnoses.append(
                {NoSerialDriver, tr("The speaker is plugged in (%1), but no serial driver has taken "
                                    "it on.")
                                     .arg(device.instance)});
        }
    }
    return diagnoses;
}

} // namespace HalvexCommon
