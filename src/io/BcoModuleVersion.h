#pragma once

#include <QString>

// The speaker's network audio module version as last read over the link:
// "----" until read, "????" when unreadable, "XXXX" for the known bad one.
class BcoModuleVersion
{
public:
    static constexpr char notRead[] = "----";
    static constexpr char unreadable[] = "????";
    // False for the two stand-ins above: then there is no version to show.
    static bool isKnown(const QString& text);
    static QString text();
    static void setText(const QString& text);
    // The identifier in the module's shell answer ("BCO image <kind> <id>"):
    // the last four characters of the third word, or "????" without one.
    static QString fromLine(const QByteArray& line);
};
