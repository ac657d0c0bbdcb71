/*
 * Checks how a port named by an explicit path is found, watched and refused, using plain files and
 * symbolic links in a temporary folder. Each test creates or moves links there, then either waits
 * for the enumerator's signals or asks it for its ports. Waiting runs the event loop, which
 * delivers the file system notifications. Each test function starts with a new folder that holds
 * two nodes and no link.
 */
#include "ExplicitPortEnumerator.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <unistd.h>

// Stands in for the virtual speaker: a link in a folder to a node that comes and goes.
class ExplicitPortEnumeratorTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void linkComingAndGoingIsNoticedAtOnce();
    void linkWhoseNodeVanishedCountsAsAbsent();
    void linkMovedToAnotherNodeIsANewPort();
    void aFolderThatCannotBeWatchedYetNeedsThePoll();
    void portOfAnotherUserIsRefused_data();
    void portOfAnotherUserIsRefused();

private:
    // Valid only after init() has made the folder.
    QString path(const char* name) const { return mFolder->filePath(QString::fromLatin1(name)); }
    // Opening for writing creates the file; the temporary QFile closes it at once.
    static bool touch(const QString& file) { return QFile(file).open(QIODevice::WriteOnly); }
    static QStringList portNames(const QSignalSpy& spy);

    // Replaced before each test function, which also deletes the previous folder with all its
    // links.
    std::unique_ptr<QTemporaryDir> mFolder;
};

void ExplicitPortEnumeratorTest::init()
{
    // The signal spies store the argument as a QVariant, which needs the type to be registered.
    qRegisterMetaType<SerialPortInfo>();
    mFolder = std::make_unique<QTemporaryDir>();
    QVERIFY(mFolder->isValid());
    // Ordinary files serve as the nodes, so no real terminal is needed.
    QVERIFY(touch(path("pts1")));
    QVERIFY(touch(path("pts2")));
}

// Expects signals whose first argument is a SerialPortInfo. The order is that of emission.
QStringList ExplicitPortEnumeratorTest::portNames(const QSignalSpy& spy)
{
    QStringList names;
    for (const QList<QVariant>& call : spy)
        names << call.at(0).value<SerialPortInfo>().portName;
    return names;
}

void ExplicitPortEnumeratorTest::linkComingAndGoingIsNoticedAtOnce()
{
    const QString speaker = path("speaker");
    HalvexCommon::ExplicitPortEnumerator enumerator({speaker});
    QSignalSpy discovered(&enumerator, &ISerialPortEnumerator::deviceDiscovered);
    QSignalSpy removed(&enumerator, &ISerialPortEnumerator::deviceRemoved);
    enumerator.setNotificationsEnabled(true);
    // A configured path that does not exist is no port and no error.
    QVERIFY(enumerator.ports().isEmpty());

    QVERIFY(QFile::link(path("pts1"), speaker));
    // The test does not ask for ports() here, so the discovery can come only from the
    // notification.
    QTRY_COMPARE(discovered.count(), 1);
    const auto info = discovered.at(0).at(0).value<SerialPortInfo>();
    QCOMPARE(info.portName, speaker);
    QVERIFY(info.explicitPort);
    // The signal and the list must describe the port in the same way.
    QCOMPARE(enumerator.ports(), QList<SerialPortInfo>{info});

    QVERIFY(QFile::remove(speaker));
    QTRY_COMPARE(removed.count(), 1);
    QCOMPARE(portNames(removed), QStringList{speaker});
    QVERIFY(enumerator.ports().isEmpty());
    // The removal must not be followed by a second discovery.
    QCOMPARE(discovered.count(), 1);
}

void ExplicitPortEnumeratorTest::linkWhoseNodeVanishedCountsAsAbsent()
{
    const QString speaker = path("speaker");
    QVERIFY(QFile::link(path("pts1"), speaker));
    // Two paths are configured, but the second never exists; one port in the list shows that it
    // does not disturb the first.
    HalvexCommon::ExplicitPortEnumerator enumerator({speaker, path("missing")});
    QSignalSpy removed(&enumerator, &ISerialPortEnumerator::deviceRemoved);
    enumerator.setNotificationsEnabled(true);
    QCOMPARE(enumerator.ports().size(), 1);

    // Only the target goes. The link itself stays in the folder, now pointing nowhere, so looking
    // for the link alone would still report a port.
    QVERIFY(QFile::remove(path("pts1")));
    QTRY_COMPARE(portNames(removed), QStringList{speaker});
    QVERIFY(enumerator.ports().isEmpty());
}

void ExplicitPortEnumeratorTest::linkMovedToAnotherNodeIsANewPort()
{
    // The speaker replaces its link in one step when it comes back on another pseudo-terminal.
    const QString speaker = path("speaker");
    QVERIFY(QFile::link(path("pts1"), speaker));
    HalvexCommon::ExplicitPortEnumerator enumerator({speaker});
    QSignalSpy discovered(&enumerator, &ISerialPortEnumerator::deviceDiscovered);
    QSignalSpy removed(&enumerator, &ISerialPortEnumerator::deviceRemoved);
    enumerator.setNotificationsEnabled(true);

    QVERIFY(QFile::link(path("pts2"), path("speaker.new")));
    // A rename replaces the old link in a single step, so there is no moment without a link. The
    // change shows only in where the link leads.
    QCOMPARE(std::rename(QFile::encodeName(path("speaker.new")).constData(),
                         QFile::encodeName(speaker).constData()),
             0);
    QTRY_COMPARE(discovered.count(), 1);
    // Checked without waiting, so the old port must have been reported as removed by the time the
    // new one is discovered.
    QCOMPARE(portNames(removed), QStringList{speaker});
    // The port name stays the same for both nodes; the physical name is the resolved target and
    // tells them apart.
    QCOMPARE(discovered.at(0).at(0).value<SerialPortInfo>().physicalName,
             QFileInfo(path("pts2")).canonicalFilePath());
}

void ExplicitPortEnumeratorTest::aFolderThatCannotBeWatchedYetNeedsThePoll()
{
    const QString later = path("later");
    // The first folder exists and the second does not. A single folder that cannot be watched is
    // enough to leave the coverage incomplete.
    HalvexCommon::ExplicitPortEnumerator enumerator({path("speaker"), later + QStringLiteral("/speaker")});
    QSignalSpy coverage(&enumerator, &ISerialPortEnumerator::coverageChanged);
    QVERIFY(!enumerator.notificationsCoverChanges());
    enumerator.setNotificationsEnabled(true);
    QVERIFY(!enumerator.notificationsCoverChanges());

    // The poll's next look watches the folder that has appeared since.
    QVERIFY(QDir().mkdir(later));
    // Asking for the ports is what makes the enumerator try the folder again, so this call has to
    // come before the next check.
    QVERIFY(enumerator.ports().isEmpty());
    QVERIFY(enumerator.notificationsCoverChanges());
    QCOMPARE(coverage.count(), 1);

    // A watched folder that goes is no longer watched.
    QVERIFY(QDir(later).removeRecursively());
    // The loss of the folder arrives as a notification, hence the wait.
    QTRY_VERIFY(!enumerator.notificationsCoverChanges());
    QTRY_VERIFY(coverage.count() >= 2);
}

// Only the row in which both belong to the current user may list the port; one foreign owner is
// enough to refuse it.
void ExplicitPortEnumeratorTest::portOfAnotherUserIsRefused_data()
{
    QTest::addColumn<bool>("foreignLink");
    QTest::addColumn<bool>("foreignNode");
    QTest::addColumn<bool>("listed");
    QTest::addRow("link and node ours") << false << false << true;
    QTest::addRow("link of another user") << true << false << false;
    QTest::addRow("node of another user") << false << true << false;
}

void ExplicitPortEnumeratorTest::portOfAnotherUserIsRefused()
{
    QFETCH(bool, foreignLink);
    QFETCH(bool, foreignNode);
    QFETCH(bool, listed);
    // Only root can give files away, so an ordinary user runs the first row and skips the other
    // two.
    if ((foreignLink || foreignNode) && ::geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    const QString speaker = path("speaker");
    QVERIFY(QFile::link(path("pts1"), speaker));
    // 65534: the unprivileged "nobody".
    if (foreignLink)
        QCOMPARE(::lchown(QFile::encodeName(speaker).constData(), 65534, 65534), 0);
    // For the node the file itself changes its owner; for the link above, lchown is needed because
    // chown would follow it to the node.
    if (foreignNode)
        QCOMPARE(::chown(QFile::encodeName(path("pts1")).constData(), 65534, 65534), 0);
    HalvexCommon::ExplicitPortEnumerator enumerator({speaker});
    // Has to be announced before ports() is called. The test also fails if the expected warning
    // does not appear.
    if (!listed)
        QTest::ignoreMessage(
            QtWarningMsg,
            QRegularExpression("Refusing the port .* user id 65534, not (by|to) this user or root"));
    QCOMPARE(enumerator.ports().size(), listed ? 1 : 0);
}

QTEST_GUILESS_MAIN(ExplicitPortEnumeratorTest)
#include "tst_explicitportenumerator.moc"
