#include "VeltoWifiGatedModel.h"

#include "BramletProxy.h"
#include "BramletStatusModel.h"

VeltoWifiGatedModel::VeltoWifiGatedModel(const QSharedPointer<BramletStatusModel>& statusModel,
                                         Announce announce, QObject* parent)
    : VeltoModel(parent)
    , mStatusModel(statusModel)
    , mAnnounce(announce)
{}

bool VeltoWifiGatedModel::getValue(QString& value)
{
    value = this->value();
    return mHasValue;
}

QString VeltoWifiGatedModel::value()
{
    if (mHasValue)
        return mValue;
    // A signal strength, once read, is kept until the model is reset.
    if (mAnnounce == Announce::WhenChanged)
        clearValue();
    wantRequest();
    tryAskingBramlet();
    return mValue;
}

void VeltoWifiGatedModel::reset()
{
    clearValue();
    forgetRequest();
}

void VeltoWifiGatedModel::clearValue()
{
    if (!mHasValue && mValue.isEmpty())
        return;
    mValue.clear();
    mHasValue = false;
    announceValue();
}

bool VeltoWifiGatedModel::mayAsk() const
{
    return mStatusModel && mStatusModel->isWifiConnected() &&
           mStatusModel->getUpdatingStatus() == BramletUpdatingStatus::NotUpdating;
}

void VeltoWifiGatedModel::tryAskingBramlet()
{
    if (!hasBramletManager(callerText("tryAskingBramlet").constData()))
        return;
    if (!mayAsk()) {
        reset();
        return;
    }
    const int result = sendIfWanted([this](BramletProxy& proxy) { return sendRequest(proxy); });
    if (result == BramletProxy::NoConnection)
        reset();
}

void VeltoWifiGatedModel::bramletWifiConnectedStatusChanged(BramletWifiConnectedStatus newWifiConnectedStatus)
{
    if (newWifiConnectedStatus == BramletWifiConnectedStatus::Connected) {
        clearValue();
        value();
    } else {
        reset();
    }
}

void VeltoWifiGatedModel::handleBadStatus(BramletResponseStatus status, const char* methodText)
{
    if (judgeBadStatus(status, methodText) == BadStatusVerdict::Retry) {
        wantRequest();
        tryAskingBramlet();
    }
}

void VeltoWifiGatedModel::takeAnswer(BramletResponseStatus status, const QString& answer,
                                     const char* methodText)
{
    if (!takeOwnAnswer())
        return;
    if (status != BramletResponseStatus::Ok) {
        handleBadStatus(status, methodText);
        return;
    }
    const bool changed = answer != mValue;
    mValue = answer;
    mHasValue = true;
    if (changed || mAnnounce == Announce::OnEveryAnswer)
        announceValue();
}
