#include "NetSetupModel.h"

#include "BramletProxy.h"

NetSetupModel::NetSetupModel(QObject* parent)
    : VeltoModel(parent)
{}

void NetSetupModel::reset()
{
    clearRequestState();
}

void NetSetupModel::clearRequestState()
{
    forgetRequest();
}

void NetSetupModel::newActiveBramlet()
{
    clearRequestState();
}

void NetSetupModel::sendNetSetup()
{
    requestNetSetup();
}

void NetSetupModel::requestNetSetup()
{
    if (requestState() != Idle)
        return;
    wantRequest();
    tryAskingBramlet();
}

void NetSetupModel::tryAskingBramlet()
{
    if (!hasBramletManager("NetSetupModel::tryAskingBramlet"))
        return;
    const int result = sendIfWanted([this](BramletProxy& proxy) { return proxy.netSetup(this); });
    // Without a speaker the notice has nobody to go to.
    if (result == BramletProxy::NoConnection)
        clearRequestState();
}

void NetSetupModel::netSetupResponse(BramletResponseStatus status)
{
    if (!takeOwnAnswer())
        return;
    if (status != BramletResponseStatus::Ok)
        handleBadStatus(status, "NetSetupModel::netSetupResponse");
}

void NetSetupModel::handleBadStatus(BramletResponseStatus status, const char* methodText)
{
    if (judgeBadStatus(status, methodText) == BadStatusVerdict::Retry)
        requestNetSetup();
}
