#pragma once

#include <QString>

// Every user-visible text is looked up by (context, five-digit message id) in the installed
// translation. Until a catalogue provides the pair, an English text is shown instead:
//
//     UiText::lookup("SwooshWidget", "00091", "Support")   // English given at the call site
//     UiText::lookup("QObject", titleId)                   // ids that travel bare (screen titles,
//                                                          // status lines): English from the
//                                                          // shared "QObject" table, else the id
class UiText
{
public:
    static QString lookup(const char* context, const char* messageId, const char* english);
    static QString lookup(const char* context, const QString& messageId);

    // The English text of a shared ("QObject") message, or an empty string.
    static QString sharedEnglish(const QString& messageId);
};
