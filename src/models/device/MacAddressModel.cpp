#include "MacAddressModel.h"

#include "BramletProxy.h"

MacAddressModel::MacAddressModel(QObject* parent)
    : VeltoValueModel(OnNewActiveBramlet::ResetAndAsk, parent)
{}

void MacAddressModel::getMacAddressResponse(BramletResponseStatus status, const QString& macAddress)
{
    takeAnswer(status, macAddress, "MacAddressModel::getMacAddressResponse");
}

int MacAddressModel::sendRequest(BramletProxy& proxy)
{
    return proxy.getMacAddress(this);
}

void MacAddressModel::announceValue(QString& value)
{
    Q_EMIT sigNewMacAddress(value);
}
