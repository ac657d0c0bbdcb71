/*
 * Checks the translation catalogues as source files: their ids, placeholders, glossary terms, line
 * breaking and leftover English. readTs() turns a .ts file into a map from (context, id) to text,
 * and the tests compare such maps with the English one or search them with patterns. Most tests
 * run once per catalogue found in the language directory, with rows from one shared data function.
 * Faults are usually gathered over a whole catalogue and reported together. Two tests go further
 * and use the compiled catalogues through UiText, by looking texts up or loading them.
 */
#include "UiText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QTest>
#include <QTextBoundaryFinder>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {
struct Message
{
    QString text;
    bool unfinished = false;
};

// The text as read, with the characters that only steer line breaking made plain again.
QString plainText(QString text)
{
    // A text written as Wi, U+2011, Fi becomes "Wi-Fi", which lets glossary patterns be written
    // with ordinary spaces and hyphens. The word joiner U+2060 has no visible counterpart and is
    // dropped.
    text.replace(QChar(0x00a0), u' ').replace(QChar(0x2011), u'-').remove(QChar(0x2060));
    return text;
}

// Texts printed on a terminal, where no line is broken for the reader.
bool isTerminalContext(const QString& context)
{
    // A context listed here is skipped by both line-breaking tests. A new context whose texts go
    // to a terminal belongs in this list, or ordinary spaces and hyphens in it will be reported.
    return context == u"CliMessages" || context == u"CliOptions" || context == u"CommandLineOptions" ||
           context == u"ComputerNetworkLookup";
}
using Catalogue = QMap<QPair<QString, QString>, Message>; // (context, id)

// The directory is fixed at build time by a macro, so these tests read the .ts sources and not the
// compiled catalogues.
QString langDir()
{
    return QStringLiteral(TAVRIN_LANG_DIR);
}

// Goes through the XML once, remembering the latest context name and source, and stores an entry
// when the translation element arrives. This relies on the name and source standing before the
// translation. The source element holds the id, such as 00085, not English text. On failure the
// entries read so far are returned and *error is set; on success *error is left alone, so several
// calls can share one string and be checked once.
Catalogue readTs(const QString& path, QString* error)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return catalogue;
    }
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            Message message;
            // The attribute is read before the text because readElementText() moves the reader on
            // to the end tag. A translation with another type, or with none, counts as finished.
            message.unfinished = xml.attributes().value(QStringLiteral("type")) == u"unfinished";
            message.text = xml.readElementText();
            // An id may occur once per context. On a repeat the later text replaces the earlier
            // one, but *error is already set and the calling test fails.
            const auto key = qMakePair(context, source);
            if (catalogue.contains(key)) {
                *error = QStringLiteral("duplicate pair %1 %2").arg(context, source);
            }
            catalogue.insert(key, message);
        }
    }
    // atEnd() also becomes true after a parse error, so the loop ends the same way for a broken
    // file and a complete one. Only this check tells them apart.
    if (xml.hasError()) {
        *error = xml.errorString();
    }
    return catalogue;
}

// What a translation must keep of its English text, in a stable order.
QStringList keptParts(const QString& text)
{
    // For "<b>%2</b> of %1" the result is %1, %2, </b>, <b> and "line breaks: 0". Sorting lets a
    // translation reorder its parts, while repeats stay in the list, so dropping one of two %1
    // still shows up as a difference.
    static const QRegularExpression parts(QStringLiteral(R"(%\d+|%[A-Z_]+%|<[^>]+>)"));
    QStringList found;
    for (auto it = parts.globalMatch(text); it.hasNext();) {
        found << it.next().captured();
    }
    found.sort();
    found << QStringLiteral("line breaks: %1").arg(text.count(u'\n'));
    return found;
}

QString localeOf(const QString& path)
{
    // Cuts the fixed prefix from the base name: "veltoUiApp_de_DE.ts" gives "de_DE".
    return QFileInfo(path).completeBaseName().mid(QStringLiteral("veltoUiApp_").size());
}

struct GlossaryRow
{
    QString term;   // "*": every entry; "=text": the whole English text; else a pattern
    QString locale; // "*": every locale
    QRegularExpression preferred;
    QRegularExpression avoided;
    // Line number in the glossary file, carried along so that a fault can point to the row that
    // caused it.
    int line = 0;
};

// An empty field becomes an expression with an empty pattern. Such an expression would match every
// text, so callers test pattern().isEmpty() before using it as a rule.
QRegularExpression glossaryPattern(const QString& text)
{
    return text.isEmpty() ? QRegularExpression()
                          : QRegularExpression(text, QRegularExpression::CaseInsensitiveOption);
}

// Reads tab-separated rows of term, locale, preferred and avoided pattern. A wrong number of
// fields ends the reading at once, whereas an invalid pattern is noted in *error and reading goes
// on, so the last such message is the one reported.
QList<GlossaryRow> readGlossary(QString* error)
{
    QList<GlossaryRow> rows;
    QFile file(langDir() + QStringLiteral("/glossary.tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = QStringLiteral("cannot open the glossary");
        return rows;
    }
    int line = 0;
    while (!file.atEnd()) {
        QString text = QString::fromUtf8(file.readLine());
        // Only the newline is removed, not other white space: a row without an avoided pattern
        // ends in a tab, and trimming that would leave three fields instead of four.
        if (text.endsWith(u'\n'))
            text.chop(1);
        // Counted before blank lines and remarks are skipped, so the number agrees with what an
        // editor shows.
        ++line;
        if (text.isEmpty() || text.startsWith(u'#'))
            continue;
        const QStringList fields = text.split(u'\t');
        if (fields.size() != 4) {
            *error = QStringLiteral("glossary line %1: %2 fields").arg(line).arg(fields.size());
            return rows;
        }
        // The values follow the declaration order of GlossaryRow, so reordering its members means
        // changing this line too.
        GlossaryRow row{fields[0], fields[1], glossaryPattern(fields[2]), glossaryPattern(fields[3]), line};
        for (const QRegularExpression* pattern : {&row.preferred, &row.avoided}) {
            if (!pattern->isValid())
                *error = QStringLiteral("glossary line %1: %2").arg(line).arg(pattern->errorString());
        }
        rows << row;
    }
    return rows;
}

// "=Back" applies only to an entry whose whole English text is exactly "Back", case included. Any
// other term is a pattern searched for anywhere in the text without regard to case, so "speaker"
// also finds "Speakers".
bool termOccurs(const GlossaryRow& row, const QString& english)
{
    if (row.term == u"*")
        return true;
    if (row.term.startsWith(u'='))
        return english == QStringView(row.term).mid(1);
    return glossaryPattern(row.term).match(english).hasMatch();
}

// Texts that stay as in English: names, abbreviations and loanwords of that language.
bool mayStayEnglish(const QString& locale, const QString& text)
{
    static const QStringList anywhere = {QStringLiteral("OK"),         QStringLiteral("DHCP:"),
                                         QStringLiteral("DNS #1:"),    QStringLiteral("DNS #2:"),
                                         QStringLiteral("Halvex.com"), QStringLiteral("%1%")};
    // Several texts can belong to one locale, hence the multi-hash. The lookup compares locale and
    // text together: "Support" is accepted for de_DE but reported for it_IT.
    static const QMultiHash<QString, QString> loanwords = {
        {QStringLiteral("da_DK"), QStringLiteral("Support")},
        {QStringLiteral("de_DE"), QStringLiteral("Support")},
        {QStringLiteral("sv_SE"), QStringLiteral("Support")},
        {QStringLiteral("de_DE"), QStringLiteral("NAME")},
        {QStringLiteral("it_IT"), QStringLiteral("&File")},
        {QStringLiteral("it_IT"), QStringLiteral("FILE")},
        {QStringLiteral("nl_NL"), QStringLiteral("&Help")}};
    return anywhere.contains(text) || loanwords.contains(locale, text);
}

// The (context, ids) pairs every catalogue must hold.
const QList<QPair<const char*, const char*>> kPairs = {
    {"AboutBramlet", "00085"},
    {"AdminNeededWidget",
     "00003 00730 00731 00732 00733 00734 00735 00736 00737 00738 00739 00740 00741 00742"},
    {"AdvancedConfigurationWidget",
     "00020 00028 00065 00066 00067 00068 00069 00070 00071 00072 00073 00075 00086 00087 00088"},
    {"BramletNeedsReboot", "00102 00155"},
    {"BramletNoPower", "00103 00107"},
    {"CliMessages",
     "00500 00501 00502 00503 00504 00505 00506 00507 00508 00509 00510 00511 00512 00513 00514 "
     "00515 00516 00517 00518 00519 00520 00870 00871 00872 00873 00874 00875 00876 00877 00878 "
     "01000 01001 01002 01003 01004 01005 01006 01007 01008 01009 01010 01011 01012 01013 01014 "
     "01015 01016 01017 01020 01021 01022 01023 01024 01025"},
    {"CliOptions",
     "00800 00801 00802 00803 00804 00805 00806 00807 00808 00809 00810 00811 00812 00813 00814 "
     "00815 00816 00817 00818 00819 00820 00821 00822 00823 00824 00825 00826 00827 00828 00829 "
     "00830 00831 00832 00833 00834 00835 00836 00837 00838 00839 00840 00841 00842 00843 00844 "
     "00845 00846 00847 00848 00849 00850 00851 00852 00853 00854 00855 00856 00857 00858 00859 "
     "00860 00861 00862 00863 00864 00865 00866 00867 00960 00961"},
    {"CommandLineOptions", "01030 01031 01032 01033 01034 01035 01036 01037 01038 01039"},
    {"ComputerNetworkHints", "00950 00951 00952 00953 00954 00955"},
    {"ComputerNetworkLookup", "00962 00963 00964"},
    {"ConfirmedConnectionNoUpdateWidget", "00042 00043 00045 00046"},
    {"ConfirmedConnectionWidget", "00042 00043 00044 00045 00046"},
    {"ConnectionProgressWidget", "00028"},
    {"ConnectionTimedOutWidget", "00037 00038 00039 00201"},
    {"DriverInstallationFailedWidget", "00003 00015 00016 00743"},
    {"DriverInstalledNeedRebootWidget", "00011 00012 00013 00014"},
    {"EchoWidget", "00620 00621 00622"},
    {"EndingNotifier", "01281 01282 01283 01284 01285 01286"},
    {"EulaWidget", "00004 00005 00007 01201"},
    {"InstallingDriverWidget", "00010"},
    {"ManualNetworkSetupWidget", "00020 00021 00022 00024 00025 00027 00028 00029 00142 00770"},
    {"ManyUsbConnections", "00060 00061"},
    {"NetworkSetupWidget",
     "00005 00019 00020 00021 00022 00023 00024 00025 00300 00301 00302 00303 00700 00770"},
    {"NoUsbConnection", "00058 00062"},
    {"PlugInBramlet", "00057 00058"},
    {"QObject", "00017 00018 00026 00030 00036 00040 00041 00047 00048 00049 00070 00074 00081 00082 00084 "
                "00092 00095 00096 00097 00100 00101 00106 00108 00109 00113 00130 00131 00132 00135 00136 "
                "00137 00138 00143 00144 00145 00146 00156 01202 01203 01204"},
    {"QuitDuringUpdateDialog", "01287 01288 01289 01290"},
    {"SelectLanguage", "00085 00093"},
    {"SleepGuard", "01280"},
    {"SpeakerLandingLine", "00956 00957 00958"},
    {"StigBlackboard", "00600 00601 00602 00603 00604 00605 00606 00607 00608"},
    {"SwooshWidget", "00089 00090 00091"},
    {"UpdateNotNeededWidget", "00055 00056 00085"},
    {"UpdateProgressWidget", "00152 00153"},
    {"UpdateSuccessfulWidget", "00050 00051 00085"},
    {"UpdateUnsuccessfulWidget", "00028 00053 00098 00101"},
    {"VeltoMessagesWidget", "00610 00611 00612 00613 00614 00615"},
    {"VeltoProtocolVersionWidget", "00147 00200"},
    {"VeltoUiBusyWidget", "00140"},
};
} // namespace

// Qt Test pairs a slot with the one of the same name ending in _data, which supplies its rows, so
// the two must be renamed together. A column name must also equal the variable name given to
// QFETCH.
class CatalogueTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void englishHoldsEveryPair();
    void englishTextsOfTheLanguageAndLicenceScreens_data();
    void englishTextsOfTheLanguageAndLicenceScreens();
    void everyCatalogueMatchesEnglish_data();
    void everyCatalogueMatchesEnglish();
    void everyCatalogueFollowsItsGlossary_data();
    void everyCatalogueFollowsItsGlossary();
    void namesAndQuantitiesStayOnOneLine_data();
    void namesAndQuantitiesStayOnOneLine();
    void japaneseBreaksOnlyBetweenPhrases_data();
    void japaneseBreaksOnlyBetweenPhrases();
    void noTranslationIsLeftInEnglish_data();
    void noTranslationIsLeftInEnglish();
    void finishAndQuitDifferOnTheirScreen_data();
    void finishAndQuitDifferOnTheirScreen();
    void commandLineNamesItsFileAsItsHelpDoes_data();
    void commandLineNamesItsFileAsItsHelpDoes();
};

void CatalogueTest::englishHoldsEveryPair()
{
    QString error;
    const Catalogue english = readTs(langDir() + QStringLiteral("/veltoUiApp_en_US.ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList missing;
    for (const auto& [context, ids] : kPairs) {
        // The ids are separated by exactly one space. Where a list runs over several literals,
        // each piece but the last must end in a space: without it, 00514 and 00515 would join into
        // one id that no catalogue holds.
        for (const QString& id : QString::fromLatin1(ids).split(u' ')) {
            const auto key = qMakePair(QString::fromLatin1(context), id);
            // An entry that exists but has no text is reported as missing as well.
            if (!english.contains(key) || english.value(key).text.isEmpty()) {
                missing << QStringLiteral("%1/%2").arg(key.first, key.second);
            }
        }
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
}

void CatalogueTest::englishTextsOfTheLanguageAndLicenceScreens_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("english");
    // The comparison is exact, so the expected title has to spell out its no-break space and
    // non-breaking hyphen.
    QTest::addRow("title") << QStringLiteral("QObject") << QStringLiteral("00018")
                           << QStringLiteral(
                                  "Tavrin<sup>®</sup>\u00a0Air Wi\u2011Fi<sup>®</sup> Setup Application");
    QTest::addRow("OK") << QStringLiteral("SelectLanguage") << QStringLiteral("00085")
                        << QStringLiteral("OK");
    QTest::addRow("instruction") << QStringLiteral("SelectLanguage") << QStringLiteral("00093")
                                 << QStringLiteral("Please select your language.");
    QTest::addRow("licence header") << QStringLiteral("EulaWidget") << QStringLiteral("00004")
                                    << QStringLiteral("License Agreement");
    QTest::addRow("Back") << QStringLiteral("EulaWidget") << QStringLiteral("00005")
                          << QStringLiteral("Back");
    QTest::addRow("Agree") << QStringLiteral("EulaWidget") << QStringLiteral("00007")
                           << QStringLiteral("Agree");
    // An id without an entry is expected to come back as the id itself, which makes a gap visible
    // on screen instead of leaving an empty label.
    QTest::addRow("not in the catalogue")
        << QStringLiteral("EulaWidget") << QStringLiteral("99999") << QStringLiteral("99999");
}

// The compiled English catalogue answers every lookup, with no other translation installed.
void CatalogueTest::englishTextsOfTheLanguageAndLicenceScreens()
{
    QFETCH(QString, context);
    QFETCH(QString, id);
    QFETCH(QString, english);
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid during the lookup.
    QCOMPARE(UiText::lookup(context.toLatin1().constData(), id), english);
}

void CatalogueTest::everyCatalogueMatchesEnglish_data()
{
    QTest::addColumn<QString>("path");
    // The directory is scanned, so a new catalogue is tested without any change here. English is
    // among the rows and is then compared with itself.
    const QStringList files = QDir(langDir()).entryList({QStringLiteral("veltoUiApp_*.ts")}, QDir::Files);
    // A wrong directory would give an empty list and no rows to run; this check turns that into a
    // failure.
    QVERIFY(files.contains(QStringLiteral("veltoUiApp_en_US.ts")));
    for (const QString& file : files) {
        // addRow() takes a printf-style format, so the file name is passed as an argument instead
        // of serving as the format itself.
        QTest::addRow("%s", qPrintable(file)) << langDir() + u'/' + file;
    }
}

void CatalogueTest::everyCatalogueMatchesEnglish()
{
    QFETCH(QString, path);
    QString error;
    const Catalogue english = readTs(langDir() + QStringLiteral("/veltoUiApp_en_US.ts"), &error);
    const Catalogue translated = readTs(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The map keeps its keys sorted, so the lists compare in order whatever the order in the
    // files, and both a missing and a surplus id fail. The loop below relies on this when it looks
    // up the English text by the same key.
    QCOMPARE(translated.keys(), english.keys());

    QStringList faults;
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        const QString where = it.key().first + u'/' + it.key().second;
        // Tested first, so that an empty text is reported once as unfinished and not again for
        // lacking its placeholders.
        if (it->unfinished || it->text.isEmpty()) {
            faults << where + QStringLiteral(" unfinished");
        } else if (keptParts(it->text) != keptParts(english.value(it.key()).text)) {
            faults << where + QStringLiteral(" placeholders, tags or line breaks differ");
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));

    // Addresses and numbers of the maker are build settings, never part of a translation.
    static const QRegularExpression productData(
        QStringLiteral(R"(https?://\w|www\.|example\.|\d-\d{3}-\d{3})"));
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        QVERIFY2(!productData.match(it->text).hasMatch(),
                 qPrintable(it.key().first + u'/' + it.key().second + QStringLiteral(" holds product data")));
    }

    // The build compiled this file into the program.
    const QString locale = localeOf(path);
    // Loading is enough to show that the compiled catalogue exists; the translator is not
    // installed, so other tests keep their language.
    QTranslator translator;
    QVERIFY(translator.load(UiText::cataloguePath(locale)));
}

void CatalogueTest::everyCatalogueFollowsItsGlossary_data()
{
    // Rows are added to whichever test is being prepared, so the shared function can be called
    // directly.
    everyCatalogueMatchesEnglish_data();
}

// Where the English uses a recurring term, the translation uses its one agreed term, and never a variant.
void CatalogueTest::everyCatalogueFollowsItsGlossary()
{
    QFETCH(QString, path);
    QString error;
    const QList<GlossaryRow> glossary = readGlossary(&error);
    const Catalogue english = readTs(langDir() + QStringLiteral("/veltoUiApp_en_US.ts"), &error);
    const Catalogue translated = readTs(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString locale = localeOf(path);

    QStringList faults;
    int rowsForLocale = 0;
    for (const GlossaryRow& row : glossary) {
        if (row.locale != u"*" && row.locale != locale)
            continue;
        // Rows meant for every locale count as well: with four of those, a locale reaches the
        // minimum of ten with six of its own.
        ++rowsForLocale;
        for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
            const QString where =
                QStringLiteral("%1/%2 (glossary line %3)").arg(it.key().first, it.key().second).arg(row.line);
            const QString text = plainText(it->text);
            // A row with an empty preferred pattern only forbids. Otherwise the English text
            // decides whether the term is due, and the translation is searched for the agreed
            // word.
            if (!row.preferred.pattern().isEmpty() &&
                termOccurs(row, plainText(english.value(it.key()).text)) &&
                !row.preferred.match(text).hasMatch())
                faults << where + QStringLiteral(" lacks ") + row.preferred.pattern();
            // Typography is checked as written: a no-break space is not a space.
            const QString written = QString(it->text).remove(QChar(0x2060));
            // Tried on every entry, whether or not its English text contains the term of the row.
            if (!row.avoided.pattern().isEmpty() && row.avoided.match(written).hasMatch())
                faults << where + QStringLiteral(" has ") + row.avoided.match(written).captured();
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    if (locale != u"en_US")
        QVERIFY2(rowsForLocale >= 10, "the locale has no glossary of its own");
}

void CatalogueTest::namesAndQuantitiesStayOnOneLine_data()
{
    everyCatalogueMatchesEnglish_data();
}

// On screen the product's name, "Wi-Fi" and a number with its unit are never split over two lines.
void CatalogueTest::namesAndQuantitiesStayOnOneLine()
{
    QFETCH(QString, path);
    QString error;
    const Catalogue translated = readTs(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Finds ordinary spaces and hyphens where a line could break. "5 GHz" is a fault, while the
    // same text with a no-break space passes. The look-behind keeps a match from starting at the
    // digits of a placeholder or in the middle of a number, so "%1 Air" is left alone. The
    // look-ahead wants a letter or a percent sign: "5 %" is reported, but "5 %1" is not.
    static const QRegularExpression breakable(QStringLiteral(
        R"(Tavrin(<sup>®</sup>)?[ -]Air|Wi-Fi|(?<![%\d.,])\d+(?:[.,]\d+)? (?=[^\W\d_]|%(?!\d)))"));
    QStringList faults;
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        if (isTerminalContext(it.key().first))
            continue;
        // Only the first match of an entry is reported, so a text with several faults may need
        // more than one round.
        const QRegularExpressionMatch match = breakable.match(it->text);
        if (match.hasMatch())
            faults << QStringLiteral("%1/%2 \"%3\"").arg(it.key().first, it.key().second, match.captured());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

// Qt breaks Japanese between any two characters; the catalogue joins the characters of a phrase.
void CatalogueTest::japaneseBreaksOnlyBetweenPhrases_data()
{
    QTest::addColumn<QString>("word");
    for (const char* word : {"入力", "取り外さない", "電源", "ください。"})
        QTest::newRow(word) << QString::fromUtf8(word);
}

void CatalogueTest::japaneseBreaksOnlyBetweenPhrases()
{
    QFETCH(QString, word);
    QString error;
    const Catalogue japanese = readTs(langDir() + QStringLiteral("/veltoUiApp_ja_JP.ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // The word as it stands in a text, word joiners and all.
    QStringList letters;
    // Allows one optional word joiner between neighbouring characters, so the word is found with
    // or without joiners. An unjoined occurrence has to be found too, because that is the one that
    // can break.
    for (QChar c : word)
        letters << QRegularExpression::escape(QString(c));
    const QRegularExpression occurrence(letters.join(QStringLiteral("\\x{2060}?")));
    int seen = 0;
    QStringList faults;
    for (auto it = japanese.cbegin(); it != japanese.cend(); ++it) {
        if (isTerminalContext(it.key().first))
            continue;
        const QString& text = it->text;
        for (auto match = occurrence.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch found = match.next();
            ++seen;
            QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
            // Only positions inside the word are tested; a break before or after it is allowed. A
            // two-character word with a joiner that starts at 10 ends at 13, so 11 and 12 are
            // checked.
            for (qsizetype at = found.capturedStart() + 1; at < found.capturedEnd(); ++at) {
                lines.setPosition(at);
                if (lines.isAtBoundary())
                    faults
                        << QStringLiteral("%1/%2 breaks at %3").arg(it.key().first, it.key().second).arg(at);
            }
        }
    }
    // If the word occurred nowhere, the loop would have checked nothing and the test would pass
    // without meaning.
    QVERIFY(seen > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void CatalogueTest::noTranslationIsLeftInEnglish_data()
{
    everyCatalogueMatchesEnglish_data();
}

void CatalogueTest::noTranslationIsLeftInEnglish()
{
    QFETCH(QString, path);
    const QString locale = localeOf(path);
    // Compared with itself, the English catalogue would have nearly all its entries reported.
    if (locale == u"en_US")
        QSKIP("the English catalogue itself");
    QString error;
    const Catalogue english = readTs(langDir() + QStringLiteral("/veltoUiApp_en_US.ts"), &error);
    const Catalogue translated = readTs(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList faults;
    for (auto it = translated.cbegin(); it != translated.cend(); ++it) {
        // The texts are compared as stored, and equality is a fault unless the whole text is on
        // the list of exceptions for this locale.
        if (it->text == english.value(it.key()).text && !mayStayEnglish(locale, it->text))
            faults << QStringLiteral("%1/%2 \"%3\"").arg(it.key().first, it.key().second, it->text);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void CatalogueTest::finishAndQuitDifferOnTheirScreen_data()
{
    everyCatalogueMatchesEnglish_data();
}

// The confirmation screen shows its Finish button under the File menu's Quit.
void CatalogueTest::finishAndQuitDifferOnTheirScreen()
{
    QFETCH(QString, path);
    QString error;
    const Catalogue translated = readTs(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // Removes both ways of marking a shortcut: "&Quit" becomes "Quit", and a form with "(&Q)"
    // appended loses the whole bracket. Without this, the marker alone would make the two labels
    // differ.
    static const QRegularExpression accelerator(QStringLiteral(R"(\(&\w\)|&)"));
    const QString finish =
        translated.value(qMakePair(QStringLiteral("ConfirmedConnectionWidget"), QStringLiteral("00046")))
            .text;
    QString quit = translated.value(qMakePair(QStringLiteral("QObject"), QStringLiteral("00097"))).text;
    quit.remove(accelerator);
    // value() gives an empty text for an absent entry, which would differ from the Quit label and
    // let the comparison below pass.
    QVERIFY(!finish.isEmpty());
    // Labels that differ only in upper and lower case count as the same.
    QVERIFY2(finish.compare(quit, Qt::CaseInsensitive) != 0, qPrintable(finish));
}

void CatalogueTest::commandLineNamesItsFileAsItsHelpDoes_data()
{
    everyCatalogueMatchesEnglish_data();
}

// The help shows "--passphrase-file <FILE>"; the message pointing there uses the same word.
void CatalogueTest::commandLineNamesItsFileAsItsHelpDoes()
{
    QFETCH(QString, path);
    QString error;
    const Catalogue translated = readTs(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QString file =
        translated.value(qMakePair(QStringLiteral("CliOptions"), QStringLiteral("00848"))).text;
    const QString message =
        translated.value(qMakePair(QStringLiteral("CliMessages"), QStringLiteral("00511"))).text;
    // With an empty word the search below would look for the option and a space alone, and would
    // pass whatever word followed.
    QVERIFY(!file.isEmpty());
    // If the help calls the argument FILE, the message must contain "--passphrase-file FILE", with
    // one ordinary space and the same case.
    QVERIFY2(message.contains(QStringLiteral("--passphrase-file ") + file), qPrintable(message));
}

QTEST_MAIN(CatalogueTest)
#include "tst_catalogue.moc"
