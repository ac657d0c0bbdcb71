/*
 * Checks how system details are read from os-release and meminfo text, how preferred languages map
 * to supported locales, and how three factories register themselves. The two parsers are static
 * and get raw bytes from tables, so they are tested without files. readsTheFilesOrFallsBack then
 * goes through real files whose paths are injected, including what is reported when they are
 * absent. The language test injects the preferred list as a function and sets the table
 * afterwards. The factory test needs a start at which no system information factory is alive.
 */
#include "IUsbDriverInstaller.h"
#include "LinuxLanguageSupport.h"
#include "LinuxLanguageSupportFactory.h"
#include "LinuxSystemInfoReader.h"
#include "LinuxSystemInfoReaderFactory.h"
#include "LinuxUsbDriverInstallerFactory.h"

#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using HalvexCommon::LinuxSystemInfoReader;

class LinuxSystemInfoReaderTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void prettyName_data();
    void prettyName();
    void memory_data();
    void memory();
    void readsTheFilesOrFallsBack();
    void userLanguage_data();
    void userLanguage();
    void factoriesPublishThemselves();

private:
    QString write(const char* name, const QByteArray& content);

    QTemporaryDir mFolder;
};

QString LinuxSystemInfoReaderTest::write(const char* name, const QByteArray& content)
{
    QFile file(mFolder.filePath(QString::fromLatin1(name)));
    // QVERIFY expands to a bare return and cannot be used in a function with a result, so a failed
    // write aborts the run.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write the sample file");
    return file.fileName();
}

void LinuxSystemInfoReaderTest::prettyName_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    const QByteArray debian = "ID=debian\nVERSION_ID=\"12\"\n";
    QTest::addRow("double quotes") << debian + "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"
                                   << "Debian GNU/Linux 12 (bookworm)";
    QTest::addRow("single quotes") << QByteArray("PRETTY_NAME='Fedora Linux 39'\n") << "Fedora Linux 39";
    QTest::addRow("unquoted") << QByteArray("NAME=Alpine\nPRETTY_NAME=Alpine\n") << "Alpine";
    // Inside the double quotes a backslash yields the character after it, so the escaped quotes,
    // dollar sign and backslash each lose one backslash.
    QTest::addRow("shell escapes") << QByteArray(R"(PRETTY_NAME="A \"quoted\" \$name\\")")
                                   << R"(A "quoted" $name\)";
    QTest::addRow("missing") << debian << QString();
    QTest::addRow("empty value") << QByteArray("PRETTY_NAME=\"\"\n") << QString();
    QTest::addRow("not a prefix") << QByteArray("XPRETTY_NAME=no\n") << QString();
    // As when a shell sources the file, a later assignment replaces an earlier one.
    QTest::addRow("last one wins") << QByteArray("PRETTY_NAME=one\nPRETTY_NAME=two\n") << "two";
}

void LinuxSystemInfoReaderTest::prettyName()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QCOMPARE(LinuxSystemInfoReader::prettyNameFromOsRelease(content), name);
}

void LinuxSystemInfoReaderTest::memory_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("available");
    // Values are kB divided by 1024 and rounded down: 16318584 / 1024 is about 15936.1, giving
    // 15936, and 8159292 gives 7968.
    QTest::addRow("both") << QByteArray("MemTotal:       16318584 kB\nMemFree:  1000 kB\n"
                                        "MemAvailable:    8159292 kB\n")
                          << 15936 << 7968;
    QTest::addRow("rounded down") << QByteArray("MemTotal: 2047 kB\nMemAvailable: 1024 kB\n") << 1 << 1;
    // MemFree is no substitute for the missing line. The result -1 means unknown, whereas 0 in the
    // row below is a genuine value.
    QTest::addRow("available missing")
        << QByteArray("MemTotal: 1048576 kB\nMemFree: 524288 kB\n") << 1024 << -1;
    QTest::addRow("zero is a value") << QByteArray("MemTotal: 0 kB\nMemAvailable: 1023 kB\n") << 0 << 0;
    // The 12 has no kB unit and is rejected just like the text value.
    QTest::addRow("garbled") << QByteArray("MemTotal: lots kB\nMemAvailable: 12\n") << -1 << -1;
    // 2199023255552 kB are 2147483648 MB, one more than a 32-bit int can hold, so the result is -1
    // instead of a wrapped number.
    QTest::addRow("too large") << QByteArray("MemTotal: 2199023255552 kB\n") << -1 << -1;
    QTest::addRow("empty") << QByteArray() << -1 << -1;
}

void LinuxSystemInfoReaderTest::memory()
{
    QFETCH(QByteArray, content);
    QFETCH(int, total);
    QFETCH(int, available);
    QCOMPARE(LinuxSystemInfoReader::megabytesFromMeminfo(content, "MemTotal"), total);
    QCOMPARE(LinuxSystemInfoReader::megabytesFromMeminfo(content, "MemAvailable"), available);
}

void LinuxSystemInfoReaderTest::readsTheFilesOrFallsBack()
{
    LinuxSystemInfoReader::Paths paths;
    // Candidates are tried in order: the first does not exist, so the second supplies the name.
    paths.osRelease = {mFolder.filePath("missing-os-release"),
                       write("os-release", "PRETTY_NAME=\"Test OS 1\"\n")};
    paths.meminfo = write("meminfo", "MemTotal: 4096 kB\nMemAvailable: 2048 kB\n");
    HalvexCommon::SystemInfo info = LinuxSystemInfoReader(paths).getSystemInfo();
    QCOMPARE(info.osName, QStringLiteral("Test OS 1"));
    QCOMPARE(info.totalMemoryMb, 4);
    QCOMPARE(info.freeMemoryMb, 2);

    // A file without PRETTY_NAME counts as the answer; the name then comes from Qt.
    paths.osRelease = {write("bare", "ID=bare\n"), mFolder.filePath("os-release")};
    paths.meminfo = mFolder.filePath("missing-meminfo");
    info = LinuxSystemInfoReader(paths).getSystemInfo();
    QCOMPARE(info.osName, QSysInfo::prettyProductName());
    QCOMPARE(info.totalMemoryMb, -1);
    QCOMPARE(info.freeMemoryMb, -1);
}

void LinuxSystemInfoReaderTest::userLanguage_data()
{
    QTest::addColumn<QStringList>("preferred");
    QTest::addColumn<QString>("locale");
    // The table in userLanguage has both pt-BR and pt; the whole tag takes precedence, so the
    // result is pt_BR and not pt_PT.
    QTest::addRow("whole tag") << QStringList{"pt-BR", "en-US"} << "pt_BR";
    QTest::addRow("language part") << QStringList{"de-CH"} << "de_DE";
    // xx has no entry and is passed over; fr-FR falls back to fr and wins over the later exact
    // match de, so the user's order counts more than exactness.
    QTest::addRow("first known wins") << QStringList{"xx", "fr-FR", "de"} << "fr_FR";
    QTest::addRow("posix style") << QStringList{"pt_BR"} << "pt_BR";
    QTest::addRow("unknown") << QStringList{"xx-YY"} << QString();
    QTest::addRow("none") << QStringList() << QString();
}

void LinuxSystemInfoReaderTest::userLanguage()
{
    QFETCH(QStringList, preferred);
    QFETCH(QString, locale);
    HalvexCommon::LinuxLanguageSupport support([preferred] { return preferred; });
    QCOMPARE(support.getUserLanguage(), QString());
    QVERIFY(!support.isLanguageSupported(QStringLiteral("de_DE")));
    support.setLanguageTable({{"de", "de_DE"}, {"fr", "fr_FR"}, {"pt-BR", "pt_BR"}, {"pt", "pt_PT"}});
    QCOMPARE(support.getUserLanguage(), locale);
    QVERIFY(support.isLanguageSupported(QStringLiteral("pt_BR")));
    // Support is asked about locales, the values of the table; pt is just a key.
    QVERIFY(!support.isLanguageSupported(QStringLiteral("pt")));
}

void LinuxSystemInfoReaderTest::factoriesPublishThemselves()
{
    using namespace HalvexCommon;
    QCOMPARE(SystemInfoReaderFactory::instance(), nullptr);
    {
        LinuxSystemInfoReaderFactory readers;
        LinuxLanguageSupportFactory languages;
        LinuxUsbDriverInstallerFactory installers;
        QCOMPARE(SystemInfoReaderFactory::instance(), &readers);
        QCOMPARE(LanguageSupportFactory::instance(), &languages);
        QCOMPARE(UsbDriverInstallerFactory::instance(), &installers);
        // Kept products come back; installers are new each time and belong to the caller.
        QVERIFY(readers.create());
        QCOMPARE(readers.create(), readers.create());
        QCOMPARE(languages.create(), languages.create());
        const std::unique_ptr<IUsbDriverInstaller> first(installers.create());
        const std::unique_ptr<IUsbDriverInstaller> second(installers.create());
        QVERIFY(first && second && first != second);
    }
    // Leaving the block destroyed the factories, and each has to withdraw its own instance
    // pointer, or later callers would reach a dead object.
    QCOMPARE(SystemInfoReaderFactory::instance(), nullptr);
    QCOMPARE(LanguageSupportFactory::instance(), nullptr);
    QCOMPARE(UsbDriverInstallerFactory::instance(), nullptr);
}

QTEST_GUILESS_MAIN(LinuxSystemInfoReaderTest)
#include "tst_linuxsysteminforeader.moc"
