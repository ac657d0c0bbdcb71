#pragma once

#include "VeltoWifiGatedModel.h"

// The speaker's IP address as it reports it, while it is on a network.
class IpAddressModel : public VeltoWifiGatedModel
{
    Q_OBJECT

public:
    explicit IpAddressModel(const QSharedPointer<BramletStatusModel>& statusModel, QObject* parent = nullptr);

    void getIpAddressResponse(BramletResponseStatus status, const QString& ipAddress) override;

Q_SIGNALS:
    void sigNewIpAddress();

protected:
    int sendRequest(BramletProxy& proxy) override;
    void announceValue() override;
};
