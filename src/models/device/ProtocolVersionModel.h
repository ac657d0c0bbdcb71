#pragma once

#include "VeltoValueModel.h"

// The protocol version the speaker speaks, such as "1.0"; read when first wanted.
class ProtocolVersionModel : public VeltoValueModel
{
    Q_OBJECT

public:
    explicit ProtocolVersionModel(QObject* parent = nullptr);

    void getProtocolVersionResponse(BramletResponseStatus status, const QString& protocolVersion) override;

Q_SIGNALS:
    void sigNewProtocolVersion(QString& protocolVersion);

protected:
    int sendRequest(BramletProxy& proxy) override;
    void announceValue(QString& value) override;
};
