#include "FixedWindowSize.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLibrary>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace {
// xdg_toplevel's request numbers in the xdg-shell protocol (stable since its first version).
constexpr quint32 kXdgToplevelUnsetMaximized = 10;
constexpr quint32 kXdgToplevelUnsetFullscreen = 12;

// Qt 6.4 sends a state to the compositor only where it differs from the last one the compositor
// confirmed, so taking back a request not answered yet needs the protocol itself. In the same
// batch as the request, the compositor never configures the enlarged state.
void sendToToplevel(QWindow* window, quint32 request)
{
    // Only Wayland's platform knows the resource.
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    void* toplevel = native ? native->nativeResourceForWindow("xdg_toplevel", window) : nullptr;
    if (!toplevel)
        return;
    using Marshal = void (*)(void* proxy, quint32 opcode, ...);
    static const auto marshal =
        reinterpret_cast<Marshal>(QLibrary::resolve(QStringLiteral("wayland-client"), 0, "wl_proxy_marshal"));
    if (marshal)
        marshal(toplevel, request);
}
} // namespace

FixedWindowSize::FixedWindowSize(QWidget* window)
    : QObject(window)
    , mWidget(window)
{
    setObjectName(QStringLiteral("FixedWindowSize"));
}

void FixedWindowSize::keep(QWidget* window)
{
    if (window->findChild<FixedWindowSize*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    window->setWindowFlags(window->windowFlags() &
                           ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint));
    window->installEventFilter(new FixedWindowSize(window));
}

void FixedWindowSize::withdrawEnlargement(QWindow* window)
{
    const Qt::WindowStates enlarged = Qt::WindowMaximized | Qt::WindowFullScreen;
    const Qt::WindowStates states = window->windowStates();
    if (!(states & enlarged) || window->minimumSize() != window->maximumSize())
        return;
    if (states & Qt::WindowMaximized)
        sendToToplevel(window, kXdgToplevelUnsetMaximized);
    if (states & Qt::WindowFullScreen)
        sendToToplevel(window, kXdgToplevelUnsetFullscreen);
    window->setWindowStates(states & ~enlarged);
}

bool FixedWindowSize::eventFilter(QObject* watched, QEvent* event)
{
    // The window handle exists from the first show on; a decoration changes its state directly.
    if (watched == mWidget && event->type() == QEvent::Show && mWidget->windowHandle() &&
        mWatched != mWidget->windowHandle()) {
        mWatched = mWidget->windowHandle();
        QWindow* handle = mWatched;
        connect(handle, &QWindow::windowStateChanged, this, [handle] { withdrawEnlargement(handle); });
    }
    return QObject::eventFilter(watched, event);
}
