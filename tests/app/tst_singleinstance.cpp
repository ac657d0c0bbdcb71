/*
 * Checks that one user gets one running instance, and that a later start wakes it instead of
 * opening a second one. Some tests work inside this process, with guards under ids of their own
 * and raw local sockets. Others start the real program named by the environment variable
 * TAVRIN_APP. In the hand-over tests a guard in the test plays the running instance under the
 * application's own id, and the started process has to find it, send one line of text and exit.
 * Signal spies on the guard show what arrived.
 */
#include "AppInfo.h"
#include "PlatformWindowing.h"
#include "SingleInstanceGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocalSocket>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <csignal>
#include <unistd.h>

class TestSingleInstance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void staleSocketDoesNotBlockTheNextStart()
    {
        SingleInstanceGuard guard(QStringLiteral("StaleTest"));
        // What a crashed run leaves behind: the socket's path, nobody listening.
        QFile leftover(guard.serverName());
        // Opening for writing creates a plain file at the server's path, and close() leaves it
        // there. This works because serverName() is a full path here, not a bare name.
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        // Both halves matter: sending has to fail because nobody answers, and listen() then has to
        // succeed although the path is taken.
        QVERIFY(!guard.sendMessage(QStringLiteral("Wake up!"), 200));
        QVERIFY(guard.listen());
    }

    void liveInstanceIsNeverTakenOver()
    {
        SingleInstanceGuard first(QStringLiteral("RaceTest"));
        QVERIFY(first.listen());
        QSignalSpy woken(&first, &SingleInstanceGuard::messageReceived);
        // A second start that missed the first one's answer by a moment.
        SingleInstanceGuard second(QStringLiteral("RaceTest"));
        // The same id gives both guards the same server name. The refusal alone is not enough: had
        // the second guard removed the path on its way, the peer below could no longer reach the
        // first.
        QVERIFY(!second.listen());
        QLocalSocket peer;
        peer.connectToServer(first.serverName());
        QVERIFY(peer.waitForConnected(5000));
        // The newline ends the message. Both ends live in this thread, so the message arrives only
        // while the QTRY loop below runs events.
        peer.write("Wake up!\n");
        QTRY_COMPARE_WITH_TIMEOUT(woken.size(), 1, 10000);
    }

    void socketNeverGoesToTheSharedTemporaryFolder()
    {
        // A runtime folder too deep for a unix socket path.
        QTemporaryDir runtimeRoot(QStringLiteral("/tmp/tavrin-long-XXXXXX"));
        QVERIFY(runtimeRoot.isValid());
        // The two names and the slash add 121 characters to the root, while a unix socket path on
        // Linux has room for 108 bytes with its terminator.
        const QString runtime = runtimeRoot.filePath(QString(60, 'r') + QLatin1Char('/') + QString(60, 'r'));
        QVERIFY(QDir().mkpath(runtime));
        // Mode 0700 is what the XDG rules ask of a runtime folder, so the length of the path is
        // what is left to rule it out.
        QVERIFY(QFile(runtime).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        QTemporaryDir home;
        // Short enough for a socket path under it.
        QTemporaryDir sharedTemp(QStringLiteral("/tmp/tavrin-tmp-XXXXXX"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home.path());
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("TMPDIR", sharedTemp.path());
        QProcess app;
        app.setProcessEnvironment(env);
        app.start(qEnvironmentVariable("TAVRIN_APP"), {});
        QVERIFY(app.waitForStarted());

        // For user id 1000 the private socket is halvex-1000/HalvexVeltoUiApp-1000 under TMPDIR,
        // and the shared one is HalvexVeltoUiApp-1000 directly in it.
        const QString name = QStringLiteral("HalvexVeltoUiApp-%1").arg(::getuid());
        const QString privateSocket =
            sharedTemp.filePath(QStringLiteral("halvex-%1/").arg(::getuid()) + name);
        const QString sharedSocket = sharedTemp.filePath(name);
        // An early exit of the program also ends the wait, so a failed start does not cost the
        // full 15 seconds. It makes this true as well, which is why the private socket is checked
        // on its own below.
        const bool appeared = QTest::qWaitFor(
            [&] {
                return QFileInfo::exists(privateSocket) || QFileInfo::exists(sharedSocket) ||
                       app.state() == QProcess::NotRunning;
            },
            15000);
        // Both paths are looked up before SIGTERM, as an orderly exit may remove the socket. The
        // verdicts wait until the process has ended, because a failing QVERIFY returns at once and
        // would leave it running.
        const bool inShared = QFileInfo::exists(sharedSocket);
        const bool inPrivate = QFileInfo::exists(privateSocket);
        ::kill(pid_t(app.processId()), SIGTERM);
        QVERIFY(app.waitForFinished(15000));
        QVERIFY(appeared);
        QVERIFY(!inShared);
        QVERIFY(inPrivate);
    }

    void serverNameIsPerUser()
    {
        SingleInstanceGuard guard(QLatin1String(AppInfo::singleInstanceId));
        QVERIFY(guard.serverName().contains(QStringLiteral("HalvexVeltoUiApp-")));
        // The user id at the end keeps the names of two users on one machine apart.
        QVERIFY(guard.serverName().endsWith(QString::number(::getuid())));
    }

    void secondStartExitsAndWakesTheFirst_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addRow("window minimised") << true;
        QTest::addRow("window not shown yet (splash)") << false;
    }
    void secondStartExitsAndWakesTheFirst()
    {
        QFETCH(bool, shown);
        QWidget window;
        if (shown)
            window.showMinimized();
        // The started process looks for this very id, so the guard must listen first. With the
        // application already running for this user, listen() fails here.
        SingleInstanceGuard first(QLatin1String(AppInfo::singleInstanceId));
        QVERIFY(first.listen());
        first.setActivationWindow(&window);
        QSignalSpy woken(&first, &SingleInstanceGuard::messageReceived);

        QProcess second;
        // If TAVRIN_APP is unset the program name is empty and waitForStarted() reports the
        // failure.
        second.start(qEnvironmentVariable("TAVRIN_APP"), {QStringLiteral("-stig")});
        QVERIFY(second.waitForStarted());
        // The guard answers from this thread's event loop, which QTRY keeps running; a blocking
        // wait for the process would starve it.
        QTRY_COMPARE_WITH_TIMEOUT(woken.size(), 1, 10000);
        QCOMPARE(woken.at(0).at(0).toString(), QStringLiteral("Wake up!"));
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 10000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
        // A minimised window already counts as visible, so it stays true for the first row. A
        // window that was never shown must stay hidden, or the wake-up would bring it up during
        // the splash.
        QCOMPARE(window.isVisible(), shown);
    }

    void secondStartHandsOverItsActivationToken_data()
    {
        QTest::addColumn<QString>("variable");
        QTest::addColumn<QByteArray>("value");
        // What activationRequested must carry. Empty means no usable token, and the wake-up itself
        // must arrive all the same.
        QTest::addColumn<QByteArray>("handedOver");
        QTest::addRow("Wayland") << QStringLiteral("XDG_ACTIVATION_TOKEN") << QByteArray("a1b2-c3d4:e5f6")
                                 << QByteArray("a1b2-c3d4:e5f6");
        QTest::addRow("X11 startup id")
            << QStringLiteral("DESKTOP_STARTUP_ID") << QByteArray("gnome-shell/tavrin/1234-0-host_TIME99887")
            << QByteArray("gnome-shell/tavrin/1234-0-host_TIME99887");
        QTest::addRow("none: the window asks for attention") << QString() << QByteArray() << QByteArray();
        // It would end the message line early or reach the desktop as something else.
        QTest::addRow("with a line break")
            << QStringLiteral("XDG_ACTIVATION_TOKEN") << QByteArray("abc\nWake up!") << QByteArray();
        QTest::addRow("too long") << QStringLiteral("XDG_ACTIVATION_TOKEN") << QByteArray(600, 'x')
                                  << QByteArray();
    }
    void secondStartHandsOverItsActivationToken()
    {
        QFETCH(QString, variable);
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, handedOver);
        QWidget window;
        window.show();
        SingleInstanceGuard first(QLatin1String(AppInfo::singleInstanceId));
        QVERIFY(first.listen());
        first.setActivationWindow(&window);
        QSignalSpy woken(&first, &SingleInstanceGuard::messageReceived);
        QSignalSpy asked(&first, &SingleInstanceGuard::activationRequested);

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Both variables may be set in the session that runs the tests, and would otherwise leak
        // into rows that set one or none.
        env.remove(QStringLiteral("XDG_ACTIVATION_TOKEN"));
        env.remove(QStringLiteral("DESKTOP_STARTUP_ID"));
        if (!variable.isEmpty())
            env.insert(variable, QString::fromLatin1(value));
        QProcess second;
        second.setProcessEnvironment(env);
        second.start(qEnvironmentVariable("TAVRIN_APP"), {});
        QVERIFY(second.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(woken.size(), 1, 10000);
        QCOMPARE(woken.at(0).at(0).toString(), QStringLiteral("Wake up!"));
        // There is no wait here: by the time the message has been seen, the request must have been
        // made, once, also with an empty token.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).at(0).toByteArray(), handedOver);
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 10000);
        QCOMPARE(second.exitCode(), 0);
    }

    // A second start during the splash: the main window comes to the front with its token once shown.
    void tokenFromDuringTheSplashIsUsedWhenTheWindowShows()
    {
        PlatformWindowing::setPlatformName(QStringLiteral("wayland"));
        const QByteArray before = qgetenv("XDG_ACTIVATION_TOKEN");
        // Platform name and environment belong to the whole process. The scope guard puts them
        // back even when a failing check leaves the function early.
        const auto restore = qScopeGuard([&before] {
            PlatformWindowing::setPlatformName(QString());
            qputenv("XDG_ACTIVATION_TOKEN", before);
        });
        qunsetenv("XDG_ACTIVATION_TOKEN");
        QWidget window;
        SingleInstanceGuard first(QStringLiteral("SplashTokenTest"));
        QVERIFY(first.listen());
        first.setActivationWindow(&window);
        QSignalSpy asked(&first, &SingleInstanceGuard::activationRequested);
        // As a second start writes it; its own wait for the answer would block this thread.
        QLocalSocket peer;
        peer.connectToServer(first.serverName());
        QVERIFY(peer.waitForConnected(5000));
        // A tab separates the text from the token, and the newline ends the line.
        peer.write("Wake up!\ta1b2-c3d4\n");
        QTRY_COMPARE(asked.size(), 1);
        // While the window is hidden the token must be held back; show() is what releases it into
        // the environment.
        QVERIFY(!qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN"));
        window.show();
        QTRY_COMPARE(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArrayLiteral("a1b2-c3d4"));
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
