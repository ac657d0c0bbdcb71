/*
 * Turns a template with named placeholders into finished HTML. Callers first collect an Entries
 * map, using label and rowLabel for catalogue markup and value for data that must be escaped; fill
 * then swaps the placeholders in one pass. The networks section is built separately, row by row,
 * and insertBeforeBodyEnd adds it to a page that is already filled, so network names are not
 * searched for placeholders again. The functions keep no state between calls.
 */
#include "AboutPageFiller.h"

#include "ILogger.h"
#include "ISystemInfoReader.h"
#include "OutsideText.h"
#include "SystemInfoReaderFactory.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// One row of the networks section: two non-breaking spaces, the entry, a line break.
constexpr char networkRow[] =
    "<span class=\"txt_value1\">&nbsp; &nbsp;%SSID, %CHANNEL_NUMBER, %SIGNAL_STRENGTH </span><br>\n";

// Plain digits without unit or digit grouping: 8192 gives "8192".
QString memoryText(qint32 megabytes)
{
    return QString::number(megabytes);
}

} // namespace

// The text is wrapped unescaped, so anything from outside has to go through value instead.
AboutPageFiller::Entry AboutPageFiller::label(const QString& catalogueText)
{
    return {catalogueText};
}

// "Version:" becomes "Version: ", while a label ending in the full-width colon is returned as it
// is.
AboutPageFiller::Entry AboutPageFiller::rowLabel(const QString& catalogueText)
{
    static constexpr char16_t fullWidthColon = u'\uFF1A';
    if (catalogueText.endsWith(QChar(fullWidthColon)))
        return {catalogueText};
    return {catalogueText + QLatin1Char(' ')};
}

// An empty string counts as present and shows as nothing; the fallback appears for nullopt alone.
// The fallback is escaped too, so markup in it would show as typed.
AboutPageFiller::Entry AboutPageFiller::value(const std::optional<QString>& text, const QString& notAvailable)
{
    return {text ? OutsideText::html(*text) : notAvailable.toHtmlEscaped()};
}

QString AboutPageFiller::fill(const QString& templateText, const Entries& entries)
{
    // Without names the pattern would be empty, and an empty pattern matches at every position.
    if (entries.isEmpty())
        return templateText;
    // Longest names first, so "%SSID_LIST_LABEL" is never taken for "%SSID" and a tail.
    QStringList names = entries.keys();
    // The regular expression takes the first alternative that matches, not the longest, so
    // "%SSID_LIST_LABEL" (16 characters) has to stand before "%SSID" (5). Names of equal length
    // are ordered alphabetically, which keeps the pattern the same from run to run.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    for (QString& name : names)
        name = QRegularExpression::escape(name);
    const QRegularExpression placeholders(names.join(QLatin1Char('|')));

    QString page;
    page.reserve(templateText.size() * 2);
    // End of the last match in the template. For "a%SSID, b" the match covers 1 to 6: "a" is
    // copied, the value is added, done becomes 6 and the tail ", b" follows after the loop.
    qsizetype done = 0;
    QRegularExpressionMatchIterator matches = placeholders.globalMatch(templateText);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        page += QStringView(templateText).mid(done, match.capturedStart() - done);
        page += entries.value(match.captured()).html;
        done = match.capturedEnd();
    }
    page += QStringView(templateText).mid(done);
    return page;
}

QString AboutPageFiller::networkListHtml(const QList<BramletAccessPointInfo>& networks, const QString& label,
                                         const QString& columnHeaders)
{
    if (networks.isEmpty())
        return {};
    QString html =
        fill(QStringLiteral("<div class=\"txt_value2\">%SSID_LIST_LABEL</div>\n<div class=\"marginLeft\">\n"
                            "<span class=\"txt_label\">&nbsp; &nbsp;%SSID_LIST_COLUMN_HEADERS </span><br>\n"),
             {{QStringLiteral("%SSID_LIST_LABEL"), AboutPageFiller::label(label)},
              {QStringLiteral("%SSID_LIST_COLUMN_HEADERS"), AboutPageFiller::label(columnHeaders)}});
    for (const BramletAccessPointInfo& network : networks) {
        // Each row is filled on its own and then appended, so a network called "%CHANNEL_NUMBER"
        // keeps its name on the page.
        html += fill(QString::fromLatin1(networkRow),
                     {{QStringLiteral("%SSID"), value(network.ssid, {})},
                      {QStringLiteral("%CHANNEL_NUMBER"), value(network.c, {})},
                      {QStringLiteral("%SIGNAL_STRENGTH"), value(QString::number(network.quality), {})}});
    }
    html += QLatin1String("</div>\n");
    return html;
}

QString AboutPageFiller::insertBeforeBodyEnd(const QString& page, const QString& fragment)
{
    // The search is case-sensitive; an upper-case closing tag is not found.
    const qsizetype end = page.indexOf(QLatin1String("</body>"));
    if (end < 0) {
        qDebug("AboutWidget::updateText couldn't find </body> tag!");
        return page;
    }
    QString result = page;
    result.insert(end, fragment);
    return result;
}

AboutPageFiller::Entries AboutPageFiller::computerValues(const std::optional<HalvexCommon::SystemInfo>& info,
                                                         const QString& notAvailable)
{
    std::optional<QString> os;
    std::optional<QString> total;
    std::optional<QString> available;
    if (info) {
        if (!info->osName.isEmpty())
            os = info->osName;
        // A negative figure means the system gave none, whereas 0 is a real value. A total of 8192
        // with free memory of -1 gives "8192" and the "not available" text.
        if (info->totalMemoryMb >= 0)
            total = memoryText(info->totalMemoryMb);
        if (info->freeMemoryMb >= 0)
            available = memoryText(info->freeMemoryMb);
    }
    return {{QStringLiteral("%OS_DATA"), value(os, notAvailable)},
            {QStringLiteral("%TOTAL_MEMORY_DATA"), value(total, notAvailable)},
            {QStringLiteral("%AVAILABLE_MEMORY_DATA"), value(available, notAvailable)}};
}

// Nothing is cached here: the factory is asked for a reader on each call. Either null ends in
// nullopt, which computerValues turns into three "not available" entries.
std::optional<HalvexCommon::SystemInfo> AboutPageFiller::readSystemInfo(HalvexCommon::ILogger& logger)
{
    HalvexCommon::SystemInfoReaderFactory* factory = HalvexCommon::SystemInfoReaderFactory::instance();
    if (!factory) {
        logger.logInfo(QStringLiteral("Couldn't create a SystemInfoReaderFactory."));
        return std::nullopt;
    }
    HalvexCommon::ISystemInfoReader* reader = factory->create();
    if (!reader) {
        logger.logInfo(QStringLiteral("Couldn't create a ISystemInfoReader."));
        return std::nullopt;
    }
    return reader->getSystemInfo();
}
