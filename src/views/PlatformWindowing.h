#pragma once

#include <QString>

// What the windowing platform lets the application do with its own top-level windows. A Wayland
// compositor places them itself: there a position is only a request, and the log says so.
class PlatformWindowing
{
public:
    static bool honoursPlacement();
    static bool honoursPlacement(const QString& platformName);
    static bool canFixWindowSize();
    static bool canFixWindowSize(const QString& platformName);

    // Tests play another platform; an empty name goes back to the one in use.
    static void setPlatformName(const QString& platformName);

private:
    static QString platformName();
};
