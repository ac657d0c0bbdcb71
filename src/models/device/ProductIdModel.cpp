#include "ProductIdModel.h"

#include "BramletProxy.h"

ProductIdModel::ProductIdModel(QObject* parent)
    : VeltoValueModel(OnNewActiveBramlet::Reset, parent)
{}

void ProductIdModel::getProductIdResponse(BramletResponseStatus status, const QString& productId)
{
    takeAnswer(status, productId, "ProductIdModel::getProductIdResponse");
}

int ProductIdModel::sendRequest(BramletProxy& proxy)
{
    return proxy.getProductId(this);
}

void ProductIdModel::announceValue(QString& value)
{
    Q_EMIT sigNewProductId(value);
}
