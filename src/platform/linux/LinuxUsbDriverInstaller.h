#pragma once

#include "IUsbDriverInstaller.h"
#include "SerialPortOpenCheck.h"

#include <QCoreApplication>
#include <QList>
#include <QProcess>
#include <QStringList>

#include <functional>

namespace HalvexCommon {

class ILogger;

// On Linux the kernel brings the speaker's serial driver; what stops people is access to the
// port (it belongs to a group such as "dialout") and ModemManager probing it. The "driver" this
// installer installs is a udev rule that gives the user at the seat access and keeps ModemManager
// away. A root-owned helper at a fixed path installs it, started through pkexec; it takes no
// arguments, so nothing the user types or this program's folder holds ever runs with raised
// rights. Replugging the speaker is enough afterwards: a restart is never asked for.
class LinuxUsbDriverInstaller : public IUsbDriverInstaller
{
    Q_OBJECT

public:
    // Where the installer looks and what it asks of the system; tests replace these so they
    // never touch the real system.
    struct Environment
    {
        // In udev's order of precedence: a file in an earlier folder hides one of the same name
        // in a later folder.
        QStringList ruleFolders{QStringLiteral("/etc/udev/rules.d"), QStringLiteral("/run/udev/rules.d"),
                                QStringLiteral("/usr/lib/udev/rules.d")};
        QString helperPath = QStringLiteral("/usr/libexec/tavrin-air-setup/install-udev-rule");
        QString pkexecPath = QStringLiteral("/usr/bin/pkexec");
        QString policyPath = QStringLiteral("/usr/share/polkit-1/actions/com.halvex.tavrin_air_setup.policy");
        // The group Debian gives serial ports.
        QString serialGroup = QStringLiteral("dialout");
        std::function<uint()> effectiveUserId;
        // The process's groups (effective and supplementary).
        std::function<QList<uint>()> groupIds;
        // The speaker's serial device nodes present now, and the ports named on the command line.
        std::function<QStringList()> speakerNodes;
        std::function<bool(const QString& path)> mayReadAndWrite;
        // Root opens any port whatever its mode: tests of the ordinary user replace this.
        std::function<SerialPortOpenCheck::Result(const QString& path)> openCheck;
    };

    // Why the last installation failed.
    enum Failure
    {
        NoFailure,
        AlreadyRunning,
        HelperMissing,
        PkexecMissing,
        Dismissed,     // pkexec 126: the password dialog was closed
        NotAuthorised, // pkexec 127: polkit refused
        HelperFailed,
        StartFailed,
        Crashed,
    };
    Q_ENUM(Failure)

    // Throws HalvexException when no logger is given and the process has none.
    LinuxUsbDriverInstaller();
    explicit LinuxUsbDriverInstaller(Environment environment, ILogger* logger = nullptr,
                                     QObject* parent = nullptr);
    ~LinuxUsbDriverInstaller() override;

    // ruleFile: the rule as this program ships it (empty: ruleResource()). 1 when that rule is the
    // one udev uses, or when this user can already read and write the speaker's serial devices
    // (root, or a member of the group owning them).
    int isDriverInstalled(const QString& ruleFile) override;
    // The compiled-in rule.
    QStringList driverFiles() const override { return {ruleResource()}; }
    int isNewerWindows() override;
    // 1 for root, or when the helper is installed.
    int isUserAdmin() override;
    PortAccess speakerPortAccess() override;
    bool isHelperInstalled() override;
    bool isRoot() override;
    int is64BitWindows() override;
    // The folder is not used: the helper carries the rule itself.
    void installDriver(const QString& driverFolder) override;
    void stopInstall() override;

    Failure lastFailure() const { return mLastFailure; }
    // A sentence for the user about the last failure (empty after success), from the catalogue.
    QString lastFailureText() const override;

    // The compiled-in rule.
    static QString ruleResource();
    static QString ruleFileName();
    // Two rule files say the same when their rule lines match (comments and blank lines aside).
    static bool sameRule(const QByteArray& a, const QByteArray& b);

private:
    int userCanOpenSpeaker() const;
    void processFinished(int exitCode, QProcess::ExitStatus exitStatus);
    void processError(QProcess::ProcessError error);
    void finish(Failure failure);

    Environment mEnvironment;
    ILogger* mLogger;
    QProcess* mProcess = nullptr;
    bool mViaPkexec = false;
    Failure mLastFailure = NoFailure;
};

} // namespace HalvexCommon
