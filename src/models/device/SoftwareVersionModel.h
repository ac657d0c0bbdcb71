#pragma once

#include "VeltoValueModel.h"

// The speaker's software version; a new active speaker is asked at once.
class SoftwareVersionModel : public VeltoValueModel
{
    Q_OBJECT

public:
    explicit SoftwareVersionModel(QObject* parent = nullptr);

    void getSoftwareVersionResponse(BramletResponseStatus status, const QString& softwareVersion) override;

Q_SIGNALS:
    void sigNewSoftwareVersion(QString& softwareVersion);

protected:
    int sendRequest(BramletProxy& proxy) override;
    void announceValue(QString& value) override;
};
