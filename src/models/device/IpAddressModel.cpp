#include "IpAddressModel.h"

#include "BramletProxy.h"

IpAddressModel::IpAddressModel(const QSharedPointer<BramletStatusModel>& statusModel, QObject* parent)
    : VeltoWifiGatedModel(statusModel, Announce::WhenChanged, parent)
{}

void IpAddressModel::getIpAddressResponse(BramletResponseStatus status, const QString& ipAddress)
{
    takeAnswer(status, ipAddress, "IpAddressModel::getIpAddressResponse");
}

int IpAddressModel::sendRequest(BramletProxy& proxy)
{
    return proxy.getIpAddress(this);
}

void IpAddressModel::announceValue()
{
    Q_EMIT sigNewIpAddress();
}
