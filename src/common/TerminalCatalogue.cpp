/*
 * Loads two catalogues from the resources and installs those that load; a QCoreApplication should
 * exist first.
 */
#include "TerminalCatalogue.h"

#include <QCoreApplication>
#include <QLocale>

TerminalCatalogue::TerminalCatalogue()
{
    if (mEnglish.load(QStringLiteral(":/lang/veltoUiApp_en_US.qm")))
        QCoreApplication::installTranslator(&mEnglish);
    // Installed second because Qt asks the latest translator first; an id missing here falls
    // through to English.
    if (mLocal.load(QLocale(), QStringLiteral("veltoUiApp"), QStringLiteral("_"), QStringLiteral(":/lang")))
        QCoreApplication::installTranslator(&mLocal);
}
