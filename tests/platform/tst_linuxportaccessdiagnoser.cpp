/*
 * Builds the situations that keep a serial port from being used out of plain files, links, FIFOs
 * and child processes, and checks that the diagnosis names the right cause. Most of them run
 * through one data-driven test that hands the diagnoser its lock folder and its permission check,
 * so neither the machine's locks nor its user matter. Two further tests use the real permission
 * check and the real lock folder, the latter in a forked child with private mounts that answers
 * through its exit code. The file "port" made in initTestCase() is shared by the tests, so one
 * that changes it has to restore it.
 */
#include "LinuxPortAccessDiagnoser.h"
#include "QtSerialPortDevice.h"
#include "SerialPortLockFile.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Frees a reader stuck in a blocking open of the FIFO once the test has waited long enough, so a
// hang shows as a failed test rather than a test that never ends.
class FifoRescuer
{
public:
    // The thread wakes every 100 ms and begins to act at tick 50, about five seconds in. That is
    // later than the four seconds namesTheCause() allows, so a reader that had to be freed still
    // fails the time check.
    explicit FifoRescuer(const QString& fifo)
        : mThread([this, path = QFile::encodeName(fifo)] {
            for (int tick = 0; !mDone; ++tick) {
                if (tick >= 50) {
                    // Opening a FIFO for writing lets a reader blocked in open() go on, and the
                    // close then gives it end of file. With O_NONBLOCK the call fails at once when
                    // no reader waits, so the rescuer cannot get stuck itself.
                    const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0)
                        ::close(fd);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        })
    {}
    ~FifoRescuer()
    {
        // The flag has to be set before the join, or the thread would never leave its loop. The
        // join takes up to one tick of 100 ms.
        mDone = true;
        mThread.join();
    }

private:
    // Declared before mThread, because members are initialised in this order and the thread reads
    // the flag as soon as it starts.
    std::atomic<bool> mDone{false};
    std::thread mThread;
};

} // namespace

class LinuxPortAccessDiagnoserTest : public QObject
{
    Q_OBJECT

public:
    // What namesTheCause() sets up before it asks for a diagnosis. Missing, DanglingLink and Free
    // need no preparation there: the first two are told by the path in the data row, and Free is
    // the plain file left as it is.
    enum class Situation
    {
        Missing,
        DanglingLink,
        NoAccess,
        LockedByUs,
        StaleLock,
        HeldOpenByUs,
        HeldOpenByOther,
        LockIsFifo,
        LockIsLink,
        ForeignLink,
        Free
    };
    Q_ENUM(Situation)

private Q_SLOTS:
    void initTestCase();
    void namesTheCause_data();
    void namesTheCause();
    void realPermissionCheck();
    void lockWithoutAReadablePidNamesNoProcess_data();
    void lockWithoutAReadablePidNamesNoProcess();
    void plantedFileInTheRealLockFolder_data();
    void plantedFileInTheRealLockFolder();

private:
    QString path(const char* name) const { return mFolder.filePath(QString::fromLatin1(name)); }
    static QString thisProcess();

    QTemporaryDir mFolder;
};

void LinuxPortAccessDiagnoserTest::initTestCase()
{
    QVERIFY(mFolder.isValid());
    // Opening the temporary QFile creates an empty file, which stands in for the port's node. The
    // link below points to a name that is not created.
    QVERIFY(QFile(path("port")).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(path("gone"), path("dangling")));
}

// The process name as the kernel keeps it. It is cut to 15 characters there, so the program's file
// name could differ from what a diagnosis based on /proc shows.
QString LinuxPortAccessDiagnoserTest::thisProcess()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString();
}

// The mentions are the parts of the text a user needs to act on, so the wording around them can
// change without breaking the rows.
void LinuxPortAccessDiagnoserTest::namesTheCause_data()
{
    const QString pid = QString::number(QCoreApplication::applicationPid());
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("cause");
    QTest::addColumn<QStringList>("mentions");
    QTest::addRow("missing node") << Situation::Missing << path("missing") << int(IPortAccessDiagnoser::Gone)
                                  << QStringList{path("missing")};
    QTest::addRow("link whose node vanished")
        << Situation::DanglingLink << path("dangling") << int(IPortAccessDiagnoser::Gone)
        << QStringList{path("dangling")};
    // The group is read from the file itself, so the row holds for whichever user runs the test.
    QTest::addRow("no permission names the group")
        << Situation::NoAccess << path("port") << int(IPortAccessDiagnoser::NoAccess)
        << QStringList{path("port"), QFileInfo(path("port")).group()};
    QTest::addRow("lock file of a live process")
        << Situation::LockedByUs << path("port") << int(IPortAccessDiagnoser::Locked)
        << QStringList{path("port"), pid, thisProcess(), QStringLiteral("LCK..port")};
    // Unknown rather than Locked: a lock whose process has ended must not be blamed.
    QTest::addRow("lock file of an ended process is stale")
        << Situation::StaleLock << path("port") << int(IPortAccessDiagnoser::Unknown)
        << QStringList{path("port")};
    QTest::addRow("held open by another process")
        << Situation::HeldOpenByOther << path("port") << int(IPortAccessDiagnoser::InUse)
        << QStringList{path("port"), QStringLiteral("\"sleep\"")};
    // Our own open descriptor must not be reported as somebody else using the port.
    QTest::addRow("held open only by the wizard itself")
        << Situation::HeldOpenByUs << path("port") << int(IPortAccessDiagnoser::Unknown)
        << QStringList{path("port")};
    QTest::addRow("FIFO under the lock name")
        << Situation::LockIsFifo << path("port") << int(IPortAccessDiagnoser::BadLock)
        << QStringList{path("port"), QStringLiteral("not a lock file"), QStringLiteral("LCK..port")};
    QTest::addRow("link under the lock name")
        << Situation::LockIsLink << path("port") << int(IPortAccessDiagnoser::BadLock)
        << QStringList{path("port"), QStringLiteral("not a lock file"), QStringLiteral("LCK..port")};
    // The link at this path is made in the test itself, because giving it away needs root.
    QTest::addRow("link of another user")
        << Situation::ForeignLink << path("foreign") << int(IPortAccessDiagnoser::Foreign)
        << QStringList{path("foreign"), QStringLiteral("user id 65534")};
    QTest::addRow("free") << Situation::Free << path("port") << int(IPortAccessDiagnoser::Unknown)
                          << QStringList{path("port")};
}

void LinuxPortAccessDiagnoserTest::namesTheCause()
{
    QFETCH(Situation, situation);
    QFETCH(QString, port);
    QFETCH(int, cause);
    QFETCH(QStringList, mentions);

    QTemporaryDir locks;
    QVERIFY(locks.isValid());
    if (situation == Situation::ForeignLink) {
        if (::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        // QFile::link does not replace an existing file, so the name is cleared first.
        QFile::remove(port);
        QVERIFY(QFile::link(path("port"), port));
        // lchown changes the owner of the link itself. chown would follow it and give away the
        // shared port file.
        QCOMPARE(::lchown(QFile::encodeName(port).constData(), 65534, 65534), 0);
    }
    if (situation == Situation::LockedByUs || situation == Situation::StaleLock) {
        // Far above any pid_max, so no process has it.
        const qint64 pid =
            situation == Situation::LockedByUs ? QCoreApplication::applicationPid() : 0x7FFFFFF0;
        QFile lock(locks.filePath(QStringLiteral("LCK..port")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        // The PID is padded to ten characters and ends with a newline, so 1234 is written after
        // six spaces. The file is flushed and closed when the block ends, before the diagnosis
        // reads it.
        lock.write(QByteArray::number(pid).rightJustified(10) + '\n');
    }
    const QString lockName = locks.filePath(QStringLiteral("LCK..port"));
    // Stays empty unless the lock is a FIFO. As a local owner it also stops its thread when a
    // failed check returns early.
    std::unique_ptr<FifoRescuer> rescuer;
    if (situation == Situation::LockIsFifo) {
        QCOMPARE(::mkfifo(QFile::encodeName(lockName).constData(), 0666), 0);
        rescuer = std::make_unique<FifoRescuer>(lockName);
    }
    QTemporaryDir elsewhere;
    if (situation == Situation::LockIsLink) {
        // A lock naming a live process, reached only through the link.
        QFile target(elsewhere.filePath(QStringLiteral("lock")));
        QVERIFY(target.open(QIODevice::WriteOnly));
        // Process 1 exists on a running system, so a diagnosis that followed the link would answer
        // Locked instead of BadLock.
        target.write("1\n");
        target.close();
        QVERIFY(QFile::link(target.fileName(), lockName));
    }
    QFile held(port);
    if (situation == Situation::HeldOpenByUs)
        QVERIFY(held.open(QIODevice::ReadWrite));
    QProcess holder;
    if (situation == Situation::HeldOpenByOther) {
        // The child gets the port as its standard input and so keeps it open for as long as it
        // runs.
        holder.setStandardInputFile(port);
        holder.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        // Returns true once the program has been executed, so by then the process bears the name
        // "sleep" that the row expects.
        QVERIFY(holder.waitForStarted());
    }

    const bool permitted = situation != Situation::NoAccess;
    // The permission answer is supplied by the test, because root or the file's owner would be let
    // in anyway. It says no in the NoAccess case alone.
    HalvexCommon::LinuxPortAccessDiagnoser diagnoser({locks.path()},
                                                     [&](const QString&) { return permitted; });
    QElapsedTimer clock;
    clock.start();
    const IPortAccessDiagnoser::Diagnosis diagnosis = diagnoser.diagnose(port);
    // Measured around the diagnosis only. The limit lies below the five seconds after which
    // FifoRescuer steps in.
    QVERIFY2(clock.elapsed() < 4000, "the diagnosis waited on a planted file");
    // Done before the comparisons, which return on failure. It has no effect in the cases where no
    // process was started.
    holder.kill();
    holder.waitForFinished();
    QCOMPARE(int(diagnosis.cause), cause);
    for (const QString& mention : mentions)
        QVERIFY2(diagnosis.text.contains(mention), qPrintable(diagnosis.text));
}

void LinuxPortAccessDiagnoserTest::lockWithoutAReadablePidNamesNoProcess_data()
{
    QTest::addColumn<QByteArray>("contents");
    // Some serial tools write the PID as a 4-byte binary number.
    QTest::addRow("binary PID") << QByteArray("\x39\x30\x00\x00", 4);
    // Text without any digits, so there is no PID to be found in it.
    QTest::addRow("no number") << QByteArray("minicom\n");
}

void LinuxPortAccessDiagnoserTest::lockWithoutAReadablePidNamesNoProcess()
{
    QFETCH(QByteArray, contents);
    QTemporaryDir locks;
    QVERIFY(locks.isValid());
    QFile lock(locks.filePath(QStringLiteral("LCK..port")));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(contents);
    // Closed by hand because the object lives on until the end of the test, and the contents have
    // to be on disk before the diagnosis.
    lock.close();
    HalvexCommon::LinuxPortAccessDiagnoser diagnoser({locks.path()}, [](const QString&) { return true; });
    const IPortAccessDiagnoser::Diagnosis diagnosis = diagnoser.diagnose(path("port"));
    // A lock that cannot be read still counts as a lock; just the naming of a process is left out.
    QCOMPARE(int(diagnosis.cause), int(IPortAccessDiagnoser::Locked));
    // A failed conversion to a number yields 0, which must not be shown as if it were a process.
    // The list of holders is checked for the same text.
    QVERIFY2(!diagnosis.text.contains(QLatin1String("PID 0")), qPrintable(diagnosis.text));
    QVERIFY2(!diagnosis.holders.join(u' ').contains(QLatin1String("PID 0")),
             qPrintable(diagnosis.holders.join(u' ')));
}

void LinuxPortAccessDiagnoserTest::realPermissionCheck()
{
    if (::geteuid() == 0)
        QSKIP("root may read and write any node");
    QFile locked(path("port"));
    // Removes all permission bits, so even the owner is refused.
    QVERIFY(locked.setPermissions({}));
    HalvexCommon::LinuxPortAccessDiagnoser diagnoser;
    const IPortAccessDiagnoser::Diagnosis diagnosis = diagnoser.diagnose(path("port"));
    // Restored before the comparison, because QCOMPARE returns on failure and other tests need the
    // shared file to be accessible.
    QVERIFY(locked.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(diagnosis.cause, IPortAccessDiagnoser::NoAccess);
}

void LinuxPortAccessDiagnoserTest::plantedFileInTheRealLockFolder_data()
{
    QTest::addColumn<bool>("fifo");
    QTest::addRow("FIFO") << true;
    QTest::addRow("link") << false;
}

// Qt's own lock folder, made private to a child process by a mount namespace: what another user
// plants there must neither freeze QSerialPort::open nor be followed.
void LinuxPortAccessDiagnoserTest::plantedFileInTheRealLockFolder()
{
    QFETCH(bool, fifo);
    if (::geteuid() != 0)
        QSKIP("a private mount namespace needs root");
    // A pseudo-terminal gives a real terminal device that a serial port class can open, without
    // any hardware. O_NOCTTY keeps it from becoming the test's controlling terminal. The other end
    // cannot be opened until grantpt and unlockpt have run.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(master >= 0);
    QCOMPARE(::grantpt(master), 0);
    QCOMPARE(::unlockpt(master), 0);
    const QString port = QString::fromLocal8Bit(::ptsname(master));
    QTemporaryDir elsewhere;
    // The target of the planted link. It starts empty, so any byte written through the link shows
    // in its size at the end.
    const QString victim = elsewhere.filePath(QStringLiteral("victim"));
    QVERIFY(QFile(victim).open(QIODevice::WriteOnly));

    // Exit codes of the child.
    enum
    {
        // The child has no other way to report than its exit code. Zero is the wanted result, and
        // NoNamespace covers every failed step of the preparation, which leads to a skip and not
        // to a failure.
        Refused = 0,
        Opened = 1,
        WrongCause = 2,
        NoNamespace = 3
    };
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    // The child leaves through _exit on each path, so the destructors of the copied objects do not
    // run and the parent's temporary folders are not deleted under it.
    if (child == 0) {
        // A new namespace can still share mount events with the old one. Making the whole tree
        // private first keeps the tmpfs mounts below from appearing on the rest of the system.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(NoNamespace);
        for (const char* folder : {"/run/lock", "/var/lock"}) {
            if (::mount("tmpfs", folder, "tmpfs", 0, "mode=1777") != 0)
                ::_exit(NoNamespace);
        }
        const QString lock = SerialPortLockFile::path(port);
        const QByteArray native = QFile::encodeName(lock);
        // The path is checked first, so nothing is planted when the lock would lie outside the
        // folder that was just covered. Both calls return 0 on success.
        if (!lock.startsWith(QLatin1String("/var/lock/")) ||
            (fifo ? ::mkfifo(native.constData(), 0666)
                  : ::symlink(QFile::encodeName(victim).constData(), native.constData())) != 0)
            ::_exit(NoNamespace);
        QtSerialPortDevice device(port);
        // An open that succeeds means that the planted file was ignored or followed.
        if (device.open())
            ::_exit(Opened);
        HalvexCommon::LinuxPortAccessDiagnoser diagnoser;
        ::_exit(diagnoser.diagnose(port).cause == IPortAccessDiagnoser::BadLock ? Refused : WrongCause);
    }
    int status = 0;
    QElapsedTimer clock;
    clock.start();
    pid_t ended = 0;
    // Polls without blocking, so a child that hangs in open() ends the wait after 20 seconds
    // instead of stopping the whole test run.
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && clock.elapsed() < 20000)
        QTest::qWait(50);
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    ::close(master);
    // After a timeout ended is still 0, although the child has been killed and reaped above, so
    // this check reports the hang.
    QVERIFY2(ended == child, "opening the port hung on the planted file");
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == NoNamespace)
        QSKIP("no private mount namespace here");
    QCOMPARE(WEXITSTATUS(status), int(Refused));
    // Had the lock been written through the link, its contents would be in the victim. In the FIFO
    // case nothing points to that file.
    QCOMPARE(QFileInfo(victim).size(), 0);
}

// No graphical session is needed, but the QCoreApplication it creates supplies the PID used in the
// data rows.
QTEST_GUILESS_MAIN(LinuxPortAccessDiagnoserTest)
#include "tst_linuxportaccessdiagnoser.moc"
