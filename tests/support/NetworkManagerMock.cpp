/*
 * Gives tests a NetworkManager of their own, played by python-dbusmock on a private D-Bus daemon.
 * startBus() has to come first, as it provides the address that startService() and each later call
 * use. Networks are then built by Python snippets that run() plants in the mock and calls, and
 * addWifi() stores the connection path that the secrets and flags setters work on. Failures return
 * false and leave their reason in mError.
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
const QString kPython = QStringLiteral("/usr/bin/python3");
const QString kDaemon = QStringLiteral("/usr/bin/dbus-daemon");
const QString kService = QStringLiteral("org.freedesktop.NetworkManager");
const QString kManagerPath = QStringLiteral("/org/freedesktop/NetworkManager");
const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
const QString kBusName = QStringLiteral("tavrin-networkmanager-mock");

// Turns text into a single-quoted Python literal: it's becomes 'it\'s'. Backslashes must be
// doubled first; done second, that step would also double the one placed before the quote, and the
// literal would end early.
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
    // QtDBus can only marshal these nested containers once they are registered.
    qDBusRegisterMetaType<QList<QVariantMap>>();
    qDBusRegisterMetaType<QMap<QString, QVariantMap>>();
}

NetworkManagerMock::~NetworkManagerMock()
{
    // The service goes before the bus, because stopService() asks the bus whether the name has
    // been released.
    stopService();
    if (mDaemon.state() != QProcess::NotRunning) {
        mDaemon.terminate();
        if (!mDaemon.waitForFinished(3000))
            mDaemon.kill();
        mDaemon.waitForFinished(3000);
    }
}

// Looks for the two programs first, then has the same interpreter that startService() uses import
// dbusmock. The reason is written only if the caller passed a pointer for it.
bool NetworkManagerMock::available(QString* why)
{
    if (!QFile::exists(kDaemon) || !QFile::exists(kPython)) {
        if (why)
            *why = QStringLiteral("dbus-daemon or /usr/bin/python3 missing");
        return false;
    }
    QProcess probe;
    probe.start(kPython, {QStringLiteral("-c"), QStringLiteral("import dbusmock")});
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0) {
        if (why)
            *why = QStringLiteral("python3-dbusmock is not installed (scripts/install-deps.sh)");
        return false;
    }
    return true;
}

bool NetworkManagerMock::startBus()
{
    mDaemon.setProgram(kDaemon);
    // --nofork keeps the daemon as our direct child, so the destructor can stop it;
    // --print-address=1 writes the bus address to standard output, where it is read below.
    mDaemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                          QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    mDaemon.start();
    if (!mDaemon.waitForStarted(5000)) {
        mError = QStringLiteral("dbus-daemon did not start");
        return false;
    }
    const QDeadlineTimer deadline(5000);
    // Waits for a complete line, so that half an address is never taken while time remains.
    while (!mDaemon.canReadLine() && !deadline.hasExpired())
        mDaemon.waitForReadyRead(100);
    mAddress = QString::fromUtf8(mDaemon.readLine()).trimmed();
    if (mAddress.isEmpty()) {
        mError = QStringLiteral("dbus-daemon gave no address");
        return false;
    }
    // Points this process's own system bus at the private daemon. It must happen before the first
    // use of QDBusConnection::systemBus(), which keeps its connection from then on.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", mAddress.toUtf8());
    return true;
}

QDBusConnection NetworkManagerMock::bus() const
{
    // connectToBus() returns the existing connection when the name is already in use, so repeated
    // calls share one. The address hash in the name separates the connections of different
    // daemons.
    return QDBusConnection::connectToBus(mAddress, kBusName + QString::number(qHash(mAddress)));
}

bool NetworkManagerMock::startService()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), mAddress);
    mService.setProcessEnvironment(environment);
    mService.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mService.setStandardOutputFile(QProcess::nullDevice());
    mService.start(kPython, {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--template"),
                             QStringLiteral("networkmanager")});
    if (!mService.waitForStarted(5000)) {
        mError = QStringLiteral("dbusmock did not start");
        return false;
    }
    const QDBusConnection connection = bus();
    const QDeadlineTimer deadline(15000);
    while (!deadline.hasExpired()) {
        // A started process isn't ready yet; the service can be called only once it owns its name
        // on the bus.
        if (connection.interface()->isServiceRegistered(kService))
            return true;
        QTest::qWait(50);
    }
    mError = QStringLiteral("dbusmock did not take the NetworkManager name");
    return false;
}

void NetworkManagerMock::stopService()
{
    // Makes a second call harmless, such as the destructor's after a test has stopped the service
    // itself.
    if (mService.state() == QProcess::NotRunning)
        return;
    mService.terminate();
    if (!mService.waitForFinished(3000))
        mService.kill();
    mService.waitForFinished(3000);
    // Waits up to five seconds for the bus to drop the name too, so that a check or restart right
    // afterwards doesn't meet the old owner.
    const QDBusConnection connection = bus();
    const QDeadlineTimer deadline(5000);
    while (!deadline.hasExpired() && connection.interface()->isServiceRegistered(kService))
        QTest::qWait(20);
}

// Calls a method of dbusmock's control interface on the object at path. An error reply or a
// ten-second timeout ends up in mError as "method: message"; result stays unchanged if the reply
// has no arguments.
bool NetworkManagerMock::mock(const QString& path, const QString& method, const QVariantList& arguments,
                              QVariant* result)
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, path, kMockInterface, method);
    message.setArguments(arguments);
    const QDBusMessage reply = bus().call(message, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        mError = method + QStringLiteral(": ") + reply.errorMessage();
        return false;
    }
    if (result && !reply.arguments().isEmpty())
        *result = reply.arguments().constFirst();
    return true;
}

bool NetworkManagerMock::run(const QString& code, QVariant* result)
{
    // The template's own helpers, called from Python inside the mock: no D-Bus marshalling of
    // nested types from here.
    const QString name = QStringLiteral("TavrinStep%1").arg(++mSteps);
    // The empty interface name means the object's main interface, which is why the call below uses
    // kService as its interface. The method takes nothing and returns a string, so each snippet
    // must leave a string in ret.
    if (!mock(kManagerPath, QStringLiteral("AddMethod"), {QString(), name, QString(), QStringLiteral("s"), code}))
        return false;
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kManagerPath, kService, name);
    const QDBusMessage reply = bus().call(message, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        mError = name + QStringLiteral(": ") + reply.errorMessage();
        return false;
    }
    if (result && !reply.arguments().isEmpty())
        *result = reply.arguments().constFirst();
    return true;
}

bool NetworkManagerMock::addWifi(const Wifi& wifi)
{
    // The order matters: the access point and connection need the device, and the active
    // connection needs both device and connection before its Ip4Config can point at the address
    // object. Each arg() fills the lowest marker left, so the calls follow the numbers; %1, the
    // SSID, is filled in twice. With frequency 2437, secured and prefix 24, %2 is 2437, %3 is 256
    // and %6 is 24.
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
            "active = self.AddActiveConnection([dev], conn, '/org/freedesktop/NetworkManager/AccessPoint/ap0', "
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
    // setSecretsAnswer() and setPskFlags() address this object, so addWifi() must have succeeded
    // before them.
    mConnectionPath = connection.toString();
    return true;
}

// Leaves mConnectionPath alone, so the secrets and flags setters still refer to the Wi-Fi
// connection.
bool NetworkManagerMock::addWired()
{
    const QString code = QStringLiteral(
        "dev = self.AddEthernetDevice('eth0', 'eth0', 100)\n"
        "conn = self.SettingsAddConnection({'connection': {'id': 'Wired', 'type': '802-3-ethernet'}})\n"
        "self.AddActiveConnection([dev], conn, '/', '0', 2)\n"
        "ret = conn\n");
    return run(code);
}

// Defines GetSecrets on the stored connection: it takes a setting name and returns a map of
// settings, each a map of values. The code runs at each GetSecrets call, so the refusal reaches
// the caller as a D-Bus error, not as a failure here.
bool NetworkManagerMock::setSecretsAnswer(Secret secret, const QString& passphrase)
{
    QString code;
    switch (secret) {
    case Secret::Psk:
        code = QStringLiteral("ret = {'802-11-wireless-security': {'psk': %1}}").arg(pyString(passphrase));
        break;
    case Secret::Refused:
        code = QStringLiteral("raise dbus.exceptions.DBusException('Not allowed', "
                              "name='org.freedesktop.NetworkManager.Settings.PermissionDenied')");
        break;
    case Secret::Empty:
        // The setting is present but has no psk entry, which differs from a refusal: the call
        // itself succeeds.
        code = QStringLiteral("ret = {'802-11-wireless-security': {}}");
        break;
    }
    return mock(mConnectionPath, QStringLiteral("AddMethod"),
                {QStringLiteral("org.freedesktop.NetworkManager.Settings.Connection"), QStringLiteral("GetSecrets"),
                 QStringLiteral("s"), QStringLiteral("a{sa{sv}}"), code});
}

bool NetworkManagerMock::setPskFlags(uint flags)
{
    // Changes the settings held inside the mock directly. The closing ret = '' supplies the string
    // that run()'s method signature promises.
    return run(QStringLiteral("objects[%1].settings['802-11-wireless-security']['psk-flags'] = dbus.UInt32(%2)\n"
                              "ret = ''\n")
                   .arg(pyString(mConnectionPath))
                   .arg(flags));
}
