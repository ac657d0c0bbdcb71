/*
 * Drives the licence screen as a user would, with clicks, key presses and language changes, and
 * checks what it emits, shows and scrolls. The test functions build their own EulaWidget, find its
 * controls by object name and compare them with literals or with rows from the matching _data
 * function. Signals are gathered by recordSignals() as a list of names, so both their order and
 * their number count. Translators installed on the application are shared state: the ones a
 * function creates are gone again when it ends. A shown screen follows a language change through
 * the event loop, which is why those checks retry or wait.
 */
#include "EulaWidget.h"
#include "StyleSheets.h"
#include "UiText.h"

#include "QuietPlatformWarnings.h"

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTranslator>

namespace {
// Records the screen's signals in the order they come.
QStringList* recordSignals(EulaWidget& screen, QObject* context)
{
    // The caller owns the list. The lambdas hold the bare pointer, so no signal may arrive once
    // the list is deleted; destroying context cuts the connections. The tests declare screen,
    // context and record in that order, so at scope end the connections are gone before the screen
    // is destroyed.
    auto* record = new QStringList;
    QObject::connect(&screen, &EulaWidget::sigEnableErrorDialogs, context,
                     [record] { record->append(QStringLiteral("sigEnableErrorDialogs")); });
    QObject::connect(&screen, &EulaWidget::acceptEula, context,
                     [record] { record->append(QStringLiteral("acceptEula")); });
    QObject::connect(&screen, &EulaWidget::previous, context,
                     [record] { record->append(QStringLiteral("previous")); });
    return record;
}

// The page as a reader sees it: word joiners only keep words together.
QString shownText(const QTextBrowser* browser)
{
    // U+2060 is invisible but still a character of the plain text. Left in, it would break
    // contains() and startsWith() on words that look unbroken on the screen.
    return browser->toPlainText().remove(QChar(0x2060));
}

// The page's markup without its texts.
QStringList tagsOf(const QString& resource)
{
    QFile page(resource);
    // A page that can't be opened gives an empty list, the same as a page without tags.
    if (!page.open(QIODevice::ReadOnly))
        return {};
    // Attributes are part of the match, so pages compared through this list must agree in them
    // too. For example, "<p align=x>Hi <b>you</b></p>" gives "<p align=x>", "<b>", "</b>" and
    // "</p>".
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    QStringList tags;
    const QString text = QString::fromLatin1(page.readAll());
    for (auto it = tag.globalMatch(text); it.hasNext();)
        tags << it.next().captured();
    return tags;
}

// Sixteen locales, which become the rows of licenceInEveryLanguage(). A name here must have both a
// catalogue and a licence page, or its row fails.
const QStringList kLocales = {
    QStringLiteral("da_DK"), QStringLiteral("de_DE"), QStringLiteral("en_US"), QStringLiteral("es_ES"),
    QStringLiteral("fi_FI"), QStringLiteral("fr_FR"), QStringLiteral("hu_HU"), QStringLiteral("it_IT"),
    QStringLiteral("ja_JP"), QStringLiteral("ko_KR"), QStringLiteral("nl_NL"), QStringLiteral("pl_PL"),
    QStringLiteral("sv_SE"), QStringLiteral("th_TH"), QStringLiteral("zh_CN"), QStringLiteral("zh_TW")};
} // namespace

// QTest runs the private slots in the order of their declaration, initTestCase() first. A slot
// named like another with _data added isn't a test itself: it supplies the rows for the other one.
class EulaWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void buttonsEmitInOrder_data();
    void buttonsEmitInOrder();
    void licenceIsShownReadOnlyAtFixedWidth();
    void keyboard_data();
    void keyboard();
    void readingKeysOnButtonsScrollTheLicence();
    void textsAndAccessibleTextsComeFromTheCatalogue();
    void germanReaderGetsTheGermanLicence();
    void licenceInEveryLanguage_data();
    void licenceInEveryLanguage();
    void englishWhereNoTranslation();
    void registeredMarkInTheLatinFace_data();
    void registeredMarkInTheLatinFace();
    void preview();
};

void EulaWidgetTest::initTestCase()
{
    quietPlatformWarnings();
    // Qt prints this warning when connecting slots by name finds an on_object_signal slot with no
    // sender to match, as after an object is renamed. The pattern turns the log line into a
    // failure.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    StyleSheets::loadAll();
}

void EulaWidgetTest::buttonsEmitInOrder_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("expected");
    // Agree must send sigEnableErrorDialogs before acceptEula, so that error dialogs are on by the
    // time the listeners of acceptEula run.
    QTest::addRow("Agree") << QStringLiteral("EU_PushButton_Agree")
                           << QStringList{QStringLiteral("sigEnableErrorDialogs"),
                                          QStringLiteral("acceptEula")};
    QTest::addRow("Back") << QStringLiteral("EU_PushButton_Back") << QStringList{QStringLiteral("previous")};
}

void EulaWidgetTest::buttonsEmitInOrder()
{
    QFETCH(QString, button);
    QFETCH(QStringList, expected);
    EulaWidget screen;
    QObject context;
    std::unique_ptr<QStringList> record(recordSignals(screen, &context));
    // click() works on a screen that was not shown. The record is compared right after it with no
    // event loop between, so the signals must be sent from within the click. An extra or repeated
    // signal fails the comparison as well.
    screen.findChild<QPushButton*>(button)->click();
    QCOMPARE(*record, expected);
}

void EulaWidgetTest::licenceIsShownReadOnlyAtFixedWidth()
{
    EulaWidget screen;
    auto* browser = screen.findChild<QTextBrowser*>(QStringLiteral("EU_TextBrowser_Message"));
    QVERIFY(browser);
    // Checked apart from the browser's text, so that a resource left out of the build shows up as
    // such and not as an empty page.
    QVERIFY(QFile::exists(EulaWidget::licenceResource()));
    // Read and laid out only once the screen shows.
    QVERIFY(browser->document()->isEmpty());
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const QString text = shownText(browser);
    QVERIFY(text.contains(QStringLiteral("Tavrin Air Wi-Fi Setup")));
    QVERIFY(text.contains(QStringLiteral("Halvex")));
    QVERIFY(browser->isReadOnly());
    QVERIFY(!browser->isUndoRedoEnabled());
    QCOMPARE(browser->lineWrapMode(), QTextEdit::FixedPixelWidth);
    // In FixedPixelWidth mode this number is in pixels; in FixedColumnWidth mode the same property
    // would count characters. The mode is therefore checked together with it.
    QCOMPARE(browser->lineWrapColumnOrWidth(), 610);
    QCOMPARE(browser->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // The page is plain Latin-1: anything else is written as an entity.
    QFile page(EulaWidget::licenceResource());
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray bytes = page.readAll();
    // The cast matters where char is signed: a byte such as 0xE9 would be negative there and pass
    // as less than 0x80. Bytes below 0x80 read the same in Latin-1 and UTF-8, so the page doesn't
    // depend on the decoder chosen.
    QVERIFY(std::all_of(bytes.cbegin(), bytes.cend(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
}

void EulaWidgetTest::keyboard_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("emitted");
    const QString back = QStringLiteral("EU_PushButton_Back");
    const QString agree = QStringLiteral("EU_PushButton_Agree");
    const QString browser = QStringLiteral("EU_TextBrowser_Message");
    const QStringList none;
    const QStringList accepted{QStringLiteral("sigEnableErrorDialogs"), QStringLiteral("acceptEula")};
    // Tab and Backtab from Back both lead to Agree: the buttons are the two stops of the ring and
    // the browser is left out. The browser can still hold the focus, as the last three rows show,
    // and Return there accepts the licence without moving the focus.
    QTest::addRow("Back Tab") << back << int(Qt::Key_Tab) << agree << none;
    QTest::addRow("Back Backtab") << back << int(Qt::Key_Backtab) << agree << none;
    QTest::addRow("Back Return") << back << int(Qt::Key_Return) << back
                                 << QStringList{QStringLiteral("previous")};
    QTest::addRow("Agree Tab") << agree << int(Qt::Key_Tab) << back << none;
    QTest::addRow("Agree Enter") << agree << int(Qt::Key_Enter) << agree << accepted;
    QTest::addRow("Agree Escape") << agree << int(Qt::Key_Escape) << agree << none;
    QTest::addRow("browser Tab") << browser << int(Qt::Key_Tab) << agree << none;
    QTest::addRow("browser Return") << browser << int(Qt::Key_Return) << browser << accepted;
    QTest::addRow("browser Escape") << browser << int(Qt::Key_Escape) << browser << none;
}

void EulaWidgetTest::keyboard()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, focused);
    QFETCH(QStringList, emitted);
    EulaWidget screen;
    QObject context;
    std::unique_ptr<QStringList> record(recordSignals(screen, &context));
    screen.show();
    screen.activateWindow();
    // Without an active window there is no application focus widget, so the focus checks below
    // depend on this wait.
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    screen.stateEntered();
    // Waits until the focus set on state entry has arrived. If it came late, it could take the
    // focus back from the start widget chosen below.
    QTRY_COMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("EU_PushButton_Agree"));
    auto* start = screen.findChild<QWidget*>(from);
    start->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), start);

    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    // An empty record equals an empty expectation at once, so the retrying comparison below would
    // pass before a late signal could come. The wait gives such a signal 200 ms to show up.
    if (emitted.isEmpty()) {
        QTest::qWait(200);
    }
    QTRY_COMPARE(*record, emitted);
}

void EulaWidgetTest::readingKeysOnButtonsScrollTheLicence()
{
    EulaWidget screen;
    screen.resize(800, 500);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto* browser = screen.findChild<QTextBrowser*>(QStringLiteral("EU_TextBrowser_Message"));
    QScrollBar* bar = browser->verticalScrollBar();
    // The window is kept low so that the page is taller than its view. With a maximum of 0 the bar
    // could not move and the key checks would mean nothing.
    QTRY_VERIFY(bar->maximum() > 0);
    auto* agree = screen.findChild<QPushButton*>(QStringLiteral("EU_PushButton_Agree"));
    // The keys go straight to the button, so they reach the browser only if the screen passes them
    // on. The order counts: Page Down leaves 0, End goes to the maximum, and Home then has a way
    // back to show.
    QTest::keyClick(agree, Qt::Key_PageDown);
    QVERIFY(bar->value() > 0);
    QTest::keyClick(agree, Qt::Key_End);
    QCOMPARE(bar->value(), bar->maximum());
    QTest::keyClick(agree, Qt::Key_Home);
    QCOMPARE(bar->value(), 0);
}

void EulaWidgetTest::textsAndAccessibleTextsComeFromTheCatalogue()
{
    EulaWidget screen;
    screen.show();
    QCOMPARE(screen.findChild<QLabel*>(QStringLiteral("EU_Label_Header"))->text(),
             QStringLiteral("License Agreement"));
    QCOMPARE(screen.findChild<QPushButton*>(QStringLiteral("EU_PushButton_Back"))->text(),
             QStringLiteral("Back"));
    QCOMPARE(screen.findChild<QPushButton*>(QStringLiteral("EU_PushButton_Agree"))->text(),
             QStringLiteral("Agree"));
    // Catalogue ids are five digits, so a text such as "00085" means that an id was shown in place
    // of its translation. "Agree" does not match.
    const QRegularExpression bareId(QStringLiteral("^\\d{5}$"));
    for (const char* name : {"EU_TextBrowser_Message", "EU_PushButton_Back", "EU_PushButton_Agree"}) {
        auto* control = screen.findChild<QWidget*>(QString::fromLatin1(name));
        // Qt owns the returned interface and keeps it in its cache; it must not be deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        const QString accessibleName = accessible->text(QAccessible::Name);
        const QString description = accessible->text(QAccessible::Description);
        QVERIFY2(!accessibleName.isEmpty() && !bareId.match(accessibleName).hasMatch(), name);
        QVERIFY2(!description.isEmpty() && !bareId.match(description).hasMatch(), name);
    }
}

void EulaWidgetTest::germanReaderGetsTheGermanLicence()
{
    // Qt asks the translator installed last first. English goes in as the base, German then
    // answers before it, and English is what remains when the others are removed.
    UiText::ensureEnglishInstalled();
    QTranslator german;
    QVERIFY(german.load(UiText::cataloguePath(QStringLiteral("de_DE"))));
    QCoreApplication::installTranslator(&german);
    EulaWidget screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    auto* browser = screen.findChild<QTextBrowser*>(QStringLiteral("EU_TextBrowser_Message"));
    QVERIFY(shownText(browser).startsWith(
        QStringLiteral("Lizenzvereinbarung für das Tavrin-Air-Wi-Fi-Einrichtungsprogramm")));
    QVERIFY(shownText(browser).contains(QStringLiteral("Halvex-Produktsupport")));

    // Back to the language screen and on in Japanese: the page follows the catalogue.
    QTranslator japanese;
    QVERIFY(japanese.load(UiText::cataloguePath(QStringLiteral("ja_JP"))));
    // Removed before Japanese goes in, so that a text absent from the Japanese catalogue can't be
    // answered in German.
    QCoreApplication::removeTranslator(&german);
    QCoreApplication::installTranslator(&japanese);
    QTRY_VERIFY(
        shownText(browser).startsWith(QStringLiteral("Tavrin Air Wi-Fi セットアップアプリケーション")));
    QCoreApplication::removeTranslator(&japanese);
    QTRY_VERIFY(
        shownText(browser).startsWith(QStringLiteral("License Agreement for Tavrin Air Wi-Fi Setup")));
}

void EulaWidgetTest::licenceInEveryLanguage_data()
{
    QTest::addColumn<QString>("locale");
    for (const QString& locale : kLocales)
        QTest::newRow(qPrintable(locale)) << locale;
}

// Each language has its own page, built like the English one and fully decoded.
void EulaWidgetTest::licenceInEveryLanguage()
{
    QFETCH(QString, locale);
    UiText::ensureEnglishInstalled();
    QTranslator translator;
    QVERIFY(translator.load(UiText::cataloguePath(locale)));
    QCoreApplication::installTranslator(&translator);
    const QString resource = EulaWidget::licenceResource(locale);
    // Both sides are booleans: en_US must give the default page and the other locales a page of
    // their own. A missing translation that falls back to English fails here.
    QCOMPARE(resource != EulaWidget::licenceResource(), locale != u"en_US");
    QCOMPARE(tagsOf(resource), tagsOf(EulaWidget::licenceResource()));

    EulaWidget screen;
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const QString text = shownText(screen.findChild<QTextBrowser*>(QStringLiteral("EU_TextBrowser_Message")));
    // The text is already copied, so the translator can go before the checks, which leave the
    // function when they fail.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(text.contains(QStringLiteral("License Agreement for")), locale == u"en_US");
    // Finds entities left undecoded in the shown text, such as "&nbsp;" or "&#174;". They appear
    // when the page's ampersand was itself escaped.
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("&#?\\w+;"))), qPrintable(text));
    QVERIFY(text.contains(QStringLiteral("Halvex")));
    QVERIFY(text.contains(QStringLiteral("10.")));
}

void EulaWidgetTest::englishWhereNoTranslation()
{
    // An unsupported locale, a number, a name with a path in front and an empty name must all give
    // the English page; "../de_DE" must not reach the German one.
    for (const QString& locale : {QStringLiteral("en_US"), QStringLiteral("pt_BR"), QStringLiteral("01201"),
                                  QStringLiteral("../de_DE"), QString()})
        QCOMPARE(EulaWidget::licenceResource(locale), EulaWidget::licenceResource());
}

void EulaWidgetTest::registeredMarkInTheLatinFace_data()
{
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"en_US", "ja_JP", "ko_KR", "zh_CN", "zh_TW", "th_TH"})
        QTest::newRow(locale) << QString::fromLatin1(locale);
}

// A CJK face draws "®" as a dot at superscript size: the header takes the mark from a Latin face.
void EulaWidgetTest::registeredMarkInTheLatinFace()
{
    QFETCH(QString, locale);
    UiText::ensureEnglishInstalled();
    QTranslator translator;
    QVERIFY(translator.load(UiText::cataloguePath(locale)));
    QCoreApplication::installTranslator(&translator);
    EulaWidget screen;
    const QString title = screen.findChild<QLabel*>(QStringLiteral("EU_Label_AppTitle"))->text();
    QCoreApplication::removeTranslator(&translator);
    QTextDocument header;
    // The label's text is markup. Loading it into a document lets the test ask for the font of a
    // single character.
    header.setHtml(title);
    int marks = 0;
    for (QTextCursor mark = header.find(QStringLiteral("\u00AE")); !mark.isNull();
         mark = header.find(QStringLiteral("\u00AE"), mark)) {
        ++marks;
        // find() selects the match and leaves the cursor behind it, and charFormat() describes the
        // character before the cursor, here the mark itself. The list is empty if the markup names
        // no family, and the mark would then take the label's own font.
        const QStringList families = mark.charFormat().fontFamilies().toStringList();
        QVERIFY2(!families.isEmpty(), qPrintable(title));
        const QList<QFontDatabase::WritingSystem> systems = QFontDatabase::writingSystems(families.first());
        QVERIFY2(systems.contains(QFontDatabase::Latin), qPrintable(families.first()));
        for (QFontDatabase::WritingSystem cjk :
             {QFontDatabase::Japanese, QFontDatabase::Korean, QFontDatabase::SimplifiedChinese,
              QFontDatabase::TraditionalChinese})
            QVERIFY2(!systems.contains(cjk), qPrintable(families.first()));
    }
    // Without the count, a title with no mark would pass, since the loop would not run.
    QCOMPARE(marks, 2);
}

// Not a check: with TAVRIN_PREVIEW_DIR set, saves a picture of the screen for a person to look at.
void EulaWidgetTest::preview()
{
    const QString folder = qEnvironmentVariable("TAVRIN_PREVIEW_DIR");
    if (folder.isEmpty()) {
        QSKIP("TAVRIN_PREVIEW_DIR not set");
    }
    EulaWidget screen;
    screen.resize(800, 600);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.stateEntered();
    for (const char* locale : {"en_US", "de_DE", "ja_JP", "th_TH"}) {
        UiText::ensureEnglishInstalled();
        // Lives for one pass of the loop: its destructor takes it off the application, so the
        // languages don't pile up. The screen stays the same and gets its new texts during the
        // wait below.
        QTranslator translator;
        QVERIFY(translator.load(UiText::cataloguePath(QString::fromLatin1(locale))));
        QCoreApplication::installTranslator(&translator);
        QTest::qWait(100);
        QVERIFY(screen.grab().save(folder + QStringLiteral("/licence_%1.png").arg(QLatin1String(locale))));
    }
}

// The Q_OBJECT class is declared in a source file, so the code moc generates for it has to be
// included here, or the program doesn't link.
QTEST_MAIN(EulaWidgetTest)
#include "tst_eulawidget.moc"
