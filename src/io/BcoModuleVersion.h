#pragma once

#include <QString>

// The speaker's network audio module version as last read over the link:
// "----" until read, "????" when unreadable, "XXXX" for the known bad one.
class BcoModuleVersion
{
public:
    static QString text();
    static void setText(const QString& text);
};
