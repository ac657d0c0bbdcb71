/*
 * Answers whether Caps Lock is on from two sources: a direct query of the X server, and a guess
 * built up from key presses. The guess sits in a file-wide variable, so every caller of
 * noteKeyEvent() adds to the same state. isOn() prefers the query and falls back to the guess,
 * which stays empty until a telling key arrives.
 */
#include "CapsLockIndicator.h"

#include <QGuiApplication>
#include <QKeyEvent>

#ifdef TAVRIN_HAVE_XCB_XKB
#include <xcb/xcb.h>
// The C header names a member "explicit"; renamed while it is read.
#define explicit xcb_explicit
#include <xcb/xkb.h>
#undef explicit

#include <cstdlib>
#endif

namespace {
// Three states: empty means no key has told yet, which callers must not take for off.
std::optional<bool> gInferred;
QString gPlatformName;
} // namespace

std::optional<bool> CapsLockIndicator::isOn()
{
    const QString platform = gPlatformName.isEmpty() ? QGuiApplication::platformName() : gPlatformName;
    if (platform == QLatin1String("xcb")) {
        // An empty reading, not a reading of off, is what lets the guess through.
        if (const std::optional<bool> x11 = readX11()) {
            return x11;
        }
    }
    return gInferred;
}

void CapsLockIndicator::noteKeyEvent(const QKeyEvent* event)
{
    if (!event || event->type() != QEvent::KeyPress) {
        return;
    }
    if (event->key() == Qt::Key_CapsLock) {
        // From an unknown state the usual press is the one that switches it on.
        gInferred = !gInferred.value_or(false);
        return;
    }
    const QString text = event->text();
    // Comparing the two case tests drops letters without case, such as Chinese ones. With Shift
    // held, "a" gives false != true, so the lock is on; "A" gives true != true, so it is off.
    if (text.size() == 1 && text.at(0).isLetter() && text.at(0).isUpper() != text.at(0).isLower()) {
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        gInferred = text.at(0).isUpper() != shift;
    }
}

void CapsLockIndicator::reset()
{
    gInferred.reset();
}

void CapsLockIndicator::setPlatformName(const QString& name)
{
    gPlatformName = name;
}

std::optional<bool> CapsLockIndicator::readX11()
{
#ifdef TAVRIN_HAVE_XCB_XKB
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) {
        return std::nullopt;
    }
    // The extension must be announced once per connection before its requests are answered.
    static xcb_connection_t* announced = nullptr;
    // Remembered only after success, so a failed announcement is tried again on the next call.
    if (announced != connection) {
        xcb_xkb_use_extension_reply_t* use = xcb_xkb_use_extension_reply(
            connection, xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION),
            nullptr);
        const bool supported = use && use->supported;
        std::free(use);
        if (!supported) {
            return std::nullopt;
        }
        announced = connection;
    }
    xcb_xkb_get_state_reply_t* state =
        xcb_xkb_get_state_reply(connection, xcb_xkb_get_state(connection, XCB_XKB_ID_USE_CORE_KBD), nullptr);
    if (!state) {
        return std::nullopt;
    }
    const bool on = (state->lockedMods & XCB_MOD_MASK_LOCK) != 0;
    // xcb hands the reply over to the caller, so it is freed here, after the modifier bit has been
    // read.
    std::free(state);
    return on;
#else
    return std::nullopt;
#endif
}
