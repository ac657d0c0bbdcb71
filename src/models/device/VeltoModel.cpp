#include "VeltoModel.h"

#include "BramletAccessPointInfo.h"
#include "BramletManager.h"
#include "BramletProxy.h"
#include "ConnectionStatusModel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcModel, "tavrin.models", QtWarningMsg)

namespace {
VeltoRequestQueueOptions ownRequestOptions()
{
    VeltoRequestQueueOptions options;
    options.reportRequestInProcess = false;
    return options;
}
} // namespace

VeltoModel::VeltoModel(QObject* parent)
    : QObject(parent)
    , mOwnRequest(this, ownRequestOptions())
{
    registerMetaTypes();
    mOwnRequest.setNoConnectionAction([this] { forgetRequest(); });
}

VeltoModel::~VeltoModel() = default;

void VeltoModel::registerMetaTypes()
{
    static const bool registered = [] {
        registerBramletMetaTypes();
        qRegisterMetaType<BramletId>("BramletId");
        qRegisterMetaType<ConnectionStatusModel::ConnectionStatus>("ConnectionStatusModel::ConnectionStatus");
        return true;
    }();
    Q_UNUSED(registered);
}

void VeltoModel::setBramletManager(BramletManager* bramletManager)
{
    if (mBramletManager == bramletManager)
        return;
    if (mBramletManager)
        disconnect(mBramletManager, nullptr, this, nullptr);
    mBramletManager = bramletManager;
    if (!mBramletManager)
        return;
    connect(mBramletManager, &BramletManager::bramletAdded, this, &VeltoModel::bramletAdded);
    connect(mBramletManager, &BramletManager::sigNewActiveBramlet, this, &VeltoModel::newActiveBramlet);
}

void VeltoModel::reset() {}

bool VeltoModel::hasBramletManager(const char* caller) const
{
    if (mBramletManager)
        return true;
    qCWarning(lcModel).noquote() << QLatin1String(caller) +
                                        QLatin1String(" called but bramletManager is null!");
    return false;
}

void VeltoModel::bramletAdded(BramletId bramletId)
{
    if (!hasBramletManager("VeltoModel::bramletAdded"))
        return;
    const QSharedPointer<BramletProxy> proxy = mBramletManager->getProxyForBramlet(bramletId);
    connect(proxy.data(), &BramletProxy::ready, this, &VeltoModel::tryAskingBramlet, Qt::UniqueConnection);
}

void VeltoModel::newActiveBramlet()
{
    reset();
}

void VeltoModel::tryAskingBramlet() {}

QSharedPointer<BramletProxy> VeltoModel::activeProxy() const
{
    return mBramletManager ? mBramletManager->getActiveBramletProxy() : QSharedPointer<BramletProxy>();
}

QByteArray VeltoModel::callerText(const char* method) const
{
    return QByteArray(metaObject()->className()) + "::" + method;
}

VeltoModel::BadStatusVerdict VeltoModel::judgeBadStatus(BramletResponseStatus status, const char* methodText,
                                                        GiveUpWording wording)
{
    const int number = int(status);
    const QLatin1String method(methodText);
    const QLatin1String retry(wording == GiveUpWording::WillNotRetry ? "Will not retry." : "No retry.");
    switch (status) {
    case BramletResponseStatus::BadResponse:
    case BramletResponseStatus::Timeout:
        qCDebug(lcModel).noquote() << method
                                   << "Timeout or bad response. Trying again. BramletResponseStatus ="
                                   << number;
        return BadStatusVerdict::Retry;
    case BramletResponseStatus::BadMethod:
    case BramletResponseStatus::BadArgument:
        qCWarning(lcModel).noquote() << method +
                                            QLatin1String(" received bad method or bad argument response. ") +
                                            retry + QLatin1String(" BramletResponseStatus =")
                                     << number;
        return BadStatusVerdict::GiveUp;
    default:
        qCWarning(lcModel).noquote() << method + QLatin1String(" received an unknown status code. ") + retry +
                                            QLatin1String(" BramletResponseStatus =")
                                     << number;
        return BadStatusVerdict::GiveUp;
    }
}

VeltoModel::RequestState VeltoModel::requestState() const
{
    if (mOwnRequest.hasCurrentRequest())
        return Asked;
    return mOwnRequest.isEmpty() ? Idle : Wanted;
}

void VeltoModel::wantRequest()
{
    if (requestState() == Idle)
        mOwnRequest.append(&VeltoModel::askOwnRequest);
}

void VeltoModel::forgetRequest()
{
    mOwnRequest.clear();
}

bool VeltoModel::takeOwnAnswer()
{
    if (!mOwnRequest.hasCurrentRequest())
        return false;
    mOwnRequest.finishCurrent();
    return true;
}

int VeltoModel::sendIfWanted(const std::function<int(BramletProxy&)>& send)
{
    if (requestState() != Wanted)
        return -1;
    mSendOwnRequest = send;
    mOwnSendResult = -1;
    mOwnRequest.sendNextRequest();
    mSendOwnRequest = nullptr;
    return mOwnSendResult;
}

int VeltoModel::askOwnRequest(const QString&)
{
    const QSharedPointer<BramletProxy> proxy = activeProxy();
    mOwnSendResult = proxy && mSendOwnRequest ? mSendOwnRequest(*proxy) : int(BramletProxy::WriteFailed);
    mOwnRequest.processRequest(mOwnSendResult);
    return mOwnSendResult;
}
