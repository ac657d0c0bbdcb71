#include "UpdateSession.h"

#include "BramletStatusModel.h"
#include "DeviceNameController.h"
#include "DeviceNameModel.h"
#include "SoftwareVersionModel.h"
#include "UpdateDeviceController.h"
#include "UpdateDeviceModel.h"
#include "UpdateStatusPoller.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUpdateSession, "tavrin.models.updatesession", QtWarningMsg)

const QString UpdateSession::kDefaultDeviceName = QStringLiteral("Halvex Tavrin Air");

UpdateSession::UpdateSession(QObject* parent)
    : QObject(parent)
    , mPoller(new UpdateStatusPoller(this))
    , mNameController(new DeviceNameController(this))
    , mPhases(new UpdateProgressPhases(this))
    , mStartGuard(this)
{
    mStartGuard.setSingleShot(true);
    mStartGuard.setInterval(defaultStartGuardIntervalMs);
    connect(&mStartGuard, &QTimer::timeout, this, &UpdateSession::startGuardExpired);

    connect(mPoller, &UpdateStatusPoller::sigTransitionToCheckng, mPhases,
            &UpdateProgressPhases::onUpdateChecking);
    connect(mPoller, &UpdateStatusPoller::sigTransitionToNoUpdate, this, [this] {
        endRun();
        restoreDeviceName();
        Q_EMIT finished(Outcome::UpToDate);
    });
    connect(mPoller, &UpdateStatusPoller::sigTransitionToLoading, mPhases,
            &UpdateProgressPhases::onUpdateLoading);
    connect(mPoller, &UpdateStatusPoller::sigTransitionToInstallng, mPhases,
            &UpdateProgressPhases::onUpdateInstalling);
    // Reported through the phases once any held 100 % has been on screen.
    connect(mPoller, &UpdateStatusPoller::sigTransitionToUpdated, mPhases,
            &UpdateProgressPhases::onUpdateUpdated);
    connect(mPoller, &UpdateStatusPoller::sigTransitionToUpdateFailed, this, &UpdateSession::finishFailed);
    connect(mPoller, &UpdateStatusPoller::sigTransitionToIdle, this, &UpdateSession::onNotUpdating);
    connect(mPoller, &UpdateStatusPoller::sigFailSafeTimerExpired, this, &UpdateSession::onUpdateLost);

    connect(mPhases, &UpdateProgressPhases::sigShowChecking, this, &UpdateSession::checking);
    connect(mPhases, &UpdateProgressPhases::sigShowPercent, this, &UpdateSession::percent);
    connect(mPhases, &UpdateProgressPhases::sigUpdated, this, &UpdateSession::finishUpdated);

    connect(mNameController, &DeviceNameController::sigGetDeviceNameComplete, this,
            &UpdateSession::onGetDeviceNameComplete);
    connect(mNameController, &DeviceNameController::sigSetDeviceNameComplete, this,
            &UpdateSession::onSetDeviceNameComplete);
    connect(mNameController, &DeviceNameController::sigFailSafeTimerExpired, this,
            &UpdateSession::onOperationFailed);
}

UpdateSession::~UpdateSession() = default;

void UpdateSession::setTimerDivisor(int divisor)
{
    divisor = qMax(1, divisor);
    auto scaled = [divisor](int ms) {
        return qMax(1, ms / divisor);
    };
    mStartGuard.setInterval(scaled(defaultStartGuardIntervalMs));
    if (mController)
        mController->setFailSafeInterval(scaled(UpdateDeviceController::defaultFailSafeIntervalMs));
    mNameController->setFailSafeInterval(scaled(DeviceNameController::defaultFailSafeIntervalMs));
    mPoller->setPollInterval(scaled(UpdateStatusPoller::defaultPollIntervalMs));
    mPoller->setIoFailSafeInterval(scaled(UpdateStatusPoller::defaultIoFailSafeIntervalMs));
    mPoller->setLongFailSafeInterval(scaled(UpdateStatusPoller::defaultLongFailSafeIntervalMs));
    mPoller->setInstallingFailSafeInterval(scaled(UpdateStatusPoller::defaultInstallingFailSafeIntervalMs));
    mPhases->setHoldInterval(scaled(UpdateProgressPhases::defaultHoldIntervalMs));
}

void UpdateSession::setUpdateDeviceModel(const QSharedPointer<UpdateDeviceModel>& model)
{
    mModel = model;
    mPoller->setModel(model);
    if (mController)
        mController->setModel(model);
}

void UpdateSession::setStatusModel(const QSharedPointer<BramletStatusModel>& statusModel)
{
    mStatusModel = statusModel;
    mPoller->setStatusModel(statusModel);
    if (mController)
        mController->setStatusModel(statusModel);
}

void UpdateSession::setDeviceNameModel(const QSharedPointer<DeviceNameModel>& nameModel)
{
    mNameController->setModel(nameModel);
}

void UpdateSession::setSoftwareVersionModel(const QSharedPointer<SoftwareVersionModel>& versionModel)
{
    if (mVersionModel)
        disconnect(mVersionModel.data(), nullptr, this, nullptr);
    mVersionModel = versionModel;
    if (!mVersionModel)
        return;
    connect(mVersionModel.data(), &SoftwareVersionModel::sigNewSoftwareVersion, this, [this] {
        if (mAwaitingVersion)
            judgeResumedIdle();
        else if (mRunning && !mEnded && mIdleSeen && isNewerVersion())
            finishUpdated();
    });
}

void UpdateSession::setUpdateDeviceController(const QSharedPointer<UpdateDeviceController>& controller)
{
    if (mController)
        disconnect(mController.data(), nullptr, this, nullptr);
    mController = controller;
    if (!mController)
        return;
    if (mModel)
        mController->setModel(mModel);
    if (mStatusModel)
        mController->setStatusModel(mStatusModel);
    connect(mController.data(), &UpdateDeviceController::sigUpdateDeviceStarted, this,
            &UpdateSession::startPolling);
    connect(mController.data(), &UpdateDeviceController::sigFailSafeTimerExpired, this,
            &UpdateSession::onOperationFailed);
}

bool UpdateSession::isNonAscii(const QString& name)
{
    for (const QChar c : name) {
        if (c.unicode() > 127)
            return true;
    }
    return false;
}

void UpdateSession::start()
{
    if (mRunning) {
        // One update at a time: a second start would send a second update request.
        qCDebug(lcUpdateSession) << "An update run was started while one was running.";
        return;
    }
    if (!speakerPresent()) {
        // Asked for with the cable out: the screens ask for the speaker, then start again.
        mStartOwed = true;
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT finished(Outcome::NoSpeaker); }, Qt::QueuedConnection);
        return;
    }
    mStartOwed = false;
    mRunning = true;
    mEnded = false;
    Q_EMIT started();
    if (mInterrupted) {
        resumeInterrupted();
        return;
    }
    mResumed = false;
    mIdleSeen = false;
    mVersionAtStart.clear();
    if (mVersionModel)
        mVersionModel->getValue(mVersionAtStart);
    startUpdateSequence();
}

bool UpdateSession::speakerPresent() const
{
    return !mModel || mModel->isSpeakerPresent();
}

void UpdateSession::resumeInterrupted()
{
    // The update was under way when the run was cut off: ask how it ended, never for another one.
    mInterrupted = false;
    mResumed = true;
    mAwaitingStart = false;
    if (mNameState == NameIdle && mRestorePending && mNonAscii)
        mNameState = UpdatingWithDefaultName;
    Q_EMIT progressHidden();
    mPhases->onUpdateChecking();
    if (mVersionModel) {
        // Asked again: the speaker may have restarted into new software meanwhile.
        mVersionModel->reset();
        mVersionModel->value();
    }
    mPoller->startPolling();
    mPoller->pollUpdateStatus();
}

void UpdateSession::judgeResumedIdle()
{
    QString now;
    if (mVersionModel && !mVersionModel->getValue(now)) {
        // The answer comes with the model's signal.
        mAwaitingVersion = true;
        return;
    }
    mAwaitingVersion = false;
    if (!mRunning)
        return;
    const bool newer = !now.isEmpty() && !mVersionAtStart.isEmpty() && now != mVersionAtStart;
    const bool wasInstalling = mInterruptedPhase == UpdateProgressPhases::Installing;
    // Without a version to compare, an install that was seen is taken as done, as on a restart.
    if (newer || (wasInstalling && (mVersionAtStart.isEmpty() || now.isEmpty())))
        finishUpdated();
    else
        finishFailed();
}

bool UpdateSession::isNewerVersion() const
{
    QString now;
    return mVersionModel && !mVersionAtStart.isEmpty() && mVersionModel->getValue(now) && !now.isEmpty() &&
           now != mVersionAtStart;
}

void UpdateSession::finishUpdated()
{
    endRun();
    restoreDeviceName();
    Q_EMIT finished(Outcome::Updated);
}

void UpdateSession::finishFailed()
{
    endRun();
    restoreDeviceName();
    Q_EMIT finished(Outcome::Failed);
}

void UpdateSession::leave()
{
    if (mRunning && !mEnded) {
        if (mPoller->isPolling()) {
            // Cut off while the speaker was updating: how it ended is asked on the next start.
            mInterrupted = true;
            mInterruptedPhase = qMax(mInterruptedPhase, mPhases->phase());
        } else {
            // Cut off before the speaker took the update up: the next start asks afresh.
            mStartOwed = true;
        }
    }
    mAwaitingVersion = false;
    mRunning = false;
    mAwaitingStart = false;
    mStartGuard.stop();
    mPhases->stop();
    mPoller->stopPolling();
    // Left in the middle of a run: the speaker may keep the default name; it gets its own back
    // when it next reports its name.
    if (mNameState == UpdatingWithDefaultName || mNameState == SettingDefaultName) {
        mNameState = NameIdle;
        mRestorePending = true;
    }
    Q_EMIT left();
}

void UpdateSession::startUpdateSequence()
{
    // A speaker still carrying the default name from an earlier run keeps its own name on record.
    if (!mRestorePending)
        clearNameState();
    mNameState = AskingName;
    Q_EMIT progressHidden();
    mPhases->onUpdateChecking();
    mNameController->getDeviceName();
}

void UpdateSession::onGetDeviceNameComplete(const QString& deviceName)
{
    // The speaker reports its name by itself when it comes back from a restart (as after Try again),
    // which drops whatever was asked of it meanwhile: ask again.
    if (mRunning && mNameState == SettingDefaultName) {
        if (deviceName == kDefaultDeviceName)
            onSetDeviceNameComplete();
        else
            mNameController->setDeviceName(kDefaultDeviceName);
        return;
    }
    if (mRunning && mAwaitingStart && (mNameState == NameIdle || mNameState == UpdatingWithDefaultName)) {
        if (mController)
            mController->updateDevice();
        mStartGuard.start();
        return;
    }
    if (mNameState == AskingName) {
        if (!mRunning)
            return;
        if (mRestorePending) {
            mRestorePending = false;
            if (mNonAscii && deviceName == kDefaultDeviceName) {
                mNameState = UpdatingWithDefaultName;
                startUpdate();
                return;
            }
        }
        mOwnName = deviceName;
        mNonAscii = isNonAscii(deviceName);
        if (mNonAscii) {
            // The speaker's update service does not cope with such a name.
            mNameState = SettingDefaultName;
            mNameController->setDeviceName(kDefaultDeviceName);
        } else {
            clearNameState();
            startUpdate();
        }
        return;
    }
    if (mRestorePending && (mNameState == NameIdle || mNameState == RestoringName)) {
        if (deviceName == kDefaultDeviceName) {
            mNameState = RestoringName;
            mNameController->setDeviceName(mOwnName);
        } else {
            // Its own name, or one given since: either stands.
            clearNameState();
            Q_EMIT nameRestoreEnded();
        }
    }
}

void UpdateSession::onSetDeviceNameComplete()
{
    if (mNameState == SettingDefaultName && mRunning) {
        mNameState = UpdatingWithDefaultName;
        startUpdate();
    } else if (mNameState == RestoringName) {
        clearNameState();
        Q_EMIT nameRestoreEnded();
    }
}

void UpdateSession::startUpdate()
{
    mAwaitingStart = true;
    mStartGuard.start();
    if (mController)
        mController->updateDevice();
    Q_EMIT progressHidden();
    mPhases->onUpdateChecking();
}

void UpdateSession::restoreDeviceName()
{
    if (mNonAscii && (mNameState == UpdatingWithDefaultName || mNameState == SettingDefaultName)) {
        mNameState = RestoringName;
        mRestorePending = true;
        mNameController->setDeviceName(mOwnName);
    }
}

void UpdateSession::clearNameState()
{
    mNameState = NameIdle;
    mOwnName.clear();
    mNonAscii = false;
    mRestorePending = false;
}

void UpdateSession::startPolling()
{
    if (!mRunning)
        return;
    mAwaitingStart = false;
    mStartGuard.stop();
    mPoller->startPolling();
}

void UpdateSession::startGuardExpired()
{
    // The controller's own fail-safe ends with a restart it started; the update request may have
    // been lost in that restart.
    qCWarning(lcUpdateSession) << "The speaker did not take up the update in time.";
    if (mController)
        mController->resetController();
    onOperationFailed();
}

void UpdateSession::onOperationFailed()
{
    const bool wasRunning = mRunning;
    if (mNameState == RestoringName) {
        // The restore got no answer: it is retried when the speaker next reports its name.
        mNameState = NameIdle;
        Q_EMIT nameRestoreEnded();
    } else if (mNameState == AskingName) {
        clearNameState();
    } else {
        // The speaker may only have been slow; if it is gone, the restore waits for its return.
        restoreDeviceName();
    }
    endRun();
    if (wasRunning)
        Q_EMIT finished(Outcome::NotStarted);
}

void UpdateSession::onUpdateLost()
{
    // The speaker accepted the update and then stopped answering, or never came back from its
    // restart: the update failed, and another try makes sense.
    qCWarning(lcUpdateSession) << "The speaker was lost during its update.";
    const bool wasRunning = mRunning;
    endRun();
    restoreDeviceName();
    if (wasRunning)
        Q_EMIT finished(Outcome::Failed);
}

void UpdateSession::onNotUpdating()
{
    if (mResumed) {
        // Idle after a cut-off run: the restart is over, and the version tells whether it took.
        judgeResumedIdle();
        return;
    }
    // Seen downloading or installing: the speaker finished between two questions, possibly with its
    // restart, which a 5 s poll can miss entirely.
    if (mPhases->phase() != UpdateProgressPhases::Checking) {
        mPhases->onUpdateUpdated();
        return;
    }
    // Idle on newer software: it restarted into it between two questions.
    mIdleSeen = true;
    if (isNewerVersion()) {
        finishUpdated();
        return;
    }
    // Idle before anything was seen: the speaker has not begun yet. The poller keeps asking, and its
    // fail-safes end a run that never starts.
    qCDebug(lcUpdateSession) << "The speaker reports idle before its update began; still waiting.";
}

void UpdateSession::endRun()
{
    mEnded = true;
    mInterrupted = false;
    mInterruptedPhase = UpdateProgressPhases::Checking;
    mResumed = false;
    mAwaitingVersion = false;
    mAwaitingStart = false;
    mStartGuard.stop();
    mPhases->stop();
    Q_EMIT progressHidden();
    mPoller->stopPolling();
}
