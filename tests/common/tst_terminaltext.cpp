/*
 * Pins down how text is made printable, by comparing whole strings. A data table drives the
 * general escaping, and further tests cover characters the caller exempts, the stricter bytewise
 * form and the padding of table columns.
 */
#include "TerminalText.h"

#include <QTest>

// What reaches a terminal from the speaker: controls escaped, every script readable.
class TestTerminalText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void escaped_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addRow("plain") << QStringLiteral("Tom & Jerry") << QStringLiteral("Tom & Jerry");
        QTest::addRow("other scripts and emoji") << QStringLiteral("Wohnzimmer ö 居間 \U0001F3B5")
                                                 << QStringLiteral("Wohnzimmer ö 居間 \U0001F3B5");
        // Only ESC and BEL are replaced, each by a backslash and two hex digits; the printable
        // rest of the sequence stays as plain text.
        QTest::addRow("title and clear")
            << QStringLiteral("\x1b]0;PWNED\x07\x1b[2J") << QStringLiteral("\\1b]0;PWNED\\07\\1b[2J");
        QTest::addRow("tab, line end, DEL")
            << QStringLiteral("a\tb\nc\x7f") << QStringLiteral("a\\09b\\0ac\\7f");
        QTest::addRow("C1 controls") << QStringLiteral("\u0080\u009b2J\u009f")
                                     << QStringLiteral("\\80\\9b2J\\9f");
        QTest::addRow("direction controls") << QStringLiteral("\u202emoc.knab\u2066x\u2069\u200f\u061c")
                                            << QStringLiteral("\\u202emoc.knab\\u2066x\\u2069\\u200f\\u061c");
        QTest::addRow("no-break space stays") << QStringLiteral("a\u00a0b") << QStringLiteral("a\u00a0b");
    }
    void escaped()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(TerminalText::escaped(text), shown);
    }

    void keptCharactersPass()
    {
        // The second argument names characters to leave alone: the tab passes, ESC is still
        // escaped.
        QCOMPARE(TerminalText::escaped(u"a\tb\x1b", u"\t"), QStringLiteral("a\tb\\1b"));
    }

    void bytesAsTheDeveloperLogShowsThem()
    {
        QCOMPARE(TerminalText::fromBytes(QByteArray("a\r\n\x01~\x7f\xff", 7)),
                 QStringLiteral("a\\0d\\0a\\01~\\7f\\ff"));
        QCOMPARE(TerminalText::fromText(u"\u202e"), QStringLiteral("\\e2\\80\\ae"));
    }

    void tableAlignsByTerminalColumns()
    {
        // Wide characters take two columns, Thai marks none: the second column still starts in one place.
        const QString table = TerminalText::table({{QStringLiteral("--port <PATH>"), QStringLiteral("a")},
                                                   {QStringLiteral("--port <路径>"), QStringLiteral("b")},
                                                   {QStringLiteral("ที่ <x>"), QStringLiteral("c")}});
        // The first two labels are 13 columns wide, the Thai one 5, so it gets 8 spaces of padding
        // plus the gap of 2.
        QCOMPARE(table, QStringLiteral("  --port <PATH>  a\n"
                                       "  --port <路径>  b\n"
                                       "  ที่ <x>          c\n"));
    }
};

QTEST_GUILESS_MAIN(TestTerminalText)
#include "tst_terminaltext.moc"
