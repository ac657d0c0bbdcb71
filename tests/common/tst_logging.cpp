/*
 * Runs the logger, the list of temporary files and the private folder against real files, nearly
 * all in temporary directories made for one test. The logging tests build a TempFileList, hand its
 * address to a Logger, write some lines and read the file back as raw bytes. The list is declared
 * before the logger that is given its address, so it is destroyed after it. The folder tests pass
 * PrivateFolder base directories of their own, except for one that asks for the real folder of the
 * running process.
 */
#include "HalvexException.h"
#include "Logger.h"
#include "PrivateFolder.h"
#include "TempFileList.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

#include <sys/stat.h>
#include <unistd.h>

using namespace HalvexCommon;

class TestLogging : public QObject
{
    Q_OBJECT

private:
    // A missing or unreadable file gives the same empty array as an empty one, so tests that care
    // about existence ask QFile::exists as well.
    QByteArray readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private Q_SLOTS:
    void lineFormat()
    {
        const QDateTime when(QDate(2012, 8, 1), QTime(9, 5, 7, 42));
        // Month and day have no leading zero, the clock runs to 24 hours, and 42 ms is padded to
        // .042. The prefix is ten characters wide with its comma, and two spaces follow it, so
        // "Info," and "Error," texts start at the same offset after the time.
        QCOMPARE(Logger::formatLine(when, Logger::infoPrefix, QStringLiteral("hello")),
                 QByteArray("8/1/2012 09:05:07.042,  Info,       hello\r\n"));
        const QDateTime evening(QDate(2012, 12, 24), QTime(21, 0, 0));
        QCOMPARE(Logger::formatLine(evening, Logger::errorPrefix, QStringLiteral("x")),
                 QByteArray("12/24/2012 21:00:00.000,  Error,      x\r\n"));
    }

    // Bit 4 stands for info, while 3, that is bits 1 and 2, covers errors, exceptions and
    // warnings. The expected strings are full ten-character prefixes, so their trailing spaces
    // count.
    void levelMask_data()
    {
        QTest::addColumn<int>("mask");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{"Error,    ", "Exception,", "Warning,  ", "Info,     "};
        QTest::addRow("default 7 lets all through") << 7 << all;
        QTest::addRow("3 drops info") << 3 << QStringList{"Error,    ", "Exception,", "Warning,  "};
        QTest::addRow("4 is info only") << 4 << QStringList{"Info,     "};
        QTest::addRow("0 writes nothing") << 0 << QStringList{};
    }
    void levelMask()
    {
        QFETCH(int, mask);
        QFETCH(QStringList, expected);
        QTemporaryDir dir;
        TempFileList list(dir.filePath("list.txt"));
        Logger logger(&list);
        logger.setLogFilePath(dir.filePath("log"), false);
        logger.setLevelMask(mask);
        logger.logError("e");
        logger.logException(HalvexException("internal-error", "boom"));
        logger.logWarning("w");
        logger.logInfo("i");
        logger.close();

        QStringList prefixes;
        // Each line ends in a line feed, so the split leaves an empty last piece; with mask 0 the
        // whole result is one empty piece. The loop skips both. The first ",  " in a line ends the
        // time, and the ten characters after it are the prefix.
        const QList<QByteArray> lines = readAll(dir.filePath("log")).split('\n');
        for (const QByteArray& line : lines) {
            if (!line.isEmpty())
                prefixes << QString::fromUtf8(line.mid(line.indexOf(",  ") + 3, 10));
        }
        QCOMPARE(prefixes, expected);
        // The category and the text of an exception are joined as "internal-error: boom". Masks 4
        // and 0 drop the entry, hence the condition.
        if (mask & 1)
            QVERIFY(readAll(dir.filePath("log")).contains("Exception,  internal-error: boom\r\n"));
    }

    void disabledLoggerWritesNothingButListExists()
    {
        QTemporaryDir dir;
        TempFileList list(dir.filePath("HalvexTempFiles.txt"));
        Logger logger(&list);
        // With no path set, the log goes next to the list file, which already exists although the
        // test has added no entry.
        QCOMPARE(logger.logFilePath(), dir.filePath("HalvexError.log"));
        QVERIFY(QFile::exists(list.listPath()));
        // Disabled before its first write, the logger does not even leave an empty log file
        // behind.
        logger.disable();
        logger.logError("nothing");
        QVERIFY(!QFile::exists(dir.filePath("HalvexError.log")));
        QVERIFY(logger.readErrorLines().isEmpty());
        QVERIFY(list.removeAll());
        QVERIFY(!QFile::exists(list.listPath()));
    }

    // An open log file stays in use until close(). The second path is remembered meanwhile: "two"
    // still goes to the first file, and "three", written after close(), opens the second.
    void pathChangeAfterFirstWriteKeepsFirstFile()
    {
        QTemporaryDir dir;
        TempFileList list(dir.filePath("list.txt"));
        Logger logger(&list);
        logger.setLogFilePath(dir.filePath("first"), false);
        logger.logInfo("one");
        logger.setLogFilePath(dir.filePath("second"), false);
        logger.logInfo("two");
        QVERIFY(readAll(dir.filePath("first")).contains("two"));
        QVERIFY(!QFile::exists(dir.filePath("second")));
        logger.close();
        logger.logInfo("three");
        QVERIFY(readAll(dir.filePath("second")).contains("three"));
    }

    void readErrorLines()
    {
        QTemporaryDir dir;
        TempFileList list(dir.filePath("list.txt"));
        Logger logger(&list);
        logger.setLogFilePath(dir.filePath("log"), false);
        logger.logInfo("an Error mentioned in text only");
        logger.logError("first");
        logger.logWarning("w");
        logger.logException(HalvexException("cat", "second"));
        // The prefix decides, not the text, so the info line that mentions Error is left out along
        // with the warning. Two of the four lines remain, in the order written and without their
        // line ends. The logger is still open while it reads.
        const QStringList lines = logger.readErrorLines();
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).endsWith("Error,      first"));
        QVERIFY(lines.at(1).endsWith("Exception,  cat: second"));
    }

    void removeAllDeletesListedFiles()
    {
        QTemporaryDir dir;
        TempFileList list(dir.filePath("list.txt"));
        // Opening for writing creates the empty file, and the temporary QFile closes it at the end
        // of the statement.
        QFile(dir.filePath("a")).open(QIODevice::WriteOnly);
        list.add(dir.filePath("a"));
        // A listed name that has no file does not count as a failure, so removeAll() still returns
        // true and deletes the list itself.
        list.add(dir.filePath("never-made"));
        QVERIFY(list.removeAll());
        QVERIFY(!QFile::exists(dir.filePath("a")));
        QVERIFY(!QFile::exists(list.listPath()));
    }

    void removeAllKeepsListWhenAFileStays()
    {
        QTemporaryDir dir;
        TempFileList list(dir.filePath("list.txt"));
        QFile(dir.filePath("a")).open(QIODevice::WriteOnly);
        // A folder under a listed name cannot be deleted as a file, whoever runs the test.
        QVERIFY(QDir(dir.path()).mkpath("stuck/inner"));
        list.add(dir.filePath("a"));
        list.add(dir.filePath("stuck"));
        // One name that cannot be deleted does not spare the others: "a" goes, the result is
        // false, and the list file stays on disk.
        QVERIFY(!list.removeAll());
        QVERIFY(!QFile::exists(dir.filePath("a")));
        QVERIFY(QFile::exists(list.listPath()));
        QVERIFY(QDir(dir.filePath("stuck/inner")).exists());
    }

    void removeAllNeverFollowsSymlinks()
    {
        QTemporaryDir dir;
        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath("precious");
        QFile(victim).open(QIODevice::WriteOnly);
        QVERIFY(QFile::link(victim, dir.filePath("link")));
        TempFileList list(dir.filePath("list.txt"));
        list.add(dir.filePath("link"));
        QVERIFY(list.removeAll());
        QVERIFY(QFile::exists(victim));
        // QFile::exists() looks through a link to its target, so isSymLink() is what tells whether
        // the link itself is gone.
        QVERIFY(!QFileInfo(dir.filePath("link")).isSymLink());
    }

    void privateFolderIsUserOnly()
    {
        const QString folder = PrivateFolder::path();
        QVERIFY(!folder.isEmpty());
        struct stat info
        {};
        // lstat() describes the name itself, so a link to a folder would fail the S_ISDIR check
        // below.
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        // 077 selects the bits for group and others: mode 0700 leaves 0, whereas 0750 would leave
        // 050.
        QCOMPARE(info.st_mode & 077, 0u);
        QCOMPARE(TempFileList::instance().listPath(), PrivateFolder::filePath("HalvexTempFiles.txt"));
    }

    void logFileIsPrivateAndNeverFollowsALink()
    {
        QTemporaryDir dir;
        TempFileList list(dir.filePath("list.txt"));
        Logger logger(&list);
        // Private from creation, whatever the umask.
        const mode_t previousMask = ::umask(0);
        logger.setLogFilePath(dir.filePath("log"), false);
        // The file is created by this first write, not by setting the path, so the umask must
        // still be 0 here. With it, no permission bit is masked off for the logger.
        logger.logInfo("serial number");
        logger.close();
        ::umask(previousMask);
        // Qt reports the owner's bits and the current user's bits separately, so mode 0600 on
        // one's own file shows as these four flags.
        QCOMPARE(QFileInfo(dir.filePath("log")).permissions(),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);

        QTemporaryDir elsewhere;
        const QString victim = elsewhere.filePath("precious");
        QVERIFY(QFile(victim).open(QIODevice::WriteOnly));
        QVERIFY(QFile::link(victim, dir.filePath("planted")));
        logger.setLogFilePath(dir.filePath("planted"), false);
        logger.logInfo("not through a link");
        logger.close();
        // The target was created empty, so a size of 0 shows that nothing was written through the
        // link.
        QCOMPARE(QFileInfo(victim).size(), 0);
    }

    void logFilesAreCappedAndRotated()
    {
        QTemporaryDir dir;
        TempFileList list(dir.filePath("list.txt"));
        Logger logger(&list);
        logger.setLogFilePath(dir.filePath("log"), false);
        // A line here takes 97 to 99 bytes: 59 of text, the rest time, prefix and line end. About
        // ten fit into 1000 bytes, so 60 lines need more than the three files that may exist.
        logger.setMaxFileSize(1000);
        logger.setKeptOldFiles(2);
        for (int i = 0; i < 60; ++i)
            logger.logInfo(QStringLiteral("line %1 ").arg(i, 3, 10, QLatin1Char('0')) + QString(50, 'x'));
        logger.close();
        // The exact list shows that parts older than log.2 are deleted rather than renamed
        // further.
        QCOMPARE(QDir(dir.path()).entryList({"log*"}, QDir::Files, QDir::Name),
                 (QStringList{"log", "log.1", "log.2"}));
        for (const char* name : {"log", "log.1", "log.2"})
            QVERIFY(QFileInfo(dir.filePath(name)).size() <= 1000);
        const QByteArray newest = readAll(dir.filePath("log"));
        QVERIFY(newest.contains("line 059 "));
        // Older parts hold older lines, in order.
        QVERIFY(readAll(dir.filePath("log.1")).contains("line 0"));
        QVERIFY(!readAll(dir.filePath("log.2")).contains("line 059 "));
    }

    void defaultCapsBoundTheLog()
    {
        QCOMPARE(Logger::defaultMaxFileSize, 10 * 1024 * 1024);
        // With at most nine old files beside the current one, each up to 10 MiB, the log stays
        // within 100 MiB.
        QVERIFY(Logger::defaultKeptOldFiles > 0 && Logger::defaultKeptOldFiles < 10);
    }

    void longLineIsCutWithItsLengthNoted()
    {
        QTemporaryDir dir;
        TempFileList list(dir.filePath("list.txt"));
        Logger logger(&list);
        logger.setLogFilePath(dir.filePath("log"), false);
        // A padded reply: 20 KB in one line, with a two-byte character across the cut.
        QString padded = QString(1023, 'p') + QStringLiteral("\u00e9") + QString(20480 - 1025, 'p');
        // In UTF-8 this is 1023 + 2 + 19455 = 20480 bytes, though one character fewer. The
        // two-byte character takes bytes 1024 and 1025, so a cut after 1024 bytes would split it;
        // the expected text therefore ends after 1023.
        logger.logInfo(padded);
        logger.close();
        const QByteArray line = readAll(dir.filePath("log"));
        QVERIFY(line.size() < 1200);
        QVERIFY(line.contains(QString(1023, 'p').toUtf8() + " [cut, 20480 bytes in all]\r\n"));
        // Half a character would decode to a replacement character and encode to different bytes,
        // so equality shows the cut left valid UTF-8.
        QVERIFY(QString::fromUtf8(line).toUtf8() == line);
    }

    void noListMeansNoDefaultLogAnywhere()
    {
        // What a run without a private folder has: no list path. The log must not land in a
        // shared or relative place.
        TempFileList list{QString()};
        Logger logger(&list);
        QCOMPARE(logger.logFilePath(), QString());
        logger.logError("nowhere");
        QVERIFY(logger.readErrorLines().isEmpty());
    }

    void noPrivateFolderGivesNoPaths()
    {
        QTemporaryDir dir;
        QVERIFY(QFile(dir.filePath("file")).open(QIODevice::WriteOnly));
        // The runtime folder comes first, the temporary one second. Neither a plain file nor a
        // missing folder can serve as a base, and the answer is then an empty string.
        QCOMPARE(PrivateFolder::choose(QString(), dir.filePath("file")), QString());
        QCOMPARE(PrivateFolder::choose(dir.filePath("missing"), dir.filePath("missing")), QString());
    }

    void runtimeFolderModeIsNeverChanged()
    {
        QTemporaryDir runtime;
        QFile folder(runtime.path());
        const QFile::Permissions loose = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadUser | QFile::WriteUser | QFile::ExeUser |
                                         QFile::ReadGroup | QFile::ExeGroup;
        QVERIFY(folder.setPermissions(loose));
        // Readable by the group: not private, and left as the session made it.
        QVERIFY(!PrivateFolder::isPrivateFolder(runtime.path()));
        QCOMPARE(QFileInfo(runtime.path()).permissions(), loose);
        QTemporaryDir temp;
        // A runtime folder that is itself too open still serves as a base: the private folder is a
        // "halvex" folder inside it, and only that one has to pass the check.
        QCOMPARE(PrivateFolder::choose(runtime.path(), temp.path()), runtime.filePath("halvex"));
        QCOMPARE(QFileInfo(runtime.path()).permissions(), loose);
        QVERIFY(PrivateFolder::isPrivateFolder(runtime.filePath("halvex")));
    }

    void fallbackFolderIsReusedWhenOurNameIsTaken()
    {
        QTemporaryDir temp;
        // Someone else's file under our usual name.
        QVERIFY(QFile(temp.filePath(QStringLiteral("halvex-%1").arg(::getuid()))).open(QIODevice::WriteOnly));
        // With the usual name taken by a plain file, another folder is made in the same place.
        const QString first = PrivateFolder::choose(QString(), temp.path());
        QVERIFY(!first.isEmpty());
        QVERIFY(PrivateFolder::isPrivateFolder(first));
        QCOMPARE(PrivateFolder::choose(QString(), temp.path()), first);
        // The filter leaves out the plain file, so a count of 1 means that the second call found
        // the first folder again instead of making another.
        QCOMPARE(QDir(temp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1);
    }

    void privateFolderRefusesALinkOrAForeignFolder()
    {
        QTemporaryDir dir;
        // The link points to a folder that passes the check at the end of this test, so it can be
        // refused only for being a link. It lies beside the temporary directory, whose clean-up
        // does not reach it, and is removed by hand.
        QVERIFY(QFile::link(dir.path(), dir.filePath("../tavrin-link-test")));
        QVERIFY(!PrivateFolder::isPrivateFolder(dir.filePath("../tavrin-link-test")));
        QFile::remove(dir.filePath("../tavrin-link-test"));
        QVERIFY(!PrivateFolder::isPrivateFolder(dir.filePath("missing")));
        QVERIFY(PrivateFolder::isPrivateFolder(dir.path()));
    }
};

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
