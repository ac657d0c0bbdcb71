#pragma once

#include "VeltoWifiGatedModel.h"

// The speaker's signal strength as it reports it, while it is on a network;
// announced on every answer; once read it is kept until the model is reset.
class RssiModel : public VeltoWifiGatedModel
{
    Q_OBJECT

public:
    explicit RssiModel(const QSharedPointer<BramletStatusModel>& statusModel, QObject* parent = nullptr);

    void getRssiResponse(BramletResponseStatus status, const QString& rssi) override;

Q_SIGNALS:
    void sigNewRssi();

protected:
    int sendRequest(BramletProxy& proxy) override;
    void announceValue() override;
};
