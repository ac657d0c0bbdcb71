#pragma once

#include "VeltoValueModel.h"

// The speaker's MAC address; a new active speaker is asked at once.
class MacAddressModel : public VeltoValueModel
{
    Q_OBJECT

public:
    explicit MacAddressModel(QObject* parent = nullptr);

    void getMacAddressResponse(BramletResponseStatus status, const QString& macAddress) override;

Q_SIGNALS:
    void sigNewMacAddress(QString& macAddress);

protected:
    int sendRequest(BramletProxy& proxy) override;
    void announceValue(QString& value) override;
};
