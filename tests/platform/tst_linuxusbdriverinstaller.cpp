#include "BuildConfig.h"
#include "LinuxUsbDriverInstaller.h"
#include "OrdinaryUserOpenCheck.h"
#include "RecordingLogger.h"
#include "SerialPortOpenCheck.h"
#include "UsbDriverInstallerFactory.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

using HalvexCommon::IUsbDriverInstaller;
using HalvexCommon::LinuxUsbDriverInstaller;
using HalvexCommon::SerialPortOpenCheck;

namespace {
// A pseudo-terminal whose device node the test owns, like a speaker port.
class Pty
{
public:
    // Leaves the path empty if any step fails, so a test has to check path() before using the
    // port. The device node can be opened only after grantpt() and unlockpt(), which is why the
    // name is asked for last. O_NOCTTY keeps the terminal from becoming the test's controlling
    // terminal, and O_CLOEXEC keeps child processes from inheriting the master end.
    Pty()
    {
        mMaster = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (mMaster >= 0 && ::grantpt(mMaster) == 0 && ::unlockpt(mMaster) == 0)
            mPath = QString::fromLocal8Bit(::ptsname(mMaster));
    }
    // The device node lives only as long as the master end is open, so the object must outlive
    // every check made on its path.
    ~Pty()
    {
        if (mMaster >= 0)
            ::close(mMaster);
    }
    // A copy would close the same descriptor a second time.
    Pty(const Pty&) = delete;
    Pty& operator=(const Pty&) = delete;

    QString path() const { return mPath; }
    // Changes the mode of the device node itself, which needs no root because the node belongs to
    // the user running the test.
    bool setMode(QFile::Permissions mode) const { return QFile::setPermissions(mPath, mode); }

private:
    int mMaster = -1;
    QString mPath;
};
} // namespace

class LinuxUsbDriverInstallerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before everything else and init() before every test function and
    // every data row; a slot ending in _data supplies the rows for the slot of the same name.
    void initTestCase();
    void init();
    void installedCheck_data();
    void installedCheck();
    void administrator_data();
    void administrator();
    void install_data();
    void install();
    void neverRunsFromTheProgramFolder();
    void helperInstallsTheRule();
    void helperRefusesSymlinksAndArguments();
    void ruleGivesTheSeatTheSerialPortOnly();
    void helperClearsOnlyOurOwnEtcCopy_data();
    void helperClearsOnlyOurOwnEtcCopy();
    void installedHelperHasNoTestRoot();
    void packageScriptsRemoveOnlyOurCopies_data();
    void packageScriptsRemoveOnlyOurCopies();
    void openCheckFollowsThePortsMode();
    void speakerPortAccess_data();
    void speakerPortAccess();
    void portsNamedOnTheCommandLineCount();
    void helperAndRoot();
    void sourceTreeScriptInstallsAndRemovesTheRule();

private:
    // A folder set like the system's, inside the temporary folder.
    LinuxUsbDriverInstaller::Environment environment() const;
    QString path(const QString& name) const { return mRoot.filePath(name); }
    void writeFile(const QString& name, const QByteArray& content, bool executable = false);
    // Static because it needs nothing but the root it is given; -1 stands for a run without a
    // usable exit code, which no expected value matches.
    static int runHelper(const QString& root, const QStringList& arguments = {});
    // A maintainer script of the package, as dpkg runs it beneath DPKG_ROOT.
    static int runPackageScript(const QString& root, const QString& script, const QString& action);

    // One folder for the whole run: init() empties it but keeps its path, so nothing a row writes
    // is seen by the next.
    QTemporaryDir mRoot;
    // Filled once in initTestCase() and only read afterwards.
    QByteArray mRule;
    // Handed to the installers by address and cleared in init(), so a search in it finds only
    // lines of the current row.
    RecordingLogger mLogger;
};

// A failure here stops the whole run, since the other tests would compare against an empty or
// wrong rule. The search for the product match shows that the resource really holds the speaker's
// rule.
void LinuxUsbDriverInstallerTest::initTestCase()
{
    QFile rule(LinuxUsbDriverInstaller::ruleResource());
    QVERIFY2(rule.open(QIODevice::ReadOnly), "the rule is compiled into the program");
    mRule = rule.readAll();
    QVERIFY(mRule.contains("ATTRS{idProduct}==\"1867\""));
}

// Takes the rule apart line by line, skipping comments and blank lines, so each rule has to stay
// on one line to be judged as a whole. The counts at the end matter as much as the checks in the
// loop: without them a rule file lacking one of the two kinds would pass.
void LinuxUsbDriverInstallerTest::ruleGivesTheSeatTheSerialPortOnly()
{
    int usbLines = 0;
    int ttyLines = 0;
    for (const QByteArray& line : mRule.split('\n')) {
        if (line.startsWith('#') || line.trimmed().isEmpty())
            continue;
        // ModemManager keeps away from both.
        QVERIFY(line.contains("ENV{ID_MM_DEVICE_IGNORE}=\"1\""));
        if (line.contains("ENV{DEVTYPE}==\"usb_device\"")) {
            ++usbLines;
            // The raw USB device must not be opened up to the user; only the tty line below
            // carries the uaccess tag, which makes logind grant access to whoever sits at the
            // seat.
            QVERIFY2(!line.contains("uaccess"), line.constData());
        } else if (line.startsWith("SUBSYSTEM==\"tty\"")) {
            ++ttyLines;
            QVERIFY(line.contains("TAG+=\"uaccess\""));
        }
    }
    QCOMPARE(usbLines, 1);
    QCOMPARE(ttyLines, 1);
}

void LinuxUsbDriverInstallerTest::init()
{
    QVERIFY(mRoot.isValid());
    // This deletes the temporary folder itself along with its content; mkpath() then creates it
    // again together with the subfolders that environment() refers to.
    QDir(mRoot.path()).removeRecursively();
    for (const char* folder : {"etc", "run", "lib", "bin", "libexec", "actions"})
        QVERIFY(QDir().mkpath(path(QString::fromLatin1(folder))));
    mLogger.lines.clear();
}

// Stays void because the test macros leave the function with a plain return. The folder must exist
// already, as opening a file does not create one.
void LinuxUsbDriverInstallerTest::writeFile(const QString& name, const QByteArray& content, bool executable)
{
    QFile file(path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    file.close();
    if (executable)
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
}

// Describes an ordinary user with nothing in his favour: user and group 1000, no speaker connected
// and no access to any port. A test changes only the part it is about, so a positive answer comes
// from that change.
LinuxUsbDriverInstaller::Environment LinuxUsbDriverInstallerTest::environment() const
{
    LinuxUsbDriverInstaller::Environment environment;
    // The order counts: a rule file in an earlier folder hides one of the same name in a later
    // folder, as udev does it with /etc, /run and /usr/lib.
    environment.ruleFolders = {path("etc"), path("run"), path("lib")};
    environment.helperPath = path("libexec/install-udev-rule");
    environment.pkexecPath = path("bin/pkexec");
    environment.policyPath = path("actions/com.halvex.tavrin_air_setup.policy");
    environment.effectiveUserId = [] {
        return 1000u;
    };
    environment.groupIds = [] {
        return QList<uint>{1000u};
    };
    environment.speakerNodes = [] {
        return QStringList();
    };
    environment.mayReadAndWrite = [](const QString&) {
        return false;
    };
    return environment;
}

void LinuxUsbDriverInstallerTest::installedCheck_data()
{
    QTest::addColumn<QString>("folder");    // where a rule file lies, if anywhere
    QTest::addColumn<QByteArray>("rule");   // what it says
    QTest::addColumn<QString>("situation"); // the user's own standing
    // 1 means access is in place, 0 that it is not, and -1 that the installer cannot tell.
    QTest::addColumn<int>("installed");

    const QByteArray other = "SUBSYSTEM==\"tty\", MODE=\"0666\"\n";
    QTest::addRow("rule in /etc") << "etc" << mRule << "" << 1;
    QTest::addRow("rule in /run") << "run" << mRule << "" << 1;
    QTest::addRow("rule in /usr/lib") << "lib" << mRule << "" << 1;
    // Added comments and blank lines must not make the rule count as a different one, because they
    // change nothing for udev.
    QTest::addRow("only comments differ") << "lib"
                                          << "# changed\n\n" + mRule << "" << 1;
    QTest::addRow("different rule") << "lib" << other << "" << 0;
    // The right rule lies in lib here, but the different one in etc wins, so the answer is 0 and
    // not 1.
    QTest::addRow("different rule in /etc hides /usr/lib") << "etc+lib" << other << "" << 0;
    // A folder under the rule's file name exists but cannot be read as a file, even by root, which
    // gives the unknown answer -1 on any machine.
    QTest::addRow("rule unreadable") << "etc-folder" << QByteArray() << "" << -1;
    QTest::addRow("in the serial group") << "" << QByteArray() << "group" << 1;
    QTest::addRow("root") << "" << QByteArray() << "root" << 1;
    QTest::addRow("speaker port usable") << "" << QByteArray() << "port usable" << 1;
    // A connected speaker's port decides before group membership does: the user is in the group,
    // yet the port refuses him, so the answer is 0.
    QTest::addRow("speaker port not usable, though in the group")
        << "" << QByteArray() << "port refused" << 0;
    QTest::addRow("serial group unknown") << "" << QByteArray() << "no such group" << -1;
    QTest::addRow("nothing") << "" << QByteArray() << "" << 0;
}

// Builds the files from the folder column first, then bends the environment to the situation
// column, and asks the installer once without a file and once with the first name from its own
// list. Both ways of asking must give the same answer.
void LinuxUsbDriverInstallerTest::installedCheck()
{
    QFETCH(QString, folder);
    QFETCH(QByteArray, rule);
    QFETCH(QString, situation);
    QFETCH(int, installed);

    const QString name = LinuxUsbDriverInstaller::ruleFileName();
    if (folder == QLatin1String("etc+lib")) {
        writeFile("etc/" + name, rule);
        // The lower folder gets the correct rule on purpose, so that only the order of the folders
        // can lead to 0.
        writeFile("lib/" + name, mRule);
    } else if (folder == QLatin1String("etc-folder")) {
        QVERIFY(QDir().mkpath(path("etc/" + name)));
    } else if (!folder.isEmpty()) {
        writeFile(folder + '/' + name, rule);
    }

    LinuxUsbDriverInstaller::Environment environment = this->environment();
    // Any group this process knows by name serves as the serial group.
    const group* own = ::getgrgid(::getegid());
    QVERIFY(own);
    environment.serialGroup = QString::fromLocal8Bit(own->gr_name);
    // Copied out because getgrgid() returns storage that a later lookup may overwrite; the
    // callbacks below run when the installer asks, not here.
    const uint ownGid = own->gr_gid;
    // The refused port also gets the group, otherwise its 0 would not show that the port outweighs
    // the membership.
    if (situation == QLatin1String("group") || situation == QLatin1String("port refused"))
        environment.groupIds = [ownGid] {
            return QList<uint>{1000u, ownGid};
        };
    if (situation == QLatin1String("root"))
        environment.effectiveUserId = [] {
            return 0u;
        };
    // Covers both port situations. The node is the same in each and only the answer of
    // mayReadAndWrite differs: "port usable" yields true for /dev/ttyACM7, "port refused" yields
    // false.
    if (situation.startsWith(QLatin1String("port"))) {
        environment.speakerNodes = [] {
            return QStringList{QStringLiteral("/dev/ttyACM7")};
        };
        const bool usable = situation == QLatin1String("port usable");
        environment.mayReadAndWrite = [usable](const QString& node) {
            return usable && node == QLatin1String("/dev/ttyACM7");
        };
    }
    if (situation == QLatin1String("no such group"))
        environment.serialGroup = QStringLiteral("tavrin-no-such-group");

    LinuxUsbDriverInstaller installer(environment, &mLogger);
    QCOMPARE(installer.isDriverInstalled(QString()), installed);
    QCOMPARE(installer.isDriverInstalled(installer.driverFiles().value(0)), installed);
}

void LinuxUsbDriverInstallerTest::administrator_data()
{
    QTest::addColumn<bool>("root");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<int>("admin");
    // The rows below pick from this list by position: 0 is pkexec, 1 the polkit policy, 2 the
    // helper. Leaving out any one of them must turn the answer to 0.
    const QStringList all{"bin/pkexec", "actions/com.halvex.tavrin_air_setup.policy",
                          "libexec/install-udev-rule"};
    // Root needs none of the three files, so the list is empty and the answer is still 1.
    QTest::addRow("root") << true << QStringList() << 1;
    QTest::addRow("pkexec, action and helper") << false << all << 1;
    QTest::addRow("no polkit action") << false << QStringList{all[0], all[2]} << 0;
    QTest::addRow("no pkexec") << false << QStringList{all[1], all[2]} << 0;
    QTest::addRow("no helper") << false << QStringList{all[0], all[1]} << 0;
}

void LinuxUsbDriverInstallerTest::administrator()
{
    QFETCH(bool, root);
    QFETCH(QStringList, present);
    QFETCH(int, admin);
    // All files get the same small script, even the policy, so the answer rests on the files being
    // there and not on what they say.
    for (const QString& file : present)
        writeFile(file, "#!/bin/sh\nexit 0\n", true);
    LinuxUsbDriverInstaller::Environment environment = this->environment();
    if (root)
        environment.effectiveUserId = [] {
            return 0u;
        };
    QCOMPARE(LinuxUsbDriverInstaller(environment, &mLogger).isUserAdmin(), admin);
}

void LinuxUsbDriverInstallerTest::install_data()
{
    QTest::addColumn<bool>("root");
    QTest::addColumn<bool>("withPkexec");
    QTest::addColumn<bool>("withHelper");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<int>("failure");
    QTest::addColumn<QString>("logged");
    QTest::addRow("authorised") << false << true << true << 0 << int(LinuxUsbDriverInstaller::NoFailure)
                                << "Using";
    // 126 and 127 are the codes pkexec itself ends with when the user closes the dialog or is not
    // authorised; any other code comes from the helper it ran.
    QTest::addRow("dialog dismissed")
        << false << true << true << 126 << int(LinuxUsbDriverInstaller::Dismissed) << "exit code 126";
    QTest::addRow("not authorised") << false << true << true << 127
                                    << int(LinuxUsbDriverInstaller::NotAuthorised) << "exit code 127";
    QTest::addRow("helper failed") << false << true << true << 1 << int(LinuxUsbDriverInstaller::HelperFailed)
                                   << "exit code 1";
    QTest::addRow("root runs the helper itself")
        << true << false << true << 0 << int(LinuxUsbDriverInstaller::NoFailure) << "Using";
    QTest::addRow("no pkexec") << false << false << true << 0 << int(LinuxUsbDriverInstaller::PkexecMissing)
                               << "pkexec not found";
    QTest::addRow("no helper") << false << true << false << 0 << int(LinuxUsbDriverInstaller::HelperMissing)
                               << "helper not found";
}

void LinuxUsbDriverInstallerTest::install()
{
    QFETCH(bool, root);
    QFETCH(bool, withPkexec);
    QFETCH(bool, withHelper);
    QFETCH(int, exitCode);
    QFETCH(int, failure);
    QFETCH(QString, logged);

    // Each stand-in writes down how it was called, with which environment, and answers.
    const QByteArray record =
        "echo \"$0 $*\" >> '" + path("calls").toUtf8() + "'\nenv > '" + path("environment").toUtf8() + "'\n";
    if (withPkexec)
        writeFile("bin/pkexec", "#!/bin/sh\n" + record + "exit " + QByteArray::number(exitCode) + "\n", true);
    if (withHelper)
        writeFile("libexec/install-udev-rule", "#!/bin/sh\n" + record + "exit 0\n", true);
    qputenv("TAVRIN_TEST_MARKER", "leaked");

    LinuxUsbDriverInstaller::Environment environment = this->environment();
    if (root)
        environment.effectiveUserId = [] {
            return 0u;
        };
    LinuxUsbDriverInstaller installer(environment, &mLogger);
    QSignalSpy completed(&installer, &IUsbDriverInstaller::DriverInstallComplete);
    installer.installDriver(QStringLiteral("/home/user/$(rm -rf ~)"));
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 1, 20000);
    const QString word = completed.at(0).at(0).toString();
    QCOMPARE(word, QString::fromLatin1(failure == LinuxUsbDriverInstaller::NoFailure
                                           ? IUsbDriverInstaller::resultSuccessful
                                           : IUsbDriverInstaller::resultError));
    QCOMPARE(int(installer.lastFailure()), failure);
    QCOMPARE(installer.lastFailureText().isEmpty(), failure == LinuxUsbDriverInstaller::NoFailure);
    QVERIFY2(mLogger.contains(logged), qPrintable(mLogger.lines.join('\n')));
    // Once the helper's process is gone nothing is left to complete again.
    QTRY_VERIFY(installer.findChildren<QProcess*>().isEmpty());
    QCOMPARE(completed.count(), 1);

    QFile calls(path("calls"));
    if (failure == LinuxUsbDriverInstaller::PkexecMissing ||
        failure == LinuxUsbDriverInstaller::HelperMissing) {
        QVERIFY(!calls.exists());
        return;
    }
    // pkexec gets the helper's fixed path and nothing else; the folder given is never passed on.
    QVERIFY(calls.open(QIODevice::ReadOnly));
    const QByteArray expected =
        root ? path("libexec/install-udev-rule").toUtf8() + " \n"
             : path("bin/pkexec").toUtf8() + ' ' + path("libexec/install-udev-rule").toUtf8() + '\n';
    QCOMPARE(calls.readAll(), expected);
    QFile environmentFile(path("environment"));
    QVERIFY(environmentFile.open(QIODevice::ReadOnly));
    QVERIFY(!environmentFile.readAll().contains("TAVRIN_TEST_MARKER"));
}

// Puts a working helper beside the test program and names it as the helper path. Although the file
// is executable and pkexec is present, the installer has to treat it as missing, because the
// program's own folder may be writable by the user while the helper runs as root.
void LinuxUsbDriverInstallerTest::neverRunsFromTheProgramFolder()
{
    const QString besideUs = QCoreApplication::applicationDirPath() + QStringLiteral("/install-udev-rule");
    QFile helper(besideUs);
    QVERIFY(helper.open(QIODevice::WriteOnly));
    helper.write("#!/bin/sh\nexit 0\n");
    helper.close();
    QVERIFY(helper.setPermissions(helper.permissions() | QFile::ExeOwner));
    writeFile("bin/pkexec", "#!/bin/sh\nexit 0\n", true);

    LinuxUsbDriverInstaller::Environment environment = this->environment();
    environment.helperPath = besideUs;
    LinuxUsbDriverInstaller installer(environment, &mLogger);
    QSignalSpy completed(&installer, &IUsbDriverInstaller::DriverInstallComplete);
    installer.installDriver(QString());
    // Removed before the checks, as a failed check leaves the function at once and would leave the
    // file in the build folder.
    QFile::remove(besideUs);
    // No event loop runs between the call and this line, so the refusal has to be reported from
    // within installDriver().
    QCOMPARE(completed.count(), 1);
    QCOMPARE(installer.lastFailure(), LinuxUsbDriverInstaller::HelperMissing);
}

// Runs the test build of the helper on the given root. Failing to start, taking longer than 30
// seconds and crashing all become -1, which keeps them apart from the helper's own codes: 0 for
// success and 1, 2 and 3 for the refusals in the tests below.
int LinuxUsbDriverInstallerTest::runHelper(const QString& root, const QStringList& arguments)
{
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TAVRIN_INSTALL_UDEV_RULE_TEST_ROOT"), root);
    helper.setProcessEnvironment(environment);
    helper.start(QStringLiteral(TAVRIN_UDEV_HELPER_FILE), arguments);
    if (!helper.waitForFinished(30000) || helper.exitStatus() != QProcess::NormalExit)
        return -1;
    return helper.exitCode();
}

void LinuxUsbDriverInstallerTest::helperInstallsTheRule()
{
    const QString target = path("run/udev/rules.d/70-tavrin-air.rules");
    // The second run finds the rule already in place and must succeed with the same result.
    for (int run = 0; run < 2; ++run) {
        QCOMPARE(runHelper(mRoot.path()), 0);
        QFile installed(target);
        QVERIFY(installed.open(QIODevice::ReadOnly));
        QVERIFY(LinuxUsbDriverInstaller::sameRule(installed.readAll(), mRule));
        // The word struct is needed, since stat is also the name of the function called below.
        struct stat status
        {};
        QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
        // The mask keeps the permission bits with set-user-ID, set-group-ID and sticky, and drops
        // the file type. Mode 0644 lets udev and the unprivileged program read the rule while only
        // the owner can change it.
        QCOMPARE(status.st_mode & 07777, mode_t(0644));
        // Nothing half-written is left beside it.
        QCOMPARE(QDir(path("run/udev/rules.d")).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("70-tavrin-air.rules")});
    }
    // Nothing lasting is written.
    QVERIFY(!QFileInfo::exists(path("etc/udev/rules.d/70-tavrin-air.rules")));
    // What the helper installs is what the installer looks for.
    LinuxUsbDriverInstaller::Environment environment = this->environment();
    // Points the installer at the folders the helper works with, so both have to agree on the file
    // name and on what counts as the same rule.
    environment.ruleFolders = {path("etc/udev/rules.d"), path("run/udev/rules.d")};
    QCOMPARE(LinuxUsbDriverInstaller(environment, &mLogger).isDriverInstalled(QString()), 1);
}

void LinuxUsbDriverInstallerTest::helperRefusesSymlinksAndArguments()
{
    QVERIFY(QDir().mkpath(path("run/udev/rules.d")));
    writeFile("elsewhere", "precious\n");
    const QString target = path("run/udev/rules.d/70-tavrin-air.rules");
    // A helper that simply wrote to the target would follow this link and overwrite the other
    // file. Exit code 1, the link still in place and the unchanged content show together that it
    // touched neither.
    QVERIFY(QFile::link(path("elsewhere"), target));
    QCOMPARE(runHelper(mRoot.path()), 1);
    QVERIFY(QFileInfo(target).isSymLink());
    QFile elsewhere(path("elsewhere"));
    QVERIFY(elsewhere.open(QIODevice::ReadOnly));
    QCOMPARE(elsewhere.readAll(), QByteArray("precious\n"));

    // The link has to go first, so that the next refusal is due to the argument alone; its code is
    // 2 rather than 1.
    QVERIFY(QFile::remove(target));
    QCOMPARE(runHelper(mRoot.path(), {QStringLiteral("/tmp/evil.rules")}), 2);
    QVERIFY(!QFileInfo::exists(target));
}

void LinuxUsbDriverInstallerTest::helperClearsOnlyOurOwnEtcCopy_data()
{
    QTest::addColumn<QByteArray>("etcCopy");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("etcCopyKept");
    // Begins with the heading of our rule file but gives uaccess to the USB device, so it differs
    // from today's rule and still has to be recognised as ours.
    const QByteArray olderOurs =
        "# Tavrin Air Wi-Fi Setup: lets the user at the seat open the speaker's serial port and keeps\n"
        "SUBSYSTEM==\"usb\", ENV{DEVTYPE}==\"usb_device\", ATTR{idVendor}==\"ffff\", "
        "ATTR{idProduct}==\"1867\", "
        "TAG+=\"uaccess\", ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n";
    QTest::addRow("an older copy of ours") << olderOurs << 0 << false;
    QTest::addRow("an administrator's own")
        << QByteArray("# mine\nSUBSYSTEM==\"tty\", MODE=\"0600\"\n") << 3 << true;
    // The same beginning is not enough: one added line makes the file the administrator's, so it
    // stays and the helper ends with 3.
    QTest::addRow("ours with a line added") << olderOurs + "SUBSYSTEM==\"tty\", MODE=\"0666\"\n" << 3 << true;
}

void LinuxUsbDriverInstallerTest::helperClearsOnlyOurOwnEtcCopy()
{
    QFETCH(QByteArray, etcCopy);
    QFETCH(int, exitCode);
    QFETCH(bool, etcCopyKept);
    QVERIFY(QDir().mkpath(path("etc/udev/rules.d")));
    writeFile("etc/udev/rules.d/70-tavrin-air.rules", etcCopy);
    QCOMPARE(runHelper(mRoot.path()), exitCode);
    QCOMPARE(QFileInfo::exists(path("etc/udev/rules.d/70-tavrin-air.rules")), etcCopyKept);
    // With code 0 the old copy is gone and the new rule lies in run. With 3 nothing is installed
    // there, as the copy kept in etc would hide it anyway.
    QCOMPARE(QFileInfo::exists(path("run/udev/rules.d/70-tavrin-air.rules")), exitCode == 0);
}

// The packaged helper has its root written in as a fixed line and does not mention the variable
// the tests use, so that variable has no say in where it writes.
void LinuxUsbDriverInstallerTest::installedHelperHasNoTestRoot()
{
    QFile installed(QStringLiteral(TAVRIN_UDEV_INSTALLED_HELPER_FILE));
    QVERIFY(installed.open(QIODevice::ReadOnly));
    const QByteArray text = installed.readAll();
    QVERIFY(text.contains("\nroot=\"\"\n"));
    QVERIFY(!text.contains("TAVRIN_INSTALL_UDEV_RULE_TEST_ROOT"));
    QFile forTests(QStringLiteral(TAVRIN_UDEV_HELPER_FILE));
    QVERIFY(forTests.open(QIODevice::ReadOnly));
    // Finding the name in the test build shows that the search above looks for the right word and
    // would notice it.
    QVERIFY(forTests.readAll().contains("TAVRIN_INSTALL_UDEV_RULE_TEST_ROOT"));
}

int LinuxUsbDriverInstallerTest::runPackageScript(const QString& root, const QString& script,
                                                  const QString& action)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DPKG_ROOT"), root);
    process.setProcessEnvironment(environment);
    // Started through the shell, so the script in the source folder needs no executable bit.
    process.start(QStringLiteral("/bin/sh"),
                  {QStringLiteral(TAVRIN_PACKAGE_SCRIPT_FOLDER "/") + script, action});
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit)
        return -1;
    return process.exitCode();
}

void LinuxUsbDriverInstallerTest::packageScriptsRemoveOnlyOurCopies_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("foreign");
    // Holds for both folders at once: either both copies go or both stay.
    QTest::addColumn<bool>("removed");
    QTest::addRow("removed") << "postrm"
                             << "remove" << false << true;
    QTest::addRow("purged") << "postrm"
                            << "purge" << false << true;
    // The package remains installed during an upgrade, so its rule must remain too.
    QTest::addRow("upgraded") << "postrm"
                              << "upgrade" << false << false;
    QTest::addRow("removed, an administrator's rule") << "postrm"
                                                      << "remove" << true << false;
    QTest::addRow("configured over an older copy") << "postinst"
                                                   << "configure" << false << true;
    QTest::addRow("configured, an administrator's rule") << "postinst"
                                                         << "configure" << true << false;
}

void LinuxUsbDriverInstallerTest::packageScriptsRemoveOnlyOurCopies()
{
    QFETCH(QString, script);
    QFETCH(QString, action);
    QFETCH(bool, foreign);
    QFETCH(bool, removed);
    // Unless the row is about an administrator, the copies equal the current rule byte for byte.
    const QByteArray content = foreign ? QByteArray("SUBSYSTEM==\"tty\", MODE=\"0600\"\n") : mRule;
    for (const char* folder : {"etc/udev/rules.d", "run/udev/rules.d"}) {
        QVERIFY(QDir().mkpath(path(QString::fromLatin1(folder))));
        writeFile(QString::fromLatin1(folder) + QStringLiteral("/70-tavrin-air.rules"), content);
    }
    QCOMPARE(runPackageScript(mRoot.path(), script, action), 0);
    for (const char* folder : {"etc/udev/rules.d", "run/udev/rules.d"})
        QCOMPARE(
            QFileInfo::exists(path(QString::fromLatin1(folder) + QStringLiteral("/70-tavrin-air.rules"))),
            !removed);
}

// The mode is changed on one and the same node, so the differing answers can only come from the
// permissions. Denied and Failed have to stay apart: a missing port is Failed, and
// speakerPortAccess() does not count that as lacking access.
void LinuxUsbDriverInstallerTest::openCheckFollowsThePortsMode()
{
    Pty pty;
    QVERIFY(!pty.path().isEmpty());
    QVERIFY(pty.setMode(OrdinaryUserOpenCheck::refusingMode()));
    QCOMPARE(OrdinaryUserOpenCheck::check(pty.path()), SerialPortOpenCheck::Denied);
    QVERIFY(pty.setMode(OrdinaryUserOpenCheck::allowingMode()));
    QCOMPARE(OrdinaryUserOpenCheck::check(pty.path()), SerialPortOpenCheck::Opened);
    // The same function in this process, whoever runs it: the owner may open it now.
    QCOMPARE(SerialPortOpenCheck::check(pty.path()), SerialPortOpenCheck::Opened);
    QCOMPARE(SerialPortOpenCheck::check(path("no-such-port")), SerialPortOpenCheck::Failed);
}

void LinuxUsbDriverInstallerTest::speakerPortAccess_data()
{
    QTest::addColumn<QList<int>>("ports");
    QTest::addColumn<int>("access");
    QTest::addRow("no port yet") << QList<int>{} << int(IUsbDriverInstaller::NoSpeakerPort);
    QTest::addRow("opens") << QList<int>{SerialPortOpenCheck::Opened} << int(IUsbDriverInstaller::PortOpenable);
    QTest::addRow("refused") << QList<int>{SerialPortOpenCheck::Denied} << int(IUsbDriverInstaller::PortDenied);
    // One refused port is enough for PortDenied, even though the other opens.
    QTest::addRow("one of two refused") << QList<int>{SerialPortOpenCheck::Opened, SerialPortOpenCheck::Denied}
                                        << int(IUsbDriverInstaller::PortDenied);
    // Busy or gone: no access rule would change that, the port dialog tells the cause.
    QTest::addRow("busy") << QList<int>{SerialPortOpenCheck::Failed} << int(IUsbDriverInstaller::PortOpenable);
}

void LinuxUsbDriverInstallerTest::speakerPortAccess()
{
    QFETCH(QList<int>, ports);
    QFETCH(int, access);
    LinuxUsbDriverInstaller::Environment environment = this->environment();
    // The captured list is a local of this function; that is enough, because the installer using
    // the callbacks lives only within the last statement.
    environment.speakerNodes = [&ports] {
        QStringList nodes;
        for (qsizetype i = 0; i < ports.size(); ++i)
            nodes << QStringLiteral("/dev/ttyACM%1").arg(i);
        return nodes;
    };
    environment.openCheck = [&ports](const QString& node) {
        // "/dev/ttyACM" has 11 characters, so the rest is the index into the list: for {Opened,
        // Denied}, /dev/ttyACM1 gives 1 and thus Denied.
        return SerialPortOpenCheck::Result(ports.at(node.mid(11).toInt()));
    };
    QCOMPARE(int(LinuxUsbDriverInstaller(environment, &mLogger).speakerPortAccess()), access);
}

void LinuxUsbDriverInstallerTest::portsNamedOnTheCommandLineCount()
{
    // The real speaker list (none here) and the real check, with the port named by --port.
    Pty pty;
    QVERIFY(!pty.path().isEmpty());
    LinuxUsbDriverInstaller::Environment environment = this->environment();
    // An empty callback instead of one returning an empty list: the installer then falls back on
    // its own search, which takes in the explicit ports.
    environment.speakerNodes = nullptr;
    environment.openCheck = OrdinaryUserOpenCheck::check;
    HalvexCommon::UsbDriverInstallerFactory::setExplicitPorts({pty.path()});
    LinuxUsbDriverInstaller installer(environment, &mLogger);
    QVERIFY(pty.setMode(OrdinaryUserOpenCheck::refusingMode()));
    // Both questions go to the same installer, so it has to look at the port afresh each time and
    // not keep the first answer.
    QCOMPARE(installer.speakerPortAccess(), IUsbDriverInstaller::PortDenied);
    QVERIFY(pty.setMode(OrdinaryUserOpenCheck::allowingMode()));
    QCOMPARE(installer.speakerPortAccess(), IUsbDriverInstaller::PortOpenable);
    // The list belongs to the process and not to this installer, so it would otherwise still name
    // the closed terminal in later tests.
    HalvexCommon::UsbDriverInstallerFactory::setExplicitPorts({});
}

// Adds the files step by step: pkexec and helper without the policy are not enough, and the policy
// completes the set. A new installer is made for each question, so none can answer from an earlier
// state.
void LinuxUsbDriverInstallerTest::helperAndRoot()
{
    LinuxUsbDriverInstaller::Environment environment = this->environment();
    QVERIFY(!LinuxUsbDriverInstaller(environment, &mLogger).isHelperInstalled());
    QVERIFY(!LinuxUsbDriverInstaller(environment, &mLogger).isRoot());
    writeFile("bin/pkexec", "#!/bin/sh\n", true);
    writeFile("libexec/install-udev-rule", "#!/bin/sh\n", true);
    QVERIFY(!LinuxUsbDriverInstaller(environment, &mLogger).isHelperInstalled());
    writeFile("actions/com.halvex.tavrin_air_setup.policy", "<policyconfig/>\n");
    QVERIFY(LinuxUsbDriverInstaller(environment, &mLogger).isHelperInstalled());
    environment.effectiveUserId = [] {
        return 0u;
    };
    QVERIFY(LinuxUsbDriverInstaller(environment, &mLogger).isRoot());
}

void LinuxUsbDriverInstallerTest::sourceTreeScriptInstallsAndRemovesTheRule()
{
    const QString script = QString::fromUtf8(BuildConfig::accessRuleScript);
    QVERIFY(QFileInfo(script).isExecutable());
    // Passes the temporary folder in the same variable as runHelper(), so the script writes there
    // and needs no root rights.
    const auto run = [&](const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TAVRIN_INSTALL_UDEV_RULE_TEST_ROOT"), mRoot.path());
        process.setProcessEnvironment(environment);
        process.start(script, arguments);
        process.waitForFinished(30000);
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    };
    // Unlike the helper, which writes to run, this script installs into etc, where the rule
    // outlasts a restart.
    const QString target = path("etc/udev/rules.d/70-tavrin-air.rules");
    QCOMPARE(run({QString::fromUtf8(BuildConfig::buildFolder)}), 0);
    QFile installed(target);
    QVERIFY(installed.open(QIODevice::ReadOnly));
    // The same rule as the package's helper installs and the program looks for.
    QCOMPARE(installed.readAll(), mRule);
    struct stat status
    {};
    QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0644));
    QCOMPARE(run({QStringLiteral("--remove")}), 0);
    QVERIFY(!QFileInfo::exists(target));
    // Comes after the removal, so a target that is still absent shows that the refused run wrote
    // nothing.
    QCOMPARE(run({path("no-build-here")}), 1);
    QVERIFY(!QFileInfo::exists(target));
}

// Supplies an event loop without needing a display. The test class is defined in this source file,
// so its moc output has to be included after it.
QTEST_GUILESS_MAIN(LinuxUsbDriverInstallerTest)
#include "tst_linuxusbdriverinstaller.moc"
