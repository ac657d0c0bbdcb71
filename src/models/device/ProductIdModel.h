#pragma once

#include "VeltoValueModel.h"

// The speaker's product id; read when first wanted.
class ProductIdModel : public VeltoValueModel
{
    Q_OBJECT

public:
    explicit ProductIdModel(QObject* parent = nullptr);

    void getProductIdResponse(BramletResponseStatus status, const QString& productId) override;

Q_SIGNALS:
    void sigNewProductId(QString& productId);

protected:
    int sendRequest(BramletProxy& proxy) override;
    void announceValue(QString& value) override;
};
