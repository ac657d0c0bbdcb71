/*
 * Gives models a shared link to the BramletManager, one request state and a verdict on failed
 * answers. The manager's signals lead to bramletAdded(), which ties a proxy's ready signal to
 * tryAskingBramlet(), and to newActiveBramlet(), which resets. A subclass can send from
 * tryAskingBramlet() through sendIfWanted(), which moves the state from Wanted to Asked and back
 * when the proxy could not take the request.
 */
#include "VeltoModel.h"

#include "BramletAccessPointInfo.h"
#include "BramletManager.h"
#include "BramletProxy.h"
#include "ConnectionStatusModel.h"

#include <QLoggingCategory>

// Enabled from warning level up by default, so the retry message in judgeBadStatus() appears only
// once debug output is switched on for this category.
Q_LOGGING_CATEGORY(lcModel, "tavrin.models", QtWarningMsg)

VeltoModel::VeltoModel(QObject* parent)
    : QObject(parent)
{
    registerMetaTypes();
}

VeltoModel::~VeltoModel() = default;

void VeltoModel::registerMetaTypes()
{
    // The static's initializer runs once per process, however many models are created.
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
    // Setting the same manager again must not connect twice, or each signal would arrive twice.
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
    // The slot is virtual, so a subclass's override runs and a request left Wanted gets another
    // chance once the proxy is ready. UniqueConnection keeps a repeated id from doubling the
    // calls.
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
    // metaObject() is virtual, so an inherited method is logged under the concrete class. The
    // bytes live only as long as the returned QByteArray.
    return QByteArray(metaObject()->className()) + "::" + method;
}

// Meant for failures only: Ok would land in the default branch and give up.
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

int VeltoModel::sendIfWanted(RequestState& state, const std::function<int(BramletProxy&)>& send)
{
    if (state != Wanted)
        return -1;
    // Marked before sending, so an answer delivered during send() already finds the state Asked.
    state = Asked;
    const QSharedPointer<BramletProxy> proxy = activeProxy();
    if (!proxy) {
        state = Wanted;
        return BramletProxy::WriteFailed;
    }
    const int result = send(*proxy);
    // Back to Wanted so that the next tryAskingBramlet() sends again. Other results, NoConnection
    // among them, leave the state to the caller.
    if (result == BramletProxy::WriteFailed || result == BramletProxy::ProxyBusy)
        state = Wanted;
    return result;
}
