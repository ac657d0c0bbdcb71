/*
 * Checks what happens at the very start of a run: reading the command line and setting up the log.
 * The parser tests compare argument lists with the resulting options. The log tests hand a Logger
 * and a temporary folder, in place of the desktop, to LogSetup::configure(), write a line or two
 * and then look at the files, their modes and the warnings left behind. Where files are planted,
 * the tests fix the user id that LocalUser reports and catch Qt's warnings with a message handler
 * of their own. Cases with another user's files run only as root.
 */
#include "CommandLineOptions.h"
#include "LocalUser.h"
#include "LogSetup.h"
#include "Logger.h"
#include "TempFileList.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

#include <sys/stat.h>
#include <unistd.h>

using namespace HalvexCommon;

namespace {
// Another local user's id, for files planted as them (chown needs root).
constexpr uid_t kStranger = 1001;

// Global because a Qt message handler is a plain function with no place for a context. Tests clear
// it before they install the handler.
QStringList gLoggerWarnings;
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Other message types are swallowed while this handler is installed.
    if (type == QtWarningMsg)
        gLoggerWarnings << message;
}

// This test acts as an ordinary user, also when CI runs it as root.
struct OrdinaryUser
{
    // As root the id becomes 1000, which differs from kStranger, so the planted files still count
    // as somebody else's.
    OrdinaryUser() { LocalUser::setIdForTesting(::getuid() == 0 ? 1000 : ::getuid()); }
    // The id set for testing outlives a single test, so it is reset here, also when a failing
    // check returns early.
    ~OrdinaryUser() { LocalUser::resetForTesting(); }
};

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so comparing with non-empty content also proves
    // that the file is there.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The option counts only when spelled exactly, in lower case with one dash. The first argument
    // is the program's name and is not examined, and the word after --port is that option's value
    // whatever it looks like.
    void stigOption_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("stig");
        QTest::addRow("none") << QStringList{"app"} << false;
        QTest::addRow("alone") << QStringList{"app", "-stig"} << true;
        QTest::addRow("twice") << QStringList{"app", "-stig", "-stig"} << true;
        // Neither an unknown word nor a port with its value stops the search for later options.
        QTest::addRow("after others") << QStringList{"app", "x", "--port", "/dev/ttyX", "-stig"} << true;
        QTest::addRow("capitals") << QStringList{"app", "-STIG"} << false;
        QTest::addRow("double dash") << QStringList{"app", "--stig"} << false;
        QTest::addRow("as program name") << QStringList{"-stig"} << false;
        QTest::addRow("as port value") << QStringList{"app", "--port", "-stig"} << false;
    }
    void stigOption()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, stig);
        QCOMPARE(CommandLineOptions::parse(arguments).stigMode, stig);
    }

    void explicitPorts()
    {
        // Both spellings add a port, in the order given. The last --port has no value after it and
        // adds nothing, so three uses yield two ports.
        const auto options = CommandLineOptions::parse({"app", "--port", "/a", "--port=/b", "--port"});
        QCOMPARE(options.explicitPorts, (QStringList{"/a", "/b"}));
    }

    void helpAndVersion_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("help");
        QTest::addColumn<bool>("version");
        QTest::addRow("nothing") << QStringList{"app", "-stig"} << false << false;
        QTest::addRow("--help") << QStringList{"app", "--help"} << true << false;
        QTest::addRow("-h") << QStringList{"app", "-h"} << true << false;
        QTest::addRow("--version") << QStringList{"app", "--version"} << false << true;
        QTest::addRow("-v") << QStringList{"app", "-v"} << false << true;
        // Short options match as whole words: looking for single letters would find the v in
        // "-reverse" and ask for the version.
        QTest::addRow("qt option holding a v") << QStringList{"app", "-reverse"} << false << false;
        QTest::addRow("port named --help") << QStringList{"app", "--port", "--help"} << false << false;
    }
    void helpAndVersion()
    {
        QFETCH(QStringList, arguments);
        const CommandLineOptions options = CommandLineOptions::parse(arguments);
        // QTEST compares with the data column of that name, so the two flags need no QFETCH.
        QTEST(options.helpRequested, "help");
        QTEST(options.versionRequested, "version");
    }

    void helpNamesEveryOption()
    {
        // The list below is kept by hand; a new option is covered only once it is added there. On
        // failure the test prints the option that is missing.
        const QString help = CommandLineOptions::helpText();
        for (const char* option : {"--port", "-stig", "--help", "--version"})
            QVERIFY2(help.contains(QLatin1String(option)), option);
    }

    void normalRunLogsNothing()
    {
        QTemporaryDir dir;
        TempFileList list(dir.filePath("list.txt"));
        Logger logger(&list);
        QCOMPARE(LogSetup::configure(logger, false, dir.filePath("Desktop"), QDateTime::currentDateTime()),
                 LogSetup::LoggingOff);
        // The files are looked for after a line was logged, so that a file created only on first
        // use would show up too.
        logger.logInfo("Velto version:1.1.7.5018");
        QVERIFY(!QDir(dir.filePath("Desktop/veltolog")).exists());
        QVERIFY(!QFile::exists(logger.logFilePath()));
    }

    void stigRunWritesNamedLogFile()
    {
        QTemporaryDir dir;
        TempFileList list(dir.filePath("list.txt"));
        // A fixed time makes the names predictable: run 0 gives 2026-03-04T05-06-07, and run 1,
        // one second later, ends in 08. The time is written with hyphens instead of colons.
        const QDateTime start(QDate(2026, 3, 4), QTime(5, 6, 7));
        for (int run = 0; run < 2; ++run) {
            // Logger lives inside the loop, so each one is destroyed before the next run starts
            // and before the files are read.
            Logger logger(&list);
            logger.setLevelMask(1);
            QCOMPARE(LogSetup::configure(logger, true, dir.filePath("Desktop"), start.addSecs(run)),
                     LogSetup::StigLogFile);
            logger.logInfo("Velto version:1.1.7.5018");
        }
        const QString first = dir.filePath("Desktop/veltolog/2026-03-04T05-06-07");
        QVERIFY(QFile::exists(first));
        QVERIFY(QFile::exists(dir.filePath("Desktop/veltolog/2026-03-04T05-06-08")));
        QFile file(first);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Just the end of the file is compared. Log lines end in a carriage return and a line feed
        // on this platform too.
        QVERIFY(file.readAll().endsWith("Info,       Velto version:1.1.7.5018\r\n"));
        // The Stig log is kept at exit.
        list.removeAll();
        QVERIFY(QFile::exists(first));
    }

    void stigLogIsPrivateToTheUser()
    {
        QTemporaryDir dir;
        TempFileList list(dir.filePath("list.txt"));
        Logger logger(&list);
        // With this common mask, default modes would give 0777 & ~022 = 0755 for the folder and
        // 0666 & ~022 = 0644 for the file. The 0700 and 0600 expected below therefore have to be
        // asked for explicitly.
        const mode_t previousMask = ::umask(022);
        QCOMPARE(LogSetup::configure(logger, true, dir.filePath("Desktop"), QDateTime::currentDateTime()),
                 LogSetup::StigLogFile);
        logger.logInfo("Serial number and MAC address");
        logger.close();
        ::umask(previousMask);
        struct stat folder
        {};
        QCOMPARE(::stat(QFile::encodeName(dir.filePath("Desktop/veltolog")).constData(), &folder), 0);
        // st_mode also holds the file type; the mask keeps the permission bits together with
        // setuid, setgid and sticky.
        QCOMPARE(folder.st_mode & 07777, mode_t(0700));
        struct stat file
        {};
        QCOMPARE(::stat(QFile::encodeName(logger.logFilePath()).constData(), &file), 0);
        QCOMPARE(file.st_mode & 07777, mode_t(0600));
    }

    void stigRunWithoutLogFolder()
    {
        QTemporaryDir dir;
        // A file where the folder should go.
        QFile blocker(dir.filePath("veltolog"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        TempFileList list(dir.filePath("list.txt"));
        Logger logger(&list);
        // The temporary folder itself is passed as the desktop, so the blocking file sits exactly
        // where "veltolog" would be created.
        QCOMPARE(LogSetup::configure(logger, true, dir.path(), QDateTime::currentDateTime()),
                 LogSetup::LogFolderFailed);
        // Without its folder the run does not lose logging: the logger stays on and names
        // HalvexError.log in its place.
        QVERIFY(logger.isEnabled());
        QCOMPARE(logger.logFilePath(), dir.filePath("HalvexError.log"));
    }

    // Where another user may write to the desktop, "veltolog" may be theirs: never followed,
    // never narrowed, nothing written there; the run goes on with one warning.
    void plantedLogFolderIsRefused_data()
    {
        QTest::addColumn<bool>("link");
        QTest::addRow("link to another folder") << true;
        QTest::addRow("another user's folder") << false;
    }
    void plantedLogFolderIsRefused()
    {
        QFETCH(bool, link);
        if (!link && ::getuid() != 0)
            QSKIP("planting another user's folder needs root");
        const OrdinaryUser user;
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        // The folder where damage would show. For the link that is its target, so the checks at
        // the end look at the other folder and not at the link.
        const QString planted = link ? elsewhere.path() : dir.filePath("Desktop/veltolog");
        QVERIFY(QDir().mkpath(dir.filePath("Desktop")));
        if (link) {
            QVERIFY(QFile::link(elsewhere.path(), dir.filePath("Desktop/veltolog")));
        } else {
            QVERIFY(QDir().mkpath(planted));
            QCOMPARE(::chown(QFile::encodeName(planted).constData(), kStranger, kStranger), 0);
        }
        // Set by hand because mkpath() is subject to the umask. The open mode serves as a marker:
        // had the folder been narrowed to 0700 for the log, the last check would see it.
        QCOMPARE(::chmod(QFile::encodeName(planted).constData(), 0777), 0);
        TempFileList list(dir.filePath("list.txt"));
        Logger logger(&list);
        gLoggerWarnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        // The result is kept and checked later. A failing QCOMPARE returns at once and would leave
        // the collecting handler installed for the tests that follow.
        const LogSetup::Result result =
            LogSetup::configure(logger, true, dir.filePath("Desktop"), QDateTime::currentDateTime());
        logger.logInfo("Serial number and MAC address");
        logger.close();
        qInstallMessageHandler(previous);
        QCOMPARE(result, LogSetup::LogFolderFailed);
        QCOMPARE(gLoggerWarnings.size(), 1);
        QVERIFY(gLoggerWarnings.first().contains(QStringLiteral("veltolog")));
        // Hidden entries are listed too, so a dot file left behind also fails the test.
        QVERIFY(QDir(planted).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
        struct stat info
        {};
        QCOMPARE(::stat(QFile::encodeName(planted).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t(0777));
    }

    // A file waiting at the coming log's name is not ours to append to.
    void plantedLogFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addRow("link") << QStringLiteral("link");
        QTest::addRow("second name of another file") << QStringLiteral("hardlink");
        QTest::addRow("another user's file") << QStringLiteral("foreign");
    }
    void plantedLogFileIsRefused()
    {
        QFETCH(QString, kind);
        if (kind == QLatin1String("foreign") && ::getuid() != 0)
            QSKIP("planting another user's file needs root");
        const OrdinaryUser user;
        QTemporaryDir dir;
        const QDateTime start(QDate(2026, 3, 4), QTime(5, 6, 7));
        const QString folder = dir.filePath("Desktop/veltolog");
        QVERIFY(QDir().mkpath(folder));
        // The name that configure() derives from the start time, so the planted file is already
        // waiting when the logger opens its log.
        const QString path = folder + "/2026-03-04T05-06-07";
        const QString victim = dir.filePath("victim");
        {
            // The inner block closes the file, and so writes it out, before it is linked or given
            // away. A foreign file is planted at the log's name itself, while both link kinds lead
            // there from "victim".
            QFile file(kind == QLatin1String("foreign") ? path : victim);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("theirs\n");
        }
        if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(victim, path));
        else if (kind == QLatin1String("hardlink"))
            QCOMPARE(::link(QFile::encodeName(victim).constData(), QFile::encodeName(path).constData()), 0);
        else
            QCOMPARE(::chown(QFile::encodeName(path).constData(), kStranger, kStranger), 0);

        TempFileList list(dir.filePath("list.txt"));
        Logger logger(&list);
        gLoggerWarnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        // The refusal does not show in this result, since the folder itself is usable. It shows as
        // a warning once the file is rejected.
        QCOMPARE(LogSetup::configure(logger, true, dir.filePath("Desktop"), start), LogSetup::StigLogFile);
        logger.logInfo("Serial number and MAC address");
        // A second line makes sure that the warning comes once per log and not once per line.
        logger.logInfo("and another line");
        logger.close();
        qInstallMessageHandler(previous);
        QCOMPARE(gLoggerWarnings.size(), 1);
        QVERIFY(gLoggerWarnings.first().contains(QStringLiteral("2026-03-04T05-06-07")));
        QCOMPARE(contentOf(kind == QLatin1String("foreign") ? path : victim), QByteArray("theirs\n"));
    }

    // Our own file of the same start time (a second run within the second) still takes the lines.
    void ownLogFileOfTheSameSecondGoesOn()
    {
        const OrdinaryUser user;
        QTemporaryDir dir;
        const QDateTime start(QDate(2026, 3, 4), QTime(5, 6, 7));
        // Both runs use the same start time and so the same file name. The second must append:
        // truncating would lose "run 0", and refusing the file would lose "run 1".
        for (int run = 0; run < 2; ++run) {
            TempFileList list(dir.filePath("list.txt"));
            Logger logger(&list);
            QCOMPARE(LogSetup::configure(logger, true, dir.filePath("Desktop"), start),
                     LogSetup::StigLogFile);
            logger.logInfo(QStringLiteral("run %1").arg(run));
        }
        const QByteArray content = contentOf(dir.filePath("Desktop/veltolog/2026-03-04T05-06-07"));
        QVERIFY(content.contains("run 0") && content.contains("run 1"));
    }
};

// Nothing here needs widgets, so a core application is enough and no display is required.
QTEST_GUILESS_MAIN(TestStartup)
#include "tst_startup.moc"
