#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QWidget;

// What the windowing platform lets the application do with its own top-level windows. A Wayland
// compositor places them itself: there a position is only a request, and the log says so.
class PlatformWindowing
{
public:
    static bool honoursPlacement();
    static bool honoursPlacement(const QString& platformName);
    // Whether the main window is shown only once the splash has gone: a Wayland compositor centres
    // a new window only where no other overlaps it, and an X11 desktop without compositing draws a
    // window at once, transparent or not.
    static bool mainWindowWaitsForSplash();
    static bool mainWindowWaitsForSplash(const QString& platformName, bool compositing);

    // Brings a shown window to the front with the activation token a later start of the program
    // was given (Wayland's XDG_ACTIVATION_TOKEN, X11's DESKTOP_STARTUP_ID); without one the window
    // asks for attention, which is as far as the desktop lets a program in the background go.
    static void bringToFront(QWidget* window, const QByteArray& activationToken);

    // Tests play another platform; an empty name goes back to the one in use.
    static void setPlatformName(const QString& platformName);
    // Tests play an X11 desktop with or without compositing; nullopt asks the one in use.
    static void setCompositing(std::optional<bool> compositing);

private:
    static QString platformName();
    static bool isWayland(const QString& platformName);
    static bool compositing();
};
