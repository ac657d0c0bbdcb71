/*
 * Shows desktop notifications over D-Bus without blocking the caller, and turns a click on one
 * into activated(). notify() hands its work to LazyBus, which may run it later; that step
 * subscribes to the service's signals, then sends the request. The reply brings the id the server
 * chose, and the signal handlers recognise this object's notifications by the ids kept in mShown.
 */
#include "FreedesktopNotifier.h"

#include "LazyBus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

namespace HalvexCommon {

namespace {
Q_LOGGING_CATEGORY(lcNotifier, "tavrin.platform.notifications", QtWarningMsg)

const QString kNotifyService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotifyPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kNotifyInterface = QStringLiteral("org.freedesktop.Notifications");
const QString kNotifyMethod = QStringLiteral("Notify");
const QString kActionInvokedSignal = QStringLiteral("ActionInvoked");
const QString kClosedSignal = QStringLiteral("NotificationClosed");
const QString kDefaultAction = QStringLiteral("default");
const QString kDesktopEntryHint = QStringLiteral("desktop-entry");
constexpr int kServerDecidesExpiry = -1;
} // namespace

FreedesktopNotifier::FreedesktopNotifier(const QString& applicationName, const QString& desktopId,
                                         QObject* parent)
    : IDesktopNotifier(parent)
    , mBus(new LazyBus(LazyBus::Kind::Session, this))
    , mApplicationName(applicationName)
    , mDesktopId(desktopId)
{}

FreedesktopNotifier::FreedesktopNotifier(const QDBusConnection& bus, const QString& applicationName,
                                         const QString& desktopId, QObject* parent)
    : IDesktopNotifier(parent)
    , mBus(new LazyBus(bus, this))
    , mApplicationName(applicationName)
    , mDesktopId(desktopId)
{}

FreedesktopNotifier::~FreedesktopNotifier() = default;

void FreedesktopNotifier::subscribe(const QDBusConnection& bus)
{
    if (mSubscribed)
        return;
    // notify() comes through here for each notification, so the flag keeps the two subscriptions
    // to one attempt.
    mSubscribed = true;
    QDBusConnection connection = bus;
    connection.connect(kNotifyService, kNotifyPath, kNotifyInterface, kActionInvokedSignal, this,
                       SLOT(onActionInvoked(uint, QString)));
    connection.connect(kNotifyService, kNotifyPath, kNotifyInterface, kClosedSignal, this,
                       SLOT(onNotificationClosed(uint, uint)));
}

void FreedesktopNotifier::notify(const QString& summary, const QString& body, const QString& actionLabel)
{
    // The texts are captured by value because the bus may open long after the caller's strings are
    // gone.
    mBus->use([this, summary, body, actionLabel](const QDBusConnection& bus) {
        // Without a session bus the notification is dropped silently, and mSubscribed stays false.
        if (!bus.isConnected())
            return;
        subscribe(bus);
        // An id still on display is passed on so that the server replaces that notification; 0
        // asks for a new one. After a reply of 7 the next call sends 7, but once 7 has been closed
        // it sends 0.
        const uint replaces = mShown.contains(mLatest) ? mLatest : 0;
        QDBusMessage call =
            QDBusMessage::createMethodCall(kNotifyService, kNotifyPath, kNotifyInterface, kNotifyMethod);
        // The service checks the signature, so the order and the exact types matter: the id must
        // stay a uint and the expiry an int. The action list alternates key and label.
        call << mApplicationName << replaces << mDesktopId << summary << body
             << QStringList{kDefaultAction, actionLabel} << QVariantMap{{kDesktopEntryHint, mDesktopId}}
             << kServerDecidesExpiry;
        // The watcher is a child of this object, so a reply that comes after destruction runs
        // nothing.
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, defaultTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher] {
            watcher->deleteLater();
            const QDBusPendingReply<uint> reply = *watcher;
            if (reply.isError()) {
                qCDebug(lcNotifier) << "not shown:" << reply.error().name();
                return;
            }
            mLatest = reply.value();
            mShown.insert(mLatest);
        });
    });
}

void FreedesktopNotifier::onActionInvoked(uint id, const QString& actionKey)
{
    // The signal can also carry ids of other programs' notifications, hence the look into mShown.
    if (mShown.contains(id) && actionKey == kDefaultAction)
        Q_EMIT activated();
}

void FreedesktopNotifier::onNotificationClosed(uint id, uint reason)
{
    // Expired, dismissed or clicked makes no difference: a closed id can be neither replaced nor
    // activated.
    Q_UNUSED(reason);
    mShown.remove(id);
}

} // namespace HalvexCommon
