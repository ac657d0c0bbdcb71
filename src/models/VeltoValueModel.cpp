/*
 * Holds one text value fetched from the speaker on first use. value() returns what is held and,
 * while there is nothing, marks a request Wanted and tries to send it; takeAnswer() later stores
 * and announces the result. The request state ties the two together: only an answer to an Asked
 * request is taken.
 */
#include "VeltoValueModel.h"

#include "BramletProxy.h"

VeltoValueModel::VeltoValueModel(OnNewActiveBramlet onNewActiveBramlet, QObject* parent)
    : VeltoModel(parent)
    , mOnNewActiveBramlet(onNewActiveBramlet)
{}

bool VeltoValueModel::getValue(QString& value)
{
    // Must come first: value() may send the request, and mHasValue is read after that.
    value = this->value();
    return mHasValue;
}

QString VeltoValueModel::value()
{
    if (!mHasValue) {
        // Only Idle becomes Wanted. While a request is Asked, further calls send nothing; one left
        // Wanted is tried again.
        if (mRequestState == Idle)
            mRequestState = Wanted;
        tryAskingBramlet();
    }
    return mValue;
}

void VeltoValueModel::reset()
{
    mValue.clear();
    mHasValue = false;
    mRequestState = Idle;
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
    const int result =
        sendIfWanted(mRequestState, [this](BramletProxy& proxy) { return sendRequest(proxy); });
    // Without this the state would stay Asked, and value() could never send again.
    if (result == BramletProxy::NoConnection)
        reset();
}

void VeltoValueModel::handleBadStatus(BramletResponseStatus status, const char* methodText)
{
    if (judgeBadStatus(status, methodText) == BadStatusVerdict::Retry) {
        mRequestState = Wanted;
        tryAskingBramlet();
    }
}

void VeltoValueModel::takeAnswer(BramletResponseStatus status, const QString& answer, const char* methodText)
{
    if (mRequestState != Asked)
        return;
    // Idle before the status is judged: a retry sets Wanted itself, and giving up leaves the next
    // value() call free to ask.
    mRequestState = Idle;
    if (status != BramletResponseStatus::Ok) {
        handleBadStatus(status, methodText);
        return;
    }
    mValue = answer;
    mHasValue = true;
    // A separate string, so a reset() during the announcement cannot empty the text being
    // announced.
    QString announced = mValue;
    announceValue(announced);
}
