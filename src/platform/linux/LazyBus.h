#pragma once

#include <QDBusConnection>
#include <QObject>

#include <functional>
#include <vector>

namespace HalvexCommon {

// The system or session bus, opened on first use away from the caller's thread: a bus daemon that
// does not answer must not hold up the screens. Without a bus the callers get a connection that is
// not connected, and go on without it.
class LazyBus : public QObject
{
    Q_OBJECT

public:
    enum class Kind
    {
        System,
        Session,
    };

    LazyBus(Kind kind, QObject* parent);
    // For tests: a connection of their choosing, open already.
    LazyBus(const QDBusConnection& bus, QObject* parent);

    // Runs `then` once the bus is open or known to be unavailable; at once when it is.
    void use(const std::function<void(const QDBusConnection& bus)>& then);

private:
    Kind mKind = Kind::System;
    QDBusConnection mBus;
    bool mOpened = false;
    bool mOpening = false;
    std::vector<std::function<void(const QDBusConnection&)>> mWaiting;
};

} // namespace HalvexCommon
