#include "CliProcess.h"
#include "TtySerialPortDevice.h"
#include "VirtualSpeakerProcess.h"

#include <QFile>
#include <QProcess>
#include <QTest>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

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
    void initTestCase()
    {
        QVERIFY2(!CliProcess::program().isEmpty(), "TAVRIN_CLI is not set");
        QVERIFY2(!VirtualSpeakerProcess::program().isEmpty(), "VIRTUAL_SPEAKER is not set");
    }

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

        TtySerialPortDevice device(port);
        QProcess other;
        int descriptor = -1;
        switch (holder) {
        case Holder::WizardsDevice:
            QVERIFY(device.open());
            break;
        case Holder::OtherProgramsFlock:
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
        other.waitForFinished();
        if (descriptor >= 0) {
            ::ioctl(descriptor, TIOCNXCL);
            ::close(descriptor);
        }
        const CliRun freed = CliProcess::run({"list", "--port", port});
        QCOMPARE(freed.exitCode, 0);
    }
};

QTEST_GUILESS_MAIN(TestCliHeldPort)
#include "tst_cli_heldport.moc"
