#include "SerialNumberModel.h"

#include "BramletProxy.h"

SerialNumberModel::SerialNumberModel(QObject* parent)
    : VeltoValueModel(OnNewActiveBramlet::ResetAndAsk, parent)
{}

void SerialNumberModel::getSerialNumberResponse(BramletResponseStatus status, const QString& serialNumber)
{
    takeAnswer(status, serialNumber, "SerialNumberModel::getSerialNumberResponse");
}

int SerialNumberModel::sendRequest(BramletProxy& proxy)
{
    return proxy.getSerialNumber(this);
}

void SerialNumberModel::announceValue(QString& value)
{
    Q_EMIT sigNewSerialNumber(value);
}
