#include "TitleText.h"

#include "SelectLanguage.h"
#include "UiText.h"

#include <QFontDatabase>
#include <QGuiApplication>

namespace {
const QLatin1String kProductTitleId("00018");

QString latinFamily()
{
    static const QString family =
        SelectLanguage::chooseFontFamily(QFontDatabase::Latin, QFontDatabase::families(QFontDatabase::Latin),
                                         QGuiApplication::font().family());
    return family;
}
} // namespace

QString TitleText::productTitle()
{
    return withLegibleMarks(UiText::lookup("QObject", kProductTitleId));
}

QString TitleText::withLegibleMarks(const QString& richText)
{
    static constexpr char16_t registered = u'\u00AE';
    if (!richText.contains(QChar(registered)))
        return richText;
    QString family = latinFamily();
    family.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
    QString marked = richText;
    marked.replace(
        QChar(registered),
        QStringLiteral("<span style=\"font-family:'%1';\">\u00AE</span>").arg(family.toHtmlEscaped()));
    return marked;
}
