/*
 * Asks the speaker, through the model, to start its update or to restart, and runs the inherited
 * fail-safe until the model signals that the request was taken up. An update asked for without
 * Wi-Fi is held in mWaitingForWifi and sent once the status model reports a connection.
 * resetController() drops that wait and stops the fail-safe.
 */
#include "UpdateDeviceController.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUpdateDeviceController, "tavrin.models.updatedevicecontroller", QtWarningMsg)

UpdateDeviceController::UpdateDeviceController(QObject* parent)
    : FailSafeController(
          QStringLiteral("UpdateDeviceController fail-safe timer expired. lost contact with device during "
                         "update."),
          parent)
{}

void UpdateDeviceController::setModel(const QSharedPointer<UpdateDeviceModel>& model)
{
    // The old model's connections go first, so setting the same model again does not connect its
    // signals twice.
    if (mModel)
        disconnect(mModel.data(), nullptr, this, nullptr);
    mModel = model;
    if (!mModel)
        return;
    connect(mModel.data(), &UpdateDeviceModel::sigUpdateDeviceStarted, this,
            &UpdateDeviceController::updateDeviceStarted);
    connect(mModel.data(), &UpdateDeviceModel::sigRebootDeviceStarted, this,
            &UpdateDeviceController::rebootDeviceStarted);
}

void UpdateDeviceController::setStatusModel(const QSharedPointer<BramletStatusModel>& statusModel)
{
    if (mStatusModel)
        disconnect(mStatusModel.data(), nullptr, this, nullptr);
    mStatusModel = statusModel;
    if (mStatusModel)
        connect(mStatusModel.data(), &BramletStatusModel::sigBramletWifiConnectedStatusChanged, this,
                &UpdateDeviceController::changeInWifiConnectionStatus);
}

void UpdateDeviceController::updateDevice()
{
    if (!mModel) {
        qCWarning(lcUpdateDeviceController) << "UpdateDeviceController::updateDevice called with null model!";
        return;
    }
    mWifiWasMissing = false;
    // With no status model the Wi-Fi counts as not connected, so the request is held back.
    if (!mStatusModel || !mStatusModel->isWifiConnected()) {
        mWaitingForWifi = true;
    } else {
        mWaitingForWifi = false;
        mModel->updateDevice();
    }
    // The speaker has this long to join its network and accept the update.
    startFailSafe();
}

void UpdateDeviceController::changeInWifiConnectionStatus(BramletWifiConnectedStatus wifiStatus)
{
    if (wifiStatus != BramletWifiConnectedStatus::Connected || !mWaitingForWifi || !mModel)
        return;
    // Cleared before the request, so a second Connected report sends no second update. The
    // fail-safe keeps running from updateDevice(): time spent joining the network is taken from
    // the time left for the acknowledgement.
    mWaitingForWifi = false;
    mModel->updateDevice();
}

void UpdateDeviceController::updateDeviceStarted()
{
    Q_EMIT sigUpdateDeviceStarted();
    stopFailSafe();
}

void UpdateDeviceController::rebootDevice()
{
    if (!mModel) {
        qCWarning(lcUpdateDeviceController) << "UpdateDeviceController::rebootDevice called with null model!";
        return;
    }
    if (mStatusModel) {
        // Listeners see every status unknown until the restarted speaker answers.
        mStatusModel->reset();
        mStatusModel->updateBramletStatus();
    }
    mModel->rebootDevice();
    startFailSafe();
}

void UpdateDeviceController::rebootDeviceStarted()
{
    stopFailSafe();
}

void UpdateDeviceController::resetController()
{
    // Timer and wait are cleared before the model check, so they end even with no model, and a
    // later Wi-Fi connection does not send the dropped update.
    stopFailSafe();
    mWaitingForWifi = false;
    if (!mModel) {
        qCWarning(lcUpdateDeviceController)
            << "UpdateDeviceController::resetController called with null model!";
        return;
    }
    mModel->reset();
}
