/*
 * Runs the command-line tool against a virtual speaker's port that is either already held or
 * surrounded by planted lock files. The first test takes the port in one of three ways, expects
 * exit code 7, releases it and expects a second run to succeed. The second fills lists of folders
 * and files in the parent, then hands them to a functor that runs in the forked child and covers
 * the real folders with empty ones before the tool starts. Both tests take their paths from the
 * same folder and name lists.
 */
#include "CliProcess.h"
#include "TtySerialPortDevice.h"
#include "VirtualSpeakerProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace {

// Every folder QSerialPort looked in for its lock file.
const QStringList oldLockFolders{"/var/lock", "/etc/locks", "/var/spool/locks",  "/var/spool/uucp",
                                 "/tmp",      "/var/tmp",   "/var/lock/lockdev", "/run/lock"};

// QSerialPort's name for the port's lock and other programs' (the base name).
QStringList oldLockNames(const QString& port)
{
    // /dev/pts/3 becomes pts_3, giving LCK..pts_3 and LCK..3. For /dev/ttyUSB0 both forms are
    // LCK..ttyUSB0, so the duplicate is dropped. A path outside /dev keeps its leading slash as an
    // underscore.
    QString qtName = port.startsWith(QLatin1String("/dev/")) ? port.mid(5) : port;
    qtName.replace(QLatin1Char('/'), QLatin1Char('_'));
    QStringList names{QStringLiteral("LCK..") + qtName, QStringLiteral("LCK..") + QFileInfo(port).fileName()};
    names.removeDuplicates();
    return names;
}

// Returns paths rather than a bool, so a failed comparison with the empty list shows which files
// were left.
QStringList lockFilesOf(const QStringList& ports)
{
    QStringList found;
    for (const QString& folder : oldLockFolders) {
        for (const QString& port : ports) {
            for (const QString& name : oldLockNames(port)) {
                const QString file = folder + QLatin1Char('/') + name;
                // exists() follows links and is false for a dangling one, hence the second check.
                if (QFileInfo(file).exists() || QFileInfo(file).isSymLink())
                    found << file;
            }
        }
    }
    return found;
}

// Exit code for a child that could not set up its folders. The test turns it into a skip, so it
// must stay distinct from the tool's own exit codes.
constexpr int noNamespace = 99;

// What the CLI's child process does before it starts: its own copy of the lock folders, empty
// but for what another user planted. Only system calls: it runs between fork and exec.
struct Planting
{
    // Read in the parent, when the object is built: once in a new user namespace without a map,
    // the process would see the overflow ids instead.
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();
    // Format is inside id, outside id, count: uid 1000 gives "1000 1000 1". Built beforehand
    // because the child should not allocate memory after the fork.
    QByteArray uidMap = QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1";
    QByteArray gidMap = QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1";
    std::vector<QByteArray> folders;
    std::vector<QByteArray> files;
    QByteArray linkTarget; // empty: FIFOs, else links to it
    // Takes precedence over linkTarget when both are set.
    bool lockFile = false;

    // Writes in a single call, as the kernel accepts only one write to an id map; a short write
    // counts as failure. O_CREAT matters only for planted lock files, since the /proc entries
    // exist already.
    static bool writeAll(const char* path, const QByteArray& text)
    {
        const int fd = ::open(path, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const bool ok = ::write(fd, text.constData(), size_t(text.size())) == text.size();
        ::close(fd);
        return ok;
    }

    // Steps depend on their order: namespace, private mounts, folders, then files. Failures leave
    // through _exit, which skips the exit handlers copied from the parent.
    void operator()() const
    {
        // Root can unshare mounts directly. Other users need a user namespace to gain that right,
        // and must deny setgroups before the kernel lets them write gid_map.
        if (uid == 0
                ? ::unshare(CLONE_NEWNS) != 0
                : (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeAll("/proc/self/setgroups", "deny") ||
                   !writeAll("/proc/self/uid_map", uidMap) || !writeAll("/proc/self/gid_map", gidMap)))
            ::_exit(noNamespace);
        // With shared propagation, root's mounts below would also appear outside this namespace.
        if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(noNamespace);
        for (const QByteArray& folder : folders) {
            if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "mode=1777") != 0)
                ::_exit(noNamespace);
        }
        // Runs after all the mounts, so that files land in the new folders. mkfifo and symlink
        // fail on an existing name, so a repeated entry ends the child with noNamespace.
        for (const QByteArray& file : files) {
            // The lock text is PID 1, padded to ten columns, a process that is always running. A
            // FIFO makes a plain blocking open wait for the other end, which would show up as a
            // hang.
            const bool planted = lockFile ? writeAll(file.constData(), "         1\n")
                                 : linkTarget.isEmpty()
                                     ? ::mkfifo(file.constData(), 0666) == 0
                                     : ::symlink(linkTarget.constData(), file.constData()) == 0;
            if (!planted)
                ::_exit(noNamespace);
        }
    }
};

} // namespace

// A speaker port that another program has taken: tavrin-air-cli says so and exits 7, at once.
class TestCliHeldPort : public QObject
{
    Q_OBJECT

public:
    enum class Holder
    {
        WizardsDevice,
        OtherProgramsFlock,
        OtherProgramsExclusiveOpen,
    };
    Q_ENUM(Holder)

private Q_SLOTS:
    // A failure here keeps QtTest from running the test functions at all.
    void initTestCase()
    {
        QVERIFY2(!CliProcess::program().isEmpty(), "TAVRIN_CLI is not set");
        QVERIFY2(!VirtualSpeakerProcess::program().isEmpty(), "VIRTUAL_SPEAKER is not set");
    }

    // An empty "named" means no holder name is looked for in the error text. The python3 entry
    // stops before the number because the PID differs between runs.
    void heldPortEndsWithSeven_data()
    {
        QTest::addColumn<Holder>("holder");
        QTest::addColumn<QByteArray>("named");
        QTest::addRow("the wizard's port") << Holder::WizardsDevice << QByteArray();
        QTest::addRow("another program's flock") << Holder::OtherProgramsFlock << QByteArray("python3 (PID ");
        QTest::addRow("another program's exclusive open")
            << Holder::OtherProgramsExclusiveOpen << QByteArray();
    }
    void heldPortEndsWithSeven()
    {
        QFETCH(Holder, holder);
        QFETCH(QByteArray, named);
        VirtualSpeakerProcess speaker;
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        const QString port = speaker.linkPath();

        // All three holders are declared outside the switch so that the hold lasts through the
        // first run.
        TtySerialPortDevice device(port);
        QProcess other;
        int descriptor = -1;
        switch (holder) {
        case Holder::WizardsDevice:
            QVERIFY(device.open());
            break;
        case Holder::OtherProgramsFlock:
            // The script prints only once it has the lock, so the wait below cannot end early. If
            // LOCK_NB fails, Python raises an error, nothing reaches standard output and the wait
            // fails.
            other.start(QStringLiteral("python3"),
                        {QStringLiteral("-c"),
                         QStringLiteral("import fcntl, sys, time\n"
                                        "f = open(sys.argv[1], 'rb')\n"
                                        "fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)\n"
                                        "print('held', flush=True)\n"
                                        "time.sleep(60)\n"),
                         port});
            QVERIFY(other.waitForReadyRead(10000));
            break;
        case Holder::OtherProgramsExclusiveOpen:
            // O_NOCTTY keeps the port from becoming this process's controlling terminal. TIOCEXCL
            // then makes later opens fail with EBUSY, except for privileged processes.
            descriptor =
                ::open(QFile::encodeName(port).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
            QVERIFY(descriptor >= 0);
            QCOMPARE(::ioctl(descriptor, TIOCEXCL), 0);
            break;
        }

        const CliRun held = CliProcess::run({"list", "--wait", "20", "--port", port});
        QCOMPARE(held.exitCode, 7);
        QVERIFY2(held.err.contains("Another program is using the port"), held.err.constData());
        if (!named.isEmpty())
            QVERIFY2(held.err.contains(named), held.err.constData());
        // Told at once, not after waiting for a speaker.
        QVERIFY2(held.ms < 15000, QByteArray::number(held.ms).constData());

        device.close();
        other.kill();
        // kill() only sends the signal; the flock lasts until the process has really ended.
        other.waitForFinished();
        // The exclusive flag belongs to the terminal, not to the descriptor, so it is cleared
        // explicitly before the close.
        if (descriptor >= 0) {
            ::ioctl(descriptor, TIOCNXCL);
            ::close(descriptor);
        }
        // A lock could be named after the link or after the device behind it, so both are
        // searched.
        const QStringList ports{port, QFileInfo(port).symLinkTarget()};
        QCOMPARE(lockFilesOf(ports), QStringList());
        const CliRun freed = CliProcess::run({"list", "--port", port});
        QCOMPARE(freed.exitCode, 0);
        // It took the port without leaving a lock file behind.
        QCOMPARE(lockFilesOf(ports), QStringList());
    }

    void plantedLockNamesDoNotStopIt_data()
    {
        QTest::addColumn<QString>("planted");
        QTest::addRow("FIFO") << QStringLiteral("fifo");
        QTest::addRow("link") << QStringLiteral("link");
        QTest::addRow("lock naming a live process") << QStringLiteral("lock");
    }
    // Whatever another user plants in the lock folders under any name the port's lock ever had,
    // the CLI neither hangs nor is kept off the port.
    void plantedLockNamesDoNotStopIt()
    {
        QFETCH(QString, planted);
        VirtualSpeakerProcess speaker;
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        const QString port = speaker.linkPath();
        QTemporaryDir elsewhere;
        // Target for the planted links. It starts empty, and its size is checked at the end to
        // show that nothing was written through a link.
        const QString victim = elsewhere.filePath(QStringLiteral("victim"));
        QVERIFY(QFile(victim).open(QIODevice::WriteOnly));

        // Left at its defaults, it plants FIFOs; the "fifo" row relies on that.
        Planting planting;
        planting.lockFile = planted == QLatin1String("lock");
        if (planted == QLatin1String("link"))
            planting.linkTarget = QFile::encodeName(victim);
        const QStringList names = oldLockNames(port) + oldLockNames(QFileInfo(port).symLinkTarget());
        // lstat does not follow links, so a linked /var/lock is passed over while /run/lock is
        // used. Missing folders are skipped too, as a mount needs an existing directory.
        for (const QString& folder : oldLockFolders) {
            struct stat info
            {};
            // /var/lock may be a link to /run/lock: covered once, through its target.
            if (::lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
                continue;
            planting.folders.push_back(QFile::encodeName(folder));
            for (const QString& name : names)
                planting.files.push_back(QFile::encodeName(folder + QLatin1Char('/') + name));
        }

        QProcess cli;
        CliProcess::prepare(cli, {"list", "--port", port});
        // Takes a copy of the functor, so the lists must be complete by now. The namespace
        // survives exec and so applies to the tool itself.
        cli.setChildProcessModifier(planting);
        cli.start();
        const QDeadlineTimer deadline(30000);
        // Waits in 20 ms slices so that this process's own events are still handled in between.
        while (cli.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            cli.waitForFinished(20);
        }
        // Stored before the kill, after which the state would read NotRunning either way.
        const bool hung = cli.state() != QProcess::NotRunning;
        if (hung) {
            cli.kill();
            cli.waitForFinished();
        }
        QVERIFY2(!hung, "the CLI hung on a planted file");
        // Must come before the exit code check, which would report 99 as a failure of the tool.
        if (cli.exitCode() == noNamespace)
            QSKIP("no private mount namespace here");
        QCOMPARE(cli.exitStatus(), QProcess::NormalExit);
        QVERIFY2(cli.exitCode() == 0, cli.readAllStandardError().constData());
        QCOMPARE(QFileInfo(victim).size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCliHeldPort)
#include "tst_cli_heldport.moc"
