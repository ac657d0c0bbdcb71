/*
 * Drives one network join as a state machine over mStage. send() hands the settings to the screen
 * manager, whose acknowledgement, refusal or time-out moves the stage on; follow() then starts the
 * poller, whose transition signals lead to finished(). Early "disconnected" reports are answered
 * by looking again through mRepollTimer, not by ending the attempt. cancel() lets the polling run
 * on until the speaker's state settles, while stop() and abandon() end the following at once,
 * without an outcome.
 */
#include "JoinSession.h"

#include "ConnectionStatusPoller.h"
#include "DeviceNameController.h"
#include "NetworkSetupScreenManager.h"
#include "WifiProfileModel.h"

#include <QLoggingCategory>

#include <algorithm>

Q_LOGGING_CATEGORY(lcJoinSession, "tavrin.models.joinsession", QtWarningMsg)

JoinSession::JoinSession(QObject* parent)
    : QObject(parent)
    , mNameController(new DeviceNameController(this))
    , mPoller(new ConnectionStatusPoller(this))
    , mRepollTimer(this)
    , mRepollDelayMs(ConnectionStatusPoller::defaultPollIntervalMs)
{
    // A name the speaker never gives: the manual screen leads to the restart dialog.
    connect(mNameController, &DeviceNameController::sigFailSafeTimerExpired, this,
            &JoinSession::notAnswering);

    connect(mPoller, &ConnectionStatusPoller::sigTransitionToConnecting, this, &JoinSession::onConnecting);
    // Reconnecting is the speaker trying too: a later "disconnected" ends the attempt.
    connect(mPoller, &ConnectionStatusPoller::sigTransitionToReconnecting, this,
            [this] { mSeenConnecting = true; });
    connect(mPoller, &ConnectionStatusPoller::sigTransitionToCanceling, this,
            [this] { mStage = Stage::Cancelling; });
    connect(mPoller, &ConnectionStatusPoller::sigTransitionToDisconnected, this,
            &JoinSession::onDisconnected);
    connect(mPoller, &ConnectionStatusPoller::sigTransitionToConnected, this, &JoinSession::onConnected);
    connect(mPoller, &ConnectionStatusPoller::sigFailSafeTimerExpired, this,
            [this] { endUnsuccessfully(Outcome::TimedOut); });

    // Single shot: each early "disconnected" report arms it anew. The stage check keeps a late
    // expiry from polling for an attempt that is no longer waiting to start.
    mRepollTimer.setSingleShot(true);
    connect(&mRepollTimer, &QTimer::timeout, this, [this] {
        if (mStage == Stage::Started)
            mPoller->startPolling();
    });
}

JoinSession::~JoinSession() = default;

void JoinSession::setDeviceNameModel(const QSharedPointer<DeviceNameModel>& model)
{
    mNameController->setModel(model);
}

void JoinSession::setWifiProfileModel(const QSharedPointer<WifiProfileModel>& model)
{
    mProfileModel = model;
}

void JoinSession::setConnectionStatusModel(const QSharedPointer<ConnectionStatusModel>& model)
{
    mPoller->setStatusModel(model);
}

void JoinSession::setScreenManager(NetworkSetupScreenManager* manager)
{
    // The pointer is a QPointer, so a manager destroyed elsewhere reads as null here and in
    // canSend().
    if (mManager)
        disconnect(mManager.data(), nullptr, this, nullptr);
    mManager = manager;
    if (!mManager)
        return;
    connect(mManager.data(), &NetworkSetupScreenManager::sigWifiProfileAndNetworkConfigurationAck, this,
            [this] {
                // Set before the signal, so a slot that calls follow() at once has its Started
                // stage left in place.
                mStage = Stage::Acknowledged;
                Q_EMIT profileAcknowledged();
            });
    connect(mManager.data(), &NetworkSetupScreenManager::sigWifiProfileRefused, this, [this] {
        mStage = Stage::Idle;
        Q_EMIT refused();
    });
    // The manager's fail-safe also bounds its reading; only a send's is this session's.
    connect(mManager.data(), &NetworkSetupScreenManager::sigFailSafeTimeout, this, [this] {
        if (mStage != Stage::Sending)
            return;
        mStage = Stage::Idle;
        Q_EMIT notAnswering();
    });
}

void JoinSession::send(const QString& name, const WifiProfile& profile)
{
    if (!canSend())
        return;
    // Set before the manager is called: its time-out counts as this send's only in the Sending
    // stage.
    mStage = Stage::Sending;
    Q_EMIT sending(name, profile);
    mManager->setDeviceName(name);
    mManager->setWifiProfile(profile);
}

void JoinSession::send(const WifiProfile& profile)
{
    if (!canSend())
        return;
    mStage = Stage::Sending;
    Q_EMIT sending(QString(), profile);
    mManager->setWifiProfile(profile);
}

// More than a query: without a manager it also puts the stage back to Idle and emits
// notAnswering(), so callers just return.
bool JoinSession::canSend()
{
    if (mManager)
        return true;
    // Nothing can go out: say so rather than wait for an acknowledgement that never comes.
    qCWarning(lcJoinSession) << "JoinSession::send called without a network setup manager";
    mStage = Stage::Idle;
    Q_EMIT notAnswering();
    return false;
}

void JoinSession::resetSending()
{
    mNameController->resetController();
    if (mManager && mStage == Stage::Sending)
        mManager->dropSet();
    // Tested apart from the manager, so a send whose manager has gone still ends with stopped().
    if (mStage == Stage::Sending) {
        mStage = Stage::Idle;
        Q_EMIT stopped();
    }
}

void JoinSession::setTimeout(int ms)
{
    mPoller->setFailSafeInterval(ms);
}

void JoinSession::useDefaultTimeout()
{
    // Integer division can reach 0, hence the lower bound of 1 ms. A divisor of 100 turns 180000
    // ms into 1800 ms.
    mPoller->setFailSafeInterval(qMax(1, ConnectionStatusPoller::defaultFailSafeIntervalMs / mDivisor));
}

void JoinSession::setTimerDivisor(int divisor)
{
    // Zero and negative divisors count as 1. It is stored first because scaled() and
    // useDefaultTimeout() read it; the latter also replaces a bound set earlier by setTimeout().
    mDivisor = qMax(1, divisor);
    auto scaled = [this](int ms) {
        return qMax(1, ms / mDivisor);
    };
    mPoller->setPollInterval(scaled(ConnectionStatusPoller::defaultPollIntervalMs));
    useDefaultTimeout();
    mRepollDelayMs = scaled(ConnectionStatusPoller::defaultPollIntervalMs);
    mNameController->setFailSafeInterval(scaled(DeviceNameController::defaultFailSafeIntervalMs));
    // Reaches only a manager already handed in, so setScreenManager() has to come before this
    // call.
    if (mManager)
        mManager->setSetFailSafeInterval(scaled(NetworkSetupScreenManager::defaultFailSafeIntervalMs));
}

void JoinSession::follow()
{
    switch (mStage) {
    case Stage::Connecting:
        // Repeats connecting() for the caller and leaves the clock, the counters and the polling
        // as they are.
        onConnecting();
        return;
    case Stage::Cancelling:
        return;
    default:
        break;
    }
    // Idle, Sending, Acknowledged and Started all begin afresh here, which also forgets a cancel
    // still held back.
    mStage = Stage::Started;
    mCancelRequested = false;
    mSeenConnecting = false;
    mEarlyDisconnects = 0;
    mQuickRepollDone = false;
    // Started only here, while every startPolling() restarts the poller's fail-safe. This clock
    // therefore bounds the whole wait across repeated looks.
    mAttemptClock.start();
    if (mProfileModel)
        mProfileModel->startAttemptTimer();
    // Emitted before the first question, so listeners hear started() ahead of any transition.
    Q_EMIT started();
    mPoller->startPolling();
}

void JoinSession::cancel()
{
    if (mStage == Stage::Started) {
        mCancelRequested = true;
        return;
    }
    if (mProfileModel)
        mProfileModel->cancelWifiProfile();
    // Set without waiting for the speaker's cancelling report, so a "disconnected" that comes
    // straight away already counts as cancelled.
    mStage = Stage::Cancelling;
}

void JoinSession::onConnecting()
{
    mStage = Stage::Connecting;
    mSeenConnecting = true;
    // Sends the cancel that cancel() held back in the Started stage. connecting() is emitted
    // afterwards in either case.
    if (mCancelRequested) {
        if (mProfileModel)
            mProfileModel->cancelWifiProfile();
        mCancelRequested = false;
        mStage = Stage::Cancelling;
    }
    Q_EMIT connecting();
}

void JoinSession::onDisconnected()
{
    // Right after the settings the speaker still reports its old state for a moment: that is not
    // the end of an attempt it has not started yet, up to a few reports and within the time-out.
    if (mStage == Stage::Started && !mSeenConnecting && !mSuspended) {
        // True when another look would still start within the bound. With a bound of 180000 ms and
        // a delay of 5000 ms, 174999 ms elapsed fits and 175000 ms does not.
        const bool fits = !mAttemptClock.isValid() ||
                          mAttemptClock.elapsed() + mRepollDelayMs < mPoller->failSafeInterval();
        // With the default of 3, the first report gets the quick look, the second to fourth are
        // counted, and the fifth ends the attempt as failed. A negative limit leaves only the time
        // bound.
        const bool tolerated =
            mEarlyDisconnectsTolerated < 0 || mEarlyDisconnects < mEarlyDisconnectsTolerated;
        // The quick first look again is extra: the speaker keeps the whole tolerance after it.
        if (fits && !mQuickRepollDone) {
            mQuickRepollDone = true;
            // The shorter delay wins, so a repoll delay of 200 ms is not stretched to 1000 ms.
            mRepollTimer.start(std::min(firstRepollDelayMs, mRepollDelayMs));
            return;
        }
        if (fits && tolerated) {
            ++mEarlyDisconnects;
            mRepollTimer.start(mRepollDelayMs);
            return;
        }
        endUnsuccessfully(fits ? Outcome::Failed : Outcome::TimedOut);
        return;
    }
    endUnsuccessfully(Outcome::Failed);
}

void JoinSession::stopAttempt()
{
    // Both are needed: between two early looks the poller is already stopped and only this timer
    // would start it again.
    mRepollTimer.stop();
    mPoller->stopPolling();
}

void JoinSession::endUnsuccessfully(Outcome outcome)
{
    if (!mSuspended) {
        stopAttempt();
        // Worked out before the stage is cleared. A cancel outranks the outcome passed in: a
        // time-out after cancel() is reported as Cancelled.
        const bool cancelled = mStage == Stage::Cancelling || (mStage == Stage::Started && mCancelRequested);
        mStage = Stage::Idle;
        if (mProfileModel)
            mProfileModel->logAttemptResult("failed");
        qCDebug(lcJoinSession) << "attempt ended" << (cancelled ? Outcome::Cancelled : outcome);
        Q_EMIT finished(cancelled ? Outcome::Cancelled : outcome);
    }
    mStage = Stage::Idle;
}

// Success outranks a cancel: a speaker that connects in the Cancelling stage still gives Joined.
void JoinSession::onConnected()
{
    if (!mSuspended) {
        stopAttempt();
        mStage = Stage::Idle;
        if (mProfileModel)
            mProfileModel->logAttemptResult("was successful");
        Q_EMIT finished(Outcome::Joined);
    }
    mStage = Stage::Idle;
}

void JoinSession::stop()
{
    // Only the following ends; unlike abandon(), nothing tells the speaker to give up.
    stopAttempt();
    mStage = Stage::Idle;
    Q_EMIT stopped();
}

void JoinSession::abandon()
{
    stopAttempt();
    mStage = Stage::Idle;
    mCancelRequested = false;
    // The model's signal and the wait timer both call finish, and the round lets only the first
    // through. In round 1 a confirmation after 500 ms moves the counter to 2, so the timer at 3000
    // ms finds 1 and returns. A second abandon() outdates the first one's callbacks in the same
    // way.
    const int round = ++mAbandonRound;
    auto finish = [this, round] {
        if (round != mAbandonRound)
            return;
        ++mAbandonRound;
        Q_EMIT abandoned();
    };
    if (!mProfileModel) {
        // Goes through the event loop, so abandoned() comes after this call has returned, never
        // from inside it.
        QTimer::singleShot(0, this, finish);
        return;
    }
    // Connected before the cancel goes out, so a confirmation given from inside that call is not
    // missed.
    connect(mProfileModel.data(), &WifiProfileModel::sigWifiProfileCancelled, this, finish,
            Qt::SingleShotConnection);
    QTimer::singleShot(mCancelWaitMs, this, finish);
    mProfileModel->cancelWifiProfile();
}
