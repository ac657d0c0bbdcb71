#include "SsidModel.h"

#include "BramletProxy.h"

SsidModel::SsidModel(const QSharedPointer<BramletStatusModel>& statusModel, QObject* parent)
    : VeltoWifiGatedModel(statusModel, Announce::WhenChanged, parent)
{}

void SsidModel::getWifiSsidResponse(BramletResponseStatus status, const QString& ssid)
{
    takeAnswer(status, ssid, "SsidModel::getWifiSsidResponse");
}

int SsidModel::sendRequest(BramletProxy& proxy)
{
    return proxy.getWifiSsid(this);
}

void SsidModel::announceValue()
{
    Q_EMIT sigNewSsid();
}
