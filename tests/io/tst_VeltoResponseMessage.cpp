/*
 * Feeds raw reply lines to VeltoResponseMessage and compares validity, method name, field text,
 * return status and logged diagnostics with what is expected. The table in
 * parseRepairClassify_data drives one shared check, parseRepairClassify, and each row carries its
 * own list of log messages. init runs before every row and turns unannounced warnings into
 * failures, so a row must list each warning its reply causes. The remaining slots cover the stored
 * raw bytes, copying and clearing.
 */
#include "VeltoResponseMessage.h"
#include "WireProtocol.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

class tst_VeltoResponseMessage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // Qt Test pairs this slot with parseRepairClassify through the _data suffix, so the two names
    // must change together.
    void parseRepairClassify_data();
    void parseRepairClassify();
    void setupModeAnswerIs74Bytes();
    void copyKeepsItsContents();
    void clearMakesNotValid();
};

namespace {

// Expected diagnostics: "W:" warning, "D:" debug, followed by a pattern.
void expectMessages(const QStringList& messages)
{
    // Each ignoreMessage call absorbs one matching message and fails the test if none arrives. A
    // line logged three times therefore needs three entries. The order of the entries is not
    // checked.
    for (const QString& m : messages) {
        const QtMsgType type = m.startsWith(u"W:") ? QtWarningMsg : QtDebugMsg;
        // mid(2) drops the two-character prefix, and the anchors make the pattern cover the whole
        // message rather than a part of it.
        QTest::ignoreMessage(type, QRegularExpression(u'^' + m.mid(2) + u'$'));
    }
}

QString quoted(const QByteArray& bytes)
{
    // Replies contain characters that are special in patterns. Unescaped, the dot in 1.2 would
    // match any character.
    return QRegularExpression::escape(QString::fromUtf8(bytes));
}

// The column and parser text stay open, so rows with different breakages can share this pattern.
const QString firstParseFailed = QStringLiteral(
    "D:VeltoResponseMessage: Parsing of XML byte stream failed at line: 1, column: \\d+ \\(.+\\)\\. "
    "Escape characters and try again\\.");
const QString escapedParseFailed =
    QStringLiteral("W:VeltoResponseMessage: Parsing of ESCAPED XML byte stream failed at line: \\d+, "
                   "column: \\d+ \\(.+\\)\\.");

QString msg(const QByteArray& bytes)
{
    return "D:MSG: " + quoted(bytes);
}

// Several lines: a warning without the reply, then the reply at debug level.
QStringList badResponse(const QByteArray& bytes)
{
    return {QStringLiteral("W:BramletProxy: Bad response received\\."), msg(bytes)};
}

} // namespace

// Without the filter rule the expected debug lines would not be logged, and the rows that list
// them would fail.
void tst_VeltoResponseMessage::init()
{
    // The raw replies are debug lines, off by default.
    QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*.debug=true"));
    // Messages announced through ignoreMessage are exempt. This lasts for one test function run,
    // which is why it is set here and not once for the whole class.
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
}

void tst_VeltoResponseMessage::parseRepairClassify_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected"); // name of the outstanding request
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<BramletResponseStatus>("status");
    QTest::addColumn<QString>("tag"); // a field to read back, or empty
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("messages");

    using S = BramletResponseStatus;
    const QString getMode(Wire::Method::GetMode);
    const QString getDevName(Wire::Method::GetDevName);

    QTest::addRow("valid ok") << QByteArray(Wire::setupModeAnswer) << getMode << true << getMode << S::Ok
                              << "val"
                              << "velto" << QStringList();

    // An ok reply is matched against the outstanding request. GetSwVer arriving while GetDevName
    // is awaited gives BadResponse, yet the message stays valid and its val can still be read.
    const QByteArray other("<methodResp><name>GetSwVer</name><val>1.2</val><ret>ok</ret></methodResp>");
    QTest::addRow("ok for another method")
        << other << getDevName << true << "GetSwVer" << S::BadResponse << "val"
        << "1.2"
        << QStringList{"W:BramletProxy: Expect response for \"GetDevName\", got \"GetSwVer\"\\.", msg(other)};

    // The reply names the awaited method in each of these rows, so the status depends on the ret
    // word alone. Matching is case-sensitive: OK in capitals counts as BadResponse, just like a
    // missing ret.
    const struct
    {
        const char* tag;
        QByteArray ret;
        S status;
    } words[] = {
        {"unknownmethod", "<ret>unknownmethod</ret>", S::BadMethod},
        {"busy", "<ret>busy</ret>", S::Busy},
        {"error", "<ret>error</ret>", S::Error},
        {"other word", "<ret>OK</ret>", S::BadResponse},
        {"no ret", "", S::BadResponse},
    };
    for (const auto& w : words) {
        const QByteArray bytes = "<methodResp><name>GetDevName</name>" + w.ret + "</methodResp>";
        QTest::addRow("%s", w.tag) << bytes << getDevName << true << getDevName << w.status << ""
                                   << "" << badResponse(bytes);
    }

    // A status other than ok is reported as it stands. The list has no name mismatch warning, so
    // logging one here would fail the row.
    const QByteArray busyOther("<methodResp><name>GetSwVer</name><ret>busy</ret></methodResp>");
    QTest::addRow("busy for another method not name-checked")
        << busyOther << getDevName << true << "GetSwVer" << S::Busy << ""
        << "" << badResponse(busyOther);

    // The reply is expected three times: after the first failed parse, after the failed repair and
    // with the bad response warning. Although GetMode is legible in the bytes, no name may be
    // exposed.
    const QByteArray cut("<methodResp><name>GetMode</name");
    QTest::addRow("unparsable even after repair")
        << cut << getMode << false << "" << S::BadResponse << "name"
        << "" << QStringList{firstParseFailed, msg(cut), escapedParseFailed, msg(cut)} + badResponse(cut);

    const QByteArray empty;
    QTest::addRow("empty line") << empty << getMode << false << "" << S::BadResponse << ""
                                << ""
                                << QStringList{firstParseFailed, msg(empty), escapedParseFailed, msg(empty)} +
                                       badResponse(empty);

    // Well-formed XML with an ok inside is still refused when the root element is wrong, and none
    // of its fields may be readable.
    const QByteArray call("<methodCall><name>GetMode</name><ret>ok</ret></methodCall>");
    QTest::addRow("root not methodResp") << call << getMode << false << "" << S::BadResponse << "name"
                                         << ""
                                         << QStringList{"W:VeltoResponseMessage: Not a valid message "
                                                        "response \\( missing method response tag \\)\\.",
                                                        msg(call)} +
                                                badResponse(call);

    const QByteArray ssid("<methodResp><name>GetAPs</name><ssid>Tom & Jerry <3</ssid><s>none</s>"
                          "<ret>ok</ret></methodResp>");
    // The repair must escape the ampersand and the bare less-than sign without taking the latter
    // for a tag. Reading the field back gives the original text, and the status is Ok with no
    // warning.
    QTest::addRow("ssid with & and < repaired")
        << ssid << "GetAPs" << true << "GetAPs" << S::Ok << "ssid"
        << "Tom & Jerry <3" << QStringList{firstParseFailed, msg(ssid)};

    // Column 44 is the less-than sign right after R&B: the text starts at column 41, and the
    // parser reads &B as an entity that lacks its semicolon.
    const QByteArray amp("<methodResp><name>GetDevName</name><val>R&B</val><ret>ok</ret></methodResp>");
    QTest::addRow("val with ampersand repaired")
        << amp << getDevName << true << getDevName << S::Ok << "val"
        << "R&B"
        << QStringList{"D:VeltoResponseMessage: Parsing of XML byte stream failed at line: 1, column: 44 "
                       "\\(Expected ';', but got '<'\\.\\)\\. Escape characters and try again\\.",
                       msg(amp)};

    const QByteArray twoVals(
        "<methodResp><name>Echo</name><val>a&b</val><val>c<d</val><ret>ok</ret></methodResp>");
    // childText returns the first val, a&b. The second one must be repaired too, or the line would
    // still not parse.
    QTest::addRow("every val repaired") << twoVals << "Echo" << true << "Echo" << S::Ok << "val"
                                        << "a&b" << QStringList{firstParseFailed, msg(twoVals)};

    const QByteArray twice("<methodResp><name>GetAPs</name><ssid>A&amp;B</ssid><val>x&y</val>"
                           "<ret>ok</ret></methodResp>");
    // Repairing the val must not escape the ssid a second time, which would make it read back with
    // the entity spelled out instead of A&B.
    QTest::addRow("escaped ssid beside a broken val keeps its meaning")
        << twice << "GetAPs" << true << "GetAPs" << S::Ok << "ssid"
        << "A&B" << QStringList{firstParseFailed, msg(twice)};

    // Outside text is text, whether or not the line parses as it came.
    const QByteArray markup("<methodResp><name>GetDevName</name><val><b>Kitchen</b></val><ret>ok</ret>"
                            "</methodResp>");
    // This line parses at once, so no message is expected, and the inner tags come back as part of
    // the text.
    QTest::addRow("val with markup is text") << markup << getDevName << true << getDevName << S::Ok << "val"
                                             << "<b>Kitchen</b>" << QStringList();
    // The explicit length of 79 is needed because the data holds a zero byte, where the plain
    // constructor would stop.
    const QByteArray control("<methodResp><name>GetSwVer</name><val>1.2\x1b[0m\x01\x00</val><ret>ok</ret>"
                             "</methodResp>",
                             79);
    // The raw reply is left out of the list. An unlisted debug line does not fail a row, unlike an
    // unlisted warning.
    QTest::addRow("val with control bytes")
        << control << "GetSwVer" << true << "GetSwVer" << S::Ok << "val"
        << QStringLiteral(u"1.2\u001b[0m\u0001") + QChar(0) << QStringList{firstParseFailed};
    const QByteArray proxy("<methodResp><name>GetProxy</name><val>proxy\x0b&amp;\x0c.example</val>"
                           "<ret>ok</ret></methodResp>");
    // XML 1.0 forbids both control characters, so the first parse fails. They must survive the
    // repair while the entity beside them is still decoded once.
    QTest::addRow("escaped val with control bytes")
        << proxy << "GetProxy" << true << "GetProxy" << S::Ok << "val"
        << QStringLiteral(u"proxy\u000b&\u000c.example") << QStringList{firstParseFailed};

    // The literal is split because the c of che is a hex digit and would otherwise be read as part
    // of the preceding escape.
    const QByteArray utf8("<methodResp><name>GetDevName</name><val>K\xc3\xbc"
                          "che \xe2\x99\xab</val><ret>ok</ret></methodResp>");
    QTest::addRow("non-ASCII UTF-8 name") << utf8 << getDevName << true << getDevName << S::Ok << "val"
                                          << QStringLiteral(u"Küche ♫") << QStringList();
}

void tst_VeltoResponseMessage::parseRepairClassify()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QFETCH(bool, valid);
    QFETCH(QString, name);
    QFETCH(BramletResponseStatus, status);
    QFETCH(QString, tag);
    QFETCH(QString, text);
    QFETCH(QStringList, messages);

    // Must come before the reply is parsed, since ignoreMessage only affects messages logged
    // later.
    expectMessages(messages);
    VeltoResponseMessage response;
    response.setFromBytes(bytes);
    QCOMPARE(response.isValid(), valid);
    QCOMPARE(response.methodName(), name);
    // Rows with an empty tag skip this check. For the others, value_or makes a missing field equal
    // to an empty one, which is what the rows for refused replies rely on.
    if (!tag.isEmpty())
        QCOMPARE(response.childText(tag).value_or(QString()), text);
    QCOMPARE(response.returnStatus(expected), status);
}

void tst_VeltoResponseMessage::setupModeAnswerIs74Bytes()
{
    const VeltoResponseMessage response{QByteArray(Wire::setupModeAnswer)};
    QCOMPARE(response.raw().size(), 74);
    QVERIFY(response.isMethod(Wire::Method::GetMode));
    QVERIFY(response.isOk());
}

void tst_VeltoResponseMessage::copyKeepsItsContents()
{
    VeltoResponseMessage response{QByteArray(Wire::setupModeAnswer)};
    const VeltoResponseMessage copy = response;
    // The source is overwritten and then cleared, so any state still shared with the copy would
    // show up as GetSwVer or as empty fields.
    response.setFromBytes("<methodResp><name>GetSwVer</name><val>2</val><ret>ok</ret></methodResp>");
    response.clear();

    QVERIFY(copy.isValid());
    QCOMPARE(copy.methodName(), QString(Wire::Method::GetMode));
    QCOMPARE(copy.childText(QStringLiteral("val")), QStringLiteral("velto"));
    QCOMPARE(copy.raw(), QByteArray(Wire::setupModeAnswer));
}

void tst_VeltoResponseMessage::clearMakesNotValid()
{
    VeltoResponseMessage response{QByteArray(Wire::setupModeAnswer)};
    response.clear();
    QVERIFY(!response.isValid());
    QVERIFY(!response.isOk());
    QVERIFY(response.raw().isEmpty());
    // After clear a field must be absent, not merely empty, so this compares with nullopt instead
    // of using value_or.
    QCOMPARE(response.childText(QStringLiteral("val")), std::nullopt);
}

QTEST_GUILESS_MAIN(tst_VeltoResponseMessage)
#include "tst_VeltoResponseMessage.moc"
