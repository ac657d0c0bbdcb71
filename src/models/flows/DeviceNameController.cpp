#include "DeviceNameController.h"

#include "DeviceNameModel.h"
#include "LoggerFactory.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcDeviceNameController, "tavrin.models.devicenamecontroller", QtWarningMsg)

namespace {
void warnNullModel(const char* operation)
{
    qCWarning(lcDeviceNameController).noquote()
        << QLatin1String(operation) + QLatin1String(" called with null model!");
}
} // namespace

DeviceNameController::DeviceNameController(QObject* parent)
    : QObject(parent)
    , mFailSafeTimer(this)
{
    mFailSafeTimer.setSingleShot(true);
    mFailSafeTimer.setInterval(defaultFailSafeIntervalMs);
    connect(&mFailSafeTimer, &QTimer::timeout, this, &DeviceNameController::failSafeTimeout);
}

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
    mFailSafeTimer.start();
    mModel->getDeviceName();
}

void DeviceNameController::setDeviceName(const QString& deviceName)
{
    if (!mModel) {
        warnNullModel("DeviceNameController::setDeviceName");
        return;
    }
    mFailSafeTimer.start();
    mModel->setDeviceName(deviceName);
}

void DeviceNameController::getDeviceNameComplete(QString& deviceName)
{
    mFailSafeTimer.stop();
    Q_EMIT sigGetDeviceNameComplete(deviceName);
}

void DeviceNameController::setDeviceNameComplete()
{
    mFailSafeTimer.stop();
    Q_EMIT sigSetDeviceNameComplete();
}

void DeviceNameController::resetController()
{
    mFailSafeTimer.stop();
    if (!mModel) {
        warnNullModel("DeviceNameController::resetController");
        return;
    }
    mModel->reset();
}

void DeviceNameController::failSafeTimeout()
{
    resetController();
    HalvexCommon::LoggerFactory::instance().getLogger()->logError(
        QStringLiteral("DeviceNameController fail-safe timer expired. lost contact with device while "
                       "getting/setting name."));
    Q_EMIT sigFailSafeTimerExpired();
}
