#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

// The installed program answers --help and --version on a machine without a
// display, and never opens a window or the single-instance socket for them.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void answersWithoutDisplay_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("expected");
        QTest::addRow("version") << "--version"
                                 << "tavrin-air-setup 1.1.7.5018";
        QTest::addRow("help") << "--help"
                              << "--port <PATH>";
    }
    void answersWithoutDisplay()
    {
        QFETCH(QString, option);
        QFETCH(QString, expected);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QLatin1String(name));
        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(qEnvironmentVariable("TAVRIN_APP"), {option});
        QVERIFY(app.waitForFinished(30000));
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        const QString out = QString::fromLocal8Bit(app.readAllStandardOutput());
        QVERIFY2(out.contains(expected), qPrintable(out));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
