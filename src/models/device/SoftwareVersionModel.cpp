#include "SoftwareVersionModel.h"

#include "BramletProxy.h"

SoftwareVersionModel::SoftwareVersionModel(QObject* parent)
    : VeltoValueModel(OnNewActiveBramlet::ResetAndAsk, parent)
{}

void SoftwareVersionModel::getSoftwareVersionResponse(BramletResponseStatus status,
                                                      const QString& softwareVersion)
{
    takeAnswer(status, softwareVersion, "SoftwareVersionModel::getSoftwareVersionResponse");
}

int SoftwareVersionModel::sendRequest(BramletProxy& proxy)
{
    return proxy.getSoftwareVersion(this);
}

void SoftwareVersionModel::announceValue(QString& value)
{
    Q_EMIT sigNewSoftwareVersion(value);
}
