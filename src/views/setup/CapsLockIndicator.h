#pragma once

#include <QString>

#include <optional>

class QKeyEvent;

// Whether Caps Lock is on, the same way for every screen: on X11 from the keyboard extension's
// locked modifiers; elsewhere (Wayland, offscreen) or when X11 cannot tell, from the key events
// the screens pass in: Caps Lock itself, and a letter's case against Shift. The lock is one for
// the whole session, so what one screen learnt holds for the next.
class CapsLockIndicator
{
public:
    // Empty while neither the windowing system nor a key has told.
    static std::optional<bool> isOn();
    static void noteKeyEvent(const QKeyEvent* event);
    // Forgets what the keys showed.
    static void reset();
    // The windowing system to ask; empty means the application's own.
    static void setPlatformName(const QString& name);

private:
    static std::optional<bool> readX11();
};
