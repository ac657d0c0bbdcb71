#include "PlatformWindowing.h"

#include <QGuiApplication>

namespace {
QString& platformNameOverride()
{
    static QString name;
    return name;
}
} // namespace

void PlatformWindowing::setPlatformName(const QString& platformName)
{
    platformNameOverride() = platformName;
}

QString PlatformWindowing::platformName()
{
    return platformNameOverride().isEmpty() ? QGuiApplication::platformName() : platformNameOverride();
}

bool PlatformWindowing::honoursPlacement()
{
    return honoursPlacement(platformName());
}

bool PlatformWindowing::honoursPlacement(const QString& platformName)
{
    // "wayland", "wayland-egl", "wayland-xcomposite-glx", ...
    return !platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

bool PlatformWindowing::canFixWindowSize()
{
    return canFixWindowSize(platformName());
}

bool PlatformWindowing::canFixWindowSize(const QString& platformName)
{
    // Qt 6.4 draws its own maximise button on Wayland whatever the size limits; a compositor that
    // grants the request (weston) then ends a client whose window keeps its size with a protocol
    // error. A window there has only its minimum size and undoes a maximise.
    return honoursPlacement(platformName);
}
