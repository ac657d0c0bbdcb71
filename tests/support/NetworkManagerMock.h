#pragma once

#include "DbusMockService.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>
#include <QString>

// A private D-Bus daemon with python3-dbusmock's NetworkManager template on it, for one test
// process. The machine's own buses are never touched: startBus() points DBUS_SYSTEM_BUS_ADDRESS at
// the private bus, so it must run before anything in the process opens the system bus.
//
//   NetworkManagerMock nm;
//   QVERIFY2(nm.startBus() && nm.startService(), qPrintable(nm.lastError()));
//   nm.addWifi({"HomeNet", 2437, false, "192.168.1.10", 24});
//   nm.setSecretsAnswer(NetworkManagerMock::Secret::Psk, "pass phrase");
class NetworkManagerMock : public QObject
{
    Q_OBJECT

public:
    struct Wifi
    {
        QByteArray ssid;
        quint32 frequencyMhz = 2437;
        bool hidden = false;
        QString address;
        int prefix = 24;
        bool secured = true;
    };
    enum class Secret
    {
        Psk,     // answers with the passphrase
        Refused, // a permission error, as when polkit says no
        Empty,   // answers with no psk, as with an agent-only secret
    };

    explicit NetworkManagerMock(QObject* parent = nullptr);
    ~NetworkManagerMock() override;

    // python3 with dbusmock and dbus-daemon are installed.
    static bool available(QString* why = nullptr);

    bool startBus() { return mMock.startBus(); }
    bool startService();
    void stopService() { mMock.stopService(); }
    QString busAddress() const { return mMock.busAddress(); }
    QDBusConnection bus() const { return mMock.bus(); }
    QString lastError() const { return mMock.lastError(); }

    // A Wi-Fi device with one access point, its saved connection, active, with an IPv4 address.
    bool addWifi(const Wifi& wifi);
    // A wired device that is active; no Wi-Fi.
    bool addWired();
    bool setSecretsAnswer(Secret secret, const QString& passphrase = QString());
    // The psk-flags of the saved connection (1: agent-owned, 2: not saved).
    bool setPskFlags(uint flags);

private:
    bool mock(const QString& path, const QString& method, const QVariantList& arguments,
              QVariant* result = nullptr);
    // Python run inside the mock, with the template's methods on `self`; `ret` is returned.
    bool run(const QString& code, QVariant* result = nullptr);

    DbusMockService mMock{DbusMockService::Bus::System};
    QString mConnectionPath;
    int mSteps = 0;
};
