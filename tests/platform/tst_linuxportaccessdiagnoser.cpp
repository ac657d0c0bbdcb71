#include "LinuxPortAccessDiagnoser.h"
#include "TtySerialPortDevice.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Takes the port's flock and holds it, in one process (flock(1) leaves its lock to its command).
const QString flockHolder = QStringLiteral("import fcntl, sys, time\n"
                                           "f = open(sys.argv[1], 'rb')\n"
                                           "fcntl.flock(f, fcntl.LOCK_EX | fcntl.LOCK_NB)\n"
                                           "print('held', flush=True)\n"
                                           "time.sleep(60)\n");
} // namespace

class LinuxPortAccessDiagnoserTest : public QObject
{
    Q_OBJECT

public:
    enum class Situation
    {
        Missing,
        DanglingLink,
        NoAccess,
        FlockedByOther,
        FlockedByOtherUser,
        HeldOpenByUs,
        HeldOpenByOther,
        ForeignLink,
        Free
    };
    Q_ENUM(Situation)

private Q_SLOTS:
    void initTestCase();
    void namesTheCause_data();
    void namesTheCause();
    void realPermissionCheck();
    void aTakenTerminalIsInUse();
    void plantedFileInTheRealLockFolder_data();
    void plantedFileInTheRealLockFolder();

private:
    QString path(const char* name) const { return mFolder.filePath(QString::fromLatin1(name)); }

    QTemporaryDir mFolder;
};

void LinuxPortAccessDiagnoserTest::initTestCase()
{
    QVERIFY(mFolder.isValid());
    QVERIFY(QFile(path("port")).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(path("gone"), path("dangling")));
}

void LinuxPortAccessDiagnoserTest::namesTheCause_data()
{
    QTest::addColumn<Situation>("situation");
    QTest::addColumn<QString>("port");
    QTest::addColumn<int>("cause");
    QTest::addColumn<QStringList>("mentions");
    QTest::addRow("missing node") << Situation::Missing << path("missing") << int(IPortAccessDiagnoser::Gone)
                                  << QStringList{path("missing")};
    QTest::addRow("link whose node vanished")
        << Situation::DanglingLink << path("dangling") << int(IPortAccessDiagnoser::Gone)
        << QStringList{path("dangling")};
    QTest::addRow("no permission names the group")
        << Situation::NoAccess << path("port") << int(IPortAccessDiagnoser::NoAccess)
        << QStringList{path("port"), QFileInfo(path("port")).group()};
    QTest::addRow("locked by another program")
        << Situation::FlockedByOther << path("port") << int(IPortAccessDiagnoser::Locked)
        << QStringList{path("port"), QStringLiteral("\"python3\"")};
    QTest::addRow("locked by another user's program, whose name is not repeated")
        << Situation::FlockedByOtherUser << path("port") << int(IPortAccessDiagnoser::Locked)
        << QStringList{path("port"), QStringLiteral("the process with PID")};
    QTest::addRow("held open by another process")
        << Situation::HeldOpenByOther << path("port") << int(IPortAccessDiagnoser::InUse)
        << QStringList{path("port"), QStringLiteral("\"sleep\"")};
    QTest::addRow("held open only by the wizard itself")
        << Situation::HeldOpenByUs << path("port") << int(IPortAccessDiagnoser::Unknown)
        << QStringList{path("port")};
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

    if (situation == Situation::ForeignLink) {
        if (::geteuid() != 0)
            QSKIP("giving a file to another user needs root");
        QFile::remove(port);
        QVERIFY(QFile::link(path("port"), port));
        QCOMPARE(::lchown(QFile::encodeName(port).constData(), 65534, 65534), 0);
    }
    QFile held(port);
    if (situation == Situation::HeldOpenByUs)
        QVERIFY(held.open(QIODevice::ReadWrite));
    QProcess holder;
    if (situation == Situation::HeldOpenByOther) {
        holder.setStandardInputFile(port);
        holder.start(QStringLiteral("sleep"), {QStringLiteral("60")});
        QVERIFY(holder.waitForStarted());
    }
    if (situation == Situation::FlockedByOther) {
        holder.start(QStringLiteral("python3"), {QStringLiteral("-c"), flockHolder, port});
        QVERIFY(holder.waitForReadyRead(10000));
        mentions << QStringLiteral("PID %1").arg(holder.processId());
    }

    QStringList unnamedHolders;
    if (situation == Situation::FlockedByOtherUser) {
        if (::geteuid() != 0)
            QSKIP("running a program as another user needs root");
        if (!QFileInfo::exists(QStringLiteral("/usr/bin/python3")))
            QSKIP("no system python3");
        // It gets the port as its standard input: it could not reach the test's folder.
        holder.setStandardInputFile(port);
        holder.start(QStringLiteral("setpriv"),
                     {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                      QStringLiteral("--clear-groups"), QStringLiteral("/usr/bin/python3"),
                      QStringLiteral("-c"),
                      QStringLiteral("import fcntl, time\n"
                                     "fcntl.flock(0, fcntl.LOCK_EX | fcntl.LOCK_NB)\n"
                                     "print('held', flush=True)\n"
                                     "time.sleep(60)\n")});
        QVERIFY2(holder.waitForReadyRead(10000), holder.readAllStandardError().constData());
        mentions << QStringLiteral("PID %1").arg(holder.processId());
        unnamedHolders << QStringLiteral("PID %1").arg(holder.processId());
    }

    const bool permitted = situation != Situation::NoAccess;
    HalvexCommon::LinuxPortAccessDiagnoser diagnoser([&](const QString&) { return permitted; });
    QElapsedTimer clock;
    clock.start();
    const IPortAccessDiagnoser::Diagnosis diagnosis = diagnoser.diagnose(port);
    QVERIFY(clock.elapsed() < 4000);
    holder.kill();
    holder.waitForFinished();
    QCOMPARE(int(diagnosis.cause), cause);
    for (const QString& mention : mentions)
        QVERIFY2(diagnosis.text.contains(mention), qPrintable(diagnosis.text));
    if (situation == Situation::FlockedByOtherUser) {
        QVERIFY2(!diagnosis.text.contains(QStringLiteral("python")), qPrintable(diagnosis.text));
        QCOMPARE(diagnosis.holders, unnamedHolders);
    }
}

void LinuxPortAccessDiagnoserTest::realPermissionCheck()
{
    if (::geteuid() == 0)
        QSKIP("root may read and write any node");
    QFile locked(path("port"));
    QVERIFY(locked.setPermissions({}));
    HalvexCommon::LinuxPortAccessDiagnoser diagnoser;
    const IPortAccessDiagnoser::Diagnosis diagnosis = diagnoser.diagnose(path("port"));
    QVERIFY(locked.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(diagnosis.cause, IPortAccessDiagnoser::NoAccess);
}

void LinuxPortAccessDiagnoserTest::aTakenTerminalIsInUse()
{
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(master >= 0);
    QCOMPARE(::grantpt(master), 0);
    QCOMPARE(::unlockpt(master), 0);
    const QString port = QString::fromLocal8Bit(::ptsname(master));
    HalvexCommon::LinuxPortAccessDiagnoser diagnoser;
    QCOMPARE(diagnoser.diagnose(port).cause, IPortAccessDiagnoser::Unknown);
    {
        // Taken by a program whose files this user cannot see (played by the wizard itself, which
        // is never named): in use, by nobody named.
        TtySerialPortDevice device(port);
        QVERIFY(device.open());
        const IPortAccessDiagnoser::Diagnosis diagnosis = diagnoser.diagnose(port);
        QCOMPARE(diagnosis.cause, IPortAccessDiagnoser::InUse);
        QVERIFY2(diagnosis.text.contains(QStringLiteral("an unknown process")), qPrintable(diagnosis.text));
        QCOMPARE(diagnosis.holders, QStringList());
        // Asking did not free or take the port.
        TtySerialPortDevice second(port);
        QVERIFY(!second.open());
        if (::geteuid() == 0) {
            // An ordinary user, for whom the exclusive open itself says "busy"; the lock is named.
            const QByteArray native = QFile::encodeName(port);
            QCOMPARE(::chown(native.constData(), 65534, 65534), 0);
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                    ::_exit(3);
                TtySerialPortDevice theirs(port);
                if (theirs.open())
                    ::_exit(1);
                const IPortAccessDiagnoser::Cause cause =
                    HalvexCommon::LinuxPortAccessDiagnoser().diagnose(port).cause;
                ::_exit(cause == IPortAccessDiagnoser::Locked || cause == IPortAccessDiagnoser::InUse ? 0
                                                                                                      : 2);
            }
            int status = -1;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QCOMPARE(::chown(native.constData(), 0, 0), 0);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        }
    }
    // Nor did it keep it.
    QCOMPARE(diagnoser.diagnose(port).cause, IPortAccessDiagnoser::Unknown);
    TtySerialPortDevice again(port);
    QVERIFY(again.open());
    again.close();
    ::close(master);
}

void LinuxPortAccessDiagnoserTest::plantedFileInTheRealLockFolder_data()
{
    QTest::addColumn<int>("kind");
    QTest::addRow("FIFO") << 0;
    QTest::addRow("link") << 1;
    QTest::addRow("lock naming a live process") << 2;
}

// Qt's own lock folders, made private to a child process by a mount namespace: what another user
// plants there under the port's old lock names is never opened, followed or believed.
void LinuxPortAccessDiagnoserTest::plantedFileInTheRealLockFolder()
{
    QFETCH(int, kind);
    if (::geteuid() != 0)
        QSKIP("a private mount namespace needs root");
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(master >= 0);
    QCOMPARE(::grantpt(master), 0);
    QCOMPARE(::unlockpt(master), 0);
    const QString port = QString::fromLocal8Bit(::ptsname(master));
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim"));
    QVERIFY(QFile(victim).open(QIODevice::WriteOnly));

    // Exit codes of the child.
    enum
    {
        Fine = 0,
        NotOpened = 1,
        WrongCause = 2,
        NoNamespace = 3
    };
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            ::_exit(NoNamespace);
        for (const char* folder : {"/run/lock", "/var/lock"}) {
            if (::mount("tmpfs", folder, "tmpfs", 0, "mode=1777") != 0)
                ::_exit(NoNamespace);
        }
        const QString base = QFileInfo(port).fileName();
        for (const QString& folder : {QStringLiteral("/run/lock"), QStringLiteral("/var/lock")}) {
            for (const QString& name : {QStringLiteral("LCK..pts_") + base, QStringLiteral("LCK..") + base}) {
                const QByteArray native = QFile::encodeName(folder + QLatin1Char('/') + name);
                if (QFileInfo::exists(QFile::decodeName(native)))
                    continue;
                bool planted = false;
                if (kind == 0) {
                    planted = ::mkfifo(native.constData(), 0666) == 0;
                } else if (kind == 1) {
                    planted = ::symlink(QFile::encodeName(victim).constData(), native.constData()) == 0;
                } else {
                    QFile lock(QFile::decodeName(native));
                    planted = lock.open(QIODevice::WriteOnly) && lock.write("         1\n") > 0;
                }
                if (!planted)
                    ::_exit(NoNamespace);
            }
        }
        {
            TtySerialPortDevice device(port);
            if (!device.open())
                ::_exit(NotOpened);
        }
        HalvexCommon::LinuxPortAccessDiagnoser diagnoser;
        const IPortAccessDiagnoser::Diagnosis diagnosis = diagnoser.diagnose(port);
        ::_exit(diagnosis.cause == IPortAccessDiagnoser::Unknown &&
                        !diagnosis.text.contains(QLatin1String("LCK"))
                    ? Fine
                    : WrongCause);
    }
    int status = 0;
    QElapsedTimer clock;
    clock.start();
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && clock.elapsed() < 20000)
        QTest::qWait(50);
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
    }
    ::close(master);
    QVERIFY2(ended == child, "opening the port hung on the planted file");
    QVERIFY(WIFEXITED(status));
    if (WEXITSTATUS(status) == NoNamespace)
        QSKIP("no private mount namespace here");
    QCOMPARE(WEXITSTATUS(status), int(Fine));
    QCOMPARE(QFileInfo(victim).size(), 0);
}

QTEST_GUILESS_MAIN(LinuxPortAccessDiagnoserTest)
#include "tst_linuxportaccessdiagnoser.moc"
