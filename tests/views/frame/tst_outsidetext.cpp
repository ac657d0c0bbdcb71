/*
 * Checks that text from outside the program is shown literally, wherever it appears: in tool tips,
 * labels, message boxes and HTML. A trap reports whether an image named in a text was opened; the
 * first test springs it on purpose to prove that it works, and the later ones demand that it stays
 * shut. The remaining tests fix how direction controls are enclosed and how invisible characters
 * are spelled out.
 */
#include "HostileTexts.h"
#include "OutsideText.h"
#include "QuietPlatformWarnings.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

namespace {
// Passes the HTML through Qt's own rich-text parser, so the result is what a reader would see,
// with tags applied and entities decoded.
QString rendered(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

// Covers the embeddings and overrides with their end mark (U+202A to U+202E) and the isolates with
// theirs (U+2066 to U+2069). Plain direction marks such as U+200E do not count.
bool hasDirectionControl(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
            return true;
    }
    return false;
}
} // namespace

class OutsideTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void cleanup() { QToolTip::hideText(); }

    // The trap itself: a guessed rich-text tool tip does open the pipe.
    void aGuessedToolTipLoadsTheImage()
    {
        FifoTrap::instance().reset();
        QToolTip::showText(QPoint(10, 10), QStringLiteral("<img src=%1>").arg(FifoTrap::instance().path()));
        QTRY_VERIFY(FifoTrap::instance().wasOpened());
        // Gone before the next case, so that its repaints cannot open the pipe again there.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QCoreApplication::processEvents();
    }

    void shownLiterally_data() { addHostileTextRows(); }
    void shownLiterally()
    {
        QFETCH(QString, text);
        // The trap is shared by all rows, so an earlier opening must be forgotten first.
        FifoTrap::instance().reset();

        const QString tip = OutsideText::toolTip(text);
        // The tool tip is HTML, but once rendered it must give back exactly the visible form, with
        // nothing taken as markup.
        QCOMPARE(rendered(tip), OutsideText::visible(text));
        QVERIFY(!OutsideText::visible(text).contains(QChar(0x200B)));
        QVERIFY(!OutsideText::visible(text).contains(QChar(0x202E)));
        QToolTip::showText(QPoint(10, 10), tip);
        QVERIFY(QToolTip::isVisible());

        QLabel label;
        OutsideText::show(&label, text);
        label.show();
        QCOMPARE(label.textFormat(), Qt::PlainText);
        QCOMPARE(label.text(), OutsideText::label(text));
        // label() may drop stray end marks: U+202C followed by "abc" comes back without the
        // U+202C. Only texts with direction controls are allowed to differ like this.
        QVERIFY(label.text().contains(text) || hasDirectionControl(text));

        QMessageBox box(QMessageBox::Warning, QStringLiteral("t"), OutsideText::label(text));
        box.setTextFormat(Qt::PlainText);
        box.show();

        QCOMPARE(rendered(OutsideText::html(text)), OutsideText::label(text));
        // Lets the pending paints happen first; an image would be loaded during these.
        QCoreApplication::processEvents();
        QVERIFY2(!FifoTrap::instance().wasOpened(), "an image was loaded from the text");
    }

    void directionIsolation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        const QString fsi(QChar(0x2068));
        const QString pdi(QChar(0x2069));
        const QString rlo(QChar(0x202E));
        const QString pdf(QChar(0x202C));
        QTest::addRow("left-to-right stays as it is") << "Home WPA"
                                                      << "Home WPA";
        QTest::addRow("Hebrew is isolated") << QStringLiteral("\u05E9\u05DC\u05D5\u05DD 5G")
                                            << fsi + QStringLiteral("\u05E9\u05DC\u05D5\u05DD 5G") + pdi;
        QTest::addRow("an override is closed inside")
            << rlo + "moc.knab" << fsi + rlo + "moc.knab" + pdf + pdi;
        // The leading U+2069 closes nothing and is dropped. U+202E opens an override, so one
        // U+202C is added to close it, and the whole is then wrapped in U+2068 and U+2069.
        QTest::addRow("a stray isolate end is dropped") << pdi + rlo + "x" << fsi + rlo + "x" + pdf + pdi;
        QTest::addRow("a stray embedding end is dropped") << pdf + "abc" << fsi + "abc" + pdi;
    }
    void directionIsolation()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(OutsideText::label(text), shown);
        QCOMPARE(OutsideText::accessible(text), shown);
    }

    void invisibleCharactersAreNamed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("visible");
        QTest::addRow("zero-width space") << QStringLiteral("ba\u200Bnk") << "ba<U+200B>nk";
        QTest::addRow("zero-width joiner") << QStringLiteral("a\u200Db") << "a<U+200D>b";
        // visible() spells the override out, whereas label() keeps the character and encloses it.
        QTest::addRow("override") << QStringLiteral("\u202Emoc") << "<U+202E>moc";
        QTest::addRow("no-break space") << QStringLiteral("a\u00A0b") << "a<U+00A0>b";
        QTest::addRow("tab and line break") << QStringLiteral("a\tb\nc") << "a<U+0009>b<U+000A>c";
        QTest::addRow("Hangul filler") << QStringLiteral("\u3164") << "<U+3164>";
        QTest::addRow("plain space and letters stay")
            << QStringLiteral("Caf\u00E9 5G") << QStringLiteral("Caf\u00E9 5G");
        // This character takes two UTF-16 units, which must not be split or named one by one.
        QTest::addRow("emoji stay") << QStringLiteral("\U0001F3B5") << QStringLiteral("\U0001F3B5");
    }
    void invisibleCharactersAreNamed()
    {
        QFETCH(QString, text);
        QFETCH(QString, visible);
        QCOMPARE(OutsideText::visible(text), visible);
    }

    // An empty string tells Qt to show no tool tip; wrapping it in HTML would bring up an empty
    // box.
    void emptyTextHasNoToolTip() { QVERIFY(OutsideText::toolTip(QString()).isEmpty()); }
};

QTEST_MAIN(OutsideTextTest)
#include "tst_outsidetext.moc"
