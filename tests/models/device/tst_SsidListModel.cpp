/*
 * Checks how scan answers become the list of networks: merging by name, ordering, change signals,
 * fading of unseen entries and polling. A small setup struct plugs in a scripted speaker, which
 * brings out the first GetAPs, and its scan() feeds one answer per call. Since the model carries
 * entries over from one answer to the next, most tests give several answers and compare the list
 * and the number of change signals. The last part repeats large scans to show that neither the
 * list nor the heap keeps growing.
 */
#include "ModelFixture.h"
#include "SsidListModel.h"

#include <QLocale>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

#include <malloc.h>

namespace {

// Names in the order the model lists them, so a comparison checks content and sorting together.
QStringList ssids(const SsidListModel& model)
{
    QStringList names;
    for (const BramletAccessPointInfo& info : model.list())
        names << info.ssid;
    return names;
}

// A scan list model on a plugged-in speaker whose first GetAPs is out.
struct ScanSetup
{
    // The model is coupled before the speaker is plugged in, and plugging in then makes it send
    // GetAPs without further prompting.
    ScanSetup()
    {
        f.couple(model);
        f.plugIn();
    }
    // Answers the request that is out, or asks first.
    void scan(const QList<ScanLine>& networks)
    {
        // The first call answers the request left by the constructor. Later calls find the proxy
        // free and have to poll first, since there would be nothing to answer.
        if (!f.proxy()->isBusy())
            model.pollBramlet();
        f.answer(ModelFixture::scanReply(networks));
    }

    // Declared before the model, so the fixture is built first and destroyed last.
    ModelFixture f;
    SsidListModel model;
};

} // namespace

class TestSsidListModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Locale-aware order differs from code-point order here ("apple" before "Banana", "Äpfel" before
        // "apple").
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // The rows fit quality / 25 held between 0 and 3: 24 gives 0, 74 gives 2 and 75 gives 3, while
    // 200 would give 8 and is capped. Negative and huge values stay within the same range.
    void signalBars_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<int>("bars");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("24") << 24 << 0;
        QTest::newRow("25") << 25 << 1;
        QTest::newRow("50") << 50 << 2;
        QTest::newRow("74 is still 2") << 74 << 2;
        QTest::newRow("75 is 3") << 75 << 3;
        QTest::newRow("100") << 100 << 3;
        QTest::newRow("200 is capped at 3") << 200 << 3;
        QTest::newRow("negative is none") << -30 << 0;
        QTest::newRow("huge is capped") << std::numeric_limits<int>::max() << 3;
    }
    void signalBars()
    {
        QFETCH(int, quality);
        QFETCH(int, bars);
        QCOMPARE(SsidListModel::signalBars(quality), bars);
    }

    void mergeAndOrder_data()
    {
        QTest::addColumn<QList<ScanLine>>("networks");
        QTest::addColumn<QStringList>("order");
        // Bars decide, not raw quality: 80 and 100 both give 3 bars, so a, b and d are sorted by
        // name although d is strongest, and c with 1 bar comes last.
        QTest::newRow("more bars first, then by name")
            << QList<ScanLine>{{"b", 80}, {"a", 80}, {"c", 30}, {"d", 100}}
            << QStringList{"a", "b", "d", "c"};
        // One point of quality crosses the step from 2 to 3 bars, and that outweighs the
        // alphabetical order.
        QTest::newRow("74 below 75 whatever the names")
            << QList<ScanLine>{{"a74", 74}, {"z75", 75}} << QStringList{"z75", "a74"};
        QTest::newRow("200 ranks like 75")
            << QList<ScanLine>{{"z200", 200}, {"a75", 75}} << QStringList{"a75", "z200"};
        QTest::newRow("names compared locale-aware")
            << QList<ScanLine>{{"Zebra"}, {"Banana"}, {"apple"}, {"Äpfel"}}
            << QStringList{"Äpfel", "apple", "Banana", "Zebra"};
        QTest::newRow("the empty-slot marker is never listed")
            << QList<ScanLine>{{"0x00000", 90}, {"Home"}} << QStringList{"Home"};
        QTest::newRow("names are case-sensitive")
            << QList<ScanLine>{{"home", 50}, {"Home", 90}} << QStringList{"Home", "home"};
        // The last Home has quality 10 and therefore 0 bars, below Guest with 2. Had the first
        // entry with 90 counted, Home would lead.
        QTest::newRow("same name twice: the later one counts")
            << QList<ScanLine>{{"Home", 90}, {"Guest", 50}, {"Home", 10}} << QStringList{"Guest", "Home"};
        QTest::newRow("names with markup characters")
            << QList<ScanLine>{{"Tom & Jerry"}, {"<guest>"}} << QStringList{"<guest>", "Tom & Jerry"};
    }
    void mergeAndOrder()
    {
        QFETCH(QList<ScanLine>, networks);
        QFETCH(QStringList, order);
        ScanSetup s;
        QSignalSpy changed(&s.model, &SsidListModel::sigSsidListChanged);
        s.scan(networks);
        QCOMPARE(ssids(s.model), order);
        QCOMPARE(s.model.count(), order.size());
        // One signal for the whole answer, however many networks it brought.
        QCOMPARE(changed.size(), 1);
    }

    void entriesCarryTheirDetails()
    {
        ScanSetup s;
        QList<BramletAccessPointInfo> list;
        // Before the first answer getList() reports failure, which separates "not known yet" from
        // a list that is known and empty.
        QVERIFY(!s.model.getList(list));
        // The single wire word "wpa2tkip" is split into a security type and a cipher, both checked
        // below.
        s.scan({{"Home", 80, "wpa2tkip", "6"}});
        QVERIFY(s.model.getList(list));
        QCOMPARE(list.size(), 1);
        QCOMPARE(list[0].ssid, QStringLiteral("Home"));
        QCOMPARE(list[0].securityType, QStringLiteral("WPAPSK"));
        QCOMPARE(list[0].cipher, QStringLiteral("TKIP"));
        QCOMPARE(list[0].quality, 80);
        QCOMPARE(list[0].c, QStringLiteral("6"));
    }

    // Starting to poll while the first GetAPs is still out does not send a second one.
    void nothingBeforeTheFirstAnswer()
    {
        ScanSetup s;
        s.model.startPolling();
        QCOMPARE(s.f.sentCount(QStringLiteral("GetAPs")), 1);
        // Starts with one entry in it to show that getList() empties the caller's list even when
        // it returns false.
        QList<BramletAccessPointInfo> list{BramletAccessPointInfo{}};
        QVERIFY(!s.model.getList(list));
        QVERIFY(list.isEmpty());
        QCOMPARE(s.model.answerCount(), 0);
    }

    void changeDetection_data()
    {
        QTest::addColumn<QList<ScanLine>>("second");
        QTest::addColumn<bool>("changed");
        QTest::newRow("same content and order")
            << QList<ScanLine>{{"A", 90, "wpa2aes", "1"}, {"B", 40}} << false;
        QTest::newRow("only the c text differs")
            << QList<ScanLine>{{"A", 90, "wpa2aes", "11"}, {"B", 40}} << false;
        // 90 and 91 both give 3 bars, so the order stays as it was, yet the new quality still
        // counts as a change.
        QTest::newRow("quality differs") << QList<ScanLine>{{"A", 91, "wpa2aes", "1"}, {"B", 40}} << true;
        QTest::newRow("security differs") << QList<ScanLine>{{"A", 90, "wep", "1"}, {"B", 40}} << true;
        // At quality 20 A drops to 0 bars and falls behind B, which has 1 bar at 40.
        QTest::newRow("order changes") << QList<ScanLine>{{"A", 20, "wpa2aes", "1"}, {"B", 40}} << true;
        QTest::newRow("a network is added")
            << QList<ScanLine>{{"A", 90, "wpa2aes", "1"}, {"B", 40}, {"C"}} << true;
        // A network absent from one answer is kept, so the visible list is the same and no signal
        // is due.
        QTest::newRow("missing once: still listed") << QList<ScanLine>{{"A", 90, "wpa2aes", "1"}} << false;
    }
    void changeDetection()
    {
        QFETCH(QList<ScanLine>, second);
        QFETCH(bool, changed);
        ScanSetup s;
        s.scan({{"A", 90, "wpa2aes", "1"}, {"B", 40}});
        // Created after the first scan, so only the effect of the second answer is counted.
        QSignalSpy spy(&s.model, &SsidListModel::sigSsidListChanged);
        s.scan(second);
        QCOMPARE(s.model.answerCount(), 2);
        QCOMPARE(spy.size(), changed ? 1 : 0);
    }

    // Eleven answers without Old leave the list untouched and silent. The twelfth removes it and
    // signals once.
    void unseenNetworksFadeAfterTwelveAnswers()
    {
        ScanSetup s;
        s.scan({{"Old"}, {"Stays"}});
        QSignalSpy changed(&s.model, &SsidListModel::sigSsidListChanged);
        for (int answer = 1; answer <= 11; ++answer)
            s.scan({{"Stays"}});
        QCOMPARE(ssids(s.model), (QStringList{"Old", "Stays"}));
        QCOMPARE(changed.size(), 0);
        s.scan({{"Stays"}});
        QCOMPARE(ssids(s.model), QStringList{"Stays"});
        QCOMPARE(changed.size(), 1);
        // Seen again: fresh for twelve more.
        s.scan({{"Old"}, {"Stays"}});
        QCOMPARE(s.model.count(), 2);
    }

    // Stopping does not recall the request that is out. Its answer still arrives, but it changes
    // neither the list nor the answer count.
    void lateAnswerAfterStopIsIgnored()
    {
        ScanSetup s;
        s.model.startPolling();
        s.model.stopPolling();
        QSignalSpy changed(&s.model, &SsidListModel::sigSsidListChanged);
        s.f.answer(ModelFixture::scanReply({{"Home"}}));
        QCOMPARE(s.model.answerCount(), 0);
        QCOMPARE(s.model.count(), 0);
        QCOMPARE(changed.size(), 0);
    }

    // At an interval of 5 ms, the wait of 30 ms spans several ticks, all of which find the request
    // still pending. Only after the answer can a tick send the second GetAPs.
    void pollsWhileOn()
    {
        ScanSetup s;
        QVERIFY(!s.model.isPolling());
        QCOMPARE(s.model.pollInterval(), SsidListModel::defaultPollIntervalMs);
        s.model.startPolling();
        s.model.setPollInterval(5);
        QVERIFY(s.model.isPolling());
        // Ticks while the answer is out send nothing more.
        QTest::qWait(30);
        QCOMPARE(s.f.sentCount(QStringLiteral("GetAPs")), 1);
        s.f.answer(ModelFixture::scanReply({{"Home"}}));
        QTRY_COMPARE(s.f.sentCount(QStringLiteral("GetAPs")), 2);
        s.model.stopPolling();
        QVERIFY(!s.model.isPolling());
    }

    void lostSpeakerEndsPolling()
    {
        ScanSetup s;
        s.scan({{"Home"}});
        s.model.startPolling();
        s.f.unplug();
        QVERIFY(!s.model.isPolling());
        // The list survives; it fades or is replaced by the next speaker's.
        QCOMPARE(ssids(s.model), QStringList{"Home"});

        // A second connection is handed to the manager directly, so its requests and answers can
        // be told apart from those of the speaker that left.
        QSharedPointer<ScriptedConnection> next(new ScriptedConnection);
        s.f.manager.connectionAdded(next);
        s.model.startPolling();
        QVERIFY(s.model.isPolling());
        QCOMPARE(next->sent.size(), 1);
        next->answer(ModelFixture::scanReply({{"Other"}}));
        // Home was missing from just one answer, so it is still fresh and stands beside the new
        // speaker's network.
        QCOMPARE(ssids(s.model), (QStringList{"Home", "Other"}));
    }

    // A crowded neighbourhood scanned again and again: the list holds what was seen lately, and
    // nothing else stays behind.
    void rescansOfALargeListKeepItsSize()
    {
        ScanSetup s;
        const auto rescan = [&s](int round) {
            // 300 networks a scan, a tenth of them new each time.
            QList<ScanLine> networks;
            for (int i = 0; i < 300; ++i) {
                // The first 270 ids are the same in each round. The other 30 start at 1000 + round
                // * 30, so round 0 uses 1000 to 1029 and round 1 uses 1030 to 1059, with no
                // overlap.
                const int id = i < 270 ? i : 1000 + round * 30 + (i - 270);
                // Adding the round shifts every quality, so each scan also alters the networks
                // that stay.
                networks.append(ScanLine(QStringLiteral("Neighbour %1 & <x>").arg(id), (i + round) % 100));
            }
            s.scan(networks);
        };
        // Twenty rounds are more than the twelve a network stays fresh, so old newcomers are
        // already dropping out and the size is steady before the heap is measured.
        for (int round = 0; round < 20; ++round)
            rescan(round);
        // The 270 that stay, and the 30 newcomers of each of the last twelve scans.
        const int expected = 270 + 30 * SsidListModel::freshAnswers;
        QCOMPARE(s.model.count(), expected);
        // Bytes in use according to glibc's allocator, taken once the list has reached its steady
        // size, so normal growth up to that point is not counted.
        const size_t heapBefore = mallinfo2().uordblks;
        for (int round = 20; round < 220; ++round)
            rescan(round);
        // After 200 more rounds the count is the same, because each scan adds 30 newcomers and
        // drops the 30 whose time is up.
        QCOMPARE(s.model.count(), expected);
        QCOMPARE(s.model.answerCount(), 220);
        // One answer's list is about 150 KB; 200 rescans that each kept one would be 30 MB.
        const qint64 growth = qint64(mallinfo2().uordblks) - qint64(heapBefore);
        // The limit leaves room for allocator noise but lies far below what a leak per scan would
        // add. Growth is a signed number, so a heap that shrank gives a negative value and passes.
        QVERIFY2(growth < 256 * 1024, qPrintable(QString::number(growth)));
    }

    // A reset drops the entries but not the answer count. getList() therefore still succeeds and
    // returns an empty list, unlike before the first answer.
    void resetEmptiesTheList()
    {
        ScanSetup s;
        s.scan({{"Home"}});
        s.model.reset();
        QCOMPARE(s.model.count(), 0);
        QCOMPARE(s.model.answerCount(), 1);
        QList<BramletAccessPointInfo> list;
        QVERIFY(s.model.getList(list));
        QVERIFY(list.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSsidListModel)
#include "tst_SsidListModel.moc"
