#pragma once

#include "IComputerNetworkSource.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QDBusPendingCallWatcher;

namespace HalvexCommon {

// This computer's active Wi-Fi connection as NetworkManager knows it, read over the system bus.
// Every call is asynchronous with a short time-out; without a bus, without NetworkManager, or on
// a computer without an active Wi-Fi connection the answer is "not known" and nothing is logged
// above debug level. The saved password is asked for with GetSecrets of the connection's
// settings object; NetworkManager may refuse (polkit), which is an answer, not an error.
class NetworkManagerClient : public IComputerNetworkSource
{
    Q_OBJECT

public:
    static constexpr int defaultReadTimeoutMs = 2000;
    static constexpr int defaultSecretTimeoutMs = 10000;

    // The system bus, opened on first use away from the caller's thread (opening may block).
    explicit NetworkManagerClient(QObject* parent = nullptr);
    // For tests: a connection of their choosing.
    NetworkManagerClient(const QDBusConnection& bus, QObject* parent = nullptr);
    ~NetworkManagerClient() override;

    void setReadTimeout(int ms) { mReadTimeoutMs = ms; }
    void setSecretTimeout(int ms) { mSecretTimeoutMs = ms; }

    void refresh() override;
    void requestSecret() override;

private:
    struct Read;
    using Reply = std::function<void(const QDBusMessage& reply)>;

    // Runs `then` once the bus is open (or known to be unavailable).
    void withBus(const std::function<void()>& then);
    void call(const QString& path, const QString& interface, const QString& method,
              const QVariantList& arguments, int timeoutMs, const Reply& onReply);
    void getAll(const QString& path, const QString& interface, const Reply& onReply);
    void readManager(const std::shared_ptr<Read>& read);
    void readActiveConnections(const std::shared_ptr<Read>& read, const QStringList& paths, qsizetype index);
    void readDetails(const std::shared_ptr<Read>& read);
    void finish(const std::shared_ptr<Read>& read);

    QDBusConnection mBus;
    bool mBusOpened = false;
    bool mBusOpening = false;
    std::vector<std::function<void()>> mWaitingForBus;
    int mReadTimeoutMs = defaultReadTimeoutMs;
    int mSecretTimeoutMs = defaultSecretTimeoutMs;
    QString mSettingsPath; // of the connection last read
    quint64 mGeneration = 0;
};

} // namespace HalvexCommon
