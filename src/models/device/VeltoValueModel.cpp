#include "VeltoValueModel.h"

#include "BramletProxy.h"

VeltoValueModel::VeltoValueModel(OnNewActiveBramlet onNewActiveBramlet, QObject* parent)
    : VeltoModel(parent)
    , mOnNewActiveBramlet(onNewActiveBramlet)
{}

bool VeltoValueModel::getValue(QString& value)
{
    value = this->value();
    return mHasValue;
}

QString VeltoValueModel::value()
{
    if (!mHasValue) {
        wantRequest();
        tryAskingBramlet();
    }
    return mValue;
}

void VeltoValueModel::reset()
{
    mValue.clear();
    mHasValue = false;
    forgetRequest();
}

void VeltoValueModel::newActiveBramlet()
{
    reset();
    if (mOnNewActiveBramlet == OnNewActiveBramlet::ResetAndAsk)
        value();
}

void VeltoValueModel::tryAskingBramlet()
{
    if (!hasBramletManager(callerText("tryAskingBramlet").constData()))
        return;
    const int result = sendIfWanted([this](BramletProxy& proxy) { return sendRequest(proxy); });
    if (result == BramletProxy::NoConnection)
        reset();
}

void VeltoValueModel::handleBadStatus(BramletResponseStatus status, const char* methodText)
{
    if (judgeBadStatus(status, methodText) == BadStatusVerdict::Retry) {
        wantRequest();
        tryAskingBramlet();
    }
}

void VeltoValueModel::takeAnswer(BramletResponseStatus status, const QString& answer, const char* methodText)
{
    if (!takeOwnAnswer())
        return;
    if (status != BramletResponseStatus::Ok) {
        handleBadStatus(status, methodText);
        return;
    }
    mValue = answer;
    mHasValue = true;
    QString announced = mValue;
    announceValue(announced);
}
