#include "NetworkConfigurationController.h"

#include "LoggerFactory.h"
#include "WifiProfileModel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNetConfigController, "tavrin.models.netconfigcontroller", QtWarningMsg)

NetworkConfigurationController::NetworkConfigurationController(QObject* parent)
    : QObject(parent)
    , mFailSafeTimer(this)
{
    mFailSafeTimer.setSingleShot(true);
    mFailSafeTimer.setInterval(defaultFailSafeIntervalMs);
    connect(&mFailSafeTimer, &QTimer::timeout, this, &NetworkConfigurationController::failSafeTimeout);
}

void NetworkConfigurationController::setModel(const QSharedPointer<WifiProfileModel>& model)
{
    if (mModel)
        disconnect(mModel.data(), nullptr, this, nullptr);
    mModel = model;
    if (mModel)
        connect(mModel.data(), &WifiProfileModel::sigGetNetConfigComplete, this,
                &NetworkConfigurationController::getNetConfigComplete);
}

void NetworkConfigurationController::getNetworkConfiguration()
{
    if (!mModel) {
        qCWarning(lcNetConfigController) << "NetworkConfigurationController::getNetworkConfiguration called "
                                            "with null model!";
        return;
    }
    mFailSafeTimer.start();
    mModel->getNetworkConfiguration();
}

void NetworkConfigurationController::getNetConfigComplete(BramletNetworkConfiguration& netConfig)
{
    Q_EMIT sigGetNetConfigComplete(netConfig);
    mFailSafeTimer.stop();
}

void NetworkConfigurationController::resetController()
{
    mFailSafeTimer.stop();
    if (!mModel) {
        qCWarning(lcNetConfigController)
            << "NetworkConfigurationController::resetController called with null "
               "model!";
        return;
    }
    mModel->clearRequests();
}

void NetworkConfigurationController::failSafeTimeout()
{
    resetController();
    HalvexCommon::LoggerFactory::instance().getLogger()->logError(QStringLiteral(
        "NetworkConfigurationController fail-safe timer expired. lost contact with device while "
        "fetching net data."));
    Q_EMIT sigFailSafeTimerExpired();
}
