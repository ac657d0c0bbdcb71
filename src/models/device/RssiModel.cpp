#include "RssiModel.h"

#include "BramletProxy.h"

RssiModel::RssiModel(const QSharedPointer<BramletStatusModel>& statusModel, QObject* parent)
    : VeltoWifiGatedModel(statusModel, Announce::OnEveryAnswer, parent)
{}

void RssiModel::getRssiResponse(BramletResponseStatus status, const QString& rssi)
{
    takeAnswer(status, rssi, "RssiModel::getRssiResponse");
}

int RssiModel::sendRequest(BramletProxy& proxy)
{
    return proxy.getRssi(this);
}

void RssiModel::announceValue()
{
    Q_EMIT sigNewRssi();
}
