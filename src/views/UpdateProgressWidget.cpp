#include "UpdateProgressWidget.h"

#include "BramletStatusModel.h"
#include "DeviceNameController.h"
#include "DeviceNameModel.h"
#include "HiDpiPixmap.h"
#include "UiText.h"
#include "UpdateDeviceController.h"
#include "UpdateDeviceModel.h"
#include "UpdateStatusPoller.h"
#include "ui_UpdateProgressWidget.h"

#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMovie>

namespace {
Q_LOGGING_CATEGORY(lcUpdateProgress, "tavrin.views.updateprogress", QtWarningMsg)

const QString kChecking = QStringLiteral("00047");
const QString kLoading = QStringLiteral("00048");
const QString kInstalling = QStringLiteral("00049");
} // namespace

const QString UpdateProgressWidget::kDefaultDeviceName = QStringLiteral("Halvex Tavrin Air");

UpdateProgressWidget::UpdateProgressWidget(QWidget* parent)
    : StatusDialogWidget("UpdateProgressWidget", parent)
    , mUi(std::make_unique<Ui::UpdateProgressWidget>())
    , mPoller(new UpdateStatusPoller(this))
    , mNameController(new DeviceNameController(this))
    , mPhases(new UpdateProgressPhases(this))
    , mStatusId(kChecking)
    , mStartGuard(this)
{
    mUi->setupUi(this);
    mStartGuard.setSingleShot(true);
    mStartGuard.setInterval(defaultStartGuardIntervalMs);
    connect(&mStartGuard, &QTimer::timeout, this, &UpdateProgressWidget::startGuardExpired);

    // A doubled animation on dense screens, shown at its logical size.
    const QString moviePath =
        HiDpiPixmap::pathFor(QStringLiteral(":/images/tween.gif"), qApp->devicePixelRatio());
    mMovieRatio = moviePath.contains(QLatin1String("@2x")) ? 2.0 : 1.0;
    mMovie = new QMovie(moviePath, QByteArray(), this);
    mMovie->setCacheMode(QMovie::CacheAll);
    connect(mMovie, &QMovie::frameChanged, this, &UpdateProgressWidget::showMovieFrame);
    mMovie->jumpToFrame(0);
    showMovieFrame();
    hideProgress();

    connect(mPoller, &UpdateStatusPoller::sigTransitionToCheckng, this,
            &UpdateProgressWidget::onUpdateChecking);
    connect(mPoller, &UpdateStatusPoller::sigTransitionToNoUpdate, this,
            &UpdateProgressWidget::onUpdateNoUpdate);
    connect(mPoller, &UpdateStatusPoller::sigTransitionToLoading, this,
            qOverload<uint>(&UpdateProgressWidget::onUpdateLoading));
    connect(mPoller, &UpdateStatusPoller::sigTransitionToInstallng, this,
            qOverload<uint>(&UpdateProgressWidget::onUpdateInstalling));
    connect(mPoller, &UpdateStatusPoller::sigTransitionToUpdated, this,
            &UpdateProgressWidget::onUpdateUpdated);
    connect(mPoller, &UpdateStatusPoller::sigTransitionToUpdateFailed, this,
            &UpdateProgressWidget::onUpdateUpdateFailed);
    connect(mPoller, &UpdateStatusPoller::sigTransitionToIdle, this, &UpdateProgressWidget::onNotUpdating);
    connect(mPoller, &UpdateStatusPoller::sigFailSafeTimerExpired, this, &UpdateProgressWidget::onUpdateLost);

    connect(mPhases, &UpdateProgressPhases::sigShowChecking, this, &UpdateProgressWidget::showChecking);
    connect(mPhases, &UpdateProgressPhases::sigShowPercent, this, &UpdateProgressWidget::showPercent);
    connect(mPhases, &UpdateProgressPhases::sigUpdated, this, &UpdateProgressWidget::finishUpdated);

    connect(mNameController, &DeviceNameController::sigGetDeviceNameComplete, this,
            &UpdateProgressWidget::onGetDeviceNameComplete);
    connect(mNameController, &DeviceNameController::sigSetDeviceNameComplete, this,
            &UpdateProgressWidget::onSetDeviceNameComplete);
    connect(mNameController, &DeviceNameController::sigFailSafeTimerExpired, this,
            &UpdateProgressWidget::onOperationFailed);

    captureTexts(mUi->UP_Label_Summary, mUi->UP_Label_Message);
}

UpdateProgressWidget::~UpdateProgressWidget() = default;

void UpdateProgressWidget::setUpdateDeviceModel(const QSharedPointer<UpdateDeviceModel>& model)
{
    mModel = model;
    mPoller->setModel(model);
    if (mController) {
        mController->setModel(model);
    }
}

void UpdateProgressWidget::setStatusModel(const QSharedPointer<BramletStatusModel>& statusModel)
{
    mStatusModel = statusModel;
    mPoller->setStatusModel(statusModel);
    if (mController) {
        mController->setStatusModel(statusModel);
    }
}

void UpdateProgressWidget::setDeviceNameModel(const QSharedPointer<DeviceNameModel>& nameModel)
{
    mNameController->setModel(nameModel);
}

void UpdateProgressWidget::setUpdateDeviceController(const QSharedPointer<UpdateDeviceController>& controller)
{
    if (mController) {
        disconnect(mController.data(), nullptr, this, nullptr);
    }
    mController = controller;
    if (!mController) {
        return;
    }
    if (mModel) {
        mController->setModel(mModel);
    }
    if (mStatusModel) {
        mController->setStatusModel(mStatusModel);
    }
    connect(mController.data(), &UpdateDeviceController::sigUpdateDeviceStarted, this,
            &UpdateProgressWidget::startPolling);
    connect(mController.data(), &UpdateDeviceController::sigFailSafeTimerExpired, this,
            &UpdateProgressWidget::onOperationFailed);
}

bool UpdateProgressWidget::isNonAscii(const QString& name)
{
    for (const QChar c : name) {
        if (c.unicode() > 127) {
            return true;
        }
    }
    return false;
}

bool UpdateProgressWidget::isShowingPercent() const
{
    // isHidden() tells whether the frame itself was hidden, so the answer does not depend on the
    // dialog being on screen.
    return !mUi->UP_Frame_DeterministicProgressBar->isHidden();
}

bool UpdateProgressWidget::isShowingBusy() const
{
    return !mUi->UP_Frame_IndeterministicProgressBar->isHidden();
}

int UpdateProgressWidget::shownPercent() const
{
    return mUi->UP_ProgressBar_DeterministicProgressBar->value();
}

void UpdateProgressWidget::stateEntered()
{
    if (isActive()) {
        // One update at a time: a second start would send a second update request.
        qCDebug(lcUpdateProgress) << "UpdateProgressWidget's state entered when it was already active.";
        return;
    }
    setActive(true);
    startUpdateSequence();
}

void UpdateProgressWidget::stateExited()
{
    setActive(false);
    mAwaitingStart = false;
    mStartGuard.stop();
    mPhases->stop();
    mMovie->stop();
    mPoller->stopPolling();
    // Left in the middle of a run: the speaker may keep the default name; it gets its own back
    // when it next reports its name.
    if (mNameState == UpdatingWithDefaultName || mNameState == SettingDefaultName) {
        mNameState = NameIdle;
        mRestorePending = true;
    }
}

void UpdateProgressWidget::startUpdateSequence()
{
    // A speaker still carrying the default name from an earlier run keeps its own name on record.
    if (!mRestorePending) {
        clearNameState();
    }
    mNameState = AskingName;
    hideProgress();
    onUpdateChecking();
    mNameController->getDeviceName();
}

void UpdateProgressWidget::onGetDeviceNameComplete(QString& deviceName)
{
    // The speaker reports its name by itself when it comes back from a restart (as after Try again),
    // which drops whatever was asked of it meanwhile: ask again.
    if (isActive() && mNameState == SettingDefaultName) {
        if (deviceName == kDefaultDeviceName) {
            onSetDeviceNameComplete();
        } else {
            mNameController->setDeviceName(kDefaultDeviceName);
        }
        return;
    }
    if (isActive() && mAwaitingStart && (mNameState == NameIdle || mNameState == UpdatingWithDefaultName)) {
        if (mController) {
            mController->updateDevice();
        }
        mStartGuard.start();
        return;
    }
    if (mNameState == AskingName) {
        if (!isActive()) {
            return;
        }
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
        }
    }
}

void UpdateProgressWidget::onSetDeviceNameComplete()
{
    if (mNameState == SettingDefaultName && isActive()) {
        mNameState = UpdatingWithDefaultName;
        startUpdate();
    } else if (mNameState == RestoringName) {
        clearNameState();
    }
}

void UpdateProgressWidget::startUpdate()
{
    mAwaitingStart = true;
    mStartGuard.start();
    if (mController) {
        mController->updateDevice();
    }
    hideProgress();
    onUpdateChecking();
}

void UpdateProgressWidget::restoreDeviceName()
{
    if (mNonAscii && (mNameState == UpdatingWithDefaultName || mNameState == SettingDefaultName)) {
        mNameState = RestoringName;
        mRestorePending = true;
        mNameController->setDeviceName(mOwnName);
    }
}

void UpdateProgressWidget::clearNameState()
{
    mNameState = NameIdle;
    mOwnName.clear();
    mNonAscii = false;
    mRestorePending = false;
}

void UpdateProgressWidget::startPolling()
{
    if (isActive()) {
        mAwaitingStart = false;
        mStartGuard.stop();
        mPoller->startPolling();
    }
}

void UpdateProgressWidget::startGuardExpired()
{
    // The controller's own fail-safe ends with a restart it started; the update request may have
    // been lost in that restart.
    qCWarning(lcUpdateProgress) << "The speaker did not take up the update in time.";
    if (mController) {
        mController->resetController();
    }
    onOperationFailed();
}

void UpdateProgressWidget::updateStatusChange(BramletUpdatingStatus status)
{
    // The speaker began an update by itself (for example after joining its network).
    if (status == BramletUpdatingStatus::Updating && !isActive()) {
        Q_EMIT sigUpdateDetected();
    }
}

void UpdateProgressWidget::onUpdateChecking()
{
    mPhases->onUpdateChecking();
}

void UpdateProgressWidget::onUpdateLoading(uint percent)
{
    mPhases->onUpdateLoading(percent);
}

void UpdateProgressWidget::onUpdateInstalling()
{
    mPhases->showStoredInstalling();
}

void UpdateProgressWidget::onUpdateInstalling(uint percent)
{
    mPhases->onUpdateInstalling(percent);
}

void UpdateProgressWidget::onUpdateUpdated()
{
    // Reported through finishUpdated() once any held 100 % has been on screen.
    mPhases->onUpdateUpdated();
}

void UpdateProgressWidget::finishUpdated()
{
    endRun();
    restoreDeviceName();
    Q_EMIT sigUpdateDone();
    setStatusId(kChecking);
}

void UpdateProgressWidget::onUpdateUpdateFailed()
{
    endRun();
    restoreDeviceName();
    Q_EMIT sigUpdateFailed();
    setStatusId(kChecking);
}

void UpdateProgressWidget::onUpdateNoUpdate()
{
    endRun();
    restoreDeviceName();
    Q_EMIT sigNoUpdateFound();
    setStatusId(kChecking);
}

void UpdateProgressWidget::onOperationFailed()
{
    const bool wasActive = isActive();
    if (mNameState == RestoringName) {
        // The restore got no answer: it is retried when the speaker next reports its name.
        mNameState = NameIdle;
    } else if (mNameState == AskingName) {
        clearNameState();
    } else {
        // The speaker may only have been slow; if it is gone, the restore waits for its return.
        restoreDeviceName();
    }
    endRun();
    if (wasActive) {
        Q_EMIT sigOperationFailed();
    }
    setStatusId(kChecking);
}

void UpdateProgressWidget::onUpdateLost()
{
    // The speaker accepted the update and then stopped answering, or never came back from its
    // restart: the update failed, and the user is offered another try.
    qCWarning(lcUpdateProgress) << "The speaker was lost during its update.";
    const bool wasActive = isActive();
    endRun();
    restoreDeviceName();
    if (wasActive) {
        Q_EMIT sigUpdateFailed();
    }
    setStatusId(kChecking);
}

void UpdateProgressWidget::onNotUpdating()
{
    // Seen downloading or installing: the speaker finished between two questions, possibly with its
    // restart, which a 5 s poll can miss entirely.
    if (mPhases->phase() != UpdateProgressPhases::Checking) {
        onUpdateUpdated();
        return;
    }
    // Idle before anything was seen: the speaker has not begun yet. The poller keeps asking, and its
    // fail-safes end a run that never starts.
    qCDebug(lcUpdateProgress) << "The speaker reports idle before its update began; still waiting.";
}

void UpdateProgressWidget::endRun()
{
    mAwaitingStart = false;
    mStartGuard.stop();
    mPhases->stop();
    hideProgress();
    mPoller->stopPolling();
}

void UpdateProgressWidget::hideProgress()
{
    mUi->UP_Frame_DeterministicProgressBar->hide();
    mUi->UP_Frame_IndeterministicProgressBar->hide();
    mMovie->stop();
}

void UpdateProgressWidget::showChecking()
{
    setStatusId(kChecking);
    mUi->UP_Frame_DeterministicProgressBar->hide();
    // A repeated checking signal finds the frame shown and leaves the movie as it is.
    if (mUi->UP_Frame_IndeterministicProgressBar->isHidden()) {
        mUi->UP_Frame_IndeterministicProgressBar->show();
        mMovie->start();
    }
}

void UpdateProgressWidget::showPercent(UpdateProgressPhases::Phase phase, uint percent)
{
    // Every phase other than Installing shows the loading text.
    setStatusId(phase == UpdateProgressPhases::Installing ? kInstalling : kLoading);
    if (!mUi->UP_Frame_IndeterministicProgressBar->isHidden()) {
        mUi->UP_Frame_IndeterministicProgressBar->hide();
        mMovie->stop();
    }
    mUi->UP_Frame_DeterministicProgressBar->show();
    // Values above 100 are cut before the conversion to int: 130 is shown as 100%, on the bar and
    // in its label alike.
    const int shown = int(qMin(percent, 100u));
    mUi->UP_ProgressBar_DeterministicProgressBar->setValue(shown);
    mUi->UP_Label_DeterministicProgressBarLabel->setText(QString::number(shown) + QLatin1Char('%'));
}

void UpdateProgressWidget::setStatusId(const QString& id)
{
    // Remembered so that retranslate() can repeat the lookup. Both progress indicators take the
    // text as their accessible name, whichever of them is shown.
    mStatusId = id;
    const QString text = UiText::lookup("QObject", id);
    mUi->UP_Label_Message_2->setText(text);
    mUi->UP_ProgressBar_DeterministicProgressBar->setAccessibleName(text);
    mUi->UP_Label_IndeterministicProgressBar->setAccessibleName(text);
}

void UpdateProgressWidget::retranslate()
{
    StatusDialogWidget::retranslate();
    setStatusId(mStatusId);
}

void UpdateProgressWidget::showMovieFrame()
{
    QPixmap frame = mMovie->currentPixmap();
    frame.setDevicePixelRatio(mMovieRatio);
    mUi->UP_Label_IndeterministicProgressBar->setPixmap(frame);
}
