#pragma once

#include "IWebLanguageSource.h"
#include "ScreenWidget.h"

#include <QFontDatabase>
#include <QHash>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <functional>
#include <memory>

class QKeyEvent;
class QListWidgetItem;

namespace Ui {
class SelectLanguage;
}

// The first screen of every run: the languages in their own names, the system language
// preselected. Confirming loads the chosen catalogue and font, then emits languageSelected().
class SelectLanguage : public ScreenWidget, public IWebLanguageSource
{
    Q_OBJECT

public:
    // One row of the language table.
    struct LanguageRow
    {
        QLocale::Language language;
        QLocale::Territory territory;
        QString displayName;
        QString webCode;
        QString locale; // names the catalogue file
        QFontDatabase::WritingSystem writingSystem;
    };

    // Answers the font families installed for a writing system.
    using FontFamilies = std::function<QStringList(QFontDatabase::WritingSystem)>;

    // The system's locale and fonts, replaceable in tests.
    struct Environment
    {
        QLocale systemLocale = QLocale::system();
        FontFamilies fontFamilies = [](QFontDatabase::WritingSystem system) {
            return QFontDatabase::families(system);
        };
    };

    explicit SelectLanguage(QWidget* parent = nullptr);
    SelectLanguage(Environment environment, QWidget* parent);
    ~SelectLanguage() override;

    QString webLanguageCode() override;

    // Loads the current row's catalogue and font; emits languageSelected() at once when that
    // catalogue is already loaded and the user has confirmed.
    void applySelectedLanguage();

    const QList<LanguageRow>& languageTable() const { return mLanguages; }
    // The catalogue of the row under the cursor, read but not installed; null when it does not
    // load. The screen's own texts and the window's menus preview it while the user browses.
    QTranslator* previewCatalogue() const;
    QString loadedPath() const { return mLoadedPath; }

    // The family the application sheet names for a script: the first installed of our
    // preferred families, else the first family installed, else defaultFamily.
    static QString chooseFontFamily(QFontDatabase::WritingSystem system, const QStringList& installed,
                                    const QString& defaultFamily);

    // Our font for the list's name of a CJK language; empty for other scripts, or if it could not
    // be loaded.
    static QString languageNamesFamily(QFontDatabase::WritingSystem system);

    // The catalogue resources live under this folder; tests point it elsewhere.
    void setCataloguePrefix(const QString& prefix) { mCataloguePrefix = prefix; }

public Q_SLOTS:
    void stateEntered() override;
    void stateExited() override;
    void activateWidget() override;
    void deactivateWidget() override;

Q_SIGNALS:
    void cancelLanguageSelection(); // declared for the screen graph; never emitted
    void languageSelected();
    void previewLanguage(QTranslator* catalogue);

protected:
    virtual bool handleNavigationKey(QObject* watched, QKeyEvent* event);
    virtual void buildLanguageTable();
    virtual int defaultLanguageIndex() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private Q_SLOTS:
    void on_SL_PushButton_1_clicked();
    void on_SL_ListWidget_Language_itemDoubleClicked(QListWidgetItem* item);
    void updateDisplayedStrings(int languageIndex);

private:
    void confirm();
    void updateFont(QFontDatabase::WritingSystem system);
    void retranslate();
    void focusList();
    QTranslator* catalogue(const QString& path) const;
    QString previewText(int languageIndex, const char* context, const char* messageId) const;
    void scrollCurrentRowIntoView();

    std::unique_ptr<Ui::SelectLanguage> mUi;
    Environment mEnvironment;
    QList<LanguageRow> mLanguages;
    QTranslator mTranslator;
    // Loaded on first browse, by catalogue path.
    mutable QHash<QString, QTranslator*> mPreviewCatalogues;
    QString mLoadedPath;
    QString mCataloguePrefix;
    bool mConfirmed = false;
    bool mAwaitingLanguageChange = false;
};
