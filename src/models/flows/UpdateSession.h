#pragma once

#include "UpdateProgressPhases.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

class BramletStatusModel;
class DeviceNameController;
class DeviceNameModel;
class SoftwareVersionModel;
class UpdateDeviceController;
class UpdateDeviceModel;
class UpdateStatusPoller;

// One speaker software update, from Update to its end: the speaker's name first (a name that is
// not plain ASCII is swapped for the default while the speaker updates, since its update service
// does not cope with it), the request within a start guard, then the controller's start, the
// poller and the shown phases, and the name's restore on every ending. It ends once per run as
// updated, up to date, failed or not started. The update dialog and the command line are views of it.
//
// When the speaker is out of reach at the end, its own name is set again as soon as it next
// reports its name.
class UpdateSession : public QObject
{
    Q_OBJECT

public:
    enum NameState
    {
        NameIdle = 0,
        AskingName = 1,
        SettingDefaultName = 2,
        UpdatingWithDefaultName = 3,
        RestoringName = 4,
    };
    Q_ENUM(NameState)
    enum class Outcome
    {
        Updated,
        UpToDate,
        // Lost or refused after the speaker took the update up: another try makes sense.
        Failed,
        // The speaker never took the update up.
        NotStarted,
        // No speaker is plugged in: nothing was asked. The next start asks again.
        NoSpeaker,
    };
    Q_ENUM(Outcome)

    static const QString kDefaultDeviceName;
    // How long the speaker has to take up a requested update, restarts included.
    static constexpr int defaultStartGuardIntervalMs = 90000;

    explicit UpdateSession(QObject* parent = nullptr);
    ~UpdateSession() override;

    void setUpdateDeviceModel(const QSharedPointer<UpdateDeviceModel>& model);
    void setStatusModel(const QSharedPointer<BramletStatusModel>& statusModel);
    void setDeviceNameModel(const QSharedPointer<DeviceNameModel>& nameModel);
    // Optional: tells an update that went through from one that did not, after the run was cut off.
    void setSoftwareVersionModel(const QSharedPointer<SoftwareVersionModel>& versionModel);
    // Shared with the failure dialog, which restarts the speaker through it.
    void setUpdateDeviceController(const QSharedPointer<UpdateDeviceController>& controller);

    // A name with a character above code 127.
    static bool isNonAscii(const QString& name);

    // One run at a time: a second start while running sends nothing.
    void start();
    // The run is left (its dialog closed): the speaker may keep the default name until it answers.
    // Left while the speaker was updating (its power failed), the next start first finds out how
    // the update ended instead of asking for another one.
    void leave();
    bool isRunning() const { return mRunning; }
    // Cut off mid-update, or started without a speaker: a start is owed once the speaker is back.
    bool isStartOwed() const { return mInterrupted || mStartOwed; }
    bool isInterrupted() const { return mInterrupted; }
    // The run's end was not seen through (its dialog lost to a power loss): start again when asked.
    void oweStart()
    {
        if (!mRunning)
            mStartOwed = true;
    }

    UpdateStatusPoller* poller() const { return mPoller; }
    DeviceNameController* nameController() const { return mNameController; }
    UpdateProgressPhases* phases() const { return mPhases; }
    void setPhaseHoldInterval(int ms) { mPhases->setHoldInterval(ms); }
    void setStartGuardInterval(int ms) { mStartGuard.setInterval(ms); }
    // Every timer of the update at its default divided by this: the start guard, the controller's
    // and the name's fail-safes, the poll and its fail-safes, the phase hold (tests only; 1 in use).
    void setTimerDivisor(int divisor);
    bool isAwaitingStart() const { return mAwaitingStart; }
    NameState nameState() const { return mNameState; }
    bool isRestorePending() const { return mRestorePending; }
    QString ownDeviceName() const { return mOwnName; }

Q_SIGNALS:
    // A run began: finished() or left() ends it.
    void started();
    void left();
    void checking();
    void percent(UpdateProgressPhases::Phase phase, uint percent);
    // Nothing to show: between steps, and at the end.
    void progressHidden();
    void finished(UpdateSession::Outcome outcome);
    // A restore of the speaker's own name ended, set or given up.
    void nameRestoreEnded();

private:
    void startUpdateSequence();
    void startUpdate();
    void startPolling();
    void restoreDeviceName();
    void clearNameState();
    void onGetDeviceNameComplete(const QString& deviceName);
    void onSetDeviceNameComplete();
    void onOperationFailed();
    void onUpdateLost();
    void onNotUpdating();
    void startGuardExpired();
    void endRun();
    bool speakerPresent() const;
    void resumeInterrupted();
    // After a cut-off run: the speaker's version says whether the update went through.
    void judgeResumedIdle();
    // The speaker now runs other software than when the run began.
    bool isNewerVersion() const;
    void finishUpdated();
    void finishFailed();

    QSharedPointer<UpdateDeviceModel> mModel;
    QSharedPointer<BramletStatusModel> mStatusModel;
    QSharedPointer<UpdateDeviceController> mController;
    QSharedPointer<SoftwareVersionModel> mVersionModel;
    UpdateStatusPoller* mPoller;
    DeviceNameController* mNameController;
    UpdateProgressPhases* mPhases;
    QTimer mStartGuard;
    bool mRunning = false;
    // The update was asked for and the speaker has not taken it up yet.
    bool mAwaitingStart = false;
    NameState mNameState = NameIdle;
    QString mOwnName;
    bool mNonAscii = false;
    // The speaker may still carry the default name: set its own again when it next answers.
    bool mRestorePending = false;
    // The software version when the run began, empty when not known.
    QString mVersionAtStart;
    bool mInterrupted = false;
    UpdateProgressPhases::Phase mInterruptedPhase = UpdateProgressPhases::Checking;
    // This run follows one that was cut off; nothing new was asked of the speaker.
    bool mResumed = false;
    bool mStartOwed = false;
    // The run has had its ending (or was given up); only leave() is left.
    bool mEnded = false;
    // The resumed run waits for the speaker's version before it says how the update ended.
    bool mAwaitingVersion = false;
    // The speaker reported idle during this run.
    bool mIdleSeen = false;
};
