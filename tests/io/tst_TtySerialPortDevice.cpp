/*
 * Exercises TtySerialPortDevice against a real pseudo-terminal. init() opens a fresh pair for each
 * test row and cleanup() closes the speaker's end, so the tests share only that descriptor and the
 * path the device opens. They check which paths open() accepts, the line settings, exclusion
 * between openers, transfers that must not block, and the loss of the line. Lock names are built
 * by oldLockNames() and looked up by lockNamesFoundIn(); the planted ones live in a forked child
 * behind privateMounts(), so the machine's own folders stay as they were.
 */
#include "LocalUser.h"
#include "TtySerialPortDevice.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Takes the port's flock and holds it, in one process (flock(1) leaves its lock to its command).
const QString flockHolder = QStringLiteral("import fcntl, sys, time\n"
                                           "f = open(sys.argv[1], 'rb')\n"
                                           "fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)\n"
                                           "print('held', flush=True)\n"
                                           "time.sleep(60)\n");

// Every folder QSerialPort looked in for its lock file ("LCK..<name>").
const QStringList oldLockFolders{"/var/lock", "/etc/locks", "/var/spool/locks",  "/var/spool/uucp",
                                 "/tmp",      "/var/tmp",   "/var/lock/lockdev", "/run/lock"};

// The names a lock of the port had: QSerialPort's (the path without "/dev/", '/' made '_') and
// other programs' (the base name).
QStringList oldLockNames(const QString& port)
{
    // "/dev/pts/3" gives "LCK..pts_3" and "LCK..3". "/dev/ttyUSB0" gives the same name twice,
    // hence the removal of duplicates. A path outside /dev keeps its leading slash as '_':
    // "/tmp/x/speaker" gives "LCK.._tmp_x_speaker" and "LCK..speaker".
    QString qtName = port.startsWith(QLatin1String("/dev/")) ? port.mid(5) : port;
    qtName.replace(QLatin1Char('/'), QLatin1Char('_'));
    QStringList names{QStringLiteral("LCK..") + qtName, QStringLiteral("LCK..") + QFileInfo(port).fileName()};
    names.removeDuplicates();
    return names;
}

// Goes by the folder listing and opens nothing, so a FIFO cannot block it and a link is found by
// its own name. QDir::System is what makes FIFOs and dangling links appear. A folder that does not
// exist lists as empty. The result runs by folder, then by name, so two calls can be compared
// directly.
QStringList lockNamesFoundIn(const QStringList& folders, const QStringList& names)
{
    QStringList found;
    for (const QString& folder : folders) {
        const QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
        for (const QString& name : names) {
            if (entries.contains(name))
                found << folder + QLatin1Char('/') + name;
        }
    }
    return found;
}

// Runs body in a child process and returns its exit code, or -1 when it had to be killed.
template <typename Body> int inChild(Body body, int timeoutMs = 20000)
{
    // The child leaves through _exit(), so it neither runs the parent's exit handlers nor flushes
    // output buffers copied by the fork a second time.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    // An exit code lies in 0 to 255, which leaves negative values free: -2 for a failed fork, -1
    // for a time-out, -3 for a child ended by a signal of its own.
    if (child < 0)
        return -2;
    int status = 0;
    QElapsedTimer clock;
    clock.start();
    pid_t ended = 0;
    // Polled with WNOHANG because a body stuck in open() would never end a blocking wait. After
    // SIGKILL the second waitpid() collects the child, so no zombie is left.
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && clock.elapsed() < timeoutMs)
        QTest::qWait(20);
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -3;
}

// The file must exist already, as there is no O_CREAT. The contents go out in one write because
// the kernel takes an id map in a single write; a short write counts as failure.
bool writeFile(const char* path, const QByteArray& contents)
{
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, contents.constData(), size_t(contents.size())) == contents.size();
    ::close(fd);
    return ok;
}

// A mount namespace of the process's own (through a user namespace when not root), where the lock
// folders can be replaced by empty ones nobody else sees.
bool privateMounts()
{
    // Read before unshare(): in a new user namespace the ids show as the overflow id until the
    // maps are written.
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (uid == 0) {
        if (::unshare(CLONE_NEWNS) != 0)
            return false;
    } else {
        // The order matters: without privileges the kernel accepts gid_map only after setgroups is
        // set to "deny". The map "1000 1000 1" maps one id to itself, so the port still belongs to
        // this user inside the namespace.
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 || !writeFile("/proc/self/setgroups", "deny") ||
            !writeFile("/proc/self/uid_map",
                       QByteArray::number(uid) + ' ' + QByteArray::number(uid) + " 1") ||
            !writeFile("/proc/self/gid_map", QByteArray::number(gid) + ' ' + QByteArray::number(gid) + " 1"))
            return false;
    }
    // Makes every mount private, recursively. Where "/" is shared, the mounts made afterwards
    // would otherwise spread back to the rest of the system.
    return ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

// A real pseudo-terminal opened by the device: the test holds the speaker's end.
class TestTtySerialPortDevice : public QObject
{
    Q_OBJECT

public:
    // Shared by two data tables. The foreign owners and NotATerminal concern the port itself;
    // Link, LiveLock and Garbage concern old lock names; Nothing and Fifo appear in both.
    enum class Planted
    {
        Nothing,
        Fifo,
        Link,
        LiveLock,
        Garbage,
        ForeignLinkToPort,
        ForeignPort,
        NotATerminal,
    };
    Q_ENUM(Planted)

    enum class Holder
    {
        OurSecondDevice,
        OtherProgramsFlock,
        OtherProgramsExclusiveOpen,
    };
    Q_ENUM(Holder)

private Q_SLOTS:
    void init();
    void cleanup();
    void refusesWhatItMustNotTrust_data();
    void refusesWhatItMustNotTrust();
    void refusesAPortSwappedAfterItsCheck();
    void setsTheLine();
    void leavesNoLockFile();
    void aSecondOpenerIsToldItIsBusy_data();
    void aSecondOpenerIsToldItIsBusy();
    void closingFreesThePort();
    void plantedLockNamesNeitherBlockNorDecide_data();
    void plantedLockNamesNeitherBlockNorDecide();
    void readsAndWritesWithoutBlocking();
    void hangUpIsTheUnplugPath_data();
    void hangUpIsTheUnplugPath();

private:
    // -1 means there is nothing to close. A test that closes this end itself must set it back to
    // -1, or cleanup() would close a descriptor number that may be in use again.
    int mMaster = -1;
    // The path of the terminal's other side, such as "/dev/pts/3"; it changes with each init().
    QString mPort;
};

void TestTtySerialPortDevice::init()
{
    // O_CLOEXEC keeps this end out of helper programs started by a test; a copy held there would
    // keep the line alive after it is closed here.
    mMaster = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(mMaster >= 0);
    QCOMPARE(::grantpt(mMaster), 0);
    // The other side cannot be opened until it is unlocked, so this has to precede any
    // device.open().
    QCOMPARE(::unlockpt(mMaster), 0);
    mPort = QString::fromLocal8Bit(::ptsname(mMaster));
}

void TestTtySerialPortDevice::cleanup()
{
    if (mMaster >= 0)
        ::close(mMaster);
    mMaster = -1;
}

void TestTtySerialPortDevice::refusesWhatItMustNotTrust_data()
{
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<bool>("opens");
    QTest::addRow("nothing planted") << Planted::Nothing << true;
    QTest::addRow("link owned by another user") << Planted::ForeignLinkToPort << false;
    QTest::addRow("terminal owned by another user") << Planted::ForeignPort << false;
    QTest::addRow("FIFO of our own as the port") << Planted::Fifo << false;
    QTest::addRow("regular file as the port") << Planted::NotATerminal << false;
}

void TestTtySerialPortDevice::refusesWhatItMustNotTrust()
{
    QFETCH(Planted, planted);
    QFETCH(bool, opens);
    const bool foreign = planted == Planted::ForeignLinkToPort || planted == Planted::ForeignPort;
    // These rows change ownership to another user, which only a privileged process may do.
    if (foreign && ::geteuid() != 0)
        QSKIP("giving a file to another user needs root");

    QString portName = mPort;
    QTemporaryDir elsewhere;
    switch (planted) {
    case Planted::ForeignLinkToPort:
        portName = elsewhere.filePath(QStringLiteral("speaker"));
        QVERIFY(QFile::link(mPort, portName));
        // lchown() changes the link itself; chown() would follow it and give away the terminal,
        // which is the next case.
        QCOMPARE(::lchown(QFile::encodeName(portName).constData(), 65534, 65534), 0);
        break;
    case Planted::ForeignPort:
        // Not undone: init() makes a new terminal for the next row.
        QCOMPARE(::chown(QFile::encodeName(mPort).constData(), 65534, 65534), 0);
        break;
    case Planted::Fifo:
        portName = elsewhere.filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(portName).constData(), 0600), 0);
        break;
    case Planted::NotATerminal:
        portName = elsewhere.filePath(QStringLiteral("file"));
        // The temporary QFile is destroyed at the end of the statement, which leaves a closed,
        // empty regular file.
        QVERIFY(QFile(portName).open(QIODevice::WriteOnly));
        break;
    default:
        break;
    }

    TtySerialPortDevice device(portName);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(device.open(), opens);
    // The refusal must also be prompt: opening a FIFO can wait for somebody at its other end.
    QVERIFY(clock.elapsed() < 5000);
    QCOMPARE(device.isOpen(), opens);
    // Also called after a refused open(), where it must leave the device closed.
    device.close();
    QVERIFY(!device.isOpen());
}

void TestTtySerialPortDevice::refusesAPortSwappedAfterItsCheck()
{
    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath(QStringLiteral("speaker"));
    QVERIFY(QFile::link(mPort, link));
    TtySerialPortDevice device(link);
    // Everything checked on the path is this user's; what is opened no longer is.
    device.setBeforeOpenForTesting([this] {
        // Runs between the check of the path and the open. Root really gives the terminal away; an
        // ordinary user cannot, so the id taken as its own changes instead. Either way owner and
        // user no longer match. A QCOMPARE that fails here leaves only the lambda, though the test
        // is still marked as failed.
        if (::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(mPort).constData(), 65534, 65534), 0);
        else
            LocalUser::setIdForTesting(4242);
    });
    // The result is kept and the id reset before the first QVERIFY, since a failing one returns at
    // once and would leave the false id to the tests that follow.
    const bool opened = device.open();
    LocalUser::resetForTesting();
    QVERIFY(!opened);
    QVERIFY(!device.isOpen());
}

void TestTtySerialPortDevice::setsTheLine()
{
    // The line as the speaker's end sees it: a raw 115200 8N1 line without flow control.
    termios before{};
    // On a pseudo-terminal this descriptor reads the settings of the side the device opens.
    QCOMPARE(::tcgetattr(mMaster, &before), 0);
    // A new terminal starts in line mode. Checking that first shows that the raw settings below
    // come from open() and were not there already.
    QVERIFY(before.c_lflag & ICANON);
    TtySerialPortDevice device(mPort);
    QVERIFY(device.open());
    termios line{};
    QCOMPARE(::tcgetattr(mMaster, &line), 0);
    QCOMPARE(::cfgetospeed(&line), speed_t(B115200));
    QCOMPARE(::cfgetispeed(&line), speed_t(B115200));
    QCOMPARE(line.c_cflag & CSIZE, tcflag_t(CS8));
    // No parity, one stop bit, no RTS/CTS: the "N1" of 8N1.
    QCOMPARE(line.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    QVERIFY(line.c_cflag & CREAD);
    // CLOCAL ignores the modem control lines, so a cable without carrier detect does not count as
    // hung up.
    QVERIFY(line.c_cflag & CLOCAL);
    // With IXON or IXOFF the bytes 0x11 and 0x13 would be taken as flow control, and with ICRNL a
    // CR would arrive as LF.
    QCOMPARE(line.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR), tcflag_t(0));
    // ECHO would send the speaker's own answers back to it, and ISIG would turn a byte such as
    // 0x03 into a signal.
    QCOMPARE(line.c_lflag & (ICANON | ECHO | ISIG), tcflag_t(0));
    QCOMPARE(line.c_oflag & OPOST, tcflag_t(0));
    // A read has data as soon as one byte is there, with no timer. With VMIN at 0 an empty line
    // would read as 0 bytes, which looks like an end of file.
    QCOMPARE(int(line.c_cc[VMIN]), 1);
    QCOMPARE(int(line.c_cc[VTIME]), 0);
}

void TestTtySerialPortDevice::leavesNoLockFile()
{
    // Through a link as for the virtual speaker, so both kinds of old name are looked for.
    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath(QStringLiteral("tavrin-air"));
    QVERIFY(QFile::link(mPort, link));
    const QStringList names = oldLockNames(mPort) + oldLockNames(link);
    // Checked before anything is opened, so that a lock left by some other program is not blamed
    // on the device.
    QCOMPARE(lockNamesFoundIn(oldLockFolders, names), QStringList());
    TtySerialPortDevice device(link);
    QVERIFY(device.open());
    // The same terminal by its other path: the exclusion must hold for the terminal, not for the
    // name it was opened by. The refused open must leave no file either.
    TtySerialPortDevice second(mPort);
    QVERIFY(!second.open());
    QCOMPARE(lockNamesFoundIn(oldLockFolders, names), QStringList());
    device.close();
    QCOMPARE(lockNamesFoundIn(oldLockFolders, names), QStringList());
}

void TestTtySerialPortDevice::aSecondOpenerIsToldItIsBusy_data()
{
    QTest::addColumn<Holder>("holder");
    QTest::addRow("our own second device") << Holder::OurSecondDevice;
    QTest::addRow("another program's flock") << Holder::OtherProgramsFlock;
    QTest::addRow("another program's exclusive open") << Holder::OtherProgramsExclusiveOpen;
}

void TestTtySerialPortDevice::aSecondOpenerIsToldItIsBusy()
{
    QFETCH(Holder, holder);
    TtySerialPortDevice first(mPort);
    QProcess other;
    int otherDescriptor = -1;
    switch (holder) {
    case Holder::OurSecondDevice: {
        QVERIFY(first.open());
        // Both ways in are closed: the exclusive open (root passes it, but sees it) and the lock.
        const int raw =
            ::open(QFile::encodeName(mPort).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        // While the terminal is in exclusive mode, an unprivileged open fails with EBUSY. A
        // privileged one succeeds, so there the flag and the lock are checked separately.
        if (raw < 0) {
            QCOMPARE(errno, EBUSY);
        } else {
            int exclusive = 0;
            QCOMPARE(::ioctl(raw, TIOCGEXCL, &exclusive), 0);
            QCOMPARE(exclusive, 1);
            // An flock belongs to the open file description, so it conflicts between two opens
            // even within one process.
            QCOMPARE(::flock(raw, LOCK_EX | LOCK_NB), -1);
            QCOMPARE(errno, EWOULDBLOCK);
            ::close(raw);
        }
        break;
    }
    case Holder::OtherProgramsFlock:
        other.start(QStringLiteral("python3"), {QStringLiteral("-c"), flockHolder, mPort});
        // "held" is printed after the lock is taken, so waiting for it ensures that second.open()
        // meets a lock already in place.
        QVERIFY(other.waitForReadyRead(10000));
        QCOMPARE(other.readAllStandardOutput(), QByteArray("held\n"));
        break;
    case Holder::OtherProgramsExclusiveOpen:
        // As serial programs that keep lock files do: the port taken by TIOCEXCL alone.
        otherDescriptor =
            ::open(QFile::encodeName(mPort).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(otherDescriptor >= 0);
        QCOMPARE(::ioctl(otherDescriptor, TIOCEXCL), 0);
        break;
    }

    TtySerialPortDevice second(mPort);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!second.open());
    // Busy has to be reported, not waited out.
    QVERIFY(clock.elapsed() < 2000);
    QVERIFY(!second.isOpen());
    if (holder == Holder::OtherProgramsExclusiveOpen) {
        // Its exclusive open is still its own.
        int exclusive = 0;
        // The refused open must not clear a flag it did not set. The question matters most for
        // root, whose open gets past the flag.
        QCOMPARE(::ioctl(otherDescriptor, TIOCGEXCL, &exclusive), 0);
        QCOMPARE(exclusive, 1);
        ::close(otherDescriptor);
    }
    // With the other holders the process was never started, and both calls return at once.
    other.kill();
    other.waitForFinished();
}

void TestTtySerialPortDevice::closingFreesThePort()
{
    // The virtual speaker keeps the terminal open: the exclusive flag must not outlive our close.
    const int keeper =
        ::open(QFile::encodeName(mPort).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    // Opened first, because an ordinary user could not open the terminal once the device has made
    // it exclusive. The flag belongs to the terminal and would survive as long as this descriptor
    // does.
    QVERIFY(keeper >= 0);
    TtySerialPortDevice first(mPort);
    QVERIFY(first.open());
    first.close();
    // Starts at 1 so that the check passes only if the ioctl really wrote a 0.
    int exclusive = 1;
    QCOMPARE(::ioctl(keeper, TIOCGEXCL, &exclusive), 0);
    QCOMPARE(exclusive, 0);
    TtySerialPortDevice second(mPort);
    QVERIFY(second.open());
    ::close(keeper);
}

void TestTtySerialPortDevice::plantedLockNamesNeitherBlockNorDecide_data()
{
    QTest::addColumn<Planted>("planted");
    // The control row: the folders start empty and must still be empty afterwards.
    QTest::addRow("nothing") << Planted::Nothing;
    QTest::addRow("FIFO") << Planted::Fifo;
    QTest::addRow("link to a file of the user") << Planted::Link;
    QTest::addRow("lock naming a live process") << Planted::LiveLock;
    QTest::addRow("garbage") << Planted::Garbage;
}

// The real lock folders, made private to a child process: whatever another user plants there
// under any name the port's lock ever had neither holds the open nor keeps the port closed, is
// not followed, and nothing is added.
void TestTtySerialPortDevice::plantedLockNamesNeitherBlockNorDecide()
{
    QFETCH(Planted, planted);
    // The child reports only through its exit code, so each kind of failure has its own number. A
    // QVERIFY failing there would be recorded in the child's copy of the test and lost.
    enum
    {
        Fine = 0,
        NoNamespace = 3,
        NotPlanted = 4,
        DidNotOpen = 5,
        SecondOpened = 6,
        FolderChanged = 7,
        Followed = 8,
    };
    const int result = inChild([&]() -> int {
        if (!privateMounts())
            return NoNamespace;
        QStringList folders;
        for (const QString& folder : oldLockFolders) {
            const QByteArray native = QFile::encodeName(folder);
            struct stat info
            {};
            // /var/lock may be a link to /run/lock: mounted once, through its target.
            if (::lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
                continue;
            // Covers the real folder with an empty one, writable by everyone like /tmp. A refused
            // mount counts as having no namespace, which skips the test.
            if (::mount("tmpfs", native.constData(), "tmpfs", 0, "mode=1777") != 0)
                return NoNamespace;
            folders << folder;
        }
        // In the child's own /tmp: a file of the user's that a planted link aims at, and the link
        // to the port as for the virtual speaker (so both kinds of old name are planted).
        const QString own = QStringLiteral("/tmp/own");
        // Made only after the mounts: /tmp is one of the covered folders, and files made earlier
        // would lie in the real /tmp, hidden from here.
        const QString victim = own + QStringLiteral("/victim");
        const QString link = own + QStringLiteral("/tavrin-air");
        if (!QDir().mkpath(own) || !QFile(victim).open(QIODevice::WriteOnly) || !QFile::link(mPort, link))
            return NotPlanted;
        const QStringList names = oldLockNames(mPort) + oldLockNames(link);
        for (const QString& folder : std::as_const(folders)) {
            for (const QString& name : names) {
                const QByteArray file = QFile::encodeName(folder + QLatin1Char('/') + name);
                bool done = true;
                switch (planted) {
                case Planted::Fifo:
                    done = ::mkfifo(file.constData(), 0666) == 0;
                    break;
                case Planted::Link:
                    done = ::symlink(QFile::encodeName(victim).constData(), file.constData()) == 0;
                    break;
                // LiveLock holds process number 1, padded to ten characters; that process is
                // running, so a reader of lock files would believe the port taken. Garbage holds
                // no number.
                case Planted::LiveLock:
                case Planted::Garbage: {
                    QFile lock(QFile::decodeName(file));
                    done = lock.open(QIODevice::WriteOnly) &&
                           lock.write(planted == Planted::LiveLock ? QByteArray("         1\n")
                                                                   : QByteArray("\x01\xff not a pid")) > 0;
                    break;
                }
                default:
                    break;
                }
                if (!done)
                    return NotPlanted;
            }
        }
        // Taken after the planting, so the comparison after close() notices names that were
        // removed as well as names that were added.
        const QStringList before = lockNamesFoundIn(folders, names);
        TtySerialPortDevice device(link);
        if (!device.open())
            return DidNotOpen;
        TtySerialPortDevice second(mPort);
        if (second.open())
            return SecondOpened;
        device.close();
        if (lockNamesFoundIn(folders, names) != before)
            return FolderChanged;
        if (planted == Planted::Nothing && !before.isEmpty())
            return FolderChanged;
        // The planted links aim at this empty file; any write through one of them would give it a
        // size.
        if (QFileInfo(victim).size() != 0 || QFileInfo(victim).isSymLink())
            return Followed;
        return Fine;
    });
    if (result == NoNamespace)
        QSKIP("no private mount namespace here");
    // -1 means the child was killed at the time-out. Other failures, -2 and -3 included, show as
    // numbers in the comparison below.
    QVERIFY2(result != -1, "opening the port hung on a planted file");
    QCOMPARE(result, int(Fine));
}

void TestTtySerialPortDevice::readsAndWritesWithoutBlocking()
{
    // The read loop further down ends when the terminal is empty; on a blocking descriptor its
    // last read() would wait forever.
    QVERIFY(::fcntl(mMaster, F_SETFL, ::fcntl(mMaster, F_GETFL) | O_NONBLOCK) == 0);
    TtySerialPortDevice device(mPort);
    QVERIFY(device.open());
    QSignalSpy ready(&device, &ISerialPortDevice::readyRead);

    const QByteArray answer("<methodResp><name>GetMode</name><val>velto</val></methodResp>\r\n");
    QCOMPARE(::write(mMaster, answer.constData(), size_t(answer.size())), answer.size());
    QTRY_COMPARE(device.bytesAvailable(), answer.size());
    QVERIFY(!ready.isEmpty());
    char buffer[256];
    // The answer is 63 bytes long: this read takes 10 and the next gets the remaining 53, though
    // it asks for 256.
    QCOMPARE(device.read(buffer, 10), 10);
    QCOMPARE(QByteArray(buffer, 10), answer.left(10));
    QCOMPARE(device.read(buffer, sizeof buffer), answer.size() - 10);
    QCOMPARE(QByteArray(buffer, int(answer.size() - 10)), answer.mid(10));

    // Far more than the terminal holds while the speaker's end reads nothing: taken at once.
    QByteArray big(512 * 1024, '\0');
    // The letters repeat every 26 bytes, so a lost or swapped piece shows up in the comparison.
    for (int i = 0; i < big.size(); ++i)
        big[i] = char('a' + i % 26);
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(device.write(big.constData(), big.size()), big.size());
    QVERIFY(clock.elapsed() < 1000);
    QVERIFY(device.bytesToWrite() > 0);
    // Written while the large block is still queued, so it must come out as the very last byte.
    QCOMPARE(device.write("!", 1), 1);
    QByteArray received;
    // Tried again while the event loop runs, which is when the device can send more. Each try
    // empties the terminal into received, which keeps what earlier tries read.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            char chunk[65536];
            for (ssize_t n; (n = ::read(mMaster, chunk, sizeof chunk)) > 0;)
                received.append(chunk, n);
            return received.size() == big.size() + 1;
        }(),
        20000);
    QCOMPARE(received, big + '!');
    QCOMPARE(device.bytesToWrite(), 0);
}

void TestTtySerialPortDevice::hangUpIsTheUnplugPath_data()
{
    QTest::addColumn<bool>("hangUp");
    QTest::addRow("the other end closes (pseudo-terminal)") << false;
    QTest::addRow("the line is hung up (USB adapter pulled)") << true;
}

void TestTtySerialPortDevice::hangUpIsTheUnplugPath()
{
    QFETCH(bool, hangUp);
    // TIOCVHANGUP is a privileged request, and so is opening the terminal past the device's
    // exclusive flag.
    if (hangUp && ::geteuid() != 0)
        QSKIP("hanging up a terminal needs root");
    TtySerialPortDevice device(mPort);
    QVERIFY(device.open());
    QSignalSpy ready(&device, &ISerialPortDevice::readyRead);
    QSignalSpy lost(&device, &ISerialPortDevice::deviceLost);
    // The last words before the loss still arrive.
    QCOMPARE(::write(mMaster, "ERR:1\r\n", 7), 7);
    // Waits until the device holds the bytes before the line goes.
    QTRY_COMPARE(device.bytesAvailable(), 7);
    if (hangUp) {
        const int other =
            ::open(QFile::encodeName(mPort).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
        QVERIFY(other >= 0);
        QCOMPARE(::ioctl(other, TIOCVHANGUP), 0);
        ::close(other);
    } else {
        ::close(mMaster);
        mMaster = -1;
    }
    QTRY_COMPARE(lost.size(), 1);
    QVERIFY(!device.isOpen());
    QVERIFY(!lost.at(0).at(0).toString().isEmpty());
    // Announced once, and nothing spins after it.
    QTest::qWait(200);
    QCOMPARE(lost.size(), 1);
    // After the loss a write fails instead of being queued, and the seven bytes nobody read are
    // gone.
    QCOMPARE(device.write("x", 1), -1);
    QCOMPARE(device.bytesAvailable(), 0);
}

// Supplies a QCoreApplication without a GUI; its event loop is what the waits above run.
QTEST_GUILESS_MAIN(TestTtySerialPortDevice)
#include "tst_TtySerialPortDevice.moc"
