#pragma once

#include "ILauncherProgress.h"

#include <QDBusConnection>
#include <QString>

namespace HalvexCommon {

class LazyBus;

// The progress on the launcher-entry interface that docks and task bars read (GNOME's Dash to
// Dock, KDE's task manager, Plank): an Update signal on the session bus naming the application's
// desktop entry. The same value is not sent twice.
class UnityLauncherEntry : public ILauncherProgress
{
    Q_OBJECT

public:
    // `desktopId` without ".desktop".
    explicit UnityLauncherEntry(const QString& desktopId, QObject* parent = nullptr);
    // For tests: a connection of their choosing.
    UnityLauncherEntry(const QDBusConnection& bus, const QString& desktopId, QObject* parent = nullptr);
    ~UnityLauncherEntry() override;

    void showProgress(double fraction) override;
    void hideProgress() override;

private:
    void send(const QVariantMap& properties);

    LazyBus* mBus;
    QString mApplicationUri;
    double mShown = -1.0; // below 0: hidden
};

} // namespace HalvexCommon
