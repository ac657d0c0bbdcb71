/*
 * Works out why a serial port cannot be opened, and why a plugged-in speaker has no port at all.
 * diagnose() tries the causes in a fixed order and returns the first that fits: missing node,
 * foreign ownership, missing rights, a lock file, a process with the node open, and otherwise
 * Unknown. Lock files and /proc supply the holders, which are worded once for the message and once
 * in short form for the list beside it.
 */
#include "LinuxPortAccessDiagnoser.h"

#include "LinuxCsrDeviceInfo.h"
#include "PortOwnership.h"
#include "SerialPortLockFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace HalvexCommon {

namespace {

bool mayReadAndWrite(const QString& path)
{
    // euidaccess() judges by the effective user and group, as open() does; access() would take the
    // real ones.
    return ::euidaccess(QFile::encodeName(path).constData(), R_OK | W_OK) == 0;
}

bool isAlive(qint64 pid)
{
    // Signal 0 delivers nothing and only tests whether the process exists. EPERM means it exists
    // but belongs to another user. The test for a positive PID comes first because kill() takes 0
    // and negative numbers as process groups.
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

QString groupName(gid_t gid)
{
    // The buffer doubles from 4096 bytes while the entry does not fit, up to 1 MiB. A group
    // without an entry is shown by its number.
    std::vector<char> buffer(4096);
    group entry{};
    group* found = nullptr;
    while (::getgrgid_r(gid, &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < 1 << 20)
        buffer.resize(buffer.size() * 2);
    return found ? QString::fromLocal8Bit(found->gr_name) : QString::number(gid);
}

} // namespace

// An empty accessCheck selects the real check of this process's rights.
LinuxPortAccessDiagnoser::LinuxPortAccessDiagnoser(const QStringList& lockFolders, AccessCheck accessCheck)
    : mLockFolders(lockFolders)
    , mAccessCheck(accessCheck ? std::move(accessCheck) : AccessCheck(mayReadAndWrite))
{}

QStringList LinuxPortAccessDiagnoser::defaultLockFolders()
{
    // On many systems one of these is a link to the other; findLock() stops at its first hit, so a
    // lock is still reported once.
    return {QStringLiteral("/var/lock"), QStringLiteral("/run/lock")};
}

IPortAccessDiagnoser::Diagnosis LinuxPortAccessDiagnoser::diagnose(const QString& portName)
{
    // "ttyUSB0" becomes "/dev/ttyUSB0", while "/dev/pts/3" stays as it is. Messages keep the name
    // as the caller gave it.
    const QString path =
        portName.startsWith(QLatin1Char('/')) ? portName : QStringLiteral("/dev/") + portName;
    const QFileInfo info(path);
    // exists() follows links: a link whose node vanished is gone too.
    if (!info.exists())
        return {Gone, tr("The serial port %1 is gone: its device node no longer exists.").arg(portName)};
    // The links in /proc name the real node, so findOpeners() needs the path with its links
    // resolved.
    const QString node = info.canonicalFilePath();

    // Asked before the access check, so that a refused port does not lead to the advice to join
    // its group.
    if (const QString refusal = PortOwnership::refusal(path); !refusal.isEmpty())
        return {Foreign, tr("The serial port %1 is refused: %2.").arg(portName, refusal)};

    if (!mAccessCheck(path))
        return {NoAccess, noAccessText(path, portName)};

    QString lockFile;
    Holder holder;
    // Locks come before open descriptors because a lock file can name a holder of another user,
    // whose descriptors findOpeners() cannot read.
    if (const LockState lock = findLock(path, node, &lockFile, &holder); lock == NotALockFile) {
        return {BadLock, tr("The serial port %1 is locked by a file that is not a lock file (%2).")
                             .arg(portName, lockFile)};
    } else if (lock == LockedByHolder) {
        return {Locked,
                tr("The serial port %1 is locked by %2 (lock file %3).")
                    .arg(portName, describe(holder), lockFile),
                // A lock whose holder cannot be read names no one.
                holder.pid > 0 ? QStringList{shortName(holder)} : QStringList()};
    }
    // All of them: a pseudo-terminal's own maker may hold it too, beside the process in the way.
    if (const QList<Holder> openers = findOpeners(node); !openers.isEmpty()) {
        QStringList names;
        QStringList shortNames;
        for (const Holder& opener : openers) {
            names << describe(opener);
            shortNames << shortName(opener);
        }
        return {InUse,
                tr("The serial port %1 is in use by %2.").arg(portName, names.join(QLatin1String(", "))),
                shortNames};
    }

    // A holder run by another user that left no lock file also ends here.
    return {Unknown, tr("The serial port %1 could not be opened for an unknown reason.").arg(portName)};
}

QString LinuxPortAccessDiagnoser::noAccessText(const QString& path, const QString& portName)
{
    struct stat status
    {};
    // The node can vanish after diagnose() has seen it; the text then goes without group and mode.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return tr("This user may not read and write the serial port %1.").arg(portName);
    const QString group = groupName(status.st_gid);
    // Joining the group only helps when the group may read and write.
    if ((status.st_mode & (S_IRGRP | S_IWGRP)) == (S_IRGRP | S_IWGRP) && status.st_gid != 0) {
        return tr("This user may not read and write the serial port %1; add the user to the group \"%2\" "
                  "and log in again.")
            .arg(portName, group);
    }
    // Mode 0620 lands here, shown as 620, because the group may write but not read. Group 0 lands
    // here too, so that nobody is told to join root's group.
    return tr("This user may not read and write the serial port %1 (group \"%2\", mode %3).")
        .arg(portName, group, QString::number(status.st_mode & 07777, 8));
}

// Qt names the lock after the path without "/dev/" and with '/' made '_' ("LCK..pts_3"); other
// programs use the node's base name ("LCK..ttyUSB0").
QStringList LinuxPortAccessDiagnoser::lockFileNames(const QString& path, const QString& node)
{
    // A link /dev/serial/by-id/x to /dev/ttyUSB0 gives "LCK..serial_by-id_x", "LCK..x" and
    // "LCK..ttyUSB0"; the last arises twice and is kept once.
    QStringList names;
    for (const QString& name : {path, node}) {
        QString qtName = name.startsWith(QLatin1String("/dev/")) ? name.mid(5) : name;
        qtName.replace(QLatin1Char('/'), QLatin1Char('_'));
        names << QStringLiteral("LCK..") + qtName << QStringLiteral("LCK..") + QFileInfo(name).fileName();
    }
    names.removeDuplicates();
    return names;
}

// The first live or unusable lock ends the search. lockFile is set for both of those results,
// holder only for LockedByHolder; with NoLock neither is touched.
LinuxPortAccessDiagnoser::LockState LinuxPortAccessDiagnoser::findLock(const QString& path,
                                                                       const QString& node, QString* lockFile,
                                                                       Holder* holder) const
{
    const QStringList names = lockFileNames(path, node);
    for (const QString& folder : mLockFolders) {
        for (const QString& name : names) {
            const QString file = QDir(folder).filePath(name);
            // Anyone may write the lock folders: a FIFO or link there is never opened.
            if (!SerialPortLockFile::isSafe(file)) {
                *lockFile = file;
                return NotALockFile;
            }
            QByteArray contents;
            if (!SerialPortLockFile::read(file, &contents))
                continue;
            // The first line holds the PID (ASCII, often padded with blanks).
            bool ok = false;
            // A first line of "      4711" gives 4711. One that is no number leaves ok false, and
            // the file still counts as a lock, held by PID 0 without a name.
            const qint64 pid = contents.left(contents.indexOf('\n')).trimmed().toLongLong(&ok);
            // A lock left by a process that ended is stale: the serial library takes it over.
            if (ok && !isAlive(pid))
                continue;
            *lockFile = file;
            *holder = {ok ? pid : 0, ok ? processName(pid) : QString()};
            return LockedByHolder;
        }
    }
    return NoLock;
}

// Compares the target of each descriptor link in /proc with the node, byte for byte.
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
        // QDir::System is needed: without it, descriptors that lead to device nodes would be left
        // out of the listing.
        const QStringList fds =
            QDir(fdFolder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        for (const QString& fd : fds) {
            char target[4096];
            const QByteArray link = QFile::encodeName(fdFolder + QLatin1Char('/') + fd);
            const ssize_t length = ::readlink(link.constData(), target, sizeof target);
            // readlink() adds no terminating zero, so the length it returns marks the end of the
            // target.
            if (length > 0 && QByteArray(target, int(length)) == wanted) {
                openers.append({pid, processName(pid)});
                // One match is enough; a process with several descriptors on the port is listed
                // once.
                break;
            }
        }
    }
    return openers;
}

QString LinuxPortAccessDiagnoser::processName(qint64 pid)
{
    // The kernel cuts this name to 15 characters and ends it with a newline. It comes back empty
    // when the process has ended meanwhile, and the texts then fall back to the PID.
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
    // PID 1234 named minicom gives "minicom (PID 1234)", without a name "PID 1234". There is no
    // wording for an unknown holder, so callers pass positive PIDs only.
    const QString pid = QStringLiteral("PID %1").arg(holder.pid);
    return holder.name.isEmpty() ? pid : QStringLiteral("%1 (%2)").arg(holder.name, pid);
}

void LinuxPortAccessDiagnoser::setFailedInstallQuery(FailedInstallQuery query)
{
    // A query set here replaces the udev lookup; an empty one brings the lookup back.
    mFailedInstallQuery = std::move(query);
}

QList<IPortAccessDiagnoser::Diagnosis> LinuxPortAccessDiagnoser::diagnoseSpeakersWithoutPort()
{
    // getFailedInstalls() throws while no identity is set, so without product ids the lookup is
    // skipped and the result is empty. The constructor can still throw when the process has no
    // logger.
    QList<ICsrUsbInterface::FailedInstallInfo> failed;
    if (mFailedInstallQuery)
        failed = mFailedInstallQuery();
    else if (!LinuxCsrDeviceInfo::productIds().isEmpty())
        failed = LinuxCsrDeviceInfo().getFailedInstalls(true);

    QList<Diagnosis> diagnoses;
    for (const ICsrUsbInterface::FailedInstallInfo& device : std::as_const(failed)) {
        // Only this reason comes with a driver to name; every other one is reported as a missing
        // serial driver.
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
