#include "UnityLauncherEntry.h"

#include "LazyBus.h"

#include <QDBusMessage>

namespace HalvexCommon {

namespace {
const QString kLauncherPath = QStringLiteral("/com/canonical/unity/launcherentry/tavrin_air_setup");
const QString kLauncherInterface = QStringLiteral("com.canonical.Unity.LauncherEntry");
const QString kUpdateSignal = QStringLiteral("Update");
const QString kApplicationScheme = QStringLiteral("application://");
const QString kDesktopSuffix = QStringLiteral(".desktop");
const QString kProgress = QStringLiteral("progress");
const QString kProgressVisible = QStringLiteral("progress-visible");
} // namespace

UnityLauncherEntry::UnityLauncherEntry(const QString& desktopId, QObject* parent)
    : ILauncherProgress(parent)
    , mBus(new LazyBus(LazyBus::Kind::Session, this))
    , mApplicationUri(kApplicationScheme + desktopId + kDesktopSuffix)
{}

UnityLauncherEntry::UnityLauncherEntry(const QDBusConnection& bus, const QString& desktopId, QObject* parent)
    : ILauncherProgress(parent)
    , mBus(new LazyBus(bus, this))
    , mApplicationUri(kApplicationScheme + desktopId + kDesktopSuffix)
{}

UnityLauncherEntry::~UnityLauncherEntry() = default;

void UnityLauncherEntry::showProgress(double fraction)
{
    fraction = qBound(0.0, fraction, 1.0);
    if (qFuzzyCompare(fraction + 1.0, mShown + 1.0))
        return;
    mShown = fraction;
    send({{kProgress, fraction}, {kProgressVisible, true}});
}

void UnityLauncherEntry::hideProgress()
{
    if (mShown < 0.0)
        return;
    mShown = -1.0;
    send({{kProgress, 0.0}, {kProgressVisible, false}});
}

void UnityLauncherEntry::send(const QVariantMap& properties)
{
    const QString uri = mApplicationUri;
    mBus->use([uri, properties](const QDBusConnection& bus) {
        if (!bus.isConnected())
            return;
        QDBusMessage signal = QDBusMessage::createSignal(kLauncherPath, kLauncherInterface, kUpdateSignal);
        signal << uri << properties;
        bus.send(signal);
    });
}

} // namespace HalvexCommon
