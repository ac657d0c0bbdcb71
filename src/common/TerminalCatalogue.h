#pragma once

#include <QTranslator>

// The message catalogue for text printed on a terminal: its sources are ids, so English goes
// underneath and the user's language (from the locale) on top. Installed while this lives.
class TerminalCatalogue
{
public:
    TerminalCatalogue();

private:
    QTranslator mEnglish;
    QTranslator mLocal;
};
