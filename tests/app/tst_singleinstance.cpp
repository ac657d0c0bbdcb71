#include "AppInfo.h"
#include "SingleInstanceGuard.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QWidget>
#include <QtTest>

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
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        QVERIFY(!guard.sendMessage(QStringLiteral("Wake up!"), 200));
        QVERIFY(guard.listen());
    }

    void serverNameIsPerUser()
    {
        SingleInstanceGuard guard(QLatin1String(AppInfo::singleInstanceId));
        QVERIFY(guard.serverName().contains(QStringLiteral("HalvexVeltoUiApp-")));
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
        SingleInstanceGuard first(QLatin1String(AppInfo::singleInstanceId));
        QVERIFY(first.listen());
        first.setActivationWindow(&window);
        QSignalSpy woken(&first, &SingleInstanceGuard::messageReceived);

        QProcess second;
        second.start(qEnvironmentVariable("TAVRIN_APP"), {QStringLiteral("-stig")});
        QVERIFY(second.waitForStarted());
        QTRY_COMPARE_WITH_TIMEOUT(woken.size(), 1, 10000);
        QCOMPARE(woken.at(0).at(0).toString(), QStringLiteral("Wake up!"));
        QTRY_COMPARE_WITH_TIMEOUT(second.state(), QProcess::NotRunning, 10000);
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!(window.windowState() & Qt::WindowMinimized));
        QCOMPARE(window.isVisible(), shown);
    }
};

QTEST_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
