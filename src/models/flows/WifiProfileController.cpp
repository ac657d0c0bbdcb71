#include "WifiProfileController.h"

#include "LoggerFactory.h"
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
    : QObject(parent)
    , mFailSafeTimer(this)
{
    mFailSafeTimer.setSingleShot(true);
    mFailSafeTimer.setInterval(defaultFailSafeIntervalMs);
    connect(&mFailSafeTimer, &QTimer::timeout, this, &WifiProfileController::failSafeTimeout);
}

void WifiProfileController::setModel(const QSharedPointer<WifiProfileModel>& model)
{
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
    mFailSafeTimer.start();
    trySend();
}

void WifiProfileController::trySend()
{
    // A cancel still on its way: the profile goes when the model reports its queue free.
    if (!mWaitingToSend || !mModel || !mModel->isIdle())
        return;
    mWaitingToSend = false;
    mModel->addWifiProfile(mProfile);
    SecretWipe::wipe(mProfile.key);
    mProfile = WifiProfile();
    if (!mModel->sendSettingsToBramlet()) {
        mFailSafeTimer.stop();
        Q_EMIT sigWifiProfileRefused();
    }
}

void WifiProfileController::addWifiProfileComplete(QString& ssid)
{
    Q_EMIT sigAddWifiProfileComplete(ssid);
    mFailSafeTimer.stop();
}

void WifiProfileController::resetController()
{
    mFailSafeTimer.stop();
    mWaitingToSend = false;
    mProfile = WifiProfile();
    if (!mModel) {
        warnNullModel("WifiProfileController::resetController");
        return;
    }
    mModel->clearRequests();
}

void WifiProfileController::failSafeTimeout()
{
    resetController();
    HalvexCommon::LoggerFactory::instance().getLogger()->logError(
        QStringLiteral("WifiProfileController fail-safe timer expired. lost contact with device while adding "
                       "profile."));
    Q_EMIT sigFailSafeTimerExpired();
}
