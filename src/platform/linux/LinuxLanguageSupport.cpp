/*
 * Picks the interface language by walking the user's preferred tags in order and looking each one
 * up in a table. The table must be set first: while it is empty, no language is found or
 * supported.
 */
#include "LinuxLanguageSupport.h"

#include <QLocale>

namespace HalvexCommon {

LinuxLanguageSupport::LinuxLanguageSupport(UiLanguages uiLanguages)
    : mUiLanguages(uiLanguages ? std::move(uiLanguages)
                               : UiLanguages([] { return QLocale::system().uiLanguages(); }))
{}

QString LinuxLanguageSupport::getUserLanguage()
{
    const QStringList preferred = mUiLanguages();
    for (const QString& tag : preferred) {
        // Qt gives BCP 47 tags; a POSIX-style name may still slip through from the environment.
        QString normalised = tag;
        // "de_CH" becomes "de-CH", so both spellings reach the same table key.
        normalised.replace(QLatin1Char('_'), QLatin1Char('-'));
        if (const auto found = mTable.constFind(normalised); found != mTable.cend())
            return found.value();
        const QString language = normalised.section(QLatin1Char('-'), 0, 0);
        if (const auto found = mTable.constFind(language); found != mTable.cend())
            return found.value();
    }
    // Nothing matched: the empty string leaves the choice of a fallback to the caller.
    return {};
}

bool LinuxLanguageSupport::isLanguageSupported(const QString& localeName)
{
    // The search goes over the table's values, the names getUserLanguage() returns, not over its
    // keys.
    for (auto it = mTable.cbegin(); it != mTable.cend(); ++it) {
        if (it.value() == localeName)
            return true;
    }
    return false;
}

void LinuxLanguageSupport::setLanguageTable(const LanguageTable& table)
{
    mTable = table;
}

} // namespace HalvexCommon
