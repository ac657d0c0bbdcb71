#pragma once

#include "ILanguageSupport.h"

#include <QStringList>

#include <functional>

namespace HalvexCommon {

// The user's interface languages as the desktop gives them to Qt (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG), best first.
class LinuxLanguageSupport : public ILanguageSupport
{
public:
    using UiLanguages = std::function<QStringList()>;

    // uiLanguages: where the preferred languages come from (the system locale by default).
    explicit LinuxLanguageSupport(UiLanguages uiLanguages = {});

    // The first preferred language found in the table, by its whole tag or else by its language
    // part alone ("de-CH", then "de").
    QString getUserLanguage() override;
    // Qt carries every locale's data, so a locale is supported when the table knows it.
    bool isLanguageSupported(const QString& localeName) override;
    void setLanguageTable(const LanguageTable& table) override;

private:
    UiLanguages mUiLanguages;
    LanguageTable mTable;
};

} // namespace HalvexCommon
