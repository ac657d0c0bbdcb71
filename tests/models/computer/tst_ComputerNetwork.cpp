/*
 * Table-driven checks of the rules that relate the computer's own Wi-Fi network to the speaker and
 * its scan list. SameNetworkRule gets plain address strings and a prefix length,
 * ComputerNetworkAdvice gets a ComputerNetwork and a list of access points, and both answer with a
 * value that is compared directly. The point() and computer() helpers build those inputs.
 * ComputerNetworkModel is exercised last, first without a source and then with a FakeSource whose
 * readings the test emits by hand, so no real network is read and no event loop has to run.
 */
#include "ComputerNetworkAdvice.h"
#include "ComputerNetworkModel.h"
#include "SameNetworkRule.h"
#include "WireProtocol.h"

#include <QSignalSpy>
#include <QTest>

using Verdict = SameNetworkRule::Verdict;
using Hint = ComputerNetworkAdvice::Hint;
// The data tables keep their cells in QVariant, so the enum needs a meta type before addColumn and
// QFETCH use it. The macro has to stand at global scope, outside the anonymous namespace below.
Q_DECLARE_METATYPE(SameNetworkRule::Verdict)
Q_DECLARE_METATYPE(ComputerNetworkAdvice::Hint)

namespace {
// Builds a scan entry from raw name bytes. ssidBytes is filled in just when decoding loses
// something: "HomeNet" survives the round trip and leaves it unset, while the byte E9 in "Caf\xe9"
// decodes to U+FFFD, which encodes back as three other bytes, so the original bytes are kept
// beside the text.
BramletAccessPointInfo point(const QByteArray& ssid, const char* security = Wire::Security::wpaPsk)
{
    BramletAccessPointInfo info;
    info.ssid = QString::fromUtf8(ssid);
    info.securityType = QLatin1String(security);
    if (info.ssid.toUtf8() != ssid)
        info.ssidBytes = ssid;
    return info;
}

// A known network with a saved secret. The default of 2437 MHz lies in the 2.4 GHz band, so a row
// has to pass a frequency to get the 5 GHz advice.
ComputerNetwork computer(const QByteArray& ssid, quint32 frequency = 2437, bool hidden = false)
{
    ComputerNetwork network;
    network.known = true;
    network.ssid = ssid;
    network.frequencyMhz = frequency;
    network.hidden = hidden;
    network.secretStored = true;
    return network;
}

// Counts refreshes and emits nothing by itself, which lets a test decide when a reading arrives
// and what it holds. It adds no signals or slots of its own, so it needs no Q_OBJECT.
class FakeSource : public IComputerNetworkSource
{
public:
    using IComputerNetworkSource::IComputerNetworkSource;
    int refreshes = 0;
    void refresh() override { ++refreshes; }
    void requestSecret() override {}
};
} // namespace

class TestComputerNetwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameNetwork_data()
    {
        QTest::addColumn<QString>("computer");
        QTest::addColumn<int>("prefix");
        QTest::addColumn<QString>("speaker");
        QTest::addColumn<Verdict>("verdict");
        QTest::addRow("same /24") << "192.168.1.10" << 24 << "192.168.1.57" << Verdict::Same;
        QTest::addRow("outside /24") << "192.168.1.10" << 24 << "192.168.2.57" << Verdict::Different;
        QTest::addRow("other private range") << "192.168.1.10" << 24 << "10.0.0.5" << Verdict::Different;
        QTest::addRow("inside /16") << "10.1.200.3" << 16 << "10.1.3.4" << Verdict::Same;
        QTest::addRow("outside /16") << "10.1.200.3" << 16 << "10.2.3.4" << Verdict::Different;
        // A /25 splits the last octet at 128: 10 falls in 0 to 127 and 200 in 128 to 255, although
        // the first three octets agree.
        QTest::addRow("/25 lower half vs upper")
            << "192.168.1.10" << 25 << "192.168.1.200" << Verdict::Different;
        QTest::addRow("/30 edge") << "172.16.0.1" << 30 << "172.16.0.3" << Verdict::Same;
        QTest::addRow("/32 only itself") << "172.16.0.1" << 32 << "172.16.0.2" << Verdict::Different;
        // With no prefix bits to compare, two valid addresses always match. Shifting a 32-bit
        // value by 32 is undefined in C++, so a mask built that way has to treat this prefix
        // apart.
        QTest::addRow("/0 everything") << "172.16.0.1" << 0 << "8.8.8.8" << Verdict::Same;
        // A well-formed address, yet it means that the speaker has none. The verdict must be
        // Unknown, not Different, or a speaker still waiting for its lease would be reported as
        // being on another network.
        QTest::addRow("speaker without lease") << "192.168.1.10" << 24 << "0.0.0.0" << Verdict::Unknown;
        QTest::addRow("speaker address empty") << "192.168.1.10" << 24 << "" << Verdict::Unknown;
        // Some address parsers accept three parts and read this as 192.168.0.1. The rule wants
        // four octets.
        QTest::addRow("speaker address garbage") << "192.168.1.10" << 24 << "192.168.1" << Verdict::Unknown;
        QTest::addRow("octet above 255") << "192.168.1.10" << 24 << "192.168.1.256" << Verdict::Unknown;
        QTest::addRow("computer without IPv4") << "" << -1 << "192.168.1.57" << Verdict::Unknown;
        QTest::addRow("prefix above 32") << "192.168.1.10" << 33 << "192.168.1.57" << Verdict::Unknown;
    }
    void sameNetwork()
    {
        QFETCH(QString, computer);
        QFETCH(int, prefix);
        QFETCH(QString, speaker);
        QFETCH(Verdict, verdict);
        QCOMPARE(SameNetworkRule::judge(computer, prefix, speaker), verdict);
    }

    void networkOf()
    {
        QCOMPARE(SameNetworkRule::networkOf(QStringLiteral("192.168.1.10"), 24),
                 QStringLiteral("192.168.1.0/24"));
        QCOMPARE(SameNetworkRule::networkOf(QStringLiteral("10.1.200.3"), 12), QStringLiteral("10.0.0.0/12"));
        QCOMPARE(SameNetworkRule::networkOf(QStringLiteral("10.1.200.3"), -1), QString());
    }

    void advice_data()
    {
        QTest::addColumn<ComputerNetwork>("network");
        QTest::addColumn<QList<BramletAccessPointInfo>>("list");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("index");
        QTest::addColumn<Hint>("hint");
        // The order matters: the index column below is a position in this list, so "HomeNet" is 1
        // and the name that is not UTF-8 is 2.
        const QList<BramletAccessPointInfo> list{point("Neighbour"), point("HomeNet"), point("Caf\xe9")};
        QTest::addRow("seen") << computer("HomeNet") << list << true << 1 << Hint::None;
        // The decoded name contains U+FFFD and would not equal the computer's bytes, so the match
        // has to go by the raw bytes.
        QTest::addRow("seen, name not UTF-8") << computer("Caf\xe9") << list << true << 2 << Hint::None;
        QTest::addRow("5 GHz, not seen") << computer("Home 5G", 5180) << list << true << -1 << Hint::FiveGHz;
        QTest::addRow("6 GHz, not seen") << computer("Home 6E", 5955) << list << true << -1 << Hint::FiveGHz;
        QTest::addRow("hidden, not seen")
            << computer("Cellar", 2412, true) << list << true << -1 << Hint::Hidden;
        // Both reasons apply here, and the band wins over the hidden name.
        QTest::addRow("hidden 5 GHz: the band")
            << computer("Cellar", 5180, true) << list << true << -1 << Hint::FiveGHz;
        QTest::addRow("2.4 GHz, not seen") << computer("Attic") << list << true << -1 << Hint::MoveCloser;
        // A name missing from an incomplete list proves nothing yet, so there is no hint.
        QTest::addRow("list not in yet")
            << computer("Attic") << QList<BramletAccessPointInfo>{} << false << -1 << Hint::None;
        QTest::addRow("no computer network") << ComputerNetwork{} << list << true << -1 << Hint::None;
        // A match in the list settles it: the speaker sees the name, so the computer's own 5180
        // MHz no longer matters.
        QTest::addRow("5 GHz name also on 2.4 GHz")
            << computer("HomeNet", 5180) << list << true << 1 << Hint::None;
    }
    void advice()
    {
        QFETCH(ComputerNetwork, network);
        QFETCH(QList<BramletAccessPointInfo>, list);
        QFETCH(bool, complete);
        QFETCH(int, index);
        QFETCH(Hint, hint);
        const ComputerNetworkAdvice advice = ComputerNetworkAdvice::advise(network, list, complete);
        QCOMPARE(advice.index, index);
        QCOMPARE(advice.hint, hint);
    }

    // The first row meets every condition. Each later row changes one of them, so a failure points
    // at the condition that was lost.
    void offersSecret_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QByteArray>("chosen");
        QTest::addColumn<QString>("security");
        QTest::addColumn<bool>("offered");
        QTest::addRow("computer's, saved") << true << QByteArray("HomeNet") << "WPAPSK" << true;
        QTest::addRow("computer's, not saved") << false << QByteArray("HomeNet") << "WPAPSK" << false;
        QTest::addRow("another network") << true << QByteArray("Neighbour") << "WPAPSK" << false;
        QTest::addRow("open network") << true << QByteArray("HomeNet") << "NONE" << false;
    }
    void offersSecret()
    {
        QFETCH(bool, stored);
        QFETCH(QByteArray, chosen);
        QFETCH(QString, security);
        QFETCH(bool, offered);
        ComputerNetwork network = computer("HomeNet");
        network.secretStored = stored;
        const BramletAccessPointInfo info = point(chosen, security.toLatin1().constData());
        QCOMPARE(ComputerNetworkAdvice::offersSecret(network, &info), offered);
        // With no access point chosen there is nothing to offer, whatever the row says about the
        // stored secret.
        QVERIFY(!ComputerNetworkAdvice::offersSecret(network, nullptr));
    }

    // Without a source, requestSecret() must still answer, and before it returns: the spy is read
    // straight away. A caller waiting for the secret would otherwise hear nothing.
    void modelWithoutSourceStaysUnknown()
    {
        ComputerNetworkModel model;
        QSignalSpy withheld(&model, &ComputerNetworkModel::secretWithheld);
        model.refresh();
        model.requestSecret();
        QVERIFY(!model.network().known);
        QCOMPARE(withheld.size(), 1);
    }

    // Two equal readings give one networkChanged, so listeners are not woken for nothing. The
    // source is declared before the model and therefore outlives it.
    void modelAnnouncesChangesOnly()
    {
        FakeSource source;
        ComputerNetworkModel model;
        model.setSource(&source);
        QSignalSpy changed(&model, &ComputerNetworkModel::networkChanged);
        model.refresh();
        QCOMPARE(source.refreshes, 1);
        Q_EMIT source.networkRead(computer("HomeNet"));
        Q_EMIT source.networkRead(computer("HomeNet"));
        QCOMPARE(changed.size(), 1);
        QVERIFY(model.isRead());
        QCOMPARE(model.network().ssid, QByteArray("HomeNet"));
    }
};

// Runs under QCoreApplication, without a GUI. The .moc include that follows is needed because the
// Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestComputerNetwork)
#include "tst_ComputerNetwork.moc"
