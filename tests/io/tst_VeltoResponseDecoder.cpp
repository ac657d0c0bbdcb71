/*
 * Checks how a parsed router reply becomes a typed value and a final status. The helper reply()
 * wraps fields in a methodResp line, decode() looks up the method's table entry and runs the
 * decoder, and the tests take the expected alternative out of the resulting variant. The method
 * table itself is checked too, for lookups by name and id and for agreement between each entry's
 * value kind and the decoded type. Logging is part of what is tested: init() makes unexpected
 * warnings fail, so a test must announce expected ones before the call that logs them.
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

VeltoResponseMessage reply(const char* method, const QByteArray& fields, const QByteArray& ret = "ok")
{
    return VeltoResponseMessage("<methodResp><name>" + QByteArray(method) + "</name>" + fields + "<ret>" +
                                ret + "</ret></methodResp>");
}

// The status is passed in separately from the message, so a test can pair any status with any
// content, such as Timeout with an empty message. The name must be in the table, because the entry
// is dereferenced.
VeltoDecodedResponse decode(const char* method, const VeltoResponseMessage& response,
                            BramletResponseStatus status = BramletResponseStatus::Ok)
{
    const VeltoMethod* entry = VeltoMethodTable::find(method);
    Q_ASSERT(entry);
    return VeltoResponseDecoder::decode(*entry, response, status);
}

// ignoreMessage() compares a plain string with the whole message, so these two must match the
// logged text letter for letter, spelling included.
const char missingSecurity[] = "VeltoResponseMessage: Missing Securty Type in message.";
const char badToken[] = "VeltoResponseMessage: Bad security/cipher string in response message.";

} // namespace

void tst_VeltoResponseDecoder::init()
{
    // The decoded values are debug lines, off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*.debug=true"));
    // QtTest drops these patterns when a test function ends, so they are set again in init(). A
    // warning announced with ignoreMessage() is consumed first and does not count as a failure. An
    // announced message that does not arrive fails the test as well, which is why the debug
    // category has to be on.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

// Each row lists the s elements of one network in the order they arrive, and the single result
// they merge into. WPA and WPA2 words both end as WPAPSK; what differs is which cipher survives.
// The order of the tokens matters, so several pairs appear in both orders.
void tst_VeltoResponseDecoder::securityMerge_data()
{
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
    // A wpa2aes that came earlier keeps AES when wpa2tkip follows. In the reverse order, in the
    // next row, AES replaces TKIP, so this pair ends with AES either way.
    QTest::addRow("wpa2aes protects AES from wpa2tkip") << QStringList{"wpa2aes", "wpa2tkip"} << "WPAPSK"
                                                        << "AES";
    QTest::addRow("wpa2aes after wpa2tkip") << QStringList{"wpa2tkip", "wpa2aes"} << "WPAPSK"
                                            << "AES";
    // wpatkip overrides even the AES set by wpa2aes, which wpa2tkip cannot do.
    QTest::addRow("wpatkip always forces TKIP") << QStringList{"wpa2aes", "wpatkip"} << "WPAPSK"
                                                << "TKIP";
    // wpaaes fills in AES when no cipher is set yet, as after wep, but leaves an existing TKIP or
    // AES alone.
    QTest::addRow("wpaaes keeps TKIP") << QStringList{"wpa2tkip", "wpaaes"} << "WPAPSK"
                                       << "TKIP";
    QTest::addRow("wpaaes keeps AES") << QStringList{"wpa2aes", "wpaaes"} << "WPAPSK"
                                      << "AES";
    QTest::addRow("wpaaes after wep") << QStringList{"wep", "wpaaes"} << "WPAPSK"
                                      << "AES";
    // Between wep and none the first one stays: wep, none gives WEP, and none, wep gives NONE.
    // Neither replaces a WPAPSK result, as the wpa2aes, wep row shows.
    QTest::addRow("wep then none") << QStringList{"wep", "none"} << "WEP"
                                   << "";
    QTest::addRow("none then wep") << QStringList{"none", "wep"} << "NONE"
                                   << "";
    QTest::addRow("wep after wpa2aes") << QStringList{"wpa2aes", "wep"} << "WPAPSK"
                                       << "AES";
    QTest::addRow("no token dropped") << QStringList{} << ""
                                      << "";
    QTest::addRow("unknown token dropped") << QStringList{"wpa3sae"} << ""
                                           << "";
    QTest::addRow("tokens are case-sensitive") << QStringList{"WPA2AES"} << ""
                                               << "";
    // An unknown word discards what came before it: wpa2aes sets WPAPSK with AES, then bogus
    // leaves the record without security and it is dropped. A known word after an unknown one sets
    // it again, so bogus, wep gives WEP.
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
        // These are the six words the decoder accepts. Any other token is expected to log a
        // warning plus a debug line with its value, so a word newly accepted by the decoder must
        // be added here too, or the test waits for messages that do not come.
        static const QStringList known{"wpa2aes", "wpa2tkip", "wpaaes", "wpatkip", "wep", "none"};
        if (!known.contains(token)) {
            QTest::ignoreMessage(QtWarningMsg, badToken);
            QTest::ignoreMessage(QtDebugMsg, qPrintable("VAL: " + token));
        }
    }
    // A dropped record logs this once, on top of any bad-token warning. With an empty token list
    // it is the single expected warning.
    if (security.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, missingSecurity);

    // std::get throws if the variant holds another type, so a wrong value kind fails the test here
    // rather than in a comparison.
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
    const VeltoResponseMessage response =
        reply("GetAPs", "<val>ignored before the first ssid</val><s>wep</s>"
                        "<ssid>Zeta</ssid><q>35</q><c>6</c><s>wpa2aes</s><x>ignored</x>"
                        "<ssid>NoSecurity</ssid><q>90</q>"
                        "<ssid>Tom & Jerry <3</ssid><s>none</s><q>not a number</q>"
                        "<ssid>Alpha</ssid><s>wep</s><q>-7</q><c>11</c>");

    // The three remaining records stay in the order received, unsorted. A q that is not a number
    // becomes 0 and a negative one is kept, while c stays text and is empty when absent.
    const QList<BramletAccessPointInfo> expected{
        {"Zeta", "WPAPSK", "AES", 35, "6"},
        {"Tom & Jerry <3", "NONE", "", 0, ""},
        {"Alpha", "WEP", "", -7, "11"},
    };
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
    // The names cover lone Latin-1 bytes, a Latin-1 byte beside a raw &, valid UTF-8 followed by a
    // stray 0xFF, and pure UTF-8.
    const VeltoResponseMessage response = reply("GetAPs", "<ssid>Caf\xE9</ssid><s>none</s>"
                                                          "<ssid>Caf\xE8</ssid><s>none</s>"
                                                          "<ssid>Tom & J\xE9rry</ssid><s>wep</s>"
                                                          "<ssid>Caf\xC3\xA9 &amp;\xFF</ssid><s>none</s>"
                                                          "<ssid>Caf\xC3\xA9</ssid><s>none</s>");
    const auto list = std::get<QList<BramletAccessPointInfo>>(decode("GetAPs", response).value);
    QCOMPARE(list.size(), 5);
    QCOMPARE(list.at(0).ssid, QStringLiteral(u"Caf\uFFFD"));
    // 0xE9 and 0xE8 both decode to U+FFFD, so the text alone cannot tell these two networks apart;
    // the byte comparisons below do.
    QCOMPARE(list.at(1).ssid, list.at(0).ssid);
    QCOMPARE(list.at(0).ssidWireBytes(), QByteArray("Caf\xE9"));
    QCOMPARE(list.at(1).ssidWireBytes(), QByteArray("Caf\xE8"));
    QCOMPARE(list.at(2).ssidWireBytes(), QByteArray("Tom & J\xE9rry"));
    // The line needed repair, so its names are the raw text the firmware wrote.
    QCOMPARE(list.at(3).ssidWireBytes(), QByteArray("Caf\xC3\xA9 &amp;\xFF"));
    // A UTF-8 name keeps no separate bytes.
    QCOMPARE(list.at(4).ssid, QStringLiteral(u"Caf\u00E9"));
    QVERIFY(list.at(4).ssidBytes.isEmpty());
}

// "given" is the status handed to the decoder and "status" the one it returns. They differ when a
// required field is missing or has an unexpected value: the result is then BadArgument with
// default flags.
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
    // The flags are, in order: battery low, updating, Wi-Fi connected, module ready. The last
    // defaults to true, so a reply without bcready counts as ready, as in the "battery low" row.
    const BramletStatusFlags defaults{false, false, false, true};

    QTest::addRow("all fields") << status("<batt>ok</batt><updating>1</updating><wificonn>1</wificonn>"
                                          "<bcready>1</bcready>")
                                << S::Ok << S::Ok << BramletStatusFlags{false, true, true, true};
    QTest::addRow("battery low") << status("<batt>low</batt><updating>0</updating><wificonn>0</wificonn>")
                                 << S::Ok << S::Ok << BramletStatusFlags{true, false, false, true};
    QTest::addRow("no battery is not low")
        << status("<batt>no</batt><updating>0</updating><wificonn>1</wificonn>") << S::Ok << S::Ok
        << BramletStatusFlags{false, false, true, true};
    QTest::addRow("module not ready") << status("<batt>ok</batt><updating>0</updating><wificonn>0</wificonn>"
                                                "<bcready>0</bcready>")
                                      << S::Ok << S::Ok << BramletStatusFlags{false, false, false, false};
    // Unlike the other three fields, bcready is not validated: "maybe" leaves the flag true and
    // the status Ok, whereas "0" clears it.
    QTest::addRow("bcready not checked")
        << status("<batt>ok</batt><updating>0</updating><wificonn>0</wificonn>"
                  "<bcready>maybe</bcready>")
        << S::Ok << S::Ok << BramletStatusFlags{false, false, false, true};
    // One bad field discards the good ones as well. The battery is reported low here, yet the
    // flags come back as defaults.
    QTest::addRow("updating 2") << status("<batt>low</batt><updating>2</updating><wificonn>1</wificonn>")
                                << S::Ok << S::BadArgument << defaults;
    QTest::addRow("battery word case-sensitive")
        << status("<batt>LOW</batt><updating>0</updating><wificonn>0</wificonn>") << S::Ok << S::BadArgument
        << defaults;
    QTest::addRow("wificonn missing")
        << status("<batt>low</batt><updating>1</updating>") << S::Ok << S::BadArgument << defaults;
    // Complete fields are decoded even when the reply says busy, and the Busy status is kept.
    // Without fields, in the next row, BadArgument replaces it.
    QTest::addRow("busy with good fields")
        << status("<batt>low</batt><updating>0</updating><wificonn>0</wificonn>", "busy") << S::Busy
        << S::Busy << BramletStatusFlags{true, false, false, true};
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
    // A time-out is represented by a message that was never filled. Parsing an empty line instead
    // would log warnings, which init() turns into failures.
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
    QTest::addRow("percent not a number")
        << QByteArray("<sts>installing</sts><pct>x5</pct>") << BramletUpdateProgress{"installing", 0};
    // The last element of each kind wins, even when it is unusable: pct goes from 10 to 20 and
    // then to 0 for "nan", rather than staying at 20.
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

// A number that cannot be read as a whole gives 0, whether through a trailing letter, as in "80a",
// a value beyond the range of int, or a missing val. DHCP is true for "ON" and false for "on", so
// the comparison is case-sensitive.
void tst_VeltoResponseDecoder::scalarValues_data()
{
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("fields");
    QTest::addColumn<QVariant>("value");

    QTest::addRow("proxy port") << QByteArray("GetProxyPort") << QByteArray("<val>8080</val>")
                                << QVariant(8080);
    QTest::addRow("proxy port not a number")
        << QByteArray("GetProxyPort") << QByteArray("<val>80a</val>") << QVariant(0);
    QTest::addRow("proxy port too large")
        << QByteArray("GetProxyPort") << QByteArray("<val>99999999999</val>") << QVariant(0);
    QTest::addRow("proxy port missing") << QByteArray("GetProxyPort") << QByteArray() << QVariant(0);
    QTest::addRow("reboot time") << QByteArray("GetRbtTm") << QByteArray("<val>45</val>") << QVariant(45);
    QTest::addRow("DHCP ON") << QByteArray("GetDHCP") << QByteArray("<val>ON</val>") << QVariant(true);
    QTest::addRow("DHCP OFF") << QByteArray("GetDHCP") << QByteArray("<val>OFF</val>") << QVariant(false);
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
    // The lambda is instantiated for each type the variant can hold, and if constexpr keeps the
    // QVariant comparison out of the non-scalar ones. QCOMPARE and QFAIL return from the lambda
    // alone, but the failure is still recorded, and nothing follows the visit.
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
    // The size is pinned, so adding or removing a table entry means changing this number as well.
    QCOMPARE(VeltoMethodTable::methods().size(), std::size_t(45));
    for (const VeltoMethod& method : VeltoMethodTable::methods()) {
        // Comparing addresses also rules out duplicates: if two entries shared a name or an id,
        // the lookup could return just one of them and the other would fail here.
        QCOMPARE(VeltoMethodTable::find(method.name), &method);
        QCOMPARE(&VeltoMethodTable::method(method.id), &method);
        const VeltoDecodedResponse decoded =
            VeltoResponseDecoder::decode(method, empty, BramletResponseStatus::Timeout);
        // The numeric value of valueKind has to equal the index of the matching variant
        // alternative, so the enum and the variant's type list must be kept in the same order.
        QCOMPARE(decoded.value.index(), std::size_t(method.valueKind));
        // GetStatus is the exception because its fields are required: an empty message turns the
        // time-out into BadArgument. The other methods keep the status they were given.
        const auto status = method.id == VeltoMethodId::GetStatus ? BramletResponseStatus::BadArgument
                                                                  : BramletResponseStatus::Timeout;
        QCOMPARE(decoded.status, status);
    }
    // GetAP yields a default record even when the reply carries an ssid and a security word,
    // unlike GetAPs, which fills its records from the same elements.
    const auto info =
        VeltoResponseDecoder::decode(VeltoMethodTable::method(VeltoMethodId::GetAP),
                                     reply("GetAP", "<ssid>Net</ssid><s>wep</s>"), BramletResponseStatus::Ok);
    QCOMPARE(std::get<BramletAccessPointInfo>(info.value), BramletAccessPointInfo{});
}

// Lookup by name is exact: other case, an empty name or extra trailing characters give a null
// pointer, not a near match.
void tst_VeltoResponseDecoder::unknownNamesAreNotFound()
{
    QCOMPARE(VeltoMethodTable::find(QStringLiteral("getmode")), nullptr);
    QCOMPARE(VeltoMethodTable::find(QString()), nullptr);
    QCOMPARE(VeltoMethodTable::find(QStringLiteral("GetModeX")), nullptr);
}

QTEST_GUILESS_MAIN(tst_VeltoResponseDecoder)
#include "tst_VeltoResponseDecoder.moc"
