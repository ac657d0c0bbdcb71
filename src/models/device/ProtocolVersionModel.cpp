#include "ProtocolVersionModel.h"

#include "BramletProxy.h"

ProtocolVersionModel::ProtocolVersionModel(QObject* parent)
    : VeltoValueModel(OnNewActiveBramlet::Reset, parent)
{}

void ProtocolVersionModel::getProtocolVersionResponse(BramletResponseStatus status,
                                                      const QString& protocolVersion)
{
    takeAnswer(status, protocolVersion, "ProtocolVersionModel::getProtocolVersionResponse");
}

int ProtocolVersionModel::sendRequest(BramletProxy& proxy)
{
    return proxy.getProtocolVersion(this);
}

void ProtocolVersionModel::announceValue(QString& value)
{
    Q_EMIT sigNewProtocolVersion(value);
}
