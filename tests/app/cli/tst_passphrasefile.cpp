/*
 * Table-driven check of PassphraseFile::judge: each row gives an owner, a mode and the expected
 * verdict, and the test passes them in a hand-filled stat structure, so no file is created. The
 * user id is pinned to 1000 before each row and reset after it, which makes 1000 the "ours" of the
 * row names.
 */
#include "LocalUser.h"
#include "PassphraseFile.h"

#include <QTest>

#include <sys/stat.h>

// Which passphrase files an ordinary user's run takes, also when the tests run as root.
class TestPassphraseFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { LocalUser::setIdForTesting(1000); }
    void cleanup() { LocalUser::resetForTesting(); }

    void judge_data()
    {
        QTest::addColumn<uint>("owner");
        QTest::addColumn<uint>("mode");
        QTest::addColumn<int>("verdict");
        const auto v = [](PassphraseFile::Verdict verdict) {
            return int(verdict);
        };
        QTest::addRow("ours, 0600") << 1000u << 0100600u << v(PassphraseFile::Verdict::Private);
        QTest::addRow("ours, 0400") << 1000u << 0100400u << v(PassphraseFile::Verdict::Private);
        // The leading octal digits hold the file type: 0010000 is a FIFO, 0100000 a regular file.
        QTest::addRow("ours, a pipe") << 1000u << 0010600u << v(PassphraseFile::Verdict::Private);
        QTest::addRow("ours, 0644") << 1000u << 0100644u << v(PassphraseFile::Verdict::OpenToOthers);
        QTest::addRow("ours, 0640") << 1000u << 0100640u << v(PassphraseFile::Verdict::OpenToOthers);
        // Write permission alone for others is enough to be refused.
        QTest::addRow("ours, 0602") << 1000u << 0100602u << v(PassphraseFile::Verdict::OpenToOthers);
        QTest::addRow("another user's, 0600") << 1001u << 0100600u << v(PassphraseFile::Verdict::NotOurs);
        // Root gets no exception.
        QTest::addRow("root's, 0600") << 0u << 0100600u << v(PassphraseFile::Verdict::NotOurs);
    }
    void judge()
    {
        QFETCH(uint, owner);
        QFETCH(uint, mode);
        QFETCH(int, verdict);
        struct stat info
        {};
        info.st_uid = owner;
        info.st_mode = mode;
        QCOMPARE(int(PassphraseFile::judge(info)), verdict);
    }
};

QTEST_GUILESS_MAIN(TestPassphraseFile)
#include "tst_passphrasefile.moc"
