#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

class DeviceNameModel;

// Gets or sets the speaker's name within a bounded time: a fail-safe timer
// runs with each operation; when it expires the model's pending work is
// dropped, the loss is logged and sigFailSafeTimerExpired() reports it.
class DeviceNameController : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultFailSafeIntervalMs = 60000;

    explicit DeviceNameController(QObject* parent = nullptr);

    virtual void setModel(const QSharedPointer<DeviceNameModel>& model);
    virtual void getDeviceName();
    virtual void setDeviceName(const QString& deviceName);
    virtual void resetController();

    void setFailSafeInterval(int ms) { mFailSafeTimer.setInterval(ms); }
    bool isGuarding() const { return mFailSafeTimer.isActive(); }

public Q_SLOTS:
    void getDeviceNameComplete(QString& deviceName);
    void setDeviceNameComplete();
    void failSafeTimeout();

Q_SIGNALS:
    void sigGetDeviceNameComplete(QString& deviceName);
    void sigSetDeviceNameComplete();
    void sigFailSafeTimerExpired();

private:
    QSharedPointer<DeviceNameModel> mModel;
    QTimer mFailSafeTimer;
};
