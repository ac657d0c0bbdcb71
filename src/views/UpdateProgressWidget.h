#pragma once

#include "BramletStatusTypes.h"
#include "StatusDialogWidget.h"
#include "UpdateProgressPhases.h"

#include <QSharedPointer>
#include <QString>
#include <QTimer>

#include <memory>

class BramletStatusModel;
class DeviceNameController;
class DeviceNameModel;
class QMovie;
class UpdateDeviceController;
class UpdateDeviceModel;
class UpdateStatusPoller;

namespace Ui {
class UpdateProgressWidget;
}

// The dialog that follows a speaker software update: a busy animation while the speaker checks, then
// the download and install percentages, each phase's 100 % held on screen before the next. It drives
// the shared update controller and its own status poller and ends with exactly one of sigUpdateDone(),
// sigUpdateFailed(), sigNoUpdateFound() or sigOperationFailed(). A speaker lost after it accepted the
// update ends as a failed update (with another try offered); sigOperationFailed() means the speaker
// never took the update up.
//
// A speaker whose name is not plain ASCII carries the default name while it updates; its own name is
// set again on every ending, and, when the speaker was out of reach at the end, as soon as it answers
// again.
class UpdateProgressWidget : public StatusDialogWidget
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

    static const QString kDefaultDeviceName;
    // How long the speaker has to take up a requested update, restarts included.
    static constexpr int defaultStartGuardIntervalMs = 90000;

    explicit UpdateProgressWidget(QWidget* parent = nullptr);
    ~UpdateProgressWidget() override;

    // In this order, as the builder calls them; the controller is shared with the failure dialog.
    virtual void setUpdateDeviceModel(const QSharedPointer<UpdateDeviceModel>& model);
    virtual void setStatusModel(const QSharedPointer<BramletStatusModel>& statusModel);
    virtual void setDeviceNameModel(const QSharedPointer<DeviceNameModel>& nameModel);
    virtual void setUpdateDeviceController(const QSharedPointer<UpdateDeviceController>& controller);

    // A name with a character above code 127.
    static bool isNonAscii(const QString& name);

    // Tests shorten the timers through these.
    UpdateStatusPoller* poller() const { return mPoller; }
    DeviceNameController* deviceNameController() const { return mNameController; }
    void setPhaseHoldInterval(int ms) { mPhases->setHoldInterval(ms); }
    void setStartGuardInterval(int ms) { mStartGuard.setInterval(ms); }
    bool isAwaitingStart() const { return mAwaitingStart; }

    NameState nameState() const { return mNameState; }
    bool isRestorePending() const { return mRestorePending; }
    QString ownDeviceName() const { return mOwnName; }
    // The status line's id in context QObject.
    QString statusId() const { return mStatusId; }
    bool isShowingPercent() const;
    bool isShowingBusy() const;
    int shownPercent() const;

public Q_SLOTS:
    void stateEntered() override;
    void stateExited() override;
    void startPolling();
    void updateStatusChange(BramletUpdatingStatus status);
    void onUpdateChecking();
    void onUpdateNoUpdate();
    void onUpdateLoading(uint percent);
    void onUpdateInstalling();
    void onUpdateInstalling(uint percent);
    void onUpdateUpdated();
    void onUpdateUpdateFailed();
    void onOperationFailed();
    // The poller's fail-safes: the speaker went silent or stayed away after the update began.
    void onUpdateLost();
    void onNotUpdating();
    void onSetDeviceNameComplete();
    void onGetDeviceNameComplete(QString& deviceName);

Q_SIGNALS:
    void sigNoUpdateFound();
    void sigUpdateDone();
    void sigUpdateFailed();
    void sigUpdateDetected();
    void sigOperationFailed();

protected:
    virtual void startUpdateSequence();
    virtual void startUpdate();
    virtual void restoreDeviceName();
    virtual void clearNameState();
    void retranslate() override;

private:
    void showChecking();
    void showPercent(UpdateProgressPhases::Phase phase, uint percent);
    void finishUpdated();
    void hideProgress();
    // Ends the run on screen: frames hidden, polling and any held phase stopped.
    void endRun();
    void setStatusId(const QString& id);
    void showMovieFrame();
    void startGuardExpired();

    std::unique_ptr<Ui::UpdateProgressWidget> mUi;
    QSharedPointer<UpdateDeviceModel> mModel;
    QSharedPointer<BramletStatusModel> mStatusModel;
    QSharedPointer<UpdateDeviceController> mController;
    UpdateStatusPoller* mPoller = nullptr;
    DeviceNameController* mNameController = nullptr;
    UpdateProgressPhases* mPhases = nullptr;
    QMovie* mMovie = nullptr;
    qreal mMovieRatio = 1.0;
    QString mStatusId;
    // The update was asked for and the speaker has not taken it up yet.
    bool mAwaitingStart = false;
    QTimer mStartGuard;
    NameState mNameState = NameIdle;
    QString mOwnName;
    bool mNonAscii = false;
    // The speaker may still carry the default name: set its own again when it next answers.
    bool mRestorePending = false;
};
