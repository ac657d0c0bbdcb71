/*
 * Checks the language selection screen: which row it starts on, what browsing previews, when a
 * catalogue is really loaded and when the choice is announced. Screens are built with an injected
 * Environment, so the system locale and the scripts without a font can be set for a test.
 * Selecting a row previews its texts; applySelectedLanguage() or a confirmation loads the
 * catalogue, which loadedPath() reveals, and languageSelected follows a confirmation. Translators
 * and style sheets belong to the whole program and outlast a single screen. Texts change through
 * the event loop after a load, so several checks retry, and checks for an absent or second signal
 * wait first.
 */
#include "LanguageNameDelegate.h"
#include "SelectLanguage.h"
#include "SelectLanguageState.h"
#include "StyleSheets.h"
#include "UiText.h"

#include "QuietPlatformWarnings.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRawFont>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTest>
#include <QTranslator>
#include <QtStateMachine/QStateMachine>

namespace {
// A prefix that takes the locale at its end, as in ":/testlang/veltoUiApp_de_DE". The German and
// French texts there end in "(Test)", which tells a loaded catalogue from a preview of the
// compiled one.
const QString kTestCatalogues = QStringLiteral(":/testlang/veltoUiApp_");

// The injected system: a locale and the scripts that have no font.
SelectLanguage::Environment environment(const QString& locale,
                                        const QList<QFontDatabase::WritingSystem>& withoutFont = {})
{
    SelectLanguage::Environment env;
    env.systemLocale = QLocale(locale);
    // Captures the list by value, because the function is called after environment() has returned.
    // A script in the list reports no families; the others ask the real font database, so those
    // results depend on the fonts of the machine.
    env.fontFamilies = [withoutFont](QFontDatabase::WritingSystem system) {
        return withoutFont.contains(system) ? QStringList() : QFontDatabase::families(system);
    };
    return env;
}

QStringList displayNames(const SelectLanguage& screen)
{
    QStringList names;
    for (const SelectLanguage::LanguageRow& row : screen.languageTable()) {
        names << row.displayName;
    }
    return names;
}

int rowOf(const SelectLanguage& screen, const QString& locale)
{
    // A row's number depends on which scripts have a font, so tests look rows up by locale. In the
    // full table en_US is row 2, after Dansk and Deutsch.
    const auto& table = screen.languageTable();
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (table.at(i).locale == locale) {
            return int(i);
        }
    }
    // A locale without a row gives -1, which setCurrentRow() takes as no current row.
    return -1;
}

template <typename T> T* child(const QWidget& screen, const char* name)
{
    // Matches both type and object name and returns null if there is no such child. The helpers
    // below use the result without a check, so a renamed control crashes the test.
    return screen.findChild<T*>(QString::fromLatin1(name));
}

QListWidget* list(const QWidget& screen)
{
    return child<QListWidget>(screen, "SL_ListWidget_Language");
}
QPushButton* okButton(const QWidget& screen)
{
    return child<QPushButton>(screen, "SL_PushButton_1");
}
QString instruction(const QWidget& screen)
{
    return child<QLabel>(screen, "SL_Label_Instructions")->text();
}
} // namespace

// Qt runs these slots in declaration order in one process, so a function that changes translators
// or style sheets can affect the ones after it.
class SelectLanguageTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void defaultRowFollowsSystemLocale_data();
    void defaultRowFollowsSystemLocale();
    void tableKeepsOrderAndNativeNames();
    void cjkNamesNeedNoSystemFont();
    void thaiNameLooksAsQtDrawsIt_data();
    void thaiNameLooksAsQtDrawsIt();
    void browsingShowsEachRowsTextsWithoutLoading();
    void firstStateEntryLoadsDefaultAndLaterEntriesNothing();
    void confirmingLoadedLanguageAnswersAtOnce();
    void confirmingOtherLanguageAnswersAfterLanguageChange_data();
    void confirmingOtherLanguageAnswersAfterLanguageChange();
    void missingTranslationShowsEnglishAndStillGoesOn();
    void compiledCatalogueOfTheDefaultLanguageLoads();
    void webLanguageCodeFollowsCurrentRow();
    void fontChoice_data();
    void fontChoice();
    void fontUpdateFillsApplicationSheet();
    void keyboard_data();
    void keyboard();
    void controlsHaveAccessibleTexts();
    void preview();
};

void SelectLanguageTest::initTestCase()
{
    quietPlatformWarnings();
    QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
    StyleSheets::loadAll();
}

void SelectLanguageTest::defaultRowFollowsSystemLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QList<QFontDatabase::WritingSystem>>("withoutFont");
    QTest::addColumn<QString>("expected");
    // An empty list withholds no script, so these rows see the fonts the machine has.
    const QList<QFontDatabase::WritingSystem> allFonts;
    QTest::addRow("German") << QStringLiteral("de_DE") << allFonts << QStringLiteral("Deutsch");
    QTest::addRow("Chinese, Taiwan") << QStringLiteral("zh_TW") << allFonts << QStringLiteral("繁體中文");
    QTest::addRow("Chinese, China") << QStringLiteral("zh_CN") << allFonts << QStringLiteral("简体中文");
    // Chinese is matched with its territory: Taiwan and China have rows, while Hong Kong and
    // Singapore get English and not one of the two scripts.
    QTest::addRow("Chinese, Hong Kong") << QStringLiteral("zh_HK") << allFonts << QStringLiteral("English");
    QTest::addRow("Chinese, Singapore") << QStringLiteral("zh_SG") << allFonts << QStringLiteral("English");
    QTest::addRow("Portuguese") << QStringLiteral("pt_PT") << allFonts << QStringLiteral("English");
    // QLocale turns a name it doesn't know into the C locale, which has no row, so English is
    // chosen.
    QTest::addRow("unknown locale") << QStringLiteral("xx_YY") << allFonts << QStringLiteral("English");
    QTest::addRow("British English") << QStringLiteral("en_GB") << allFonts << QStringLiteral("English");
    QTest::addRow("Thai") << QStringLiteral("th_TH") << allFonts << QStringLiteral("ไทย");
    // The Japanese row is dropped for want of a font, so the system locale has nothing to select
    // and English takes over.
    QTest::addRow("Japanese without a Japanese font")
        << QStringLiteral("ja_JP") << QList<QFontDatabase::WritingSystem>{QFontDatabase::Japanese}
        << QStringLiteral("English");
}

void SelectLanguageTest::defaultRowFollowsSystemLocale()
{
    QFETCH(QString, locale);
    QFETCH(QList<QFontDatabase::WritingSystem>, withoutFont);
    QFETCH(QString, expected);
    SelectLanguage screen(environment(locale, withoutFont), nullptr);
    QCOMPARE(list(screen)->currentItem()->text(), expected);
    // In item views the current item and the selected item are separate states. The start row has
    // to be both, or the keyboard would begin on a row that isn't highlighted.
    QVERIFY(list(screen)->currentItem()->isSelected());
    // Building the screen picks a row but loads nothing; loading waits for applySelectedLanguage()
    // or a confirmation.
    QCOMPARE(screen.loadedPath(), QString());
}

void SelectLanguageTest::tableKeepsOrderAndNativeNames()
{
    SelectLanguage all(environment(QStringLiteral("en_US")), nullptr);
    const QStringList everyRow = {QStringLiteral("Dansk"),          QStringLiteral("Deutsch"),
                                  QStringLiteral("English"),        QStringLiteral("Espan\u0303ol"),
                                  QStringLiteral("Franc\u0327ais"), QStringLiteral("Italiano"),
                                  QStringLiteral("Magyar"),         QStringLiteral("Nederlands"),
                                  QStringLiteral("Polski"),         QStringLiteral("Svenska"),
                                  QStringLiteral("Suomi"),          QStringLiteral("简体中文"),
                                  QStringLiteral("繁體中文"),       QStringLiteral("한국어"),
                                  QStringLiteral("日本語"),         QStringLiteral("ไทย")};
    QCOMPARE(displayNames(all), everyRow);
    QCOMPARE(list(all)->count(), everyRow.size());

    // A script without a font drops its row; the later rows move up.
    SelectLanguage noKorean(environment(QStringLiteral("en_US"), {QFontDatabase::Korean}), nullptr);
    QStringList expected = everyRow;
    // Korean is row 13 of 16. Without it Japanese moves from 14 to 13 and Thai from 15 to 14.
    expected.removeAll(QStringLiteral("한국어"));
    QCOMPARE(displayNames(noKorean), expected);
}

// The list draws each CJK name whole from our small font of its script; a name changed or added
// without rebuilding those fonts (tools/fonts) would load the system's CJK faces just for the list.
void SelectLanguageTest::cjkNamesNeedNoSystemFont()
{
    SelectLanguage screen(environment(QStringLiteral("en_US")), nullptr);
    const auto& table = screen.languageTable();
    QStringList drawnFromOurs;
    for (qsizetype i = 0; i < table.size(); ++i) {
        const SelectLanguage::LanguageRow& row = table.at(i);
        const QListWidgetItem* item = list(screen)->item(int(i));
        const QString ours = SelectLanguage::languageNamesFamily(row.writingSystem);
        // An empty family means that the script has no small font. Such a row must carry no font
        // of its own, so that it follows the font of the list.
        if (ours.isEmpty()) {
            QVERIFY2(!item->data(Qt::FontRole).isValid(), qPrintable(row.displayName));
            continue;
        }
        // QRawFont gives the face really used. A QFont would still report the requested name after
        // Qt had put a substitute in its place.
        const QRawFont font = QRawFont::fromFont(item->font());
        QCOMPARE(font.familyName(), ours);
        // Goes through UTF-16 units, which is enough because these names have no characters
        // outside the basic plane.
        for (const QChar c : row.displayName)
            QVERIFY2(font.supportsCharacter(c), qPrintable(row.displayName + u' ' + c));
        drawnFromOurs << row.displayName;
    }
    // Without this, a languageNamesFamily() that returned nothing for all rows would pass, since
    // the loop would skip them all.
    QCOMPARE(drawnFromOurs, QStringList({QStringLiteral("简体中文"), QStringLiteral("繁體中文"),
                                         QStringLiteral("한국어"), QStringLiteral("日本語")}));
}

void SelectLanguageTest::thaiNameLooksAsQtDrawsIt_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("selected");
    QTest::addRow("Thai row selected") << "" << true;
    QTest::addRow("another row selected") << "" << false;
    // The list in a CJK language: the Thai letters come from a fallback with other metrics.
    QTest::addRow("Japanese list font") << "Noto Sans CJK JP" << true;
    QTest::addRow("Korean list font, another row selected") << "Noto Sans CJK KR" << false;
}

// The list draws "ไทย" itself to keep libthai's dictionary unloaded; it must look the same.
void SelectLanguageTest::thaiNameLooksAsQtDrawsIt()
{
    QFETCH(QString, family);
    QFETCH(bool, selected);
    SelectLanguage screen(environment(QStringLiteral("en_US")), nullptr);
    QListWidget* languages = list(screen);
    // An empty family keeps the list's usual font. The others are forced by a style sheet, so that
    // the name is also compared where its letters come from a fallback font.
    if (!family.isEmpty())
        languages->setStyleSheet(QStringLiteral("QListWidget { font: 15px \"%1\"; }").arg(family));
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const int thai = rowOf(screen, QStringLiteral("th_TH"));
    QVERIFY(thai >= 0);
    // Makes sure that the Thai name is one the delegate treats specially. Otherwise both pictures
    // could come from Qt's own drawing and the comparison would prove nothing.
    QVERIFY(LanguageNameDelegate::needsBreakDictionary(languages->item(thai)->text()));
    // The German row takes the selection in the other case, so the name is compared both
    // highlighted and plain.
    languages->setCurrentRow(selected ? thai : rowOf(screen, QStringLiteral("de_DE")));
    // Thai is the last row and may lie below the visible part; grab() takes just what the list
    // shows.
    languages->scrollToItem(languages->item(thai), QAbstractItemView::PositionAtCenter);
    QVERIFY(qobject_cast<LanguageNameDelegate*>(languages->itemDelegate()));
    const QImage ours = languages->grab().toImage();
    // setItemDelegate() doesn't take ownership, so the list is made the parent. Nothing else
    // changes between the two pictures, so any differing pixel comes from the delegate.
    languages->setItemDelegate(new QStyledItemDelegate(languages));
    const QImage qts = languages->grab().toImage();
    QCOMPARE(ours, qts);
}

void SelectLanguageTest::browsingShowsEachRowsTextsWithoutLoading()
{
    SelectLanguage screen(environment(QStringLiteral("en_US")), nullptr);
    auto* title = child<QLabel>(screen, "SL_Label_AppTitle");
    QSignalSpy previews(&screen, &SelectLanguage::previewLanguage);
    // The texts of each row's own catalogue, the program named as on every later screen.
    for (const char* locale : {"es_ES", "ko_KR", "zh_CN", "de_DE"}) {
        // Loaded but not installed: it supplies the expected texts directly and leaves the
        // application's language alone.
        QTranslator catalogue;
        QVERIFY(catalogue.load(UiText::cataloguePath(QString::fromLatin1(locale))));
        list(screen)->setCurrentRow(rowOf(screen, QString::fromLatin1(locale)));
        QCOMPARE(instruction(screen), catalogue.translate("SelectLanguage", "00093"));
        QCOMPARE(okButton(screen)->text(), catalogue.translate("SelectLanguage", "00085"));
        QCOMPARE(title->text(), catalogue.translate("QObject", "00018"));
        QVERIFY(!previews.isEmpty());
        // The signal carries the translator of the previewed row. The text asked of it must be
        // that of the row chosen last, so listeners can preview their own texts too.
        QCOMPARE(previews.constLast().at(0).value<QTranslator*>()->translate("QObject", "00096"),
                 catalogue.translate("QObject", "00096"));
    }
    // The title still shows the German preview, while lookup() answers from what is installed.
    // That the two differ shows that browsing didn't install the row's catalogue.
    QVERIFY(title->text() != UiText::lookup("QObject", QStringLiteral("00018")));
    QCOMPARE(screen.loadedPath(), QString());
}

void SelectLanguageTest::firstStateEntryLoadsDefaultAndLaterEntriesNothing()
{
    SelectLanguage screen(environment(QStringLiteral("de_DE")), nullptr);
    screen.setCataloguePrefix(kTestCatalogues);
    QStateMachine machine;
    auto* state = new SelectLanguageState(QStringLiteral("SelectLanguage"), &screen, &machine);
    auto* other = new QState(&machine);
    QCOMPARE(state->objectName(), QStringLiteral("SelectLanguage"));
    // The two signals lead out of the state and back into it, so the state can be entered a second
    // time with the same screen.
    state->addTransition(&screen, &SelectLanguage::languageSelected, other);
    other->addTransition(&screen, &SelectLanguage::cancelLanguageSelection, state);
    machine.setInitialState(state);
    machine.start();
    // start() only schedules the first entry, so the event loop has to run before the state is
    // active.
    QTRY_VERIFY(machine.configuration().contains(state));
    QCOMPARE(screen.loadedPath(), kTestCatalogues + QStringLiteral("de_DE"));
    // The path is known as soon as the state is entered, but the label changes when the language
    // change is delivered, hence the retry.
    QTRY_COMPARE(instruction(screen), QStringLiteral("Bitte wählen Sie Ihre Sprache. (Test)"));

    // Browsing away and coming back to the state loads nothing.
    list(screen)->setCurrentRow(rowOf(screen, QStringLiteral("fr_FR")));
    // The click loads French before languageSelected moves the machine on.
    okButton(screen)->click();
    QTRY_VERIFY(machine.configuration().contains(other));
    QCOMPARE(screen.loadedPath(), kTestCatalogues + QStringLiteral("fr_FR"));
    // Puts German on the current row while French is loaded. If entering the state loaded the
    // current row again, the path would turn back to de_DE; it must stay at fr_FR.
    list(screen)->setCurrentRow(rowOf(screen, QStringLiteral("de_DE")));
    Q_EMIT screen.cancelLanguageSelection();
    QTRY_VERIFY(machine.configuration().contains(state));
    QCOMPARE(screen.loadedPath(), kTestCatalogues + QStringLiteral("fr_FR"));
}

void SelectLanguageTest::confirmingLoadedLanguageAnswersAtOnce()
{
    SelectLanguage screen(environment(QStringLiteral("de_DE")), nullptr);
    screen.setCataloguePrefix(kTestCatalogues);
    QSignalSpy selected(&screen, &SelectLanguage::languageSelected);
    // Loads the preselected German without announcing a choice. The count of 0 after the texts
    // have changed shows that loading alone doesn't send languageSelected.
    screen.applySelectedLanguage();
    QCOMPARE(screen.loadedPath(), kTestCatalogues + QStringLiteral("de_DE"));
    QTRY_COMPARE(instruction(screen), QStringLiteral("Bitte wählen Sie Ihre Sprache. (Test)"));
    QCOMPARE(selected.count(), 0);

    okButton(screen)->click();
    // German is loaded already, so there is no language change to wait for and the signal comes
    // from within the click. The wait after it catches a second, delayed one.
    QCOMPARE(selected.count(), 1);
    QTest::qWait(50);
    QCOMPARE(selected.count(), 1);
}

void SelectLanguageTest::confirmingOtherLanguageAnswersAfterLanguageChange_data()
{
    QTest::addColumn<bool>("doubleClick");
    QTest::addRow("OK") << false;
    QTest::addRow("double click") << true;
}

void SelectLanguageTest::confirmingOtherLanguageAnswersAfterLanguageChange()
{
    QFETCH(bool, doubleClick);
    SelectLanguage screen(environment(QStringLiteral("de_DE")), nullptr);
    screen.setCataloguePrefix(kTestCatalogues);
    screen.applySelectedLanguage();
    // Created after the first load, so it counts just what the confirmation below causes.
    QSignalSpy selected(&screen, &SelectLanguage::languageSelected);

    const int french = rowOf(screen, QStringLiteral("fr_FR"));
    list(screen)->setCurrentRow(french);
    if (doubleClick) {
        // Sends the list's own signal in place of mouse events, which would need the row's
        // position on a shown screen.
        Q_EMIT list(screen)->itemDoubleClicked(list(screen)->item(french));
    } else {
        okButton(screen)->click();
    }
    // The catalogue is loaded at once, but the signal must wait until the language change has
    // reached the screen. Sent from within the click, it would let the next screen open while the
    // texts are still the old ones.
    QCOMPARE(selected.count(), 0);
    QCOMPARE(screen.loadedPath(), kTestCatalogues + QStringLiteral("fr_FR"));
    QTRY_COMPARE(selected.count(), 1);
    // Compared without a retry on purpose: when the signal arrives, the French texts must already
    // be in place.
    QCOMPARE(instruction(screen), QStringLiteral("Choisissez votre langue. (Test)"));
    // The French test catalogue lacks the OK button's text: English shows, not the id.
    QCOMPARE(okButton(screen)->text(), QStringLiteral("OK"));
    QTest::qWait(50);
    QCOMPARE(selected.count(), 1);
}

void SelectLanguageTest::missingTranslationShowsEnglishAndStillGoesOn()
{
    SelectLanguage screen(environment(QStringLiteral("de_DE")), nullptr);
    screen.setCataloguePrefix(kTestCatalogues);
    screen.applySelectedLanguage();
    QTRY_COMPARE(instruction(screen), QStringLiteral("Bitte wählen Sie Ihre Sprache. (Test)"));
    QSignalSpy selected(&screen, &SelectLanguage::languageSelected);

    // No Italian test catalogue exists: the German one is removed and English answers.
    const char* const failed = "SelectLanguage: Failed to load language translation file";
    // Must be announced before the click that causes the warning. It covers one message, hence the
    // second call below, and a warning that doesn't come fails the test.
    QTest::ignoreMessage(QtWarningMsg, failed);
    list(screen)->setCurrentRow(rowOf(screen, QStringLiteral("it_IT")));
    okButton(screen)->click();
    QTRY_COMPARE(selected.count(), 1);
    QCOMPARE(instruction(screen), QStringLiteral("Please select your language."));
    QCOMPARE(okButton(screen)->text(), QStringLiteral("OK"));
    // Neither German nor Italian is loaded now, so the path is empty and not the one from before.
    QCOMPARE(screen.loadedPath(), QString());

    // With nothing of ours installed, a failed load still lets the user go on.
    QTest::ignoreMessage(QtWarningMsg, failed);
    list(screen)->setCurrentRow(rowOf(screen, QStringLiteral("nl_NL")));
    okButton(screen)->click();
    // This time no loaded catalogue is replaced or removed, so the answer can't rest on a language
    // change. A count still at 1 would mean that the user is stuck on this screen.
    QTRY_COMPARE(selected.count(), 2);
}

void SelectLanguageTest::compiledCatalogueOfTheDefaultLanguageLoads()
{
    SelectLanguage screen(environment(QStringLiteral("ja_JP")), nullptr);
    // No prefix is set here, so the path shows the default one with the locale added.
    screen.applySelectedLanguage();
    QCOMPARE(screen.loadedPath(), QStringLiteral(":/lang/veltoUiApp_ja_JP"));
    const QString listName = UiText::lookup("SelectLanguage", QStringLiteral("00180"));
    // If Japanese had not been loaded, lookup() would give the English "Language" and the
    // comparison below would hold English against English.
    QVERIFY(listName != QStringLiteral("Language"));
    QTRY_COMPARE(list(screen)->accessibleName(), listName);
    QCOMPARE(instruction(screen), UiText::lookup("SelectLanguage", QStringLiteral("00093")));
}

void SelectLanguageTest::webLanguageCodeFollowsCurrentRow()
{
    SelectLanguage screen(environment(QStringLiteral("en_US")), nullptr);
    // The codes aren't simply the language part of the locale: both Chinese rows would give "zh",
    // so they use "cn" and "tw".
    const QList<QPair<QString, QString>> codes = {{QStringLiteral("en_US"), QStringLiteral("en")},
                                                  {QStringLiteral("de_DE"), QStringLiteral("de")},
                                                  {QStringLiteral("zh_CN"), QStringLiteral("cn")},
                                                  {QStringLiteral("zh_TW"), QStringLiteral("tw")},
                                                  {QStringLiteral("th_TH"), QStringLiteral("th")}};
    for (const auto& [locale, code] : codes) {
        list(screen)->setCurrentRow(rowOf(screen, locale));
        QCOMPARE(screen.webLanguageCode(), code);
    }
    // With no current row the code falls back to "en".
    list(screen)->setCurrentRow(-1);
    QCOMPARE(screen.webLanguageCode(), QStringLiteral("en"));
}

void SelectLanguageTest::fontChoice_data()
{
    QTest::addColumn<QFontDatabase::WritingSystem>("system");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QString>("expected");
    const auto list = [](std::initializer_list<const char*> names) {
        QStringList result;
        for (const char* name : names) {
            result << QString::fromLatin1(name);
        }
        return result;
    };
    // The installed families are listed in an order that doesn't favour the expected one. DejaVu
    // Sans comes last here, so taking the first installed family would give Arial and fail.
    QTest::addRow("Latin: DejaVu first")
        << QFontDatabase::Latin << list({"Arial", "Liberation Sans", "DejaVu Sans"})
        << QStringLiteral("DejaVu Sans");
    QTest::addRow("Latin: Liberation")
        << QFontDatabase::Latin << list({"Arial", "Liberation Sans"}) << QStringLiteral("Liberation Sans");
    QTest::addRow("Latin: Arial") << QFontDatabase::Latin << list({"Zed", "Arial"})
                                  << QStringLiteral("Arial");
    // "arial" isn't taken for "Arial". With no preferred family present, the first installed one
    // is used, here Zed.
    QTest::addRow("names are case-sensitive")
        << QFontDatabase::Latin << list({"Zed", "arial"}) << QStringLiteral("Zed");
    QTest::addRow("Simplified Chinese") << QFontDatabase::SimplifiedChinese
                                        << list({"Noto Sans CJK JP", "Noto Sans CJK SC", "Noto Sans CJK TC"})
                                        << QStringLiteral("Noto Sans CJK SC");
    QTest::addRow("Traditional Chinese")
        << QFontDatabase::TraditionalChinese << list({"Noto Sans CJK SC", "Noto Sans CJK TC"})
        << QStringLiteral("Noto Sans CJK TC");
    QTest::addRow("Japanese: Noto") << QFontDatabase::Japanese << list({"MS Gothic", "Noto Sans CJK JP"})
                                    << QStringLiteral("Noto Sans CJK JP");
    QTest::addRow("Japanese: MS Gothic")
        << QFontDatabase::Japanese << list({"IPAGothic", "MS Gothic"}) << QStringLiteral("MS Gothic");
    // The same families in a different order from the preference: MS Gothic is listed first, yet
    // Arial Unicode MS wins. The row above shows MS Gothic winning over IPAGothic.
    QTest::addRow("Japanese: Arial Unicode before MS Gothic")
        << QFontDatabase::Japanese << list({"MS Gothic", "Arial Unicode MS"})
        << QStringLiteral("Arial Unicode MS");
    QTest::addRow("Korean: first listed")
        << QFontDatabase::Korean << list({"Baekmuk Gulim", "UnDotum"}) << QStringLiteral("Baekmuk Gulim");
    QTest::addRow("Thai: Loma") << QFontDatabase::Thai << list({"Garuda", "Kinnari", "Loma"})
                                << QStringLiteral("Loma");
    QTest::addRow("Thai: Noto first")
        << QFontDatabase::Thai << list({"Loma", "Noto Sans Thai"}) << QStringLiteral("Noto Sans Thai");
    // With no family for the script, the default passed in by the caller is returned.
    QTest::addRow("no family: default font")
        << QFontDatabase::Thai << QStringList() << QStringLiteral("Default");
}

void SelectLanguageTest::fontChoice()
{
    QFETCH(QFontDatabase::WritingSystem, system);
    QFETCH(QStringList, installed);
    QFETCH(QString, expected);
    // chooseFontFamily() works from its arguments alone, so no screen or installed font is needed
    // and the result is the same on any machine.
    QCOMPARE(SelectLanguage::chooseFontFamily(system, installed, QStringLiteral("Default")), expected);
}

void SelectLanguageTest::fontUpdateFillsApplicationSheet()
{
    SelectLanguage::Environment env = environment(QStringLiteral("en_US"));
    // The family names are made up, so they match no preference and the one family offered is
    // chosen. Their presence in the sheet can come only from this function.
    env.fontFamilies = [](QFontDatabase::WritingSystem system) {
        return system == QFontDatabase::Japanese ? QStringList{QStringLiteral("Mincho X")}
                                                 : QStringList{QStringLiteral("Latin X")};
    };
    SelectLanguage screen(env, nullptr);
    // A reference, not a copy: the checks after the row change read the updated sheet through it.
    const QString& sheet = StyleSheets::text(StyleSheets::Velto);
    QVERIFY(sheet.contains(QStringLiteral("\"Latin X\"")));
    list(screen)->setCurrentRow(rowOf(screen, QStringLiteral("ja_JP")));
    QVERIFY(sheet.contains(QStringLiteral("font: 14px \"Mincho X\";")));
    QVERIFY(!sheet.contains(QStringLiteral("%FONT%")));
    // The second fill has to replace the first. Once %FONT% has been filled in, the same text
    // offers no place for another family, so the old name must not survive.
    QVERIFY(!sheet.contains(QStringLiteral("Latin X")));
    // The sheet is shared by the whole program. Loading it again takes the made-up family out
    // before the next functions run.
    StyleSheets::loadAll();
}

void SelectLanguageTest::keyboard_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<bool>("confirms");
    const QString ok = QStringLiteral("SL_PushButton_1");
    const QString list = QStringLiteral("SL_ListWidget_Language");
    // The screen has two focus stops, so Tab and Backtab both lead from one to the other. Return
    // on the list confirms while the focus stays there, and the arrow keys move the row without
    // confirming.
    QTest::addRow("OK Tab") << ok << int(Qt::Key_Tab) << list << false;
    QTest::addRow("OK Backtab") << ok << int(Qt::Key_Backtab) << list << false;
    QTest::addRow("OK Return") << ok << int(Qt::Key_Return) << ok << true;
    QTest::addRow("OK Enter") << ok << int(Qt::Key_Enter) << ok << true;
    QTest::addRow("OK Escape") << ok << int(Qt::Key_Escape) << ok << false;
    QTest::addRow("list Tab") << list << int(Qt::Key_Tab) << ok << false;
    QTest::addRow("list Backtab") << list << int(Qt::Key_Backtab) << ok << false;
    QTest::addRow("list Return") << list << int(Qt::Key_Return) << list << true;
    QTest::addRow("list Escape") << list << int(Qt::Key_Escape) << list << false;
    QTest::addRow("list Down") << list << int(Qt::Key_Down) << list << false;
    QTest::addRow("list Up") << list << int(Qt::Key_Up) << list << false;
}

void SelectLanguageTest::keyboard()
{
    QFETCH(QString, from);
    QFETCH(int, key);
    QFETCH(QString, focused);
    QFETCH(bool, confirms);
    SelectLanguage screen(environment(QStringLiteral("en_US")), nullptr);
    screen.show();
    screen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    screen.stateEntered();
    // The arrow keys work at once.
    QTRY_COMPARE(QApplication::focusWidget(), list(screen));
    auto* start = screen.findChild<QWidget*>(from);
    start->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), start);

    // Listens to the OK button even when the key goes to the list: Return there must act as a
    // click on OK.
    QSignalSpy clicked(okButton(screen), &QPushButton::clicked);
    const int row = list(screen)->currentRow();
    QTest::keyClick(start, Qt::Key(key));
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    // English is row 2 of the full table, so Up leads to 1 and Down to 3. At either end of the
    // list one of the two keys would have nowhere to go.
    if (key == Qt::Key_Down || key == Qt::Key_Up)
        QCOMPARE(list(screen)->currentRow(), row + (key == Qt::Key_Down ? 1 : -1));
    if (confirms) {
        QTRY_COMPARE(clicked.count(), 1);
    } else {
        // A count of 0 is true from the start, so the test waits 200 ms for a late click before it
        // checks.
        QTest::qWait(200);
        QCOMPARE(clicked.count(), 0);
    }
}

void SelectLanguageTest::controlsHaveAccessibleTexts()
{
    SelectLanguage screen(environment(QStringLiteral("en_US")), nullptr);
    screen.show();
    // Matches a bare catalogue id such as "00180", the sign of a text that was not translated.
    const QRegularExpression bareId(QStringLiteral("^\\d{5}$"));
    for (QWidget* control : std::initializer_list<QWidget*>{list(screen), okButton(screen)}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
        QVERIFY(accessible);
        const QString name = accessible->text(QAccessible::Name);
        const QString description = accessible->text(QAccessible::Description);
        QVERIFY2(!name.isEmpty() && !bareId.match(name).hasMatch(), qPrintable(control->objectName()));
        QVERIFY2(!description.isEmpty() && !bareId.match(description).hasMatch(),
                 qPrintable(control->objectName()));
    }
    QCOMPARE(list(screen)->accessibleName(), UiText::lookup("SelectLanguage", QStringLiteral("00180")));
}

// Not a check: with TAVRIN_PREVIEW_DIR set, saves pictures of the screen in several languages
// for a person to look at (xvfb-run, or offscreen: both draw with the real fonts).
void SelectLanguageTest::preview()
{
    const QString folder = qEnvironmentVariable("TAVRIN_PREVIEW_DIR");
    if (folder.isEmpty()) {
        QSKIP("TAVRIN_PREVIEW_DIR not set");
    }
    StyleSheets::loadAll();
    // A default Environment is used here in place of the injected one, so the rows follow the
    // fonts of this machine.
    SelectLanguage screen(SelectLanguage::Environment(), nullptr);
    screen.resize(800, 600);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.stateEntered();
    for (const char* locale : {"en_US", "de_DE", "es_ES", "ja_JP", "th_TH", "ko_KR", "zh_TW"}) {
        list(screen)->setCurrentRow(rowOf(screen, QString::fromLatin1(locale)));
        // Loads the row's catalogue, so the picture shows the screen after a real language change
        // and not just a preview. The wait lets the change reach the widgets before grab().
        screen.applySelectedLanguage();
        QTest::qWait(100);
        // save() returns false if the folder doesn't exist or can't be written, and the run then
        // fails.
        QVERIFY(screen.grab().save(folder + QStringLiteral("/language_%1.png").arg(QLatin1String(locale))));
    }
}

// The test class is declared in this source file, so the moc code included below is needed for its
// meta-object.
QTEST_MAIN(SelectLanguageTest)
#include "tst_selectlanguage.moc"
