#pragma once

#include <optional>

// Whether Caps Lock is on, where the windowing system tells: on X11 from the keyboard
// extension's locked modifiers. Elsewhere (Wayland, offscreen) it cannot be known.
class CapsLockIndicator
{
public:
    // Empty when the state cannot be known.
    static std::optional<bool> isOn();
};
