/*
 * Passes name requests to the model and its answers on as signals, with the inherited fail-safe
 * running in between. Get and set share that one timer: starting either counts the interval
 * afresh, and the completion of either stops it. Without a model a request only logs a warning,
 * and no completion signal follows.
 */
#include "DeviceNameController.h"

#include "DeviceNameModel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDeviceNameController, "tavrin.models.devicenamecontroller", QtWarningMsg)

namespace {
void warnNullModel(const char* operation)
{
    // noquote() is needed because a QString sent to the debug stream is otherwise printed in
    // quotation marks.
    qCWarning(lcDeviceNameController).noquote()
        << QLatin1String(operation) + QLatin1String(" called with null model!");
}
} // namespace

DeviceNameController::DeviceNameController(QObject* parent)
    : FailSafeController(
          QStringLiteral("DeviceNameController fail-safe timer expired. lost contact with device "
                         "while getting/setting name."),
          parent)
{}

void DeviceNameController::setModel(const QSharedPointer<DeviceNameModel>& model)
{
    if (mModel)
        disconnect(mModel.data(), nullptr, this, nullptr);
    mModel = model;
    if (!mModel)
        return;
    connect(mModel.data(), &DeviceNameModel::sigGetDeviceNameComplete, this,
            &DeviceNameController::getDeviceNameComplete);
    connect(mModel.data(), &DeviceNameModel::sigSetDeviceNameComplete, this,
            &DeviceNameController::setDeviceNameComplete);
}

void DeviceNameController::getDeviceName()
{
    if (!mModel) {
        warnNullModel("DeviceNameController::getDeviceName");
        return;
    }
    // Started first: a held name answers from inside the call and stops it.
    startFailSafe();
    mModel->getDeviceName();
}

void DeviceNameController::setDeviceName(const QString& deviceName)
{
    if (!mModel) {
        warnNullModel("DeviceNameController::setDeviceName");
        return;
    }
    startFailSafe();
    mModel->setDeviceName(deviceName);
}

void DeviceNameController::getDeviceNameComplete(QString& deviceName)
{
    // Stopped before the signal, so a slot that starts another request keeps the fail-safe it has
    // just started.
    stopFailSafe();
    Q_EMIT sigGetDeviceNameComplete(deviceName);
}

void DeviceNameController::setDeviceNameComplete()
{
    stopFailSafe();
    Q_EMIT sigSetDeviceNameComplete();
}

void DeviceNameController::resetController()
{
    // Also reached from failSafeTimeout() on expiry. The timer stops even when there is no model
    // to reset.
    stopFailSafe();
    if (!mModel) {
        warnNullModel("DeviceNameController::resetController");
        return;
    }
    mModel->reset();
}
