/*
 * Runs two child processes, a private bus daemon and a Python mock that takes a service name on
 * it, and talks to the mock over a connection opened by address. startBus() has to come first,
 * because the address it reads from the daemon feeds the environment, the mock and bus().
 * startTemplate() then sets the service name that later calls are sent to. Calls block for up to
 * ten seconds, and failures leave their text in mError.
 */
#include "DbusMockService.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QFile>
#include <QTest>

namespace {
// Absolute paths, so PATH has no say in which interpreter or daemon runs.
const QString kMockPython = QStringLiteral("/usr/bin/python3");
const QString kMockDaemon = QStringLiteral("/usr/bin/dbus-daemon");
const QString kMockInterface = QStringLiteral("org.freedesktop.DBus.Mock");
} // namespace

DbusMockService::DbusMockService(Bus bus, QObject* parent)
    : QObject(parent)
    , mBus(bus)
{}

DbusMockService::~DbusMockService()
{
    // The mock goes before the daemon: stopService() asks the bus whether the name is gone, which
    // needs a living daemon.
    stopService();
    if (mDaemon.state() != QProcess::NotRunning) {
        mDaemon.terminate();
        if (!mDaemon.waitForFinished(3000))
            mDaemon.kill();
        mDaemon.waitForFinished(3000);
    }
}

bool DbusMockService::available(QString* why)
{
    if (!QFile::exists(kMockDaemon) || !QFile::exists(kMockPython)) {
        if (why)
            *why = QStringLiteral("dbus-daemon or /usr/bin/python3 missing");
        return false;
    }
    QProcess probe;
    probe.start(kMockPython, {QStringLiteral("-c"), QStringLiteral("import dbusmock")});
    // A probe that cannot start also fails waitForFinished(), so one test covers a start failure,
    // a hang and a failed import.
    if (!probe.waitForFinished(10000) || probe.exitCode() != 0) {
        if (why)
            *why = QStringLiteral("python3-dbusmock is not installed (scripts/install-deps.sh)");
        return false;
    }
    return true;
}

bool DbusMockService::startBus()
{
    mDaemon.setProgram(kMockDaemon);
    // With --nofork the daemon stays our direct child, so terminate() reaches it;
    // --print-address=1 writes the address to standard output, where it is read below.
    mDaemon.setArguments({QStringLiteral("--session"), QStringLiteral("--nofork"),
                          QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    mDaemon.start();
    if (!mDaemon.waitForStarted(5000)) {
        mError = QStringLiteral("dbus-daemon did not start");
        return false;
    }
    const QDeadlineTimer deadline(5000);
    // Waits for a whole line, so that a half-written address is not taken while time remains.
    while (!mDaemon.canReadLine() && !deadline.hasExpired())
        mDaemon.waitForReadyRead(100);
    mAddress = QString::fromUtf8(mDaemon.readLine()).trimmed();
    if (mAddress.isEmpty()) {
        mError = QStringLiteral("dbus-daemon gave no address");
        return false;
    }
    // Only the variable of the chosen bus changes in this process; a connection opened earlier
    // keeps its old address.
    qputenv(mBus == Bus::System ? "DBUS_SYSTEM_BUS_ADDRESS" : "DBUS_SESSION_BUS_ADDRESS", mAddress.toUtf8());
    return true;
}

QDBusConnection DbusMockService::bus() const
{
    // QtDBus returns the existing connection for a known name, so repeated calls share one
    // connection per address, apart from the process's own system and session connections.
    return QDBusConnection::connectToBus(mAddress, QStringLiteral("tavrin-mock-%1").arg(qHash(mAddress)));
}

bool DbusMockService::startTemplate(const QString& templateName, const QString& serviceName)
{
    mServiceName = serviceName;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The child gets both variables, so it lands on the private daemon with or without --system.
    environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), mAddress);
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), mAddress);
    mService.setProcessEnvironment(environment);
    mService.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    mService.setStandardOutputFile(QProcess::nullDevice());
    QStringList arguments{QStringLiteral("-m"), QStringLiteral("dbusmock")};
    if (mBus == Bus::System)
        arguments << QStringLiteral("--system");
    arguments << QStringLiteral("--template") << templateName;
    mService.start(kMockPython, arguments);
    if (!mService.waitForStarted(5000)) {
        mError = QStringLiteral("dbusmock did not start");
        return false;
    }
    const QDBusConnection connection = bus();
    const QDeadlineTimer deadline(15000);
    // A started process has not yet loaded its template; owning the name is the sign that it can
    // be called. qWait() keeps the event loop running meanwhile.
    while (!deadline.hasExpired()) {
        if (connection.interface()->isServiceRegistered(serviceName))
            return true;
        QTest::qWait(50);
    }
    mError = QStringLiteral("dbusmock did not take the name ") + serviceName;
    return false;
}

void DbusMockService::stopService()
{
    // Makes a second stop, or one before startTemplate(), return without touching the bus.
    if (mService.state() == QProcess::NotRunning)
        return;
    mService.terminate();
    if (!mService.waitForFinished(3000))
        mService.kill();
    mService.waitForFinished(3000);
    const QDBusConnection connection = bus();
    const QDeadlineTimer deadline(5000);
    // The daemon may drop the name a little after the process ends. Without this wait, a following
    // startTemplate() could see the old registration and report success too early.
    while (!deadline.hasExpired() && connection.interface()->isServiceRegistered(mServiceName))
        QTest::qWait(20);
}

QVariantList DbusMockService::call(const QString& path, const QString& interface, const QString& method,
                                   const QVariantList& arguments)
{
    QVariantList reply;
    tryCall(path, interface, method, arguments, &reply);
    return reply;
}

bool DbusMockService::tryCall(const QString& path, const QString& interface, const QString& method,
                              const QVariantList& arguments, QVariantList* reply)
{
    QDBusMessage message = QDBusMessage::createMethodCall(mServiceName, path, interface, method);
    message.setArguments(arguments);
    const QDBusMessage answer = bus().call(message, QDBus::Block, 10000);
    // An error reply and a timeout both arrive as something other than ReplyMessage. A success
    // leaves mError as it was, so read it only after a false.
    if (answer.type() != QDBusMessage::ReplyMessage) {
        mError = method + QStringLiteral(": ") + answer.errorMessage();
        return false;
    }
    if (reply)
        *reply = answer.arguments();
    return true;
}

QList<QVariantList> DbusMockService::methodCalls(const QString& path, const QString& method)
{
    QList<QVariantList> calls;
    // A failed query gives the same empty list as no recorded calls; lastError() is set only by
    // the failure.
    const QVariantList reply = call(path, kMockInterface, QStringLiteral("GetMethodCalls"), {method});
    if (reply.isEmpty())
        return calls;
    // a(tav): a time and the arguments of each call.
    const QDBusArgument list = reply.constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        quint64 time = 0;
        QVariantList arguments;
        // Each begin needs its matching end, or the next element is read from the wrong level. One
        // recorded call with the arguments ("a", 1) adds one inner list of two values, each
        // unwrapped from its variant.
        list.beginStructure();
        list >> time;
        list.beginArray();
        while (!list.atEnd()) {
            QDBusVariant value;
            list >> value;
            arguments << value.variant();
        }
        list.endArray();
        list.endStructure();
        calls << arguments;
    }
    list.endArray();
    return calls;
}

bool DbusMockService::emitSignal(const QString& path, const QString& interface, const QString& name,
                                 const QString& signature, const QVariantList& arguments)
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(mServiceName, path, kMockInterface, QStringLiteral("EmitSignal"));
    // The arguments travel as one list value, so EmitSignal always receives four arguments;
    // signature tells the mock which types to send.
    message << interface << name << signature << QVariant::fromValue(arguments);
    const QDBusMessage reply = bus().call(message, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        mError = name + QStringLiteral(": ") + reply.errorMessage();
        return false;
    }
    return true;
}
