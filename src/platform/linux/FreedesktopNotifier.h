#pragma once

#include "IDesktopNotifier.h"

#include <QDBusConnection>
#include <QSet>
#include <QString>

namespace HalvexCommon {

class LazyBus;

// Desktop notifications through the freedesktop.org notification service on the session bus.
// Only our own notifications' default action reaches activated().
class FreedesktopNotifier : public IDesktopNotifier
{
    Q_OBJECT

public:
    static constexpr int defaultTimeoutMs = 2000;

    // `desktopId` (without ".desktop") also names the icon.
    FreedesktopNotifier(const QString& applicationName, const QString& desktopId, QObject* parent = nullptr);
    // For tests: a connection of their choosing.
    FreedesktopNotifier(const QDBusConnection& bus, const QString& applicationName, const QString& desktopId,
                        QObject* parent = nullptr);
    ~FreedesktopNotifier() override;

    void notify(const QString& summary, const QString& body, const QString& actionLabel) override;

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& actionKey);
    void onNotificationClosed(uint id, uint reason);

private:
    void subscribe(const QDBusConnection& bus);

    LazyBus* mBus;
    QString mApplicationName;
    QString mDesktopId;
    QSet<uint> mShown;
    uint mLatest = 0;
    bool mSubscribed = false;
};

} // namespace HalvexCommon
