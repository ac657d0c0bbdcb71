/*
 * Opens a QtSerialPortDevice on a pseudo-terminal and checks which ports and lock files it
 * accepts. For each test, init makes a new terminal pair and an empty lock folder, and cleanup
 * takes both away, so changes of owner and planted files do not reach the next test. The table
 * plants one object, either under the lock name or at the port itself, and then compares the
 * result of open(). The last test changes the owner between the device's check and its open.
 * Changing an owner needs root, so without root those rows are skipped and the last test fakes the
 * user id instead.
 */
#include "LocalUser.h"
#include "QtSerialPortDevice.h"
#include "SerialPortLockFile.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// A real pseudo-terminal opened through QSerialPort, with the lock folder under the test's control.
class TestQtSerialPortDevice : public QObject
{
    Q_OBJECT

public:
    // Fifo and Link sit under the lock name, while the two Foreign values concern the port.
    // ForeignLinkToPort gives away the link and leaves the terminal with its owner.
    enum class Planted
    {
        Nothing,
        Fifo,
        Link,
        ForeignLinkToPort,
        ForeignPort
    };
    Q_ENUM(Planted)

private Q_SLOTS:
    void init();
    void cleanup();
    void qtLockNameAndFolder();
    void refusesWhatItMustNotTrust_data();
    void refusesWhatItMustNotTrust();
    void refusesAPortSwappedAfterItsCheck();

private:
    // -1 means that no terminal is open, which cleanup relies on to close the descriptor once.
    int mMaster = -1;
    QString mPort;
    std::unique_ptr<QTemporaryDir> mLocks;
};

void TestQtSerialPortDevice::init()
{
    // O_NOCTTY keeps the terminal from becoming the controlling one of the test process. The other
    // side can be opened only after grantpt and unlockpt.
    mMaster = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(mMaster >= 0);
    QCOMPARE(::grantpt(mMaster), 0);
    QCOMPARE(::unlockpt(mMaster), 0);
    // ptsname may return a static buffer that the next call overwrites, so the path is copied at
    // once.
    mPort = QString::fromLocal8Bit(::ptsname(mMaster));
    mLocks = std::make_unique<QTemporaryDir>();
    QVERIFY(mLocks->isValid());
}

void TestQtSerialPortDevice::cleanup()
{
    if (mMaster >= 0)
        ::close(mMaster);
    mMaster = -1;
    mLocks.reset();
}

// A leading /dev/ is dropped and each remaining slash becomes an underscore, so /dev/pts/3 gives
// LCK..pts_3. Outside /dev the first slash stays as an underscore too, which gives the double mark
// in LCK.._run.
void TestQtSerialPortDevice::qtLockNameAndFolder()
{
    QCOMPARE(SerialPortLockFile::fileName(QStringLiteral("/dev/ttyUSB0")), QStringLiteral("LCK..ttyUSB0"));
    QCOMPARE(SerialPortLockFile::fileName(QStringLiteral("/dev/pts/3")), QStringLiteral("LCK..pts_3"));
    QCOMPARE(SerialPortLockFile::fileName(QStringLiteral("/run/user/1000/tavrin-air")),
             QStringLiteral("LCK.._run_user_1000_tavrin-air"));
    // A bare name is a node under /dev; the first usable folder wins.
    QCOMPARE(
        SerialPortLockFile::path(QStringLiteral("ttyUSB0"), {QStringLiteral("/nonexistent"), mLocks->path()}),
        mLocks->filePath(QStringLiteral("LCK..ttyUSB0")));
    QCOMPARE(SerialPortLockFile::qtLockFolders().first(), QStringLiteral("/var/lock"));
}

void TestQtSerialPortDevice::refusesWhatItMustNotTrust_data()
{
    QTest::addColumn<Planted>("planted");
    QTest::addColumn<bool>("opens");
    QTest::addRow("nothing planted") << Planted::Nothing << true;
    QTest::addRow("FIFO under the lock name") << Planted::Fifo << false;
    QTest::addRow("link under the lock name") << Planted::Link << false;
    QTest::addRow("link owned by another user") << Planted::ForeignLinkToPort << false;
    QTest::addRow("terminal owned by another user") << Planted::ForeignPort << false;
}

void TestQtSerialPortDevice::refusesWhatItMustNotTrust()
{
    QFETCH(Planted, planted);
    QFETCH(bool, opens);
    const bool foreign = planted == Planted::ForeignLinkToPort || planted == Planted::ForeignPort;
    if (foreign && ::geteuid() != 0)
        QSKIP("giving a file to another user needs root");

    QString portName = mPort;
    const QString lock = mLocks->filePath(SerialPortLockFile::fileName(mPort));
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("victim"));
    // The temporary QFile creates the file and closes it at once. It is empty, so a single byte
    // written through the planted link would show in its size.
    QFile(victim).open(QIODevice::WriteOnly);
    switch (planted) {
    case Planted::Nothing:
        break;
    case Planted::Fifo:
        QCOMPARE(::mkfifo(QFile::encodeName(lock).constData(), 0666), 0);
        break;
    case Planted::Link:
        QVERIFY(QFile::link(victim, lock));
        break;
    case Planted::ForeignLinkToPort:
        portName = elsewhere.filePath(QStringLiteral("speaker"));
        QVERIFY(QFile::link(mPort, portName));
        // lchown changes the link itself; chown would follow it and give away the terminal
        // instead.
        QCOMPARE(::lchown(QFile::encodeName(portName).constData(), 65534, 65534), 0);
        break;
    case Planted::ForeignPort:
        // The terminal belongs to this row alone, so its owner need not be put back.
        QCOMPARE(::chown(QFile::encodeName(mPort).constData(), 65534, 65534), 0);
        break;
    }

    QtSerialPortDevice device(portName);
    device.setLockFolders({mLocks->path()});
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(device.open(), opens);
    // Opening a FIFO can block until someone opens its other end, so the refusal has to be prompt
    // as well as correct.
    QVERIFY(clock.elapsed() < 5000);
    device.close();
    // Nothing planted was followed or written through.
    QCOMPARE(QFileInfo(victim).size(), 0);
    QVERIFY(!QFileInfo(victim).isSymLink());
}

// The port is reached through a link owned by this user, which passes the first check. The hook
// then runs just before the open, so the refusal must rest on what was really opened.
void TestQtSerialPortDevice::refusesAPortSwappedAfterItsCheck()
{
    QTemporaryDir elsewhere;
    const QString link = elsewhere.filePath(QStringLiteral("speaker"));
    QVERIFY(QFile::link(mPort, link));
    QtSerialPortDevice device(link);
    device.setLockFolders({mLocks->path()});
    // Everything checked on the path is this user's; what is opened no longer is.
    device.setBeforeOpenForTesting([this] {
        // Root can give the terminal away. Any other user cannot, so there the process's idea of
        // its own id is changed, with the same mismatch as a result.
        if (::geteuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(mPort).constData(), 65534, 65534), 0);
        else
            LocalUser::setIdForTesting(4242);
    });
    const bool opened = device.open();
    // Reset before the checks, because a failed QVERIFY returns at once and would leave the false
    // id to later tests.
    LocalUser::resetForTesting();
    QVERIFY(!opened);
    QVERIFY(!device.isOpen());
}

QTEST_GUILESS_MAIN(TestQtSerialPortDevice)
#include "tst_QtSerialPortDevice.moc"
