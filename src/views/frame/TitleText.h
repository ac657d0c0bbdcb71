#pragma once

#include <QString>

// The product name as the screens' headers show it. CJK faces draw "®" as a dot at superscript
// size, so the mark comes from the Latin face whatever the language's own face is.
class TitleText
{
public:
    // The program's title (rich text) from the catalogue, marks made legible.
    static QString productTitle();
    // Every "®" in a rich text set in the Latin face.
    static QString withLegibleMarks(const QString& richText);
};
