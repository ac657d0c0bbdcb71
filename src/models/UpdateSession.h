#pragma once

#include "UpdateProgressPhases.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

class BramletStatusModel;
class DeviceNameController;
class DeviceNameModel;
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
    // Shared with the failure dialog, which restarts the speaker through it.
    void setUpdateDeviceController(const QSharedPointer<UpdateDeviceController>& controller);

    // A name with a character above code 127.
    static bool isNonAscii(const QString& name);

    // One run at a time: a second start while running sends nothing.
    void start();
    // The run is left (its dialog closed): the speaker may keep the default name until it answers.
    void leave();
    bool isRunning() const { return mRunning; }

    UpdateStatusPoller* poller() const { return mPoller; }
    DeviceNameController* nameController() const { return mNameController; }
    UpdateProgressPhases* phases() const { return mPhases; }
    void setPhaseHoldInterval(int ms) { mPhases->setHoldInterval(ms); }
    void setStartGuardInterval(int ms) { mStartGuard.setInterval(ms); }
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

    QSharedPointer<UpdateDeviceModel> mModel;
    QSharedPointer<BramletStatusModel> mStatusModel;
    QSharedPointer<UpdateDeviceController> mController;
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
};
