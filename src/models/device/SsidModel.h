#pragma once

#include "VeltoWifiGatedModel.h"

// The network the speaker is set to, while it is on a network.
class SsidModel : public VeltoWifiGatedModel
{
    Q_OBJECT

public:
    explicit SsidModel(const QSharedPointer<BramletStatusModel>& statusModel, QObject* parent = nullptr);

    void getWifiSsidResponse(BramletResponseStatus status, const QString& ssid) override;

Q_SIGNALS:
    void sigNewSsid();

protected:
    int sendRequest(BramletProxy& proxy) override;
    void announceValue() override;
};
