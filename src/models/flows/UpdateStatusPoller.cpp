/*
 * Turns the model's answers about a running update into transition signals, one for each change of
 * status or percent. startPolling() opens a run, and answers that arrive outside one are ignored.
 * Two fail-safes guard the run: the I/O one measures how long a question stays unanswered, the
 * long one how long the answers stay the same. An answer that ends the update stops the polling
 * before its signals go out, so listeners already find the poller stopped.
 */
#include "UpdateStatusPoller.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUpdateStatusPoller, "tavrin.models.updatestatuspoller", QtWarningMsg)

UpdateStatusPoller::UpdateStatusPoller(QObject* parent)
    : StatusPoller(noStatus, parent)
    , mLongFailSafeTimer(this)
    , mIoFailSafeTimer(this)
{
    mLongFailSafeTimer.setSingleShot(true);
    mLongFailSafeTimer.setInterval(defaultLongFailSafeIntervalMs);
    connect(&mLongFailSafeTimer, &QTimer::timeout, this, &UpdateStatusPoller::longFailSafeTimeout);
    mIoFailSafeTimer.setSingleShot(true);
    mIoFailSafeTimer.setInterval(defaultIoFailSafeIntervalMs);
    connect(&mIoFailSafeTimer, &QTimer::timeout, this, &UpdateStatusPoller::failSafeTimeout);
}

void UpdateStatusPoller::setModel(const QSharedPointer<UpdateDeviceModel>& model)
{
    if (mModel)
        disconnect(mModel.data(), nullptr, this, nullptr);
    mModel = model;
    if (!mModel)
        return;
    connect(mModel.data(), &UpdateDeviceModel::sigRebootTimeUpdate, this,
            &UpdateStatusPoller::updateFailSafeTimeout);
    connect(mModel.data(), &UpdateDeviceModel::sigUpdateStatus, this, &UpdateStatusPoller::updateStatus);
    connect(mModel.data(), &UpdateDeviceModel::sigUpdateLostBramlet, this,
            &UpdateStatusPoller::failSafeTimeout);
}

void UpdateStatusPoller::setStatusModel(const QSharedPointer<BramletStatusModel>& statusModel)
{
    mStatusModel = statusModel;
}

// Only stores the longer limit: 60 seconds gives 60000 ms plus restartMarginMs. updateStatus()
// puts it on the I/O timer once an install reaches restartSoonPercent, and it counts from the next
// start of that timer.
void UpdateStatusPoller::updateFailSafeTimeout(uint seconds)
{
    // The model already bounds the restart time, so this cannot overflow.
    mInstallingFailSafeMs = int(seconds) * 1000 + restartMarginMs;
}

void UpdateStatusPoller::startPolling()
{
    if (mStatusModel) {
        // No status question competes with the update, and the Wi-Fi-gated
        // models stay quiet.
        mStatusModel->stopHeartbeat();
        mStatusModel->setUpdatingStatus(BramletUpdatingStatus::Updating);
    }
    startPollTimer();
    // The timer may still hold the longer restart limit from an earlier run, so the normal one is
    // set again before it starts.
    mIoFailSafeTimer.setInterval(mIoFailSafeMs);
    mIoFailSafeTimer.start();
    mLongFailSafeTimer.start();
}

void UpdateStatusPoller::stopPolling()
{
    if (mStatusModel)
        mStatusModel->startHeartbeat();
    stopPollTimer();
    mIoFailSafeTimer.stop();
    mLongFailSafeTimer.stop();
}

void UpdateStatusPoller::pollUpdateStatus()
{
    if (!isPolling() || !mModel)
        return;
    mModel->getUpdateDeviceStatus();
    // Started only when idle, so the limit counts from the first unanswered question. Restarting
    // it with each poll would keep pushing the expiry back while the speaker stays silent.
    if (!mIoFailSafeTimer.isActive())
        mIoFailSafeTimer.start();
}

// Kept apart from stopPolling(), which restarts the heartbeat but leaves the updating status as it
// was.
void UpdateStatusPoller::markNotUpdating()
{
    if (mStatusModel)
        mStatusModel->setUpdatingStatus(BramletUpdatingStatus::NotUpdating);
}

// The previous status decides what an answer means. Loading 40 followed by Installing 5 emits
// Loading 100 and then Installing 5, so the first phase is seen to finish. Loading 100 is passed
// on as 99, and a second Loading 100 is dropped as a repeat.
void UpdateStatusPoller::updateStatus(UpdateDeviceModel::UpdateStatus status, uint percent)
{
    if (!isPolling())
        return;
    // An answer arrived.
    mIoFailSafeTimer.stop();
    const int lastStatus = this->lastStatus();
    // 100 % is shown only once the phase is over. The limited percent is the
    // one compared, so a speaker stuck at 100 % counts as no change.
    const bool closesLoading =
        status == UpdateDeviceModel::Installing && lastStatus == UpdateDeviceModel::Loading;
    if ((status == UpdateDeviceModel::Loading ||
         (status == UpdateDeviceModel::Installing && !closesLoading)) &&
        percent >= 100)
        percent = 99;
    // A repeat has already stopped the I/O timer but does not restart the long one, so a speaker
    // that answers without making progress still runs into the long fail-safe.
    if (int(status) == lastStatus && percent == mLastPercent)
        return;
    // Must come before the switch: the cases that end the run stop this timer again through
    // stopPolling().
    mLongFailSafeTimer.start();
    switch (status) {
    case UpdateDeviceModel::Checking:
        Q_EMIT sigTransitionToCheckng();
        break;
    case UpdateDeviceModel::NoUpdate:
        markNotUpdating();
        stopPolling();
        Q_EMIT sigTransitionToNoUpdate();
        break;
    case UpdateDeviceModel::Loading:
        Q_EMIT sigTransitionToLoading(percent);
        break;
    case UpdateDeviceModel::Installing:
        if (closesLoading) {
            Q_EMIT sigTransitionToLoading(100);
        } else if (percent >= uint(restartSoonPercent)) {
            // The speaker is about to restart: allow for its absence.
            mIoFailSafeTimer.setInterval(mInstallingFailSafeMs);
        }
        Q_EMIT sigTransitionToInstallng(percent);
        break;
    case UpdateDeviceModel::Failed:
        markNotUpdating();
        stopPolling();
        Q_EMIT sigTransitionToUpdateFailed();
        break;
    case UpdateDeviceModel::Idle:
    case UpdateDeviceModel::Updated:
        markNotUpdating();
        // After Installing, both Idle and Updated mean the install is done, so the held-back 100 %
        // is sent before the end. Idle after any other status keeps the polling going and leaves
        // the judgement to the listener.
        if (lastStatus == UpdateDeviceModel::Installing) {
            stopPolling();
            Q_EMIT sigTransitionToInstallng(100);
            Q_EMIT sigTransitionToUpdated();
        } else if (status == UpdateDeviceModel::Updated) {
            // Checked, loaded, installed and restarted between two questions.
            stopPolling();
            Q_EMIT sigTransitionToUpdated();
        } else {
            // Right after the start the speaker may not have begun yet.
            Q_EMIT sigTransitionToIdle();
        }
        break;
    default:
        qCDebug(lcUpdateStatusPoller).noquote() << QLatin1String("UpdateStatusPoller::") +
                                                       QLatin1String("UpdateStatusPoller::updateStatus") +
                                                       QLatin1String(" called with UNKNOWN update status.");
        break;
    }
    // Stored after the switch, for unknown statuses too, so the next answer is compared with this
    // one.
    setLastStatus(int(status));
    mLastPercent = percent;
}

void UpdateStatusPoller::resetController()
{
    stopPolling();
    if (!mModel) {
        qCWarning(lcUpdateStatusPoller) << "UpdateStatusPoller::resetController called with null model!";
        return;
    }
    mModel->reset();
}

// Also the slot for the model's sigUpdateLostBramlet, so a loss the model reports ends the same
// way as an unanswered question.
void UpdateStatusPoller::failSafeTimeout()
{
    lostContact(
        QStringLiteral("UpdateStatusPoller I/O fail-safe timer expired. lost contact with device during "
                       "update."));
}

void UpdateStatusPoller::longFailSafeTimeout()
{
    lostContact(QStringLiteral("UpdateStatusPoller update fail-safe timer expired. lost contact with device "
                               "during update."));
}
