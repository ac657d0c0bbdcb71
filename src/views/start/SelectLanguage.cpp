/*
 * Lets the user pick the program's language, previews each pick and installs its catalogue once
 * confirmed. The rows of the list stand in the order of mLanguages, so a row number is also a
 * table index. Moving through the list leads to updateDisplayedStrings, which shows texts from
 * cached preview catalogues without installing any. The button, a double click or Return leads to
 * confirm and applySelectedLanguage, which swaps the installed translator. The language change
 * this causes comes back through changeEvent, and that is where languageSelected is normally sent.
 */
#include "SelectLanguage.h"

#include "HiDpiPixmap.h"
#include "LanguageNameDelegate.h"
#include "ScreenBackground.h"
#include "StyleSheets.h"
#include "UiText.h"
#include "ViewResources.h"
#include "ui_SelectLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QListWidgetItem>
#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcSelectLanguage, "tavrin.views.selectlanguage", QtWarningMsg)

const char* const kSelectLanguageContext = "SelectLanguage";
// The first three ids are plain C strings because QTranslator::translate takes them in that form
// for the preview; the others go through UiText::lookup alone.
const char* const kInstructionId = "00093";
const char* const kOkId = "00085";
const char* const kSelectLanguageTitleId = "00018";
const QLatin1String kListNameId("00180");
const QLatin1String kListDescriptionId("00181");
const QLatin1String kOkDescriptionId("00182");
constexpr int kItemHeight = 24;
// Sixteen rows fit the list at the window's size, none cut and none hidden.
constexpr int kItemSpacing = 1;

// Our fonts for the CJK names of the list (tools/fonts), by script; empty for the others.
QString namesFontSuffix(QFontDatabase::WritingSystem system)
{
    // The suffix completes the font's resource name in languageNamesFamily. An empty one leaves
    // the row in the list's ordinary font.
    switch (system) {
    case QFontDatabase::SimplifiedChinese:
        return QStringLiteral("SC");
    case QFontDatabase::TraditionalChinese:
        return QStringLiteral("TC");
    case QFontDatabase::Korean:
        return QStringLiteral("KR");
    case QFontDatabase::Japanese:
        return QStringLiteral("JP");
    default:
        return QString();
    }
}

SelectLanguage::LanguageRow makeLanguageRow(QLocale::Language language, QLocale::Territory territory,
                                            const char* displayName, const char* webCode, const char* locale,
                                            QFontDatabase::WritingSystem writingSystem)
{
    return {language,
            territory,
            QString::fromUtf8(displayName),
            QString::fromUtf8(webCode),
            QString::fromUtf8(locale),
            writingSystem};
}

// Our preferred families per script, best first; the Linux fonts of the install script lead.
QStringList preferredFamilies(QFontDatabase::WritingSystem system)
{
    QStringList families;
    switch (system) {
    case QFontDatabase::Latin:
        families = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
        break;
    case QFontDatabase::SimplifiedChinese:
        families = {QStringLiteral("Noto Sans CJK SC")};
        break;
    case QFontDatabase::TraditionalChinese:
        families = {QStringLiteral("Noto Sans CJK TC")};
        break;
    case QFontDatabase::Korean:
        families = {QStringLiteral("Noto Sans CJK KR")};
        break;
    case QFontDatabase::Japanese:
        families = {QStringLiteral("Noto Sans CJK JP")};
        break;
    case QFontDatabase::Thai:
        families = {QStringLiteral("Noto Sans Thai"), QStringLiteral("Loma"), QStringLiteral("Garuda")};
        break;
    default:
        break;
    }
    // Added for every script, after the script's own families, so they win only where none of
    // those is installed.
    families << QStringLiteral("Arial") << QStringLiteral("Arial Unicode MS");
    if (system == QFontDatabase::Japanese) {
        families << QStringLiteral("MS Gothic");
    }
    return families;
}
} // namespace

SelectLanguage::SelectLanguage(QWidget* parent)
    : SelectLanguage(Environment(), parent)
{}

// The path made for an empty locale serves as the prefix of all catalogue paths: a row's locale is
// simply appended to it. This holds only as long as cataloguePath puts the locale last.
SelectLanguage::SelectLanguage(Environment environment, QWidget* parent)
    : ScreenWidget(parent)
    , mUi(std::make_unique<Ui::SelectLanguage>())
    , mEnvironment(std::move(environment))
    , mCataloguePrefix(UiText::cataloguePath(QString()))
{
    ViewResources::ensureLoaded();
    // Must come before the list is filled and the default row is sought, as both read the table.
    buildLanguageTable();
    mUi->setupUi(this);
    HiDpiPixmap::showHeaderLogo(mUi->SL_Label_Logo);
    ScreenBackground::paintUnder(mUi->SL_Frame_Main);
    applyApplicationStyleSheet();

    QListWidget* list = mUi->SL_ListWidget_Language;
    list->setSpacing(kItemSpacing);
    list->setItemDelegate(new LanguageNameDelegate(list));
    list->setFocusPolicy(Qt::StrongFocus);
    list->installEventFilter(this);
    mUi->SL_PushButton_1->installEventFilter(this);
    focusDecoration().addButton(mUi->SL_PushButton_1, mUi->SL_Frame_PushButton_1);
    focusDecoration().addField(list, mUi->SL_Frame_Language);
    focusDecoration().setFocusRing({list, mUi->SL_PushButton_1});

    // The CJK names come from a few glyphs of our own, each in its language's own forms, so that
    // showing them does not load the system's CJK font; that loads when one of them is chosen.
    for (const LanguageRow& row : std::as_const(mLanguages)) {
        auto* item = new QListWidgetItem(row.displayName, list);
        item->setTextAlignment(Qt::AlignCenter);
        // Width 0: the list gives every row its full width; every row is equally high.
        item->setSizeHint(QSize(0, kItemHeight));
        // Empty for Latin and Thai rows, and also when the font could not be loaded; such a row
        // keeps the list's font.
        const QString namesFamily = languageNamesFamily(row.writingSystem);
        if (!namesFamily.isEmpty()) {
            QFont font;
            font.setFamilies({namesFamily});
            item->setFont(font);
        }
    }

    retranslate();
    const int row = defaultLanguageIndex();
    list->setCurrentRow(row);
    // Called by hand, because the list's signal is connected further down. It runs after
    // retranslate and replaces the title, instruction and button texts with those of the
    // preselected language. The row must already be current, or previewText would pass over that
    // language's catalogue.
    updateDisplayedStrings(row);
    // The sheets take the preselected language's font before the window is first styled, so that
    // applying that language later changes no sheet and every widget is styled once, not twice.
    if (row >= 0 && row < mLanguages.size())
        updateFont(mLanguages.at(row).writingSystem);
    connect(list, &QListWidget::currentRowChanged, this, &SelectLanguage::updateDisplayedStrings);
}

SelectLanguage::~SelectLanguage() = default;

void SelectLanguage::buildLanguageTable()
{
    // These eleven rows are there on any system; with all five optional ones the list has sixteen.
    mLanguages = {
        makeLanguageRow(QLocale::Danish, QLocale::Denmark, "Dansk", "da", "da_DK", QFontDatabase::Latin),
        makeLanguageRow(QLocale::German, QLocale::Germany, "Deutsch", "de", "de_DE", QFontDatabase::Latin),
        makeLanguageRow(QLocale::English, QLocale::UnitedStates, "English", "en", "en_US",
                        QFontDatabase::Latin),
        // Stored decomposed: "n" + U+0303 and "c" + U+0327.
        makeLanguageRow(QLocale::Spanish, QLocale::Spain, "Espan\u0303ol", "es", "es_ES",
                        QFontDatabase::Latin),
        makeLanguageRow(QLocale::French, QLocale::France, "Franc\u0327ais", "fr", "fr_FR",
                        QFontDatabase::Latin),
        makeLanguageRow(QLocale::Italian, QLocale::Italy, "Italiano", "it", "it_IT", QFontDatabase::Latin),
        makeLanguageRow(QLocale::Hungarian, QLocale::Hungary, "Magyar", "hu", "hu_HU", QFontDatabase::Latin),
        makeLanguageRow(QLocale::Dutch, QLocale::Netherlands, "Nederlands", "nl", "nl_NL",
                        QFontDatabase::Latin),
        makeLanguageRow(QLocale::Polish, QLocale::Poland, "Polski", "pl", "pl_PL", QFontDatabase::Latin),
        makeLanguageRow(QLocale::Swedish, QLocale::Sweden, "Svenska", "sv", "sv_SE", QFontDatabase::Latin),
        makeLanguageRow(QLocale::Finnish, QLocale::Finland, "Suomi", "fi", "fi_FI", QFontDatabase::Latin),
    };
    // The web code is not always the start of the locale: the two Chinese rows use "cn" and "tw"
    // beside zh_CN and zh_TW.
    const QList<LanguageRow> optional = {
        makeLanguageRow(QLocale::Chinese, QLocale::China, "简体中文", "cn", "zh_CN",
                        QFontDatabase::SimplifiedChinese),
        makeLanguageRow(QLocale::Chinese, QLocale::Taiwan, "繁體中文", "tw", "zh_TW",
                        QFontDatabase::TraditionalChinese),
        makeLanguageRow(QLocale::Korean, QLocale::SouthKorea, "한국어", "ko", "ko_KR", QFontDatabase::Korean),
        makeLanguageRow(QLocale::Japanese, QLocale::Japan, "日本語", "ja", "ja_JP", QFontDatabase::Japanese),
        makeLanguageRow(QLocale::Thai, QLocale::Thailand, "ไทย", "th", "th_TH", QFontDatabase::Thai),
    };
    // A script without any installed font would show boxes: its row is left out.
    for (const LanguageRow& row : optional) {
        if (!mEnvironment.fontFamilies(row.writingSystem).isEmpty()) {
            mLanguages.append(row);
        }
    }
}

int SelectLanguage::defaultLanguageIndex() const
{
    // The user's languages in their order of preference; Chinese must match the country too,
    // since the two Chinese rows differ by script (Hong Kong and Singapore match neither).
    const QStringList preferred = mEnvironment.systemLocale.uiLanguages();
    for (const QString& tag : preferred) {
        const QLocale locale(tag);
        for (qsizetype i = 0; i < mLanguages.size(); ++i) {
            const LanguageRow& row = mLanguages.at(i);
            // The country is ignored except for Chinese. With the preferences pt_BR and de_AT, the
            // first tag matches no row and the second gives the German row, index 1, although that
            // row's country is Germany.
            if (row.language == locale.language() &&
                (row.language != QLocale::Chinese || row.territory == locale.territory())) {
                return int(i);
            }
        }
    }
    // None of the user's languages is on offer. English belongs to the fixed rows, so this finds
    // index 2; the 0 at the end would serve only a table without English.
    for (qsizetype i = 0; i < mLanguages.size(); ++i) {
        if (mLanguages.at(i).language == QLocale::English) {
            return int(i);
        }
    }
    return 0;
}

void SelectLanguage::updateDisplayedStrings(int languageIndex)
{
    // The list reports -1 when it has no current row; the texts then stay as they are.
    if (languageIndex < 0 || languageIndex >= mLanguages.size()) {
        return;
    }
    const LanguageRow& row = mLanguages.at(languageIndex);
    mUi->SL_Label_AppTitle->setText(previewText(languageIndex, "QObject", kSelectLanguageTitleId));
    mUi->SL_Label_Instructions->setText(previewText(languageIndex, kSelectLanguageContext, kInstructionId));
    mUi->SL_PushButton_1->setText(previewText(languageIndex, kSelectLanguageContext, kOkId));
    mUi->SL_PushButton_1->setAccessibleName(mUi->SL_PushButton_1->text());
    updateFont(row.writingSystem);
    // The signal carries nullptr when the row's catalogue could not be loaded. The translator
    // remains the property of this screen, which hands out the same object again the next time the
    // row is chosen.
    Q_EMIT previewLanguage(previewCatalogue());
}

QTranslator* SelectLanguage::previewCatalogue() const
{
    const int index = mUi->SL_ListWidget_Language->currentRow();
    if (index < 0 || index >= mLanguages.size())
        return nullptr;
    return catalogue(mCataloguePrefix + mLanguages.at(index).locale);
}

QTranslator* SelectLanguage::catalogue(const QString& path) const
{
    // A path is tried once. A failed load is stored as nullptr, so "not in the table" means not
    // yet tried, while a stored nullptr means there is nothing to load.
    auto found = mPreviewCatalogues.constFind(path);
    if (found == mPreviewCatalogues.cend()) {
        // The screen becomes the parent, so a cached translator lives as long as the screen does
        // and pointers given out earlier stay valid. QObject wants a non-const parent, hence the
        // cast in this const method.
        auto* loaded = new QTranslator(const_cast<SelectLanguage*>(this));
        if (!loaded->load(path)) {
            delete loaded;
            loaded = nullptr;
        }
        found = mPreviewCatalogues.insert(path, loaded);
    }
    return found.value();
}

QString SelectLanguage::previewText(int languageIndex, const char* context, const char* messageId) const
{
    // The row's own catalogue, as the later screens will show it; English where it has no entry.
    const QTranslator* own =
        languageIndex == mUi->SL_ListWidget_Language->currentRow() ? previewCatalogue() : nullptr;
    const QTranslator* english = catalogue(UiText::cataloguePath(QStringLiteral("en_US")));
    // An entry missing from the row's catalogue is sought in the English one, text by text, so a
    // partly translated language shows a mixture rather than gaps. Either pointer may be null and
    // is then passed over.
    for (const QTranslator* source : {own, english}) {
        const QString text = source ? source->translate(context, messageId) : QString();
        if (!text.isEmpty())
            return text;
    }
    // Last resort when neither catalogue has the text: the lookup that the rest of the screen
    // uses.
    return UiText::lookup(context, QString::fromLatin1(messageId));
}

QString SelectLanguage::languageNamesFamily(QFontDatabase::WritingSystem system)
{
    // Shared by all instances, since a font added to the application is available to the whole
    // program and need not be added again.
    static QHash<int, QString> loaded;
    const QString suffix = namesFontSuffix(system);
    if (suffix.isEmpty())
        return QString();
    const auto found = loaded.constFind(int(system));
    if (found != loaded.constEnd())
        return found.value();
    const QString path = QStringLiteral(":/fonts/LanguageNames-%1.otf").arg(suffix);
    // A failed load gives the id -1 and with it no families, so value(0) yields an empty string
    // instead of reading past the end. For Japanese the path is ":/fonts/LanguageNames-JP.otf".
    const QString family =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(path)).value(0);
    if (family.isEmpty())
        qCWarning(lcSelectLanguage, "Unable to load the font '%s'", qPrintable(path));
    // An empty family is stored as well, so a font that cannot be loaded is warned about once and
    // not looked for again.
    loaded.insert(int(system), family);
    return family;
}

QString SelectLanguage::chooseFontFamily(QFontDatabase::WritingSystem system, const QStringList& installed,
                                         const QString& defaultFamily)
{
    if (installed.isEmpty()) {
        return defaultFamily;
    }
    const QStringList preferred = preferredFamilies(system);
    // Our order decides, not the system's. For Thai with Garuda and Loma installed the result is
    // Loma, because it stands first in our list. The comparison is exact, including upper and
    // lower case.
    for (const QString& family : preferred) {
        if (installed.contains(family, Qt::CaseSensitive)) {
            return family;
        }
    }
    // None of our families is there, but some installed font does cover the script, which beats a
    // default font that may lack its letters.
    return installed.first();
}

void SelectLanguage::updateFont(QFontDatabase::WritingSystem system)
{
    // The default family counts only when no installed font covers the script; chooseFontFamily
    // then returns it unchanged.
    const QString family =
        chooseFontFamily(system, mEnvironment.fontFamilies(system), QGuiApplication::font().family());
    for (int i = 0; i < StyleSheets::SheetCount; ++i) {
        const auto sheet = static_cast<StyleSheets::Sheet>(i);
        // Read afresh from the resource on each call, so the new family goes into the original
        // text and not into a sheet that already carries the previous choice.
        QFile file(StyleSheets::resourcePath(sheet));
        if (!file.open(QIODevice::ReadOnly)) {
            qCCritical(lcSelectLanguage, "Unable to open the file '%s'", qPrintable(file.fileName()));
            // Without this sheet the work ends here, and sheets later in the order keep the text
            // they had. Any other unreadable sheet is skipped by itself.
            if (sheet == StyleSheets::Velto) {
                return;
            }
            continue;
        }
        StyleSheets::setText(sheet, StyleSheets::withFontFamily(QString::fromUtf8(file.readAll()), family));
    }
}

void SelectLanguage::applySelectedLanguage()
{
    const int index = mUi->SL_ListWidget_Language->currentRow();
    if (index < 0 || index >= mLanguages.size()) {
        qCCritical(lcSelectLanguage) << "SelectLanguage: Language Index is out of range!";
        return;
    }
    const LanguageRow& row = mLanguages.at(index);
    const QString path = mCataloguePrefix + row.locale;
    // The catalogue is already installed, as when the user comes back and confirms the same
    // language again. Installing nothing means no language change will follow, so languageSelected
    // has to be sent from here.
    if (path == mLoadedPath) {
        if (mConfirmed) {
            Q_EMIT languageSelected();
        }
        return;
    }

    // English goes in first, so that it lies under every chosen language.
    UiText::ensureEnglishInstalled();
    bool removed = false;
    // The same translator object is used for every language, so it is taken out of the application
    // before its contents are replaced. It is empty before the first successful load, and then
    // there is nothing to remove.
    if (!mTranslator.isEmpty()) {
        mAwaitingLanguageChange = mConfirmed;
        removed = QCoreApplication::removeTranslator(&mTranslator);
    }
    if (mTranslator.load(path)) {
        // Set before the installation, because the language change it causes is what changeEvent
        // answers with languageSelected. Without a confirmation the flag stays false and the
        // change only updates the texts.
        mAwaitingLanguageChange = mConfirmed;
        QCoreApplication::installTranslator(&mTranslator);
        // Recorded only after a successful load, so that the shortcut above cannot take a failed
        // language for an installed one.
        mLoadedPath = path;
        updateFont(row.writingSystem);
        return;
    }
    qCWarning(lcSelectLanguage) << "SelectLanguage: Failed to load language translation file";
    qCDebug(lcSelectLanguage).noquote() << QStringLiteral("FILE: \"%1\"").arg(path);
    // Only the English catalogue answers now; nothing of ours is loaded any more.
    mLoadedPath.clear();
    // Removing the old catalogue causes a language change of its own, and that one completes the
    // confirmation. Queuing languageSelected here too would send it twice.
    if (removed) {
        mAwaitingLanguageChange = mConfirmed;
    } else if (mConfirmed) {
        // No language change follows to complete the confirmation: go on in English.
        QMetaObject::invokeMethod(this, &SelectLanguage::languageSelected, Qt::QueuedConnection);
    }
}

QString SelectLanguage::webLanguageCode()
{
    const int index = mUi->SL_ListWidget_Language->currentRow();
    if (index < 0 || index >= mLanguages.size()) {
        // Without a valid row the caller still gets a usable code, the English one.
        return QStringLiteral("en");
    }
    return mLanguages.at(index).webCode;
}

void SelectLanguage::confirm()
{
    // Must be set first: applySelectedLanguage reads it to decide whether languageSelected is to
    // follow.
    mConfirmed = true;
    applySelectedLanguage();
}

// Connected by name in setupUi, as is the double-click slot below; renaming the slot or the widget
// in the form would silently break the link.
void SelectLanguage::on_SL_PushButton_1_clicked()
{
    confirm();
}

void SelectLanguage::on_SL_ListWidget_Language_itemDoubleClicked(QListWidgetItem* item)
{
    Q_UNUSED(item);
    confirm();
}

// Takes the texts from the installed catalogues, unlike updateDisplayedStrings, which reads the
// highlighted row's own. The descriptions and the list's accessible name are set only here, so
// they do not follow the preview and change when a language is installed.
void SelectLanguage::retranslate()
{
    mUi->SL_Label_AppTitle->setText(UiText::lookup("QObject", QLatin1String(kSelectLanguageTitleId)));
    mUi->SL_Label_Instructions->setText(
        UiText::lookup(kSelectLanguageContext, QLatin1String(kInstructionId)));
    mUi->SL_PushButton_1->setText(UiText::lookup(kSelectLanguageContext, QLatin1String(kOkId)));
    mUi->SL_PushButton_1->setAccessibleName(mUi->SL_PushButton_1->text());
    mUi->SL_PushButton_1->setAccessibleDescription(UiText::lookup(kSelectLanguageContext, kOkDescriptionId));
    mUi->SL_ListWidget_Language->setAccessibleName(UiText::lookup(kSelectLanguageContext, kListNameId));
    mUi->SL_ListWidget_Language->setAccessibleDescription(
        UiText::lookup(kSelectLanguageContext, kListDescriptionId));
}

void SelectLanguage::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::LanguageChange:
        retranslate();
        // Completes a confirmation: the language change of the catalogue just (un)installed.
        if (mAwaitingLanguageChange) {
            // Lowered before the signal, so that a further language change set off by a receiver
            // does not send languageSelected again.
            mAwaitingLanguageChange = false;
            Q_EMIT languageSelected();
        }
        applyApplicationStyleSheet();
        scrollCurrentRowIntoView();
        break;
    case QEvent::EnabledChange:
        // Only the screen on show takes the focus back.
        if (isEnabled() && isActive()) {
            focusList();
        }
        break;
    default:
        break;
    }
    // The base class gets every change event, including the ones dealt with above.
    ScreenWidget::changeEvent(event);
}

void SelectLanguage::stateEntered()
{
    ScreenWidget::stateEntered();
}

void SelectLanguage::stateExited()
{
    ScreenWidget::stateExited();
}

void SelectLanguage::activateWidget()
{
    // A call while the screen is not the active one leaves the focus where it is.
    if (isActive()) {
        focusList();
    }
}

void SelectLanguage::deactivateWidget() {}

void SelectLanguage::showEvent(QShowEvent* event)
{
    ScreenWidget::showEvent(event);
    scrollCurrentRowIntoView();
}

void SelectLanguage::scrollCurrentRowIntoView()
{
    // The preselected row may lie below the fold (the list scrolls on small screens). Queued:
    // the row heights are final only once the style sheet has been applied and laid out.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The current row is looked up when the queued call runs, so a row chosen in the
            // meantime is the one brought into view. There may be none.
            if (QListWidgetItem* current = mUi->SL_ListWidget_Language->currentItem())
                mUi->SL_ListWidget_Language->scrollToItem(current, QAbstractItemView::PositionAtCenter);
        },
        Qt::QueuedConnection);
}

void SelectLanguage::focusList()
{
    // The arrow keys choose at once; Return confirms from the list too.
    setTabOrder(mUi->SL_ListWidget_Language, mUi->SL_PushButton_1);
    setTabOrder(mUi->SL_PushButton_1, mUi->SL_ListWidget_Language);
    mUi->SL_ListWidget_Language->setFocus(Qt::OtherFocusReason);
}

bool SelectLanguage::handleNavigationKey(QObject* watched, QKeyEvent* event)
{
    QPushButton* ok = mUi->SL_PushButton_1;
    QListWidget* list = mUi->SL_ListWidget_Language;
    if (watched != ok && watched != list) {
        return false;
    }
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // With two stops, Tab and Backtab both lead to the other widget; they differ only in the
        // focus reason passed on.
        if (watched == ok) {
            list->setFocus(event->key() == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        } else {
            ok->setFocus(event->key() == Qt::Key_Tab ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        }
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Return takes the same way as a mouse click, through the button's clicked signal and on
        // to confirm. A disabled button ignores the call, so the key then does nothing.
        ok->animateClick();
        return true;
    // Other keys go on to the widget. The arrow keys thus still move the list's row, which in turn
    // updates the preview.
    default:
        return false;
    }
}

bool SelectLanguage::eventFilter(QObject* watched, QEvent* event)
{
    // The type test has to stay in front, as the cast is valid only for key events. A handled key
    // stops here and never reaches the list or the button.
    if (event->type() == QEvent::KeyPress && handleNavigationKey(watched, static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return ScreenWidget::eventFilter(watched, event);
}
