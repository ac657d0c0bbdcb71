#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QVariantList>

// One python3-dbusmock template on a private D-Bus daemon of its own, for one test process. The
// machine's own buses are never touched: startBus() points the process's system or session bus
// address at the private daemon, so it must run before anything in the process opens that bus.
//
//   DbusMockService logind(DbusMockService::Bus::System);
//   QVERIFY2(logind.startBus() && logind.startTemplate("logind", "org.freedesktop.login1"), ...);
class DbusMockService : public QObject
{
    Q_OBJECT

public:
    enum class Bus
    {
        System,
        Session,
    };

    explicit DbusMockService(Bus bus, QObject* parent = nullptr);
    ~DbusMockService() override;

    // python3 with dbusmock and dbus-daemon are installed.
    static bool available(QString* why = nullptr);

    bool startBus();
    bool startTemplate(const QString& templateName, const QString& serviceName);
    void stopService();
    QString busAddress() const { return mAddress; }
    QDBusConnection bus() const;
    QString lastError() const { return mError; }

    // A call on the service's main object; its reply's arguments (empty on an error).
    QVariantList call(const QString& path, const QString& interface, const QString& method,
                      const QVariantList& arguments = {});
    // The same, telling an error (false, lastError() says which) from an empty reply.
    bool tryCall(const QString& path, const QString& interface, const QString& method,
                 const QVariantList& arguments, QVariantList* reply = nullptr);
    // The arguments of every call of `method` the mock recorded on `path`, oldest first.
    QList<QVariantList> methodCalls(const QString& path, const QString& method);
    bool emitSignal(const QString& path, const QString& interface, const QString& name,
                    const QString& signature, const QVariantList& arguments);

private:
    Bus mBus;
    QProcess mDaemon;
    QProcess mService;
    QString mServiceName;
    QString mAddress;
    QString mError;
};
