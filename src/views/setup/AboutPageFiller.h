#pragma once

#include "BramletAccessPointInfo.h"
#include "SystemInfo.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace HalvexCommon {
class ILogger;
}

// Builds the system-information page from its template. Values come from the speaker, from any
// access point in range and from the computer: each is HTML-escaped before it enters the page,
// and all placeholders are replaced in one pass, so a value that looks like markup or like a
// placeholder is shown as it stands. Only catalogue texts go in as markup.
class AboutPageFiller
{
public:
    struct Entry
    {
        QString html;
    };
    // Placeholder ("%OS_DATA") to what replaces it.
    using Entries = QHash<QString, Entry>;

    // A text from our own catalogue, which may carry markup ("Tavrin<sup>®</sup> ...").
    static Entry label(const QString& catalogueText);
    // A row's label and the gap before its value; a label ending in a full-width colon has its gap.
    static Entry rowLabel(const QString& catalogueText);
    // A value from outside; a missing one (nullopt) shows as the given "not available" text.
    static Entry value(const std::optional<QString>& text, const QString& notAvailable);

    // Every placeholder that has an entry is replaced, in one pass over the template; others stay.
    static QString fill(const QString& templateText, const Entries& entries);

    // The networks section ("" for an empty list): label and headers are catalogue texts.
    static QString networkListHtml(const QList<BramletAccessPointInfo>& networks, const QString& label,
                                   const QString& columnHeaders);
    // The fragment just before the first "</body>"; the page unchanged when there is none.
    static QString insertBeforeBodyEnd(const QString& page, const QString& fragment);

    // The computer section's values; without a reading, or for a figure the system did not give,
    // the "not available" text.
    static Entries computerValues(const std::optional<HalvexCommon::SystemInfo>& info,
                                  const QString& notAvailable);

    // A fresh reading through the process-wide reader factory; nullopt (with an information line
    // in the log) when there is no factory or no reader.
    static std::optional<HalvexCommon::SystemInfo> readSystemInfo(HalvexCommon::ILogger& logger);
};
