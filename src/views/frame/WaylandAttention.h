#pragma once

class QWindow;

// Makes a window ask for the user's attention on Wayland ("... is ready" on GNOME): it activates
// the window with a token of its own, which the compositor grants only as attention, since no
// input of the user's is named in it. Qt 6.4 asks for such a token only while the application has
// the focus, and its window alert does nothing there.
class WaylandAttention
{
public:
    // False where the platform is not Wayland or its compositor has no activation protocol.
    static bool ask(QWindow* window);
};
