/*
 * Starts the program named by TAVRIN_APP once per data row, with a single option and a chosen
 * language, and searches its standard output for texts that must and must not be there. The
 * environment is stripped first, so that neither a display nor the caller's locale can influence
 * the answer.
 */
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// The installed program answers --help and --version on a machine without a
// display, and never opens a window or the single-instance socket for them.
class TestCommandLine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Expected texts are matched as substrings in no particular order; a leading newline ties one
    // to the start of a line. The blanks check the column: "-h, --help" is 10 wide and gets five,
    // "--port <PFAD>" is 13 wide and gets two.
    void answersWithoutDisplay_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("absent");
        QTest::addRow("version") << "--version"
                                 << "C.UTF-8" << QStringList{"tavrin-air-setup 1.1.7.5018\n"}
                                 << QStringList{};
        // "  -stig  " fills nine columns and the last text starts with nine blanks, so that
        // description must line up with no option name before it.
        QTest::addRow("help")
            << "--help"
            << "C.UTF-8"
            << QStringList{"Usage: tavrin-air-setup [options]\n", "\nOptions:\n",
                           "\n  --port <PATH>  Use the speaker on PATH whatever its USB identity",
                           "\n  -stig  Log the serial traffic (passwords masked) to ",
                           "\n         Accept two USB-to-serial adapters as speakers.\n"}
            << QStringList{"010"};
        // The option names stay; the rest, and the value word, in the user's language.
        QTest::addRow("help in German")
            << "--help"
            << "de_DE.UTF-8"
            << QStringList{"Aufruf: tavrin-air-setup [Optionen]\n",
                           "\nOptionen:\n",
                           "\n  -h, --help     Diese Hilfe anzeigen.\n",
                           "\n  --port <PFAD>  Den Lautsprecher an PFAD verwenden",
                           "\nEntwickleroption:\n",
                           "\n  -stig  Den seriellen Datenverkehr"}
            << QStringList{"Usage", "Options", "Show", "PATH", "Developer", "010"};
        // Wide characters count twice: the descriptions still start in one column.
        QTest::addRow("help in Japanese") << "--help"
                                          << "ja_JP.UTF-8"
                                          << QStringList{"\n  -h, --help     このヘルプを表示します。\n",
                                                         "\n  --port <パス>  USB の識別情報"}
                                          << QStringList{"Usage", "PATH", "010"};
    }
    void answersWithoutDisplay()
    {
        QFETCH(QString, option);
        QFETCH(QString, language);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, absent);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // An inherited QT_QPA_PLATFORM such as offscreen would hide a need for a display. The last
        // three take precedence over LANG, so they must go for the row's language to count.
        for (const char* name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QLatin1String(name));
        environment.insert(QStringLiteral("LANG"), language);
        QProcess app;
        app.setProcessEnvironment(environment);
        app.start(qEnvironmentVariable("TAVRIN_APP"), {option});
        // Also false if the program never started, as with TAVRIN_APP unset.
        QVERIFY(app.waitForFinished(30000));
        // Checked first, since the exit code means nothing after a crash.
        QCOMPARE(app.exitStatus(), QProcess::NormalExit);
        QCOMPARE(app.exitCode(), 0);
        const QString out = QString::fromUtf8(app.readAllStandardOutput());
        for (const QString& text : expected)
            QVERIFY2(out.contains(text), qPrintable(text + QStringLiteral(" missing from:\n") + out));
        // English words listed for the translated rows catch text left untranslated.
        for (const QString& text : absent)
            QVERIFY2(!out.contains(text), qPrintable(text + QStringLiteral(" in:\n") + out));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
