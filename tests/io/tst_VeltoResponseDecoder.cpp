/*
 * Feeds hand-built replies through VeltoResponseMessage and VeltoResponseDecoder::decode(), then
 * compares the typed value and the status that come out. reply() wraps fields into a whole message
 * and decode() finds the method by name in VeltoMethodTable, so most tests run the parser, the
 * table and the decoder together. init() turns the debug lines on and makes unannounced warnings
 * fail a test, so expected lines must be announced before the call that logs them: building the
 * message for parser lines, decoding for record lines. The larger part deals with network lists
 * whose names carry raw markup or odd bytes.
 */
#include "VeltoResponseDecoder.h"
#include "VeltoResponseMessage.h"
#include "WireProtocol.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

class tst_VeltoResponseDecoder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void securityMerge_data();
    void securityMerge();
    void accessPointListKeepsOrder();
    void namesKeepTheBytesTheyCameIn();
    void oddByteBesideOrdinaryNetworks_data();
    void oddByteBesideOrdinaryNetworks();
    void escapingIsDecidedPerEntry_data();
    void escapingIsDecidedPerEntry();
    void unreadableEntryIsDroppedAlone_data();
    void unreadableEntryIsDroppedAlone();
    void thousandNetworksAreRead();
    void status_data();
    void status();
    void updateProgress_data();
    void updateProgress();
    void scalarValues_data();
    void scalarValues();
    void everyMethodDecodesToItsKind();
    void unknownNamesAreNotFound();
};

namespace {

// The fields go in exactly as given, without escaping, so a test can send broken markup. "ret"
// comes last, after all fields.
VeltoResponseMessage reply(const char* method, const QByteArray& fields, const QByteArray& ret = "ok")
{
    return VeltoResponseMessage("<methodResp><name>" + QByteArray(method) + "</name>" + fields + "<ret>" +
                                ret + "</ret></methodResp>");
}

VeltoDecodedResponse decode(const char* method, const VeltoResponseMessage& response,
                            BramletResponseStatus status = BramletResponseStatus::Ok)
{
    // The entry is looked up on each call, and the name must be in the table. The status stands
    // for how the exchange went and is passed beside the message, since decoding may keep it or
    // replace it.
    const VeltoMethod* entry = VeltoMethodTable::find(method);
    Q_ASSERT(entry);
    return VeltoResponseDecoder::decode(*entry, response, status);
}

// For replies that may or may not need the repair: its debug lines are not what is tested.
void quietRepairs()
{
    // Replaces the whole rule set of init(), so it has to name the general rule again; the later,
    // narrower rule then wins for its one category. Only debug lines are silenced: a warning from
    // the repair still fails the test.
    QLoggingCategory::setFilterRules(
        QStringLiteral("tavrin.*.debug=true\ntavrin.io.responsemessage.debug=false"));
}

// These texts are compared character for character with what is logged, spelling included.
const char missingSecurity[] = "VeltoResponseMessage: Missing Securty Type in message.";
const char badToken[] = "VeltoResponseMessage: Bad security/cipher string in response message.";

} // namespace

void tst_VeltoResponseDecoder::init()
{
    // The decoded values are debug lines, off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*.debug=true"));
    // Holds for one test function or row, so it is set again each time. A line announced with
    // ignoreMessage() is consumed first and does not count as a failure; an announced line that
    // never comes fails the test too.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void tst_VeltoResponseDecoder::securityMerge_data()
{
    // One "s" element is sent for each token, in this order, and each token acts on what the ones
    // before it left.
    QTest::addColumn<QStringList>("tokens");
    QTest::addColumn<QString>("security"); // empty: the record is dropped
    QTest::addColumn<QString>("cipher");

    QTest::addRow("wpa2aes") << QStringList{"wpa2aes"} << "WPAPSK"
                             << "AES";
    QTest::addRow("wpa2tkip") << QStringList{"wpa2tkip"} << "WPAPSK"
                              << "TKIP";
    QTest::addRow("wpaaes") << QStringList{"wpaaes"} << "WPAPSK"
                            << "AES";
    QTest::addRow("wpatkip") << QStringList{"wpatkip"} << "WPAPSK"
                             << "TKIP";
    // With the next row this shows that wpa2aes wins over wpa2tkip in either order.
    QTest::addRow("wpa2aes protects AES from wpa2tkip") << QStringList{"wpa2aes", "wpa2tkip"} << "WPAPSK"
                                                        << "AES";
    QTest::addRow("wpa2aes after wpa2tkip") << QStringList{"wpa2tkip", "wpa2aes"} << "WPAPSK"
                                            << "AES";
    // Unlike wpa2tkip, wpatkip replaces an AES that is already set.
    QTest::addRow("wpatkip always forces TKIP") << QStringList{"wpa2aes", "wpatkip"} << "WPAPSK"
                                                << "TKIP";
    // wpaaes gives way to a cipher already chosen. After wep there is none, so two rows further on
    // it does set AES.
    QTest::addRow("wpaaes keeps TKIP") << QStringList{"wpa2tkip", "wpaaes"} << "WPAPSK"
                                       << "TKIP";
    QTest::addRow("wpaaes keeps AES") << QStringList{"wpa2aes", "wpaaes"} << "WPAPSK"
                                      << "AES";
    QTest::addRow("wpaaes after wep") << QStringList{"wep", "wpaaes"} << "WPAPSK"
                                      << "AES";
    // Between wep and none the first one stays, as the row after this shows from the other side.
    QTest::addRow("wep then none") << QStringList{"wep", "none"} << "WEP"
                                   << "";
    QTest::addRow("none then wep") << QStringList{"none", "wep"} << "NONE"
                                   << "";
    // wep does not lower a network that is already WPAPSK.
    QTest::addRow("wep after wpa2aes") << QStringList{"wpa2aes", "wep"} << "WPAPSK"
                                       << "AES";
    QTest::addRow("no token dropped") << QStringList{} << ""
                                      << "";
    QTest::addRow("unknown token dropped") << QStringList{"wpa3sae"} << ""
                                           << "";
    QTest::addRow("tokens are case-sensitive") << QStringList{"WPA2AES"} << ""
                                               << "";
    // An unknown token wipes what came before it: wpa2aes sets WPAPSK, bogus clears it, and the
    // record ends without security. In the next row wep comes after the unknown token and sets the
    // security anew.
    QTest::addRow("last token unknown drops") << QStringList{"wpa2aes", "bogus"} << ""
                                              << "";
    QTest::addRow("unknown token then known") << QStringList{"bogus", "wep"} << "WEP"
                                              << "";
}

void tst_VeltoResponseDecoder::securityMerge()
{
    QFETCH(QStringList, tokens);
    QFETCH(QString, security);
    QFETCH(QString, cipher);

    QByteArray fields = "<ssid>Net</ssid>";
    for (const QString& token : tokens) {
        fields += "<s>" + token.toUtf8() + "</s>";
        static const QStringList known{"wpa2aes", "wpa2tkip", "wpaaes", "wpatkip", "wep", "none"};
        // An unknown token logs a warning and then its value as a debug line. Both are announced
        // once per token, as each announcement covers one line.
        if (!known.contains(token)) {
            QTest::ignoreMessage(QtWarningMsg, badToken);
            QTest::ignoreMessage(QtDebugMsg, qPrintable("VAL: " + token));
        }
    }
    // A record that ends without a security type is left out of the list, with one warning.
    if (security.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, missingSecurity);

    // std::get throws if the decoder produced another kind of value, so the kind is checked along
    // with the content.
    const auto list =
        std::get<QList<BramletAccessPointInfo>>(decode("GetAPs", reply("GetAPs", fields)).value);
    if (security.isEmpty()) {
        QVERIFY(list.isEmpty());
        return;
    }
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().securityType, security);
    QCOMPARE(list.first().cipher, cipher);
}

void tst_VeltoResponseDecoder::accessPointListKeepsOrder()
{
    // The raw "&" and "<" in a network name cost one failed parse.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^VeltoResponseMessage: Parsing of XML"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^MSG: "));
    // The message is parsed as it is built, so the two debug lines above had to be announced
    // first. The "wep" before the first "ssid" belongs to no network and must not show up in
    // Zeta's security.
    const VeltoResponseMessage response =
        reply("GetAPs", "<val>ignored before the first ssid</val><s>wep</s>"
                        "<ssid>Zeta</ssid><q>35</q><c>6</c><s>wpa2aes</s><x>ignored</x>"
                        "<ssid>NoSecurity</ssid><q>90</q>"
                        "<ssid>Tom & Jerry <3</ssid><s>none</s><q>not a number</q>"
                        "<ssid>Alpha</ssid><s>wep</s><q>-7</q><c>11</c>");

    const QList<BramletAccessPointInfo> expected{
        {"Zeta", "WPAPSK", "AES", 35, "6"},
        {"Tom & Jerry <3", "NONE", "", 0, ""},
        {"Alpha", "WEP", "", -7, "11"},
    };
    // Announced only here because this warning comes from decoding, not from parsing.
    QTest::ignoreMessage(QtWarningMsg, missingSecurity);
    QCOMPARE(std::get<QList<BramletAccessPointInfo>>(decode("GetAPs", response).value), expected);
}

// An old router's Latin-1 name is not UTF-8: shown with U+FFFD, kept as its own bytes, so
// two names that read alike stay apart and each can be sent back as it came.
void tst_VeltoResponseDecoder::namesKeepTheBytesTheyCameIn()
{
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Missing|Bad security")));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^VeltoResponseMessage: Parsing of XML"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^MSG: "));
    // Alone, the bytes E9 and E8 are accented letters in Latin-1 but incomplete sequences in
    // UTF-8. The pair C3 A9 is the UTF-8 form of the first one.
    const VeltoResponseMessage response = reply("GetAPs", "<ssid>Caf\xE9</ssid><s>none</s>"
                                                          "<ssid>Caf\xE8</ssid><s>none</s>"
                                                          "<ssid>Tom & J\xE9rry</ssid><s>wep</s>"
                                                          "<ssid>Caf\xC3\xA9 &amp;\xFF</ssid><s>none</s>"
                                                          "<ssid>Caf\xC3\xA9</ssid><s>none</s>");
    const auto list = std::get<QList<BramletAccessPointInfo>>(decode("GetAPs", response).value);
    QCOMPARE(list.size(), 5);
    QCOMPARE(list.at(0).ssid, QStringLiteral(u"Caf\uFFFD"));
    // Both names read alike on screen; only the wire bytes below tell them apart.
    QCOMPARE(list.at(1).ssid, list.at(0).ssid);
    QCOMPARE(list.at(0).ssidWireBytes(), QByteArray("Caf\xE9"));
    QCOMPARE(list.at(1).ssidWireBytes(), QByteArray("Caf\xE8"));
    QCOMPARE(list.at(2).ssidWireBytes(), QByteArray("Tom & J\xE9rry"));
    // Escaped on its own, whatever its neighbours: the markup is undone, the odd byte kept.
    QCOMPARE(list.at(3).ssidWireBytes(), QByteArray("Caf\xC3\xA9 &\xFF"));
    // A UTF-8 name keeps no separate bytes.
    QCOMPARE(list.at(4).ssid, QStringLiteral(u"Caf\u00E9"));
    QVERIFY(list.at(4).ssidBytes.isEmpty());
}

void tst_VeltoResponseDecoder::oddByteBesideOrdinaryNetworks_data()
{
    QTest::addColumn<QByteArray>("odd");

    // The bytes go into the row's name in hex, as in "C1 byte 85", which keeps the names distinct
    // and printable.
    const auto row = [](const QByteArray& bytes, const char* what) {
        QTest::addRow("%s %s", what, bytes.toHex(' ').constData()) << bytes;
    };
    // XML 1.0 allows only tab, line feed and carriage return from this range. The length is given
    // explicitly because a zero byte would end a plain C string.
    for (int byte = 0x00; byte <= 0x1F; ++byte)
        row(QByteArray(1, char(byte)), "C0");
    row("\x7F", "DEL");
    // Each value comes in two forms: 0x85 as a single byte is malformed UTF-8, while as a
    // character it is the valid pair C2 85.
    for (int byte = 0x80; byte <= 0x9F; ++byte) {
        row(QByteArray(1, char(byte)), "C1 byte");
        row(QString(QChar(byte)).toUtf8(), "C1 character");
    }
    row("\xFF", "byte");
    row("\x1B[31m", "escape sequence");
    // Well-formed UTF-8, but a character that XML 1.0 excludes.
    row("\xEF\xBF\xBE", "U+FFFE");
}

// A name with a byte the parser refuses is shown and sent back as it came, and its neighbours
// are listed with it.
void tst_VeltoResponseDecoder::oddByteBesideOrdinaryNetworks()
{
    QFETCH(QByteArray, odd);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    quietRepairs();

    // The odd bytes stand in the middle of the name, where trimming at either end cannot hide
    // their loss.
    const QByteArray name = "Odd" + odd + "Name";
    // The three networks differ in security and quality, so a field that lands on the wrong one
    // shows up.
    const VeltoResponseMessage response = reply("GetAPs", "<ssid>Before</ssid><s>wpa2aes</s><q>70</q>"
                                                          "<ssid>" +
                                                              name +
                                                              "</ssid><s>none</s><q>40</q><c>6</c>"
                                                              "<ssid>After</ssid><s>wep</s><q>10</q>");
    QVERIFY(response.isValid());
    const auto list = std::get<QList<BramletAccessPointInfo>>(decode("GetAPs", response).value);
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0).ssid, QStringLiteral("Before"));
    QCOMPARE(list.at(2).ssid, QStringLiteral("After"));
    // What is shown is the plain UTF-8 reading: a malformed byte becomes U+FFFD, while a valid
    // control character stays. The wire bytes must equal the name as sent in both cases.
    QCOMPARE(list.at(1).ssid, QString::fromUtf8(name));
    QCOMPARE(list.at(1).ssidWireBytes(), name);
    QCOMPARE(list.at(1).securityType, QStringLiteral("NONE"));
    QCOMPARE(list.at(1).quality, 40);
    QCOMPARE(list.at(1).c, QStringLiteral("6"));
    QCOMPARE(list.at(0).ssidWireBytes(), QByteArray("Before"));
    // An ordinary name stores no bytes of its own, yet ssidWireBytes() still answers for it, as
    // the line before shows.
    QVERIFY(list.at(0).ssidBytes.isEmpty());
}

void tst_VeltoResponseDecoder::escapingIsDecidedPerEntry_data()
{
    QTest::addColumn<QList<QByteArray>>("sent"); // the content of each "ssid"
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<QByteArray>>("bytes");

    using B = QList<QByteArray>;
    // Each row gives the contents as sent, the names to show and the bytes to send back. Whether
    // markup is undone is settled for each name by itself, so a neighbour's style must not matter.
    QTest::addRow("raw markup beside an escaped name")
        << B{"<b>bold</b>", "Tom &amp; Jerry"} << QStringList{"<b>bold</b>", "Tom & Jerry"}
        << B{"<b>bold</b>", "Tom & Jerry"};
    // This reply is well-formed XML, so no failed parse points to the name; the tags must be kept
    // as text all the same.
    QTest::addRow("raw markup alone parses at once but is still a name")
        << B{"<b>bold</b>"} << QStringList{"<b>bold</b>"} << B{"<b>bold</b>"};
    QTest::addRow("escaped name beside a raw less-than")
        << B{"Tom &amp; Jerry", "a<b"} << QStringList{"Tom & Jerry", "a<b"} << B{"Tom & Jerry", "a<b"};
    QTest::addRow("raw ampersand beside escaped brackets")
        << B{"R&B", "&lt;guest&gt;"} << QStringList{"R&B", "<guest>"} << B{"R&B", "<guest>"};
    // The "&" before a space starts no reference, so this name cannot have been escaped, and its
    // "&amp;" stays as five characters. The neighbour's "&quot;" is still undone.
    QTest::addRow("a bare ampersand makes the whole name raw")
        << B{"Fish & Chips &amp; more", "x&quot;y"} << QStringList{"Fish & Chips &amp; more", "x\"y"}
        << B{"Fish & Chips &amp; more", "x\"y"};
    // "&T;" is none of XML's predefined entities, so the text is kept; "&apos;" is one and becomes
    // an apostrophe.
    QTest::addRow("unknown entity is raw")
        << B{"AT&T;", "&apos;s"} << QStringList{"AT&T;", "'s"} << B{"AT&T;", "'s"};
    // Decimal and hex references are undone, with "x" or "X": "&#65;&#X42;" gives "AB". Even
    // "&#1;" is, though XML 1.0 has no such character. The expected bytes are split into two
    // literals because the "B" after \x01 would be read as another hex digit.
    QTest::addRow("character references")
        << B{"Smile &#x263A;", "A&#1;B", "&#65;&#X42;"}
        << QStringList{QStringLiteral(u"Smile \u263A"), QStringLiteral(u"A\u0001B"), "AB"}
        << B{"Smile \xE2\x98\xBA",
             "A\x01"
             "B",
             "AB"};
    // No digits, letters that are not hex, and a space before the digit: none of these is a
    // reference, so the text stays as sent.
    QTest::addRow("broken character reference is raw")
        << B{"A&#;B", "A&#xZZ;B", "A&# 5;B"} << QStringList{"A&#;B", "A&#xZZ;B", "A&# 5;B"}
        << B{"A&#;B", "A&#xZZ;B", "A&# 5;B"};
    // The control byte makes the parser refuse the reply, and the repair must still keep the tags
    // as part of the name.
    QTest::addRow("a raw name that looks like an element with a control byte")
        << B{"<i>\x01</i>", "ok"} << QStringList{QStringLiteral(u"<i>\u0001</i>"), "ok"}
        << B{"<i>\x01</i>", "ok"};
}

void tst_VeltoResponseDecoder::escapingIsDecidedPerEntry()
{
    QFETCH(QList<QByteArray>, sent);
    QFETCH(QStringList, names);
    QFETCH(QList<QByteArray>, bytes);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    quietRepairs();

    QByteArray fields;
    for (const QByteArray& content : sent)
        fields += "<ssid>" + content + "</ssid><s>none</s>";
    const auto list =
        std::get<QList<BramletAccessPointInfo>>(decode("GetAPs", reply("GetAPs", fields)).value);
    // Names and bytes are collected before comparing, so a missing, extra or reordered network
    // fails along with a wrong one.
    QStringList gotNames;
    QList<QByteArray> gotBytes;
    for (const BramletAccessPointInfo& info : list) {
        gotNames << info.ssid;
        gotBytes << info.ssidWireBytes();
    }
    QCOMPARE(gotNames, names);
    QCOMPARE(gotBytes, bytes);
}

void tst_VeltoResponseDecoder::unreadableEntryIsDroppedAlone_data()
{
    QTest::addColumn<QByteArray>("entry");

    // A control byte is repaired in "ssid" but not in the other elements, where it costs the
    // entry.
    QTest::addRow("control byte in c") << QByteArray("<ssid>Broken</ssid><s>none</s><c>6\x01</c>");
    QTest::addRow("control byte in s") << QByteArray("<ssid>Broken</ssid><s>no\x02ne</s>");
    QTest::addRow("ampersand in q") << QByteArray("<ssid>Broken</ssid><s>none</s><q>4&0</q>");
    // Without its ">" the end tag runs into the next entry's "<ssid>", which must still be
    // recognised as the start of a new network.
    QTest::addRow("cut tag") << QByteArray("<ssid>Broken</ssid><s>none</s><q>40</q");
    // The "s" element is never closed, so everything after it would nest inside it.
    QTest::addRow("unclosed element") << QByteArray("<ssid>Broken</ssid><s>none<q>40</q>");
}

// One network the repair cannot read costs that network only.
void tst_VeltoResponseDecoder::unreadableEntryIsDroppedAlone()
{
    QFETCH(QByteArray, entry);
    QTest::failOnWarning(QRegularExpression(QStringLiteral("Missing|Bad security")));
    // The lines follow the two attempts: the reply fails to parse as sent, fails again after
    // escaping, and then the entry named in the last pattern is dropped. Each of them must appear
    // or the test fails.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^VeltoResponseMessage: Parsing of XML"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^VeltoResponseMessage: Parsing of ESCAPED XML"));
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^MSG: "));
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression("^VeltoResponseMessage: Dropped an entry that cannot be read: "
                                            "<ssid>Broken</ssid>"));

    // The first network has a raw "&" of its own, so dropping the broken entry must not cost the
    // repair of the others.
    const VeltoResponseMessage response =
        reply("GetAPs", "<ssid>Tom & Jerry</ssid><s>wpa2aes</s><q>70</q>" + entry +
                            "<ssid>After</ssid><s>wep</s><q>10</q>");
    QVERIFY(response.isValid());
    // The "ret" after the last entry is still read once the broken one is gone.
    QVERIFY(response.isOk());
    const auto list = std::get<QList<BramletAccessPointInfo>>(decode("GetAPs", response).value);
    QCOMPARE(list.size(), 2);
    QCOMPARE(list.at(0).ssid, QStringLiteral("Tom & Jerry"));
    QCOMPARE(list.at(0).quality, 70);
    QCOMPARE(list.at(1).ssid, QStringLiteral("After"));
}

void tst_VeltoResponseDecoder::thousandNetworksAreRead()
{
    quietRepairs();
    QByteArray fields;
    // The raw "&" in each name sends the whole list through the repair. Numbers wrap at 100 and
    // 13, so entry 999 has quality 99.
    for (int i = 0; i < 1000; ++i)
        fields += "<ssid>Net & " + QByteArray::number(i) + "</ssid><s>wpa2aes</s><q>" +
                  QByteArray::number(i % 100) + "</q><c>" + QByteArray::number(i % 13) + "</c>";
    const QByteArray line = "<methodResp><name>GetAPs</name>" + fields + "<ret>ok</ret></methodResp>";
    // The shortest entry takes 50 bytes, so a thousand of them and the wrapper always pass this
    // mark. It guards against a list that was built too short.
    QVERIFY(line.size() > 50000);
    const VeltoResponseMessage response(line);
    const auto list = std::get<QList<BramletAccessPointInfo>>(decode("GetAPs", response).value);
    QCOMPARE(list.size(), 1000);
    QCOMPARE(list.at(999).ssid, QStringLiteral("Net & 999"));
    QCOMPARE(list.at(999).quality, 99);
}

void tst_VeltoResponseDecoder::status_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<BramletResponseStatus>("given");
    QTest::addColumn<BramletResponseStatus>("status");
    QTest::addColumn<BramletStatusFlags>("flags");

    using S = BramletResponseStatus;
    auto status = [](const QByteArray& fields, const QByteArray& ret = "ok") {
        return "<methodResp><name>GetStatus</name>" + fields + "<ret>" + ret + "</ret></methodResp>";
    };
    // In order: battery low, updating, "wificonn" and "bcready". The last is true unless a reply
    // says otherwise, and these values also stand in for a reply that is rejected.
    const BramletStatusFlags defaults{false, false, false, true};

    QTest::addRow("all fields") << status("<batt>ok</batt><updating>1</updating><wificonn>1</wificonn>"
                                          "<bcready>1</bcready>")
                                << S::Ok << S::Ok << BramletStatusFlags{false, true, true, true};
    QTest::addRow("battery low") << status("<batt>low</batt><updating>0</updating><wificonn>0</wificonn>")
                                 << S::Ok << S::Ok << BramletStatusFlags{true, false, false, true};
    // "no" is an accepted word, so the status stays Ok; only "low" sets the first flag.
    QTest::addRow("no battery is not low")
        << status("<batt>no</batt><updating>0</updating><wificonn>1</wificonn>") << S::Ok << S::Ok
        << BramletStatusFlags{false, false, true, true};
    QTest::addRow("module not ready") << status("<batt>ok</batt><updating>0</updating><wificonn>0</wificonn>"
                                                "<bcready>0</bcready>")
                                      << S::Ok << S::Ok << BramletStatusFlags{false, false, false, false};
    // "bcready" is read leniently: in these rows only "0" clears the flag, and an odd word neither
    // clears it nor spoils the status.
    QTest::addRow("bcready not checked")
        << status("<batt>ok</batt><updating>0</updating><wificonn>0</wificonn>"
                  "<bcready>maybe</bcready>")
        << S::Ok << S::Ok << BramletStatusFlags{false, false, false, true};
    // One bad value voids the whole reply: the battery was low here, yet the flags come back as
    // the defaults.
    QTest::addRow("updating 2") << status("<batt>low</batt><updating>2</updating><wificonn>1</wificonn>")
                                << S::Ok << S::BadArgument << defaults;
    QTest::addRow("battery word case-sensitive")
        << status("<batt>LOW</batt><updating>0</updating><wificonn>0</wificonn>") << S::Ok << S::BadArgument
        << defaults;
    QTest::addRow("wificonn missing")
        << status("<batt>low</batt><updating>1</updating>") << S::Ok << S::BadArgument << defaults;
    // With good fields the given status passes through and the flags are still filled in.
    QTest::addRow("busy with good fields")
        << status("<batt>low</batt><updating>0</updating><wificonn>0</wificonn>", "busy") << S::Busy
        << S::Busy << BramletStatusFlags{true, false, false, true};
    // Missing fields outweigh the given status, so Busy, and Timeout in the next row, become
    // BadArgument.
    QTest::addRow("busy without fields") << status("", "busy") << S::Busy << S::BadArgument << defaults;
    QTest::addRow("time-out") << QByteArray() << S::Timeout << S::BadArgument << defaults;
}

void tst_VeltoResponseDecoder::status()
{
    QFETCH(QByteArray, bytes);
    QFETCH(BramletResponseStatus, given);
    QFETCH(BramletResponseStatus, status);
    QFETCH(BramletStatusFlags, flags);

    VeltoResponseMessage response;
    // No bytes means the message is left as constructed, which is what a time-out leaves to
    // decode.
    if (!bytes.isEmpty())
        response.setFromBytes(bytes);
    const VeltoDecodedResponse decoded = decode("GetStatus", response, given);
    QCOMPARE(decoded.status, status);
    QCOMPARE(std::get<BramletStatusFlags>(decoded.value), flags);
}

void tst_VeltoResponseDecoder::updateProgress_data()
{
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<BramletUpdateProgress>("progress");

    QTest::addRow("nothing") << QByteArray() << BramletUpdateProgress{};
    QTest::addRow("loading") << QByteArray("<sts>loading</sts><pct>42</pct>")
                             << BramletUpdateProgress{"loading", 42};
    QTest::addRow("word with space") << QByteArray("<pct>0</pct><sts>dl failed</sts>")
                                     << BramletUpdateProgress{"dl failed", 0};
    // The text must be a number as a whole; "x5" does not count as 5.
    QTest::addRow("percent not a number")
        << QByteArray("<sts>installing</sts><pct>x5</pct>") << BramletUpdateProgress{"installing", 0};
    // The last element of each name wins, even when it is unreadable: the percentage goes from 10
    // to 20 and then to 0, not back to 20.
    QTest::addRow("later elements override")
        << QByteArray("<sts>loading</sts><pct>10</pct><sts>installing</sts><pct>20</pct><pct>nan</pct>")
        << BramletUpdateProgress{"installing", 0};
}

void tst_VeltoResponseDecoder::updateProgress()
{
    QFETCH(QByteArray, fields);
    QFETCH(BramletUpdateProgress, progress);

    QCOMPARE(std::get<BramletUpdateProgress>(decode("GetUpSts", reply("GetUpSts", fields)).value), progress);
}

void tst_VeltoResponseDecoder::scalarValues_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QVariant>("value");

    QTest::addRow("proxy port") << QByteArray("GetProxyPort") << QByteArray("<val>8080</val>")
                                << QVariant(8080);
    // No partial reading: "80a" gives 0, not 80.
    QTest::addRow("proxy port not a number")
        << QByteArray("GetProxyPort") << QByteArray("<val>80a</val>") << QVariant(0);
    // Beyond the 2147483647 that a 32-bit int can hold, the result is 0, not a wrapped or clamped
    // number.
    QTest::addRow("proxy port too large")
        << QByteArray("GetProxyPort") << QByteArray("<val>99999999999</val>") << QVariant(0);
    QTest::addRow("proxy port missing") << QByteArray("GetProxyPort") << QByteArray() << QVariant(0);
    QTest::addRow("reboot time") << QByteArray("GetRbtTm") << QByteArray("<val>45</val>") << QVariant(45);
    QTest::addRow("DHCP ON") << QByteArray("GetDHCP") << QByteArray("<val>ON</val>") << QVariant(true);
    QTest::addRow("DHCP OFF") << QByteArray("GetDHCP") << QByteArray("<val>OFF</val>") << QVariant(false);
    // The word is matched exactly, so anything but "ON" in these rows reads as false.
    QTest::addRow("DHCP on is not ON")
        << QByteArray("GetDHCP") << QByteArray("<val>on</val>") << QVariant(false);
    QTest::addRow("text") << QByteArray("GetWifiSts") << QByteArray("<val>connected</val>")
                          << QVariant(QStringLiteral("connected"));
    QTest::addRow("text missing") << QByteArray("GetSwVer") << QByteArray() << QVariant(QString());
}

void tst_VeltoResponseDecoder::scalarValues()
{
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, fields);
    QFETCH(QVariant, value);

    const VeltoValue decoded = decode(method, reply(method, fields)).value;
    // The lambda is compiled for each type the value can hold. The constexpr test keeps lists and
    // records out of the QVariant comparison and turns them into a failure at run time.
    std::visit(
        [&value](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, QString>)
                QCOMPARE(QVariant::fromValue(v), value);
            else
                QFAIL("not a scalar");
        },
        decoded);
}

void tst_VeltoResponseDecoder::everyMethodDecodesToItsKind()
{
    // A time-out decodes from an empty message; the value type must still
    // be the one the callback takes.
    const VeltoResponseMessage empty;
    // A fixed count: adding or removing a method fails here until the number is changed as well.
    QCOMPARE(VeltoMethodTable::methods().size(), std::size_t(45));
    for (const VeltoMethod& method : VeltoMethodTable::methods()) {
        // Compares addresses, not contents. If two entries shared a name or an id, at least one of
        // them would get the other back.
        QCOMPARE(VeltoMethodTable::find(method.name), &method);
        QCOMPARE(&VeltoMethodTable::method(method.id), &method);
        const VeltoDecodedResponse decoded =
            VeltoResponseDecoder::decode(method, empty, BramletResponseStatus::Timeout);
        // valueKind must equal the position of the type in the variant, so the two orders can only
        // be changed together.
        QCOMPARE(decoded.value.index(), std::size_t(method.valueKind));
        // GetStatus checks its fields and finds none in an empty message, which replaces the
        // time-out; the other methods keep the status they were given.
        const auto status = method.id == VeltoMethodId::GetStatus ? BramletResponseStatus::BadArgument
                                                                  : BramletResponseStatus::Timeout;
        QCOMPARE(decoded.status, status);
    }
    const auto info =
        VeltoResponseDecoder::decode(VeltoMethodTable::method(VeltoMethodId::GetAP),
                                     reply("GetAP", "<ssid>Net</ssid><s>wep</s>"), BramletResponseStatus::Ok);
    // GetAP yields a default record even from a reply with a name and a security type, unlike
    // GetAPs, which reads the same fields.
    QCOMPARE(std::get<BramletAccessPointInfo>(info.value), BramletAccessPointInfo{});
}

void tst_VeltoResponseDecoder::unknownNamesAreNotFound()
{
    // The lookup needs the exact name: a difference in case, an empty name and a longer name that
    // starts like a known one all give a null pointer, so callers have to check for it.
    QCOMPARE(VeltoMethodTable::find(QStringLiteral("getmode")), nullptr);
    QCOMPARE(VeltoMethodTable::find(QString()), nullptr);
    QCOMPARE(VeltoMethodTable::find(QStringLiteral("GetModeX")), nullptr);
}

QTEST_GUILESS_MAIN(tst_VeltoResponseDecoder)
#include "tst_VeltoResponseDecoder.moc"
