#pragma once

#include "SerialPortInfo.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QTimer>

class ConnectionManager;
class ISerialPortEnumerator;

// Watches the system's serial ports and hands every speaker port to the
// connection manager. Hot-plug notifications do the work; the 5000 ms poll runs
// only while they cannot see every change, or while a speaker port waits to be
// opened again, so an idle program with nothing plugged in never wakes up.
class UsbSerialMonitor : public QObject
{
    Q_OBJECT

public:
    using UsbId = QPair<quint16, quint16>;

    static constexpr int pollIntervalMs = 5000;

    explicit UsbSerialMonitor(QObject* parent = nullptr);
    ~UsbSerialMonitor() override;

    // Not owned; every enumerator is listed and listened to.
    void addEnumerator(ISerialPortEnumerator* enumerator);
    void setPollInterval(int ms) { mPollTimer.setInterval(ms); }

    virtual void start();
    virtual void setConnectionManager(ConnectionManager* manager);
    virtual QList<UsbId> getUsbIds() const;
    virtual void setUsbIds(const QList<UsbId>& ids);
    virtual bool isAcceptedDevice(const SerialPortInfo& info) const;
    virtual void addHalvexDevice(const QString& portName);
    virtual void removeHalvexDevice(const QString& portName);
    virtual bool checkConnectionManager(const QString& caller) const;
    virtual void startPollTimer();
    bool isPolling() const { return mPollTimer.isActive(); }

public Q_SLOTS:
    void onDeviceDiscovered(const SerialPortInfo& info);
    void onDeviceRemoved(const SerialPortInfo& info);
    void checkForNewAndRemovedDevices();

private:
    bool pollNeeded() const;
    void updatePolling();

    QList<QPointer<ISerialPortEnumerator>> mEnumerators;
    QList<UsbId> mUsbIds;
    bool mStarted = false;
    QTimer mPollTimer;
    QPointer<ConnectionManager> mConnectionManager;
};
