#pragma once

#include "BramletStatusModel.h"
#include "BramletStatusTypes.h"
#include "UpdateDeviceModel.h"

#include "FailSafeController.h"

#include <QSharedPointer>

// Starts the speaker's update once the speaker is on its Wi-Fi network, and
// its restart from the failure screen; a fail-safe bounds the wait for the
// speaker's acknowledgement of either.
class UpdateDeviceController : public FailSafeController
{
    Q_OBJECT

public:
    explicit UpdateDeviceController(QObject* parent = nullptr);

    virtual void setModel(const QSharedPointer<UpdateDeviceModel>& model);
    virtual void setStatusModel(const QSharedPointer<BramletStatusModel>& statusModel);
    // Waits for Wi-Fi when the speaker is not on its network yet.
    virtual void updateDevice();
    virtual void rebootDevice();
    void resetController() override;

    bool isWaitingForWifi() const { return mWaitingForWifi; }
    // The last fail-safe ran out while the speaker was still not on its Wi-Fi network.
    bool wifiWasMissing() const { return mWifiWasMissing; }

public Q_SLOTS:
    void updateDeviceStarted();
    void rebootDeviceStarted();
    void changeInWifiConnectionStatus(BramletWifiConnectedStatus wifiStatus);

Q_SIGNALS:
    void sigUpdateDeviceStarted();

protected:
    void failSafeExpiring() override { mWifiWasMissing = mWaitingForWifi; }

private:
    QSharedPointer<UpdateDeviceModel> mModel;
    QSharedPointer<BramletStatusModel> mStatusModel;
    bool mWaitingForWifi = false;
    bool mWifiWasMissing = false;
};
