#include "ByeModel.h"

#include "BramletManager.h"
#include "BramletProxy.h"
#include "LoggerFactory.h"
#include "WifiProfileModel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcBye, "tavrin.models.bye", QtWarningMsg)

namespace {
void logInfo(const char* text)
{
    HalvexCommon::LoggerFactory::instance().getLogger()->logInfo(QLatin1String(text));
}
} // namespace

ByeModel::ByeModel(QObject* parent)
    : VeltoModel(parent)
    , mByeTimer(this)
    , mBusyTimer(this)
{
    mByeTimer.setSingleShot(true);
    mByeTimer.setInterval(defaultByeTimeoutMs);
    connect(&mByeTimer, &QTimer::timeout, this, &ByeModel::byeTimerTicked);
    mBusyTimer.setSingleShot(true);
    mBusyTimer.setInterval(defaultBusyWaitMs);
    connect(&mBusyTimer, &QTimer::timeout, this, &ByeModel::busyWaitOver);
}

void ByeModel::bramletAdded(BramletId bramletId)
{
    if (!hasBramletManager("ByeModel::bramletAdded"))
        return;
    const QSharedPointer<BramletProxy> proxy = bramletManager()->getProxyForBramlet(bramletId);
    connect(proxy.data(), &BramletProxy::readyInShutdownMode, this, &ByeModel::tryAskingBramlet,
            Qt::UniqueConnection);
    VeltoModel::bramletAdded(bramletId);
}

void ByeModel::newActiveBramlet()
{
    // The speaker went away or changed while we were saying goodbye.
    if (mByeState == ShuttingDown || mByeState == ByeSent)
        finishBye();
}

void ByeModel::sendBye()
{
    if (!hasBramletManager("ByeModel::sendBye")) {
        qCDebug(lcBye) << "ByeModel::sendBye has no BramletManager!";
        finishBye();
        return;
    }
    if (mByeState != ByeIdle)
        return;
    // From here on the proxy no longer prompts the other models to send.
    const QSharedPointer<BramletProxy> proxy = activeProxy();
    proxy->goToShutdownMode();
    mByeState = ShuttingDown;
    if (mProfileModel && mProfileModel->hasUnacknowledgedProfile() && proxy->hasConnection()) {
        // A speaker left with new settings would go on trying them: "NetCfgStop" goes first, past
        // an acknowledgement that may never come; the goodbye follows its answer or the busy wait.
        proxy->dropPendingRequest();
        mProfileModel->cancelWifiProfile();
    }
    tryAskingBramlet();
}

void ByeModel::tryAskingBramlet()
{
    if (mByeState != ShuttingDown)
        return;
    mByeState = ByeSent;
    if (!hasBramletManager("ByeModel::tryAskingBramlet")) {
        qCDebug(lcBye) << "ByeModel::tryAskingBramlet has no BramletManager!";
        finishBye();
        return;
    }
    const QSharedPointer<BramletProxy> proxy = activeProxy();
    if (proxy->bye(this) == BramletProxy::ProxyBusy) {
        // An answer is still awaited (a speaker may never give it): the goodbye goes after it,
        // or once the busy wait is over.
        mByeState = ShuttingDown;
        if (!mBusyTimer.isActive())
            mBusyTimer.start();
        return;
    }
    mBusyTimer.stop();
    // A goodbye that could not be written is not repeated: the timer ends the wait.
    startByeTimer();
}

void ByeModel::busyWaitOver()
{
    if (mByeState != ShuttingDown || !hasBramletManager("ByeModel::busyWaitOver"))
        return;
    activeProxy()->dropPendingRequest();
    tryAskingBramlet();
}

void ByeModel::startByeTimer()
{
    mByeTimer.start();
}

void ByeModel::byeResponse(BramletResponseStatus status)
{
    if (mByeState != ByeSent)
        return;
    if (status == BramletResponseStatus::Timeout)
        logInfo("ByeModel::byeResponse. Velto shutting down.");
    finishBye();
}

void ByeModel::byeTimerTicked()
{
    if (mByeState != ByeSent)
        return;
    qCDebug(lcBye) << "Velto shutting down even though Bramlet has not acknowledged the bye message.";
    logInfo("ByeModel::byeTimerTicked. Bramlet didn't respond to Bye message. Shutting down anyway.");
    finishBye();
}

void ByeModel::finishBye()
{
    mByeTimer.stop();
    mBusyTimer.stop();
    mByeState = ByeFinished;
    Q_EMIT byeDone();
}
