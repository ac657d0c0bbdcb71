#pragma once

#include "IPortAccessDiagnoser.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QStringList>

#include <functional>

class BramletConnection;
class BramletManager;
class UsbBramletStateMonitor;

// Opens a connection for every speaker port the monitor reports, wires it,
// and hands it to the registry; asks the registry to drop it when the port goes.
class ConnectionManager : public QObject
{
    Q_OBJECT

public:
    using ConnectionFactory = std::function<QSharedPointer<BramletConnection>(const QString& portName)>;

    explicit ConnectionManager(QObject* parent = nullptr);
    ~ConnectionManager() override;

    virtual void setBramletManager(BramletManager* manager);
    virtual void setUsbBramletStateMonitor(UsbBramletStateMonitor* monitor);
    // True when a connection now serves the port.
    virtual bool addSerialConnection(const QString& portName);
    virtual void deleteSerialConnection(const QString& portName);
    virtual QStringList getConnectionNames() const;
    virtual void connectToStateMonitor(const QSharedPointer<BramletConnection>& connection);
    virtual bool checkBramletManager(const QString& caller) const;

    // Why the port could not be opened at its last try; empty once it opens or goes.
    QString openFailure(const QString& portName) const;
    bool hasOpenFailures() const { return !mOpenFailures.isEmpty(); }
    QStringList openFailurePorts() const { return mOpenFailures.keys(); }
    // A port that could not be opened has gone away.
    void forgetOpenFailure(const QString& portName);
    void setPortAccessDiagnoser(IPortAccessDiagnoser* diagnoser) { mDiagnoser = diagnoser; }
    // Tests make connections over scripted ports.
    void setConnectionFactory(ConnectionFactory factory) { mFactory = std::move(factory); }

Q_SIGNALS:
    void requestMessageSent();
    // A speaker port exists but cannot be opened; sent when the cause changes.
    void portOpenFailed(const QString& portName, const QString& cause);
    // The same for the screens: cause is an IPortAccessDiagnoser::Cause, holders name the programs.
    void portAccessBlocked(const QString& portName, int cause, const QStringList& holders);
    // No speaker port is left that could not be opened.
    void portAccessCleared();

private:
    void recordOpenFailure(const QString& portName);
    void clearOpenFailure(const QString& portName);

    QPointer<BramletManager> mBramletManager;
    QPointer<UsbBramletStateMonitor> mUsbBramletStateMonitor;
    IPortAccessDiagnoser* mDiagnoser = nullptr;
    ConnectionFactory mFactory;
    QHash<QString, QString> mOpenFailures;
};
