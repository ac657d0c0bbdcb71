#include "LogindInhibitor.h"

#include "LazyBus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QLoggingCategory>

namespace HalvexCommon {

namespace {
Q_LOGGING_CATEGORY(lcLogind, "tavrin.platform.logind", QtWarningMsg)

const QString kLogindService = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kInhibitMethod = QStringLiteral("Inhibit");
const QString kWhat = QStringLiteral("sleep:idle");
const QString kMode = QStringLiteral("block");
} // namespace

LogindInhibitor::LogindInhibitor(QObject* parent)
    : ISleepInhibitor(parent)
    , mBus(new LazyBus(LazyBus::Kind::System, this))
{}

LogindInhibitor::LogindInhibitor(const QDBusConnection& bus, QObject* parent)
    : ISleepInhibitor(parent)
    , mBus(new LazyBus(bus, this))
{}

LogindInhibitor::~LogindInhibitor() = default;

void LogindInhibitor::hold(const QString& who, const QString& why)
{
    if (mWanted)
        return;
    mWanted = true;
    const quint64 generation = ++mGeneration;
    mBus->use([this, generation, who, why](const QDBusConnection& bus) {
        if (generation != mGeneration)
            return;
        if (!bus.isConnected() || !QDBusUnixFileDescriptor::isSupported()) {
            qCDebug(lcLogind) << "no system bus that passes file descriptors: the computer may sleep";
            return;
        }
        QDBusMessage call =
            QDBusMessage::createMethodCall(kLogindService, kLogindPath, kLogindManager, kInhibitMethod);
        call << kWhat << who << why << kMode;
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, mTimeoutMs), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, generation, watcher] {
            watcher->deleteLater();
            const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
            if (reply.isError()) {
                qCDebug(lcLogind) << "no inhibitor:" << reply.error().name();
                return;
            }
            // Released meanwhile: the reply's descriptor closes with the reply.
            if (generation != mGeneration || !mWanted)
                return;
            mFd = reply.value();
            qCDebug(lcLogind) << "holding the computer awake";
        });
    });
}

void LogindInhibitor::release()
{
    if (!mWanted)
        return;
    mWanted = false;
    ++mGeneration;
    if (mFd.isValid())
        qCDebug(lcLogind) << "letting the computer sleep again";
    mFd = QDBusUnixFileDescriptor();
}

} // namespace HalvexCommon
