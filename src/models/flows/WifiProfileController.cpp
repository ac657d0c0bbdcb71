/*
 * Holds one profile until the model's queue is idle, then hands it over and asks the model to
 * send. A request starts the fail-safe at once, so time spent waiting for the queue counts too.
 * Sending is tried immediately and again whenever the model reports its queue free. The
 * acknowledgement, a refusal or a reset stops the fail-safe.
 */
#include "WifiProfileController.h"

#include "SecretWipe.h"
#include "WifiProfileModel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWifiProfileController, "tavrin.models.wifiprofilecontroller", QtWarningMsg)

namespace {
void warnNullModel(const char* operation)
{
    qCWarning(lcWifiProfileController).noquote()
        << QLatin1String(operation) + QLatin1String(" called with null model!");
}
} // namespace

WifiProfileController::WifiProfileController(QObject* parent)
    : FailSafeController(
          QStringLiteral(
              "WifiProfileController fail-safe timer expired. lost contact with device while adding "
              "profile."),
          parent)
{}

void WifiProfileController::setModel(const QSharedPointer<WifiProfileModel>& model)
{
    // Without this the previous model could still complete or trigger requests here, and setting
    // the same model twice would connect each slot twice.
    if (mModel)
        disconnect(mModel.data(), nullptr, this, nullptr);
    mModel = model;
    if (mModel) {
        connect(mModel.data(), &WifiProfileModel::sigWifiProfileAdded, this,
                &WifiProfileController::addWifiProfileComplete);
        connect(mModel.data(), &WifiProfileModel::sigQueueFree, this, &WifiProfileController::trySend);
    }
}

void WifiProfileController::saveNetworkConfiguration(const BramletNetworkConfiguration& netConfig)
{
    if (!mModel) {
        warnNullModel("WifiProfileController::saveNetworkConfiguration");
        return;
    }
    mModel->saveNetworkConfiguration(netConfig);
}

void WifiProfileController::addWifiProfile(const WifiProfile& profile)
{
    if (!mModel) {
        warnNullModel("WifiProfileController::addWifiProfile");
        return;
    }
    mProfile = profile;
    mWaitingToSend = true;
    startFailSafe();
    trySend();
}

void WifiProfileController::trySend()
{
    // A cancel still on its way: the profile goes when the model reports its queue free.
    if (!mWaitingToSend || !mModel || !mModel->isIdle())
        return;
    // Cleared before the model is called, so a queue-free signal raised by the calls below finds
    // nothing left to send.
    mWaitingToSend = false;
    mModel->addWifiProfile(mProfile);
    SecretWipe::wipe(mProfile.key);
    mProfile = WifiProfile();
    // No acknowledgement follows a refusal, so the fail-safe must not keep running.
    if (!mModel->sendSettingsToBramlet()) {
        stopFailSafe();
        Q_EMIT sigWifiProfileRefused();
    }
}

void WifiProfileController::addWifiProfileComplete(QString& ssid)
{
    Q_EMIT sigAddWifiProfileComplete(ssid);
    stopFailSafe();
}

void WifiProfileController::resetController()
{
    stopFailSafe();
    // Dropped before the model clears its requests: a queue that becomes free must not send the
    // abandoned profile.
    mWaitingToSend = false;
    mProfile = WifiProfile();
    if (!mModel) {
        warnNullModel("WifiProfileController::resetController");
        return;
    }
    mModel->clearRequests();
}
