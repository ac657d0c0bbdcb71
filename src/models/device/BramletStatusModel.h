#pragma once

#include "BramletStatusTypes.h"
#include "VeltoModel.h"

#include <QTimer>

// The speaker's general condition, asked on a heartbeat for the whole run:
// battery, software updating, Wi-Fi connected and readiness of the network
// audio module, each change announced, the battery on every answer.
class BramletStatusModel : public VeltoModel
{
    Q_OBJECT

public:
    static constexpr int defaultHeartbeatIntervalMs = 5534;

    explicit BramletStatusModel(QObject* parent = nullptr);

    void setBramletManager(BramletManager* bramletManager) override;

    // All four back to unknown, silently.
    void reset() override;

    virtual BramletBatteryStatus getBatteryStatus() const { return mBatteryStatus; }
    virtual BramletUpdatingStatus getUpdatingStatus() const { return mUpdatingStatus; }
    // Stores without signalling (the update poller knows better while it runs).
    virtual void setUpdatingStatus(BramletUpdatingStatus status) { mUpdatingStatus = status; }
    virtual BramletWifiConnectedStatus getWifiConnectedStatus() const { return mWifiConnectedStatus; }
    virtual bool isWifiConnected() const
    {
        return mWifiConnectedStatus == BramletWifiConnectedStatus::Connected;
    }
    virtual BridgeCoStatus getBridgeCoStatus() const { return mBridgeCoStatus; }
    virtual void startHeartbeat();
    virtual void setHeartbeatInterval(int ms);
    virtual void stopHeartbeat();
    // On from creation until stopHeartbeat(). With no speaker connected the timer itself
    // rests: a tick could reach nobody and would only wake the machine.
    bool isHeartbeatRunning() const { return mHeartbeatOn; }
    bool isHeartbeatTicking() const { return mHeartbeatTimer.isActive(); }
    int heartbeatInterval() const { return mHeartbeatTimer.interval(); }

    void getBramletStatusResponse(BramletResponseStatus status, bool batteryLow, bool updating,
                                  bool wifiConnected, bool moduleReady) override;

public Q_SLOTS:
    void newActiveBramlet() override;
    void tryAskingBramlet() override;
    void heartbeat();
    // Re-announces the held values, e.g. when a dialog closes.
    void updateBramletStatus();

Q_SIGNALS:
    void sigBramletBatteryStatusChanged(BramletBatteryStatus newBatteryStatus);
    void sigBramletUpdatingStatusChanged(BramletUpdatingStatus newUpdatingStatus);
    void sigBramletWifiConnectedStatusChanged(BramletWifiConnectedStatus newWifiConnectedStatus);
    void sigBridgeCoStatusChanged(BridgeCoStatus newBridgeCoStatus);
    void sigBramletLowBattery();
    void sigBramletOkBattery();

protected:
    virtual void requestStatus();
    virtual void handleBadStatus(BramletResponseStatus status, const char* methodText);

private:
    bool speakerPresent() const;
    void updateHeartbeatTimer();

    bool mHeartbeatOn = true;
    BramletBatteryStatus mBatteryStatus = BramletBatteryStatus::Unknown;
    BramletUpdatingStatus mUpdatingStatus = BramletUpdatingStatus::Unknown;
    BramletWifiConnectedStatus mWifiConnectedStatus = BramletWifiConnectedStatus::Unknown;
    BridgeCoStatus mBridgeCoStatus = BridgeCoStatus::Unknown;
    QTimer mHeartbeatTimer;
};
