/*
 * Fetches the network configuration through the model under the inherited fail-safe. The request
 * starts the timer, and the model's completion signal is passed on and stops it; on expiry the
 * base class calls resetController(), which clears the model's requests.
 */
#include "NetworkConfigurationController.h"

#include "WifiProfileModel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNetConfigController, "tavrin.models.netconfigcontroller", QtWarningMsg)

NetworkConfigurationController::NetworkConfigurationController(QObject* parent)
    : FailSafeController(
          QStringLiteral(
              "NetworkConfigurationController fail-safe timer expired. lost contact with device while "
              "fetching net data."),
          parent)
{}

void NetworkConfigurationController::setModel(const QSharedPointer<WifiProfileModel>& model)
{
    // Cuts only this object's connections to the old model; other listeners keep theirs.
    if (mModel)
        disconnect(mModel.data(), nullptr, this, nullptr);
    mModel = model;
    if (mModel)
        connect(mModel.data(), &WifiProfileModel::sigGetNetConfigComplete, this,
                &NetworkConfigurationController::getNetConfigComplete);
}

void NetworkConfigurationController::getNetworkConfiguration()
{
    // Checked before the timer starts, so a call without a model does not end in a lost-contact
    // report.
    if (!mModel) {
        qCWarning(lcNetConfigController) << "NetworkConfigurationController::getNetworkConfiguration called "
                                            "with null model!";
        return;
    }
    startFailSafe();
    mModel->getNetworkConfiguration();
}

void NetworkConfigurationController::getNetConfigComplete(BramletNetworkConfiguration& netConfig)
{
    Q_EMIT sigGetNetConfigComplete(netConfig);
    stopFailSafe();
}

void NetworkConfigurationController::resetController()
{
    // Comes before the null check, so the timer stops with or without a model.
    stopFailSafe();
    if (!mModel) {
        qCWarning(lcNetConfigController)
            << "NetworkConfigurationController::resetController called with null "
               "model!";
        return;
    }
    mModel->clearRequests();
}
