#pragma once

#include "VeltoValueModel.h"

// The speaker's serial number; a new active speaker is asked at once.
class SerialNumberModel : public VeltoValueModel
{
    Q_OBJECT

public:
    explicit SerialNumberModel(QObject* parent = nullptr);

    void getSerialNumberResponse(BramletResponseStatus status, const QString& serialNumber) override;

Q_SIGNALS:
    void sigNewSerialNumber(QString& serialNumber);

protected:
    int sendRequest(BramletProxy& proxy) override;
    void announceValue(QString& value) override;
};
