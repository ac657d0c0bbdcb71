#include "UnixSignalWatcher.h"

#include <QElapsedTimer>
#include <QTest>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// A process whose GUI thread is stuck (here in a blocking read, as in an open() of a planted FIFO)
// never reaches its event loop; a logout must still end it.
class TestUnixSignalWatcher : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondSignalEndsAStuckProcess_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addRow("SIGTERM") << int(SIGTERM);
        QTest::addRow("SIGINT") << int(SIGINT);
    }
    void secondSignalEndsAStuckProcess()
    {
        QFETCH(int, signalNumber);
        int ready[2];
        int stuck[2];
        QCOMPARE(::pipe(ready), 0);
        QCOMPARE(::pipe(stuck), 0);
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            ::close(ready[0]);
            ::close(stuck[1]);
            UnixSignalWatcher watcher;
            [[maybe_unused]] const ssize_t told = ::write(ready[1], "r", 1);
            char byte = 0;
            [[maybe_unused]] const ssize_t never = ::read(stuck[0], &byte, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(stuck[0]);
        char byte = 0;
        QCOMPARE(::read(ready[0], &byte, 1), ssize_t(1));
        ::close(ready[0]);

        int status = 0;
        QCOMPARE(::kill(child, signalNumber), 0);
        // The first only asks the event loop, which this process never runs.
        QTest::qWait(300);
        QCOMPARE(::waitpid(child, &status, WNOHANG), pid_t(0));

        QCOMPARE(::kill(child, signalNumber), 0);
        QElapsedTimer clock;
        clock.start();
        pid_t ended = 0;
        while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && clock.elapsed() < 10000)
            QTest::qWait(20);
        if (ended == 0) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
        }
        ::close(stuck[1]);
        QVERIFY2(ended == child, "the second signal did not end the stuck process");
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 128 + signalNumber);
    }
};

QTEST_GUILESS_MAIN(TestUnixSignalWatcher)
#include "tst_unixsignalwatcher.moc"
