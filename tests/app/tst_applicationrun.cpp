#include "CoreDumpProbe.h"
#include "VirtualSpeakerProcess.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

// The real program, started and ended as a desktop session would.
class TestApplicationRun : public QObject
{
    Q_OBJECT

private:
    struct Run
    {
        QTemporaryDir home;
        // Short, so the instance socket fits a socket path wherever the build lives.
        QTemporaryDir runtime{QStringLiteral("/tmp/tavrin-run-XXXXXX")};
        QProcess process;

        bool start(const QStringList& arguments)
        {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("HOME", home.path());
            env.insert("XDG_RUNTIME_DIR", runtime.path());
            env.insert("QT_QPA_PLATFORM", "offscreen");
            process.setProcessEnvironment(env);
            process.start(qEnvironmentVariable("TAVRIN_APP"), arguments);
            return process.waitForStarted();
        }
        // Waits until the single-instance socket exists: the program is up.
        bool waitUntilRunning()
        {
            QElapsedTimer clock;
            clock.start();
            while (clock.elapsed() < 10000) {
                if (!QDir(runtime.filePath("halvex"))
                         .entryList({"HalvexVeltoUiApp-*"}, QDir::System)
                         .isEmpty())
                    return true;
                QTest::qWait(20);
            }
            return false;
        }
        bool terminate(int signalNumber)
        {
            ::kill(pid_t(process.processId()), signalNumber);
            return process.waitForFinished(10000);
        }
    };

    // The last request is a status heartbeat, its answer is the last line, and the request before
    // it is at least a second older (so it is not part of the start-up burst).
    static bool heartbeatJustAnswered(const QList<VirtualSpeakerTranscriptEntry>& transcript)
    {
        QList<VirtualSpeakerTranscriptEntry> lines;
        for (const VirtualSpeakerTranscriptEntry& entry : transcript) {
            if (entry.direction != QLatin1String("event"))
                lines << entry;
        }
        qsizetype last = lines.size() - 1;
        if (last < 1 || lines[last].direction != QLatin1String("tx") ||
            lines[last - 1].direction != QLatin1String("rx") ||
            !lines[last - 1].bytes.contains("<name>GetStatus</name>"))
            return false;
        for (qsizetype i = last - 2; i >= 0; --i) {
            if (lines[i].direction == QLatin1String("rx"))
                return lines[last - 1].ms - lines[i].ms >= 1000;
        }
        return false;
    }

private Q_SLOTS:
    void signalEndsTheRunInOrder_data()
    {
        QTest::addColumn<int>("signalNumber");
        QTest::addRow("SIGTERM") << int(SIGTERM);
        QTest::addRow("SIGINT") << int(SIGINT);
    }
    void signalEndsTheRunInOrder()
    {
        QFETCH(int, signalNumber);
        Run run;
        QVERIFY(run.start({}));
        QVERIFY(run.waitUntilRunning());
        QVERIFY(run.terminate(signalNumber));
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
        // Temporary files and the instance socket are gone; a normal run wrote no log.
        QCOMPARE(QDir(run.runtime.filePath("halvex"))
                     .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        QVERIFY(!QDir(run.home.filePath("Desktop/veltolog")).exists());
    }

    void passphraseNeverLandsInACoreFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (!CoreDumpProbe::probe(folder.path()))
            QSKIP("this system writes no core files into the working folder");
        Run run;
        run.process.setWorkingDirectory(folder.path());
        run.process.setChildProcessModifier(CoreDumpProbe::allowCores);
        QVERIFY(run.start({}));
        QVERIFY(run.waitUntilRunning());
        QVERIFY(run.terminate(SIGQUIT));
        QCOMPARE(run.process.exitStatus(), QProcess::CrashExit);
        QVERIFY(!CoreDumpProbe::hasCoreFile(folder.path()));
    }

    void speakerIsFoundAndToldGoodbye()
    {
        VirtualSpeakerProcess speaker;
        speaker.setArguments({"--mode", "shell"});
        QVERIFY2(speaker.start(), qPrintable(speaker.lastError()));
        Run run;
        QVERIFY(run.start({"--port", speaker.linkPath()}));
        QVERIFY(run.waitUntilRunning());
        const QByteArray nameRequest = "<methodCall><name>GetDevName</name></methodCall>\r";
        QTRY_VERIFY_WITH_TIMEOUT(speaker.requests().contains(nameRequest), 15000);
        QVERIFY(speaker.requests().contains("usbs x\r"));
        // A goodbye finds the link free only between requests: end the run once the start-up
        // requests are over and a lone status heartbeat has just been answered.
        QVERIFY(QTest::qWaitFor([&speaker] { return heartbeatJustAnswered(speaker.transcript()); }, 30000));
        QVERIFY(run.terminate(SIGTERM));
        QCOMPARE(run.process.exitCode(), 0);
        QVERIFY(speaker.waitForEvent(QStringLiteral("bye"), 10000));
        QCOMPARE(speaker.requests().last(), QByteArray("<methodCall><name>Bye</name></methodCall>\r"));
        // Start-up faded the splash and the window without asking for window opacity.
        QVERIFY(!run.process.readAllStandardError().contains("window opacity"));
    }

    void stigRunKeepsItsLog()
    {
        Run run;
        QVERIFY(run.start({"-stig"}));
        QVERIFY(run.waitUntilRunning());
        QVERIFY(run.terminate(SIGTERM));
        const QStringList logs = QDir(run.home.filePath("Desktop/veltolog")).entryList(QDir::Files);
        QCOMPARE(logs.size(), 1);
        QVERIFY(
            QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d-\\d\\d-\\d\\d$").match(logs.first()).hasMatch());
        QFile log(run.home.filePath("Desktop/veltolog/" + logs.first()));
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("Info,       Velto version:1.1.7.5018\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestApplicationRun)
#include "tst_applicationrun.moc"
