/*
 * Finds out whether the user can reach the speaker's serial port and, if asked, runs a helper
 * program as root to install a udev access rule. The queries compare the installed rule with the
 * shipped one and look at the user's rights, answering 1, 0, or -1 for "cannot tell". An
 * installation runs asynchronously in one QProcess at a time and reports through
 * DriverInstallComplete; lastFailureText() then words the outcome. System paths and checks come
 * from an Environment, whose empty functions the constructor fills with the real ones.
 */
#include "LinuxUsbDriverInstaller.h"

#include "BuildConfig.h"
#include "HalvexException.h"
#include "ILogger.h"
#include "LinuxCsrDeviceInfo.h"
#include "LoggerFactory.h"
#include "UsbDriverInstallerFactory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <grp.h>
#include <optional>
#include <unistd.h>

#include <vector>

namespace HalvexCommon {

namespace {

constexpr quint16 speakerProductId = 0x1867;
// Exit codes pkexec uses for itself. They carry this meaning only when pkexec was the program
// started, as a helper run directly may return the same numbers.
constexpr int pkexecDismissed = 126;
constexpr int pkexecNotAuthorised = 127;

// The effective group goes in first because getgroups() need not include it. The first call only
// asks for the count; should the second fail with -1, the loop adds nothing and the effective
// group alone remains.
QList<uint> processGroups()
{
    QList<uint> groups{uint(::getegid())};
    const int count = ::getgroups(0, nullptr);
    if (count > 0) {
        std::vector<gid_t> list(static_cast<size_t>(count));
        const int read = ::getgroups(count, list.data());
        for (int i = 0; i < read; ++i)
            groups << uint(list[size_t(i)]);
    }
    return groups;
}

// Looks the group up by name with a buffer that doubles up to 1 MiB while the entry does not fit.
// nullopt means that no entry was found, which differs from group 0.
std::optional<uint> groupId(const QString& name)
{
    std::vector<char> buffer(4096);
    group entry{};
    group* found = nullptr;
    const QByteArray encoded = name.toLocal8Bit();
    while (::getgrnam_r(encoded.constData(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < 1 << 20)
        buffer.resize(buffer.size() * 2);
    if (!found)
        return std::nullopt;
    return uint(found->gr_gid);
}

// Keeps the lines that have an effect, so two rule files that differ only in comments, blank lines
// or outer spaces compare as equal. The order of the rules still counts.
QByteArrayList ruleLines(const QByteArray& content)
{
    QByteArrayList lines;
    for (const QByteArray& line : content.split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith('#'))
            lines << trimmed;
    }
    return lines;
}

} // namespace

LinuxUsbDriverInstaller::LinuxUsbDriverInstaller()
    : LinuxUsbDriverInstaller(Environment())
{}

LinuxUsbDriverInstaller::LinuxUsbDriverInstaller(Environment environment, ILogger* logger, QObject* parent)
    : IUsbDriverInstaller(parent)
    , mEnvironment(std::move(environment))
    , mLogger(logger ? logger : LoggerFactory::instance().getLogger())
{
    // The methods below use mLogger without a check, so an object without a logger must never come
    // into being.
    if (!mLogger) {
        throw HalvexException(QString::fromLatin1(resultError), QStringLiteral("Unable to get ILogger"));
    }
    if (!mEnvironment.effectiveUserId)
        mEnvironment.effectiveUserId = [] {
            return uint(::geteuid());
        };
    if (!mEnvironment.groupIds)
        mEnvironment.groupIds = processGroups;
    if (!mEnvironment.speakerNodes) {
        mEnvironment.speakerNodes = [] {
            // Ports named explicitly are added to the detected ones, so the same node may appear
            // twice in this list.
            return LinuxCsrDeviceInfo::speakerSerialNodes(BuildConfig::speakerVendorId, {speakerProductId}) +
                   UsbDriverInstallerFactory::explicitPorts();
        };
    }
    if (!mEnvironment.mayReadAndWrite) {
        mEnvironment.mayReadAndWrite = [](const QString& path) {
            return ::euidaccess(QFile::encodeName(path).constData(), R_OK | W_OK) == 0;
        };
    }
    if (!mEnvironment.openCheck)
        mEnvironment.openCheck = [](const QString& path) { return SerialPortOpenCheck::check(path); };
}

LinuxUsbDriverInstaller::~LinuxUsbDriverInstaller()
{
    // A helper still running is ended without a signal, so no listener hears from an object that
    // is being destroyed.
    stopInstall();
}

QString LinuxUsbDriverInstaller::ruleResource()
{
    return QStringLiteral(":/platform/") + ruleFileName();
}

QString LinuxUsbDriverInstaller::ruleFileName()
{
    return QStringLiteral("70-tavrin-air.rules");
}

bool LinuxUsbDriverInstaller::sameRule(const QByteArray& a, const QByteArray& b)
{
    return ruleLines(a) == ruleLines(b);
}

// Answers 1 when the shipped rule is in place or the user can reach the speaker without it, 0 when
// neither holds, and -1 when that cannot be told. An empty ruleFile stands for the rule built into
// the program.
int LinuxUsbDriverInstaller::isDriverInstalled(const QString& ruleFile)
{
    const QString shipped = ruleFile.isEmpty() ? ruleResource() : ruleFile;
    QFile reference(shipped);
    if (!reference.open(QIODevice::ReadOnly)) {
        mLogger->logError(QStringLiteral("Invalid rule pathname - %1. Rule file not found.").arg(shipped));
        return -1;
    }
    const QByteArray wanted = reference.readAll();

    bool couldNotTell = false;
    // The order of the folders matters: as in udev, the first one with a file of this name hides
    // the same name in the later ones.
    for (const QString& folder : std::as_const(mEnvironment.ruleFolders)) {
        const QFileInfo installed(QDir(folder).filePath(QFileInfo(shipped).fileName()));
        // A dangling link or one to /dev/null masks the later folders just the same.
        if (!installed.exists() && !installed.isSymLink())
            continue;
        QFile file(installed.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            mLogger->logError(
                QStringLiteral("Error occurred opening rule file, %1, for read.").arg(file.fileName()));
            couldNotTell = true;
        } else if (sameRule(file.read(1 << 16), wanted)) {
            return 1;
        }
        // The file found here is unreadable or holds other rules. A matching file in a later
        // folder would have no effect, so the search stops.
        break;
    }
    // A missing or different rule is not yet a "no": another rule or a group membership may
    // already give the user access.
    const int access = userCanOpenSpeaker();
    if (access == 1)
        return 1;
    // An unreadable rule file might have been the right one, so a 0 from the access check becomes
    // -1.
    return couldNotTell ? -1 : access;
}

int LinuxUsbDriverInstaller::userCanOpenSpeaker() const
{
    // Root passes the permission checks, so no node needs to be looked at.
    if (mEnvironment.effectiveUserId() == 0)
        return 1;
    const QStringList nodes = mEnvironment.speakerNodes();
    if (!nodes.isEmpty()) {
        // One usable node is enough here, whereas speakerPortAccess() reports a denial as soon as
        // one node is denied.
        for (const QString& node : nodes) {
            if (mEnvironment.mayReadAndWrite(node))
                return 1;
        }
        return 0;
    }
    // No speaker plugged in: its port will belong to the serial group.
    const std::optional<uint> serialGroup = groupId(mEnvironment.serialGroup);
    if (!serialGroup)
        return -1;
    // By default these are the groups of the running process, so a user who was just added to the
    // group counts only after logging in again.
    return mEnvironment.groupIds().contains(*serialGroup) ? 1 : 0;
}

int LinuxUsbDriverInstaller::isNewerWindows()
{
    return 1;
}

// 1 means that an installation can be started with root's rights, either directly or by way of
// pkexec; it does not mean that this process has them now.
int LinuxUsbDriverInstaller::isUserAdmin()
{
    return isRoot() || isHelperInstalled() ? 1 : 0;
}

bool LinuxUsbDriverInstaller::isRoot()
{
    return mEnvironment.effectiveUserId() == 0;
}

bool LinuxUsbDriverInstaller::isHelperInstalled()
{
    // All three pieces are needed: pkexec itself, the policy file and the helper.
    const QFileInfo pkexec(mEnvironment.pkexecPath);
    return pkexec.isFile() && pkexec.isExecutable() && QFileInfo(mEnvironment.policyPath).isFile() &&
           QFileInfo(mEnvironment.helperPath).isFile();
}

IUsbDriverInstaller::PortAccess LinuxUsbDriverInstaller::speakerPortAccess()
{
    QStringList nodes = mEnvironment.speakerNodes();
    // Without this, a port that was both detected and named explicitly would be checked twice.
    nodes.removeDuplicates();
    if (nodes.isEmpty())
        return NoSpeakerPort;
    for (const QString& node : std::as_const(nodes)) {
        // Only Denied counts against the user; a port that fails to open for another reason still
        // ends as PortOpenable.
        if (mEnvironment.openCheck(node) == SerialPortOpenCheck::Denied) {
            mLogger->logInfo(QStringLiteral("This user may not open the speaker port %1.").arg(node));
            return PortDenied;
        }
    }
    return PortOpenable;
}

int LinuxUsbDriverInstaller::is64BitWindows()
{
    const QString architecture = QSysInfo::currentCpuArchitecture();
    if (architecture.isEmpty())
        return -1;
    // "x86_64" and "arm64" give 1, "i386" gives 0.
    return architecture.contains(QLatin1String("64")) ? 1 : 0;
}

// Returns as soon as the helper is started; the result comes later with DriverInstallComplete.
// When a check fails first, the signal is emitted before this method returns, so callers must
// connect beforehand.
void LinuxUsbDriverInstaller::installDriver(const QString& driverFolder)
{
    Q_UNUSED(driverFolder)
    if (mProcess) {
        mLogger->logError(QStringLiteral("USB Driver Install process already exists."));
        // finish() is not used here, because it would let go of the run in progress, which
        // continues and reports its own end.
        mLastFailure = AlreadyRunning;
        Q_EMIT DriverInstallComplete(QString::fromLatin1(resultError));
        return;
    }
    const QFileInfo helper(mEnvironment.helperPath);
    // Only a fixed, absolute place outside this program's folder: whatever lies beside the
    // program may have been put there by anyone.
    const QString programFolder = QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
    // The added slash keeps the comparison to whole folder names: with the program in /opt/app,
    // /opt/app/helper is refused but /opt/app2/helper is not. canonicalFilePath() resolves links,
    // so a link elsewhere that leads back into the program's folder is refused as well.
    if (!helper.isAbsolute() || !helper.isFile() ||
        (!programFolder.isEmpty() &&
         helper.canonicalFilePath().startsWith(programFolder + QLatin1Char('/')))) {
        mLogger->logError(QStringLiteral("Access rule helper not found - %1").arg(mEnvironment.helperPath));
        finish(HelperMissing);
        return;
    }

    // Kept in a member because processFinished() needs it to interpret exit codes 126 and 127.
    mViaPkexec = mEnvironment.effectiveUserId() != 0;
    QString program = mEnvironment.helperPath;
    QStringList arguments;
    if (mViaPkexec) {
        const QFileInfo pkexec(mEnvironment.pkexecPath);
        if (!pkexec.isAbsolute() || !pkexec.isExecutable()) {
            mLogger->logError(QStringLiteral("pkexec not found - %1").arg(mEnvironment.pkexecPath));
            finish(PkexecMissing);
            return;
        }
        program = mEnvironment.pkexecPath;
        // pkexec takes the program to run as its argument, so the helper moves from program to
        // argument.
        arguments << mEnvironment.helperPath;
    }
    mLogger->logInfo(
        QStringLiteral("Using %1 to install the speaker's access rule.").arg(mEnvironment.helperPath));

    mProcess = new QProcess(this);
    // pkexec clears the environment anyway; a root run gets the same clean start.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/sbin:/usr/bin:/sbin:/bin"));
    mProcess->setProcessEnvironment(environment);
    mProcess->setWorkingDirectory(QStringLiteral("/"));
    // With the null device as input, a helper that tries to read gets end of file at once instead
    // of waiting.
    mProcess->setStandardInputFile(QProcess::nullDevice());
    mProcess->setProcessChannelMode(QProcess::MergedChannels);
    // Connected before start(), so that a failure reported during the start is not lost.
    connect(mProcess, &QProcess::finished, this, &LinuxUsbDriverInstaller::processFinished);
    connect(mProcess, &QProcess::errorOccurred, this, &LinuxUsbDriverInstaller::processError);
    mProcess->start(program, arguments, QIODevice::ReadOnly);
}

void LinuxUsbDriverInstaller::processFinished(int exitCode, QProcess::ExitStatus exitStatus)
{
    // Read before finish(), which gives the process up. Standard error is merged in, and at most
    // 2000 bytes reach the log.
    const QString output = QString::fromLocal8Bit(mProcess->readAll().left(2000)).trimmed();
    if (!output.isEmpty())
        mLogger->logInfo(QStringLiteral("Access rule helper said: %1").arg(output));
    // Tested first because the exit code has no meaning after a crash.
    if (exitStatus == QProcess::CrashExit) {
        mLogger->logError(QStringLiteral("USB Driver Installer process failed with an error."));
        finish(Crashed);
    } else if (exitCode == 0) {
        finish(NoFailure);
    } else if (mViaPkexec && exitCode == pkexecDismissed) {
        mLogger->logError(
            QStringLiteral("The administrator authentication was dismissed (pkexec exit code 126)."));
        finish(Dismissed);
    } else if (mViaPkexec && exitCode == pkexecNotAuthorised) {
        mLogger->logError(
            QStringLiteral("Not authorised to install the access rule (pkexec exit code 127)."));
        finish(NotAuthorised);
    } else {
        mLogger->logError(QStringLiteral("Access rule helper failed with exit code %1.").arg(exitCode));
        finish(HelperFailed);
    }
}

void LinuxUsbDriverInstaller::processError(QProcess::ProcessError error)
{
    // A crash also ends in finished(); only a start failure has no other end.
    if (error != QProcess::FailedToStart)
        return;
    mLogger->logError(QStringLiteral("USB Driver install process failed. The following error was reported - "
                                     "USB Driver Install process failed to start"));
    finish(StartFailed);
}

// The common end of a run, also used when the helper never started. The failure is stored and
// mProcess cleared before the signal goes out, so a slot can read lastFailureText() or call
// installDriver() again at once.
void LinuxUsbDriverInstaller::finish(Failure failure)
{
    mLastFailure = failure;
    if (mProcess) {
        mProcess->disconnect(this);
        // This may run inside one of the process's own signals, where deleting it directly would
        // pull the object from under its caller.
        mProcess->deleteLater();
        mProcess = nullptr;
    }
    Q_EMIT DriverInstallComplete(QString::fromLatin1(failure == NoFailure ? resultSuccessful : resultError));
}

// Ends a run without reporting it: DriverInstallComplete is not emitted and the last failure stays
// as it was. Does nothing when no process is running.
void LinuxUsbDriverInstaller::stopInstall()
{
    if (!mProcess)
        return;
    // Disconnecting comes first, as the kill would otherwise arrive in processFinished() as a
    // crash during the wait below.
    mProcess->disconnect(this);
    mProcess->kill();
    // Blocks the calling thread for up to three seconds.
    mProcess->waitForFinished(3000);
    delete mProcess;
    mProcess = nullptr;
}

QString LinuxUsbDriverInstaller::lastFailureText() const
{
    // Message ids of the catalogue's "LinuxUsbDriverInstaller" context.
    const char* id = "00457";
    // The failures that only break at the end share the id set above; NoFailure has no text.
    switch (mLastFailure) {
    case NoFailure:
        return {};
    case AlreadyRunning:
        id = "00453";
        break;
    case HelperMissing:
    case PkexecMissing:
        id = "00454";
        break;
    case Dismissed:
        id = "00455";
        break;
    case NotAuthorised:
        id = "00456";
        break;
    case HelperFailed:
    case StartFailed:
    case Crashed:
        break;
    }
    // translate() returns the id itself when the loaded catalogues have no entry for it.
    return QCoreApplication::translate("LinuxUsbDriverInstaller", id);
}

} // namespace HalvexCommon
