#include "SpeakerRun.h"

#include <QSignalSpy>
#include <QTest>

namespace {
WifiProfile profileFor(const QString& ssid, const QString& key)
{
    WifiProfile profile;
    profile.ssid = ssid;
    profile.securityType = QStringLiteral("WPA2WPA");
    profile.cipher = QStringLiteral("AES");
    // Typed text lives on the heap, as the wipe expects; a literal would be read-only.
    profile.key = QString::fromUtf8(key.toUtf8());
    return profile;
}

BramletAccessPointInfo point(const QString& ssid, const QString& security)
{
    BramletAccessPointInfo info;
    info.ssid = ssid;
    info.securityType = security;
    return info;
}
} // namespace

// The row of speakers without any speaker: what it offers the next one, what it lists, and that
// the password it holds is gone once the run ends.
class TestSpeakerRun : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void numberedName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expected");
        QTest::addRow("plain") << "Kitchen" << QStringList{"Kitchen"} << "Kitchen 2";
        QTest::addRow("numbered") << "Kitchen 2" << QStringList{"Kitchen", "Kitchen 2"} << "Kitchen 3";
        QTest::addRow("taken-number-skipped")
            << "Kitchen" << QStringList{"Kitchen", "Kitchen 2"} << "Kitchen 3";
        QTest::addRow("year-is-a-number") << "Flat 1999" << QStringList{} << "Flat 2000";
        QTest::addRow("word-with-digits") << "Room B2" << QStringList{} << "Room B2 2";
        QTest::addRow("zero-is-not-a-count") << "Studio 0" << QStringList{} << "Studio 0 2";
    }
    void numberedName()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, taken);
        QFETCH(QString, expected);
        QCOMPARE(SpeakerRun::numberedName(name, taken), expected);
    }

    void offerOnlyAfterAddAnotherAndForTheSameNetwork()
    {
        SpeakerRun run;
        const QList<BramletAccessPointInfo> points{point("Guest", "NONE"), point("HomeNet", "WPA2WPA")};
        QCOMPARE(run.previousNetworkIndex(points), -1);
        run.noteSending(QStringLiteral("Kitchen"),
                        profileFor(QStringLiteral("HomeNet"), QStringLiteral("secret 1")));
        run.noteJoined();
        // Still the same speaker: nothing is offered yet.
        QVERIFY(!run.hasPrevious());
        QCOMPARE(run.previousNetworkIndex(points), -1);
        run.nextSpeaker();
        QVERIFY(run.hasPrevious());
        QCOMPARE(run.previousName(), QStringLiteral("Kitchen"));
        QCOMPARE(run.previousNetworkIndex(points), 1);
        QCOMPARE(run.previousProfile().key, QStringLiteral("secret 1"));
        // The same name with other security is another network.
        QCOMPARE(run.previousNetworkIndex({point("HomeNet", "WEP")}), -1);
        QCOMPARE(run.previousNetworkIndex({point("Guest", "NONE")}), -1);
        QCOMPARE(run.proposedName(QStringLiteral("Halvex Tavrin Air"), QStringLiteral("Halvex Tavrin Air")),
                 QStringLiteral("Kitchen 2"));
        QCOMPARE(run.proposedName(QString(), QStringLiteral("Halvex Tavrin Air")),
                 QStringLiteral("Kitchen 2"));
        // A speaker with a name of its own keeps it.
        QCOMPARE(run.proposedName(QStringLiteral("Bedroom"), QStringLiteral("Halvex Tavrin Air")),
                 QStringLiteral("Bedroom"));
    }

    void listHoldsEachSpeakerOnceWithItsLastOutcome()
    {
        SpeakerRun run;
        QSignalSpy changed(&run, &SpeakerRun::changed);
        run.noteSending(QStringLiteral("Kitchen"),
                        profileFor(QStringLiteral("HomeNet"), QStringLiteral("wrong")));
        run.noteFailed();
        run.setCurrentDetails(QStringLiteral("TA1"), QString(), QStringLiteral("2.4"));
        run.noteSending(QStringLiteral("Kitchen"),
                        profileFor(QStringLiteral("HomeNet"), QStringLiteral("right")));
        run.noteJoined();
        run.setCurrentDetails(QString(), QStringLiteral("192.168.1.57"), QString());
        run.noteUpdated(QStringLiteral("2.5"));
        run.nextSpeaker();
        run.noteSending(QStringLiteral("Kitchen 2"),
                        profileFor(QStringLiteral("HomeNet"), QStringLiteral("right")));
        // A cancelled join leaves no line.
        run.noteCancelled();
        QCOMPARE(run.entries().size(), 1);
        run.noteSending(QStringLiteral("Kitchen 2"),
                        profileFor(QStringLiteral("HomeNet"), QStringLiteral("right")));
        run.noteFailed();
        run.setCurrentDetails(QStringLiteral("TA2"), QString(), QString());
        QVERIFY(changed.count() > 0);
        QCOMPARE(run.entries().size(), 2);
        QCOMPARE(run.entries().at(0).outcome, SpeakerRun::Outcome::Updated);
        QCOMPARE(run.entries().at(0).softwareVersion, QStringLiteral("2.5"));
        QCOMPARE(run.entries().at(1).outcome, SpeakerRun::Outcome::Failed);
        QCOMPARE(run.plainText({}), QStringLiteral("Kitchen\tTA1\tHomeNet\t192.168.1.57\t2.5\tupdated\n"
                                                   "Kitchen 2\tTA2\tHomeNet\t\t\tfailed"));
        // The password is never part of the list.
        QVERIFY(!run.plainText({}).contains(QStringLiteral("right")));
    }

    // No copy outlives the run: replaced by the next joined network, gone on wipe().
    void secretIsWipedWhenTheRunEnds()
    {
        SpeakerRun run;
        {
            WifiProfile profile = profileFor(QStringLiteral("HomeNet"), QStringLiteral("first secret"));
            run.noteSending(QStringLiteral("Kitchen"), profile);
        }
        run.noteJoined();
        run.nextSpeaker();
        QCOMPARE(run.previousProfile().key, QStringLiteral("first secret"));
        // The run holds the only copy, so the wipe can overwrite it.
        QVERIFY(run.previousProfile().key.isDetached());
        run.noteSending(QStringLiteral("Kitchen 2"),
                        profileFor(QStringLiteral("Office"), QStringLiteral("second")));
        run.noteJoined();
        QCOMPARE(run.previousProfile().key, QStringLiteral("second"));
        run.wipe();
        QVERIFY(run.previousProfile().key.isEmpty());
        QVERIFY(run.previousProfile().ssid.isEmpty());
        run.nextSpeaker();
        QVERIFY(!run.hasPrevious());
        QCOMPARE(run.previousNetworkIndex({point("Office", "WPA2WPA")}), -1);
        // The list of what was done stays for the closing note.
        QCOMPARE(run.entries().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestSpeakerRun)
#include "tst_SpeakerRun.moc"
