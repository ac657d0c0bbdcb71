/*
 * Answers placement and splash questions from the platform's name, and raises a window by the
 * route that platform accepts. The forms without parameters look up the name and, on X11, the
 * compositing state, then hand over to overloads that decide from their arguments alone. Two
 * overrides, kept for the life of the process, replace the looked-up values in later calls.
 */
#include "PlatformWindowing.h"

#include "WaylandAttention.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

namespace {
Q_LOGGING_CATEGORY(lcWindowing, "tavrin.views.windowing", QtWarningMsg)

QString& platformNameOverride()
{
    static QString name;
    return name;
}

std::optional<bool>& compositingOverride()
{
    static std::optional<bool> compositing;
    return compositing;
}

// The X11 platform's own functions for the time of the user's last action.
using X11TimeSetter = void (*)(QScreen* screen, quint32 time);

// The setter is looked up by name in the platform plugin; without a native interface or such a
// function, nothing happens.
void setX11Time(const char* function, quint32 time)
{
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (!native)
        return;
    if (auto setter = reinterpret_cast<X11TimeSetter>(
            reinterpret_cast<void (*)()>(native->nativeResourceFunctionForIntegration(function))))
        setter(QGuiApplication::primaryScreen(), time);
}
} // namespace

void PlatformWindowing::setPlatformName(const QString& platformName)
{
    platformNameOverride() = platformName;
}

void PlatformWindowing::setCompositing(std::optional<bool> compositing)
{
    compositingOverride() = compositing;
}

QString PlatformWindowing::platformName()
{
    return platformNameOverride().isEmpty() ? QGuiApplication::platformName() : platformNameOverride();
}

bool PlatformWindowing::isWayland(const QString& platformName)
{
    // "wayland", "wayland-egl", "wayland-xcomposite-glx", ...
    return platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

bool PlatformWindowing::compositing()
{
    if (compositingOverride())
        return *compositingOverride();
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QScreen* screen = QGuiApplication::primaryScreen();
    // The returned pointer serves as a yes or no and is not dereferenced; without a native
    // interface or a screen the answer is no.
    return native && screen && native->nativeResourceForScreen("compositingenabled", screen) != nullptr;
}

bool PlatformWindowing::honoursPlacement()
{
    return honoursPlacement(platformName());
}

bool PlatformWindowing::honoursPlacement(const QString& platformName)
{
    return !isWayland(platformName);
}

bool PlatformWindowing::mainWindowWaitsForSplash()
{
    const QString name = platformName();
    // Compositing is asked for only on xcb. Elsewhere true is passed, which changes nothing: the
    // overload ignores it for Wayland and gives false for other names.
    return mainWindowWaitsForSplash(name, name == QLatin1String("xcb") ? compositing() : true);
}

bool PlatformWindowing::mainWindowWaitsForSplash(const QString& platformName, bool compositing)
{
    if (isWayland(platformName))
        return true;
    return platformName == QLatin1String("xcb") && !compositing;
}

void PlatformWindowing::bringToFront(QWidget* window, const QByteArray& activationToken)
{
    // Only the minimized bit is cleared, so a maximized window stays maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    const QString name = platformName();
    if (activationToken.isEmpty()) {
        qCDebug(lcWindowing) << "Asked to the front without an activation token";
        window->activateWindow();
        // The alert is the fallback, used off Wayland and also when ask() gives false.
        if (!isWayland(name) || !WaylandAttention::ask(window->windowHandle()))
            QApplication::alert(window);
        return;
    }
    // Both branches come before activateWindow() at the end, so that the token or the time is
    // already in place when it is called.
    if (isWayland(name)) {
        // Qt's Wayland plugin activates with the token it finds here, then drops it.
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    } else if (name == QLatin1String("xcb")) {
        // A startup id ends in the time of the click that started the program; the window manager
        // lets a window come forward for an action that recent.
        static const QRegularExpression stamp(QStringLiteral("_TIME(\\d+)$"));
        const QRegularExpressionMatch match = stamp.match(QString::fromLatin1(activationToken));
        // An id ending in _TIME12345 gives 12345. With no match, a value too large for 32 bits, or
        // 0, the times stay as they were and the window is still activated.
        bool ok = false;
        const quint32 time = match.hasMatch() ? match.captured(1).toUInt(&ok) : 0;
        if (ok && time != 0) {
            setX11Time("setapptime", time);
            setX11Time("setappusertime", time);
        }
    }
    qCDebug(lcWindowing) << "Asked to the front with an activation token";
    window->activateWindow();
}
