#include "LinuxPortAccessDiagnoser.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

class LinuxPortAccessDiagnoserTest : public QObject
{
    Q_OBJECT

public:
    enum class Situation
    {
        Missing,
        DanglingLink,
        NoAccess,
        LockedByUs,
        StaleLock,
        HeldOpenByUs,
        Free
    };
    Q_ENUM(Situation)

private Q_SLOTS:
    void initTestCase();
    void namesTheCause_data();
    void namesTheCause();
    void realPermissionCheck();

private:
    QString path(const char* name) const { return mFolder.filePath(QString::fromLatin1(name)); }
    static QString thisProcess();

    QTemporaryDir mFolder;
};

void LinuxPortAccessDiagnoserTest::initTestCase()
{
    QVERIFY(mFolder.isValid());
    QVERIFY(QFile(path("port")).open(QIODevice::WriteOnly));
    QVERIFY(QFile::link(path("gone"), path("dangling")));
}

QString LinuxPortAccessDiagnoserTest::thisProcess()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString();
}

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
    QTest::addRow("no permission names the group")
        << Situation::NoAccess << path("port") << int(IPortAccessDiagnoser::NoAccess)
        << QStringList{path("port"), QFileInfo(path("port")).group()};
    QTest::addRow("lock file of a live process")
        << Situation::LockedByUs << path("port") << int(IPortAccessDiagnoser::Locked)
        << QStringList{path("port"), pid, thisProcess(), QStringLiteral("LCK..port")};
    QTest::addRow("lock file of an ended process is stale")
        << Situation::StaleLock << path("port") << int(IPortAccessDiagnoser::Unknown)
        << QStringList{path("port")};
    QTest::addRow("held open by a process")
        << Situation::HeldOpenByUs << path("port") << int(IPortAccessDiagnoser::InUse)
        << QStringList{path("port"), pid, thisProcess()};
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
    if (situation == Situation::LockedByUs || situation == Situation::StaleLock) {
        // Far above any pid_max, so no process has it.
        const qint64 pid =
            situation == Situation::LockedByUs ? QCoreApplication::applicationPid() : 0x7FFFFFF0;
        QFile lock(locks.filePath(QStringLiteral("LCK..port")));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        lock.write(QByteArray::number(pid).rightJustified(10) + '\n');
    }
    QFile held(port);
    if (situation == Situation::HeldOpenByUs)
        QVERIFY(held.open(QIODevice::ReadWrite));

    const bool permitted = situation != Situation::NoAccess;
    HalvexCommon::LinuxPortAccessDiagnoser diagnoser({locks.path()},
                                                     [&](const QString&) { return permitted; });
    const IPortAccessDiagnoser::Diagnosis diagnosis = diagnoser.diagnose(port);
    QCOMPARE(int(diagnosis.cause), cause);
    for (const QString& mention : mentions)
        QVERIFY2(diagnosis.text.contains(mention), qPrintable(diagnosis.text));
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

QTEST_GUILESS_MAIN(LinuxPortAccessDiagnoserTest)
#include "tst_linuxportaccessdiagnoser.moc"
