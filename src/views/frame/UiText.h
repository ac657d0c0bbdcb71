#pragma once

#include <QString>

// Every user-visible text is looked up by (context, five-digit message id) in the message
// catalogue, compiled into the program as ":/lang/veltoUiApp_<locale>.qm".
//
// The English catalogue is installed once, underneath every other translation. Qt asks the most
// recently installed translator first, so the chosen language answers what it holds and English
// answers the rest: a translation that fails to load or lacks a pair shows English, never the id.
class UiText
{
public:
    static QString lookup(const char* context, const QString& messageId);
    // For call sites that also know the English text: shown only when even the English
    // catalogue lacks the pair.
    static QString lookup(const char* context, const char* messageId, const char* english);

    // The resource to load into a QTranslator for a locale such as "de_DE" (".qm" is appended by it).
    static QString cataloguePath(const QString& locale);

    // Installs the English catalogue if it is not installed yet (a no-op without an application
    // object). Must run before any other translation is installed; lookup() runs it.
    // False when the English catalogue does not load.
    static bool ensureEnglishInstalled();
};
