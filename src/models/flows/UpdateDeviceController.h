#pragma once

#include "BramletStatusModel.h"
#include "BramletStatusTypes.h"
#include "UpdateDeviceModel.h"

#include <QObject>
#include <QSharedPointer>
#include <QTimer>

// Starts the speaker's update once the speaker is on its Wi-Fi network, and
// its restart from the failure screen; a fail-safe bounds the wait for the
// speaker's acknowledgement of either.
class UpdateDeviceController : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultFailSafeIntervalMs = 60000;

    explicit UpdateDeviceController(QObject* parent = nullptr);

    virtual void setModel(const QSharedPointer<UpdateDeviceModel>& model);
    virtual void setStatusModel(const QSharedPointer<BramletStatusModel>& statusModel);
    // Waits for Wi-Fi when the speaker is not on its network yet.
    virtual void updateDevice();
    virtual void rebootDevice();
    virtual void resetController();

    void setFailSafeInterval(int ms) { mFailSafeTimer.setInterval(ms); }
    int failSafeInterval() const { return mFailSafeTimer.interval(); }
    bool isFailSafeRunning() const { return mFailSafeTimer.isActive(); }
    bool isWaitingForWifi() const { return mWaitingForWifi; }
    // The last fail-safe ran out while the speaker was still not on its Wi-Fi network.
    bool wifiWasMissing() const { return mWifiWasMissing; }

public Q_SLOTS:
    void updateDeviceStarted();
    void rebootDeviceStarted();
    void failSafeTimeout();
    void changeInWifiConnectionStatus(BramletWifiConnectedStatus wifiStatus);

Q_SIGNALS:
    void sigUpdateDeviceStarted();
    void sigFailSafeTimerExpired();

private:
    QSharedPointer<UpdateDeviceModel> mModel;
    QSharedPointer<BramletStatusModel> mStatusModel;
    QTimer mFailSafeTimer;
    bool mWaitingForWifi = false;
    bool mWifiWasMissing = false;
};
