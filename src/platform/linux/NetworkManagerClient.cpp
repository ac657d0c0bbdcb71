/*
 * Reads the active Wi-Fi connection from NetworkManager through a chain of asynchronous D-Bus
 * calls, and fetches its stored password on request. A refresh waits for the bus, asks the manager
 * for its active connections, tries them in turn until one is wireless and activated, then reads
 * its settings, access point and IPv4 data in parallel. The callbacks share one Read per refresh,
 * and a generation counter drops a refresh that a newer one has overtaken. A password request
 * needs an earlier refresh that found a connection, because finish() stores the settings path it
 * uses.
 */
#include "NetworkManagerClient.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>
#include <QLoggingCategory>
#include <QPointer>

namespace HalvexCommon {

namespace {
// Only names and paths here: replies are never written to a log (they may hold the password).
Q_LOGGING_CATEGORY(lcNetworkManager, "tavrin.platform.networkmanager", QtWarningMsg)

const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kManagerInterface = QStringLiteral("org.freedesktop.NetworkManager");
const QString kActiveInterface = QStringLiteral("org.freedesktop.NetworkManager.Connection.Active");
const QString kAccessPointInterface = QStringLiteral("org.freedesktop.NetworkManager.AccessPoint");
const QString kIp4ConfigInterface = QStringLiteral("org.freedesktop.NetworkManager.IP4Config");
const QString kSettingsInterface = QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection");
const QString kPropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kWirelessType = QStringLiteral("802-11-wireless");
const QString kSecuritySetting = QStringLiteral("802-11-wireless-security");
const QString kPskKey = QStringLiteral("psk");
constexpr uint kActivated = 2;
// NMSettingSecretFlags: the password is not saved anywhere, or not needed at all.
constexpr uint kSecretNotSaved = 0x2;
constexpr uint kSecretNotRequired = 0x4;

using SettingsMap = QMap<QString, QVariantMap>;

// An error or timed-out reply gives an empty map, so callers see missing keys as default values
// and need no error branch of their own.
QVariantMap propertiesOf(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<QVariantMap>(reply.arguments().constFirst());
}

// Serves both GetSettings and GetSecrets, whose replies share one shape: setting name, then key,
// then value.
SettingsMap settingsOf(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return qdbus_cast<SettingsMap>(reply.arguments().constFirst());
}

// D-Bus has no null object path, so "/" stands for "no object"; it becomes an empty string here,
// which is what the callers test for.
QString pathOf(const QVariant& value)
{
    const QString path = value.value<QDBusObjectPath>().path();
    return path == QLatin1String("/") ? QString() : path;
}

QStringList pathsOf(const QVariant& value)
{
    QStringList paths;
    // A list nested in a property map can arrive still marshalled inside a QDBusArgument; one that
    // is already converted takes the other branch.
    if (value.canConvert<QDBusArgument>()) {
        for (const QDBusObjectPath& path : qdbus_cast<QList<QDBusObjectPath>>(value))
            paths << path.path();
    } else {
        for (const QDBusObjectPath& path : value.value<QList<QDBusObjectPath>>())
            paths << path.path();
    }
    return paths;
}

QString dottedQuad(quint32 networkOrder)
{
    // NetworkManager's old "Addresses" carry the address in network byte order.
    const auto byte = [networkOrder](int i) { return (networkOrder >> (8 * i)) & 0xff; };
    return QStringLiteral("%1.%2.%3.%4").arg(byte(0)).arg(byte(1)).arg(byte(2)).arg(byte(3));
}

void registerTypes()
{
    // The static initialiser runs once per process, however many clients are constructed.
    static const bool registered = [] {
        qDBusRegisterMetaType<SettingsMap>();
        qDBusRegisterMetaType<QList<QVariantMap>>();
        qRegisterMetaType<ComputerNetwork>();
        return true;
    }();
    Q_UNUSED(registered);
}
} // namespace

// One refresh in flight: the parts arrive in any order; the last one to arrive answers.
struct NetworkManagerClient::Read
{
    // The value of mGeneration when this refresh began; finish() discards the read once the two
    // differ.
    quint64 generation = 0;
    ComputerNetwork network;
    QString settingsPath;
    QString accessPointPath;
    QString ip4ConfigPath;
    // Detail replies still awaited, counting failed ones too.
    int pending = 0;
    bool finished = false;
};

// mBus is only a placeholder until withBus() stores the opened system bus in it.
NetworkManagerClient::NetworkManagerClient(QObject* parent)
    : IComputerNetworkSource(parent)
    , mBus(QString())
{
    registerTypes();
}

NetworkManagerClient::NetworkManagerClient(const QDBusConnection& bus, QObject* parent)
    : IComputerNetworkSource(parent)
    , mBus(bus)
    , mBusOpened(true)
{
    registerTypes();
}

void NetworkManagerClient::withBus(const std::function<void()>& then)
{
    if (mBusOpened) {
        then();
        return;
    }
    // Callbacks arriving while the bus is being opened queue up in call order; only the first of
    // them starts the opening.
    mWaitingForBus.push_back(then);
    if (mBusOpening)
        return;
    mBusOpening = true;
    // A bus daemon that does not answer must not hold up the screens.
    auto* watcher = new QFutureWatcher<QDBusConnection>(this);
    // Connected before setFuture(), so a future that finishes at once is still noticed. The slot
    // runs in this object's thread, which is why the members need no lock.
    connect(watcher, &QFutureWatcher<QDBusConnection>::finished, this, [this, watcher] {
        watcher->deleteLater();
        mBus = watcher->result();
        // Set even when the connection failed, so the waiting callbacks run either way and have to
        // test isConnected() themselves.
        mBusOpened = true;
        mBusOpening = false;
        // The queue is moved out first, so nothing a callback does can change the vector being
        // walked.
        const std::vector<std::function<void()>> waiting = std::move(mWaitingForBus);
        mWaitingForBus.clear();
        for (const std::function<void()>& next : waiting)
            next();
    });
    watcher->setFuture(QtConcurrent::run([] { return QDBusConnection::systemBus(); }));
}

NetworkManagerClient::~NetworkManagerClient() = default;

void NetworkManagerClient::call(const QString& path, const QString& interface, const QString& method,
                                const QVariantList& arguments, int timeoutMs, const Reply& onReply)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, path, interface, method);
    message.setArguments(arguments);
    // Nothing may start a service or ask the user for authority on our behalf.
    message.setAutoStartService(false);
    // The watcher is a child of this client: destroying the client destroys it too, and the
    // callbacks that captured `this` then never run.
    auto* watcher = new QDBusPendingCallWatcher(mBus.asyncCall(message, timeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [onReply](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        const QDBusMessage reply = done->reply();
        if (reply.type() == QDBusMessage::ErrorMessage)
            qCDebug(lcNetworkManager) << "No answer:" << reply.errorName();
        // Error replies, time-outs included, are passed on as well. The chain depends on this: a
        // handler that was not called would leave its refresh without an answer.
        onReply(reply);
    });
}

void NetworkManagerClient::getAll(const QString& path, const QString& interface, const Reply& onReply)
{
    call(path, kPropertiesInterface, QStringLiteral("GetAll"), {interface}, mReadTimeoutMs, onReply);
}

void NetworkManagerClient::refresh()
{
    auto read = std::make_shared<Read>();
    // Starting a refresh makes every earlier one stale. After two quick calls with generations 1
    // and 2, only the second emits networkRead().
    read->generation = ++mGeneration;
    withBus([this, read] {
        if (!mBus.isConnected()) {
            // Answered later, like every other outcome, so callers see one order of events.
            QMetaObject::invokeMethod(this, [this, read] { finish(read); }, Qt::QueuedConnection);
            return;
        }
        readManager(read);
    });
}

void NetworkManagerClient::readManager(const std::shared_ptr<Read>& read)
{
    // A failed reply yields an empty path list, which makes readActiveConnections() finish at
    // once.
    getAll(kManagerPath, kManagerInterface, [this, read](const QDBusMessage& reply) {
        readActiveConnections(read, pathsOf(propertiesOf(reply).value(QStringLiteral("ActiveConnections"))), 0);
    });
}

// Walks the list one call at a time by calling itself from the reply with index + 1. The read
// time-out applies to each step, so with two active connections and the default 2000 ms a refresh
// can take close to 8 seconds: manager, two connections, then the details.
void NetworkManagerClient::readActiveConnections(const std::shared_ptr<Read>& read, const QStringList& paths,
                                                 qsizetype index)
{
    if (index >= paths.size()) {
        finish(read);
        return;
    }
    getAll(paths.at(index), kActiveInterface, [this, read, paths, index](const QDBusMessage& reply) {
        const QVariantMap active = propertiesOf(reply);
        // An error reply has no Type and so fails this test too; one unreadable connection does
        // not end the search. The first match wins and later paths are not asked.
        if (active.value(QStringLiteral("Type")).toString() != kWirelessType ||
            active.value(QStringLiteral("State")).toUInt() != kActivated) {
            readActiveConnections(read, paths, index + 1);
            return;
        }
        read->settingsPath = pathOf(active.value(QStringLiteral("Connection")));
        read->accessPointPath = pathOf(active.value(QStringLiteral("SpecificObject")));
        read->ip4ConfigPath = pathOf(active.value(QStringLiteral("Ip4Config")));
        read->network.known = !read->settingsPath.isEmpty();
        readDetails(read);
    });
}

void NetworkManagerClient::readDetails(const std::shared_ptr<Read>& read)
{
    if (!read->network.known) {
        finish(read);
        return;
    }
    // The total is fixed before any call is sent, so no reply can bring the count to zero early.
    // With an access point but no IPv4 configuration it is 1 + 1 + 0 = 2.
    read->pending = 1 + (read->accessPointPath.isEmpty() ? 0 : 1) + (read->ip4ConfigPath.isEmpty() ? 0 : 1);
    const auto partDone = [this, read] {
        if (--read->pending == 0)
            finish(read);
    };
    call(read->settingsPath, kSettingsInterface, QStringLiteral("GetSettings"), {}, mReadTimeoutMs,
         [read, partDone](const QDBusMessage& reply) {
             const SettingsMap settings = settingsOf(reply);
             const QVariantMap wireless = settings.value(kWirelessType);
             const QVariantMap security = settings.value(kSecuritySetting);
             // The connection's own name wins: a hidden access point may announce none.
             const QByteArray ssid = wireless.value(QStringLiteral("ssid")).toByteArray();
             // Overwrites a name the access point may already have delivered, while the access
             // point's handler fills only an empty one; the settings therefore win in either order
             // of arrival.
             if (!ssid.isEmpty())
                 read->network.ssid = ssid;
             read->network.hidden = wireless.value(QStringLiteral("hidden")).toBool();
             const QString keyManagement = security.value(QStringLiteral("key-mgmt")).toString();
             const uint flags = security.value(QStringLiteral("psk-flags")).toUInt();
             // The mask is 0x2 | 0x4 = 0x6: flags of 0 or 1 count as stored, 2 or 4 do not. A
             // missing psk-flags entry reads as 0. Key management other than wpa-psk gives false.
             read->network.secretStored = keyManagement == QLatin1String("wpa-psk") &&
                                          (flags & (kSecretNotSaved | kSecretNotRequired)) == 0;
             partDone();
         });
    if (!read->accessPointPath.isEmpty()) {
        getAll(read->accessPointPath, kAccessPointInterface, [read, partDone](const QDBusMessage& reply) {
            const QVariantMap point = propertiesOf(reply);
            if (read->network.ssid.isEmpty())
                read->network.ssid = point.value(QStringLiteral("Ssid")).toByteArray();
            read->network.frequencyMhz = point.value(QStringLiteral("Frequency")).toUInt();
            partDone();
        });
    }
    if (!read->ip4ConfigPath.isEmpty()) {
        getAll(read->ip4ConfigPath, kIp4ConfigInterface, [read, partDone](const QDBusMessage& reply) {
            const QVariantMap config = propertiesOf(reply);
            const QList<QVariantMap> data =
                qdbus_cast<QList<QVariantMap>>(config.value(QStringLiteral("AddressData")));
            // Only the first address is reported. "AddressData" is preferred, and the older
            // "Addresses" is read when it is missing or empty.
            if (!data.isEmpty()) {
                read->network.ipv4Address = data.constFirst().value(QStringLiteral("address")).toString();
                read->network.ipv4Prefix = data.constFirst().value(QStringLiteral("prefix")).toInt();
            } else {
                const QList<QList<uint>> addresses =
                    qdbus_cast<QList<QList<uint>>>(config.value(QStringLiteral("Addresses")));
                // Each old entry is a list of numbers with the address first and the prefix
                // second, so a shorter one is skipped.
                if (!addresses.isEmpty() && addresses.constFirst().size() >= 2) {
                    read->network.ipv4Address = dottedQuad(addresses.constFirst().at(0));
                    read->network.ipv4Prefix = int(addresses.constFirst().at(1));
                }
            }
            partDone();
        });
    }
}

void NetworkManagerClient::finish(const std::shared_ptr<Read>& read)
{
    // A stale read ends here without a signal and without touching mSettingsPath, which therefore
    // belongs to the latest refresh that finished.
    if (read->finished || read->generation != mGeneration)
        return;
    read->finished = true;
    // Without a name the network is of no use to callers, so partial details are dropped. This has
    // to precede the next statement, which looks at `known`.
    if (read->network.ssid.isEmpty())
        read->network = ComputerNetwork{};
    mSettingsPath = read->network.known ? read->settingsPath : QString();
    Q_EMIT networkRead(read->network);
}

void NetworkManagerClient::requestSecret()
{
    // The bus is not opened from here: before the first refresh has done so, the answer is
    // Unavailable. It is queued so that the signal never fires inside the caller's own call.
    if (!mBus.isConnected() || mSettingsPath.isEmpty()) {
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT secretWithheld(SecretWithheld::Unavailable); }, Qt::QueuedConnection);
        return;
    }
    call(mSettingsPath, kSettingsInterface, QStringLiteral("GetSecrets"), {kSecuritySetting}, mSecretTimeoutMs,
         [this](const QDBusMessage& reply) {
             if (reply.type() != QDBusMessage::ReplyMessage) {
                 // These errors mean that nobody answered: no such service, no reply in time, or a
                 // lost bus. Any other error counts as a refusal.
                 const bool noService = reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                                        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
                                        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Disconnected");
                 Q_EMIT secretWithheld(noService ? SecretWithheld::Unavailable : SecretWithheld::Refused);
                 return;
             }
             const QString passphrase = settingsOf(reply).value(kSecuritySetting).value(kPskKey).toString();
             // A successful reply can still lack the key, which is reported apart from a refusal.
             if (passphrase.isEmpty()) {
                 Q_EMIT secretWithheld(SecretWithheld::NotStored);
                 return;
             }
             Q_EMIT secretDelivered(passphrase);
         });
}

} // namespace HalvexCommon
