#include "PlatformWindowing.h"

#include <QGuiApplication>

bool PlatformWindowing::honoursPlacement()
{
    return honoursPlacement(QGuiApplication::platformName());
}

bool PlatformWindowing::honoursPlacement(const QString& platformName)
{
    // "wayland", "wayland-egl", "wayland-xcomposite-glx", ...
    return !platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}
