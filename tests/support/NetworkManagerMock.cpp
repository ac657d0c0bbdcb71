/*
 * Builds a fake network setup by sending Python snippets to the mock, which runs them beside its
 * template's own objects. run() installs a snippet as a new method on the manager object and calls
 * it at once, while setSecretsAnswer() installs one that runs later, when a client asks for
 * secrets. addWifi() stores the path of the saved connection it makes, and setSecretsAnswer() and
 * setPskFlags() work on that path, so it must succeed before them.
 */
#include "NetworkManagerMock.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

namespace {
const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");

// Makes a Python string literal. Backslashes are doubled first; the other order would double the
// ones added before quotes. For example, it's becomes 'it\'s'.
QString pyString(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + out + QLatin1Char('\'');
}
} // namespace

NetworkManagerMock::NetworkManagerMock(QObject* parent)
    : QObject(parent)
{
    // QtDBus needs these registered to carry them as aa{sv} and a{sa{sv}}; the second is the shape
    // GetSecrets returns below.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
}

NetworkManagerMock::~NetworkManagerMock() = default;

bool NetworkManagerMock::available(QString* why)
{
    return DbusMockService::available(why);
}

bool NetworkManagerMock::startService()
{
    return mMock.startTemplate(QStringLiteral("networkmanager"), kService);
}

bool NetworkManagerMock::mock(const QString& path, const QString& method, const QVariantList& arguments,
                              QVariant* result)
{
    QVariantList reply;
    if (!mMock.tryCall(path, kMockInterface, method, arguments, &reply))
        return false;
    // An empty reply still counts as success and leaves result untouched.
    if (result && !reply.isEmpty())
        *result = reply.constFirst();
    return true;
}

bool NetworkManagerMock::run(const QString& code, QVariant* result)
{
    // The template's own helpers, called from Python inside the mock: no D-Bus marshalling of
    // nested types from here.
    const QString name = QStringLiteral("TavrinStep%1").arg(++mSteps);
    // The counter gives each snippet its own method name, TavrinStep1, then TavrinStep2. The
    // method takes no arguments and is declared to return a string (s), so every snippet must set
    // ret to one.
    if (!mock(kManagerPath, QStringLiteral("AddMethod"),
              {QString(), name, QString(), QStringLiteral("s"), code}))
        return false;
    QVariantList reply;
    if (!mMock.tryCall(kManagerPath, kService, name, {}, &reply))
        return false;
    if (result && !reply.isEmpty())
        *result = reply.constFirst();
    return true;
}

bool NetworkManagerMock::addWifi(const Wifi& wifi)
{
    const QString code =
        QStringLiteral(
            "dev = self.AddWiFiDevice('wlan0', 'wlan0', 100)\n"
            "self.AddAccessPoint(dev, 'ap0', %1, '00:11:22:33:44:55', 2, %2, 54000, 80, %3)\n"
            "conn = self.AddWiFiConnection(dev, 'home', %1, 'wpa-psk')\n"
            "objects[conn].settings['802-11-wireless']['hidden'] = dbus.Boolean(%4)\n"
            "ip4 = '/org/freedesktop/NetworkManager/IP4Config/1'\n"
            "self.AddObject(ip4, 'org.freedesktop.NetworkManager.IP4Config', {'AddressData': "
            "dbus.Array([dbus.Dictionary({'address': %5, 'prefix': dbus.UInt32(%6)}, signature='sv')], "
            "signature='a{sv}')}, [])\n"
            "active = self.AddActiveConnection([dev], conn, "
            "'/org/freedesktop/NetworkManager/AccessPoint/ap0', "
            "'0', 2)\n"
            "objects[active].AddProperty('org.freedesktop.NetworkManager.Connection.Active', 'Ip4Config', "
            "dbus.ObjectPath(ip4))\n"
            "ret = conn\n")
            .arg(pyString(QString::fromUtf8(wifi.ssid)))
            .arg(wifi.frequencyMhz)
            .arg(wifi.secured ? 0x100 : 0)
            .arg(wifi.hidden ? QStringLiteral("True") : QStringLiteral("False"))
            .arg(pyString(wifi.address))
            .arg(wifi.prefix);
    QVariant connection;
    if (!run(code, &connection))
        return false;
    // Stored only after the whole snippet succeeded; a failed call keeps the previous path.
    mConnectionPath = connection.toString();
    return true;
}

bool NetworkManagerMock::addWired()
{
    // The '/' stands where addWifi() passes an access point, as a wired link has none. The
    // returned path is not stored, so the secrets methods still refer to the Wi-Fi connection.
    const QString code = QStringLiteral(
        "dev = self.AddEthernetDevice('eth0', 'eth0', 100)\n"
        "conn = self.SettingsAddConnection({'connection': {'id': 'Wired', 'type': '802-3-ethernet'}})\n"
        "self.AddActiveConnection([dev], conn, '/', '0', 2)\n"
        "ret = conn\n");
    return run(code);
}

bool NetworkManagerMock::setSecretsAnswer(Secret secret, const QString& passphrase)
{
    QString code;
    // The passphrase is used only for Psk. Refused raises inside the mock, which reaches the
    // caller as a D-Bus error, whereas Empty is a successful reply whose security group holds no
    // psk.
    switch (secret) {
    case Secret::Psk:
        code = QStringLiteral("ret = {'802-11-wireless-security': {'psk': %1}}").arg(pyString(passphrase));
        break;
    case Secret::Refused:
        code = QStringLiteral("raise dbus.exceptions.DBusException('Not allowed', "
                              "name='org.freedesktop.NetworkManager.Settings.PermissionDenied')");
        break;
    case Secret::Empty:
        code = QStringLiteral("ret = {'802-11-wireless-security': {}}");
        break;
    }
    // This only installs the answer on the connection object; the code runs at each GetSecrets
    // call, which takes a string and returns nested maps.
    return mock(mConnectionPath, QStringLiteral("AddMethod"),
                {QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection"),
                 QStringLiteral("GetSecrets"), QStringLiteral("s"), QStringLiteral("a{sa{sv}}"), code});
}

bool NetworkManagerMock::setPskFlags(uint flags)
{
    // Changes the stored settings in place, so the security group must already exist in them.
    // Flags of 1 become dbus.UInt32(1), and the empty ret satisfies the string return that run()
    // declares.
    return run(
        QStringLiteral("objects[%1].settings['802-11-wireless-security']['psk-flags'] = dbus.UInt32(%2)\n"
                       "ret = ''\n")
            .arg(pyString(mConnectionPath))
            .arg(flags));
}
