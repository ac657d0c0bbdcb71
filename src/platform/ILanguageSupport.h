#pragma once

#include <QHash>
#include <QString>

namespace HalvexCommon {

// Maps the user's interface language to one of the program's locale names.
class ILanguageSupport
{
public:
    // Keys are the system's language tags ("de-CH", or just "de"), values the program's locale
    // names ("de_DE").
    using LanguageTable = QHash<QString, QString>;

    // The locale name for the user's preferred interface language, or empty text.
    virtual QString getUserLanguage() = 0;
    virtual bool isLanguageSupported(const QString& localeName) = 0;
    // Replaces the whole table; the table starts empty.
    virtual void setLanguageTable(const LanguageTable& table) = 0;
    virtual ~ILanguageSupport() = default;
};

} // namespace HalvexCommon
