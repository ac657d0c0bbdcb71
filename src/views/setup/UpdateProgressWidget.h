#pragma once

#include "BramletStatusTypes.h"
#include "StatusDialogWidget.h"
#include "UpdateSession.h"

#include <QSharedPointer>
#include <QString>

#include <memory>

class BramletStatusModel;
class DeviceNameController;
class DeviceNameModel;
class QMovie;
class SoftwareVersionModel;
class UpdateDeviceController;
class UpdateDeviceModel;
class UpdateStatusPoller;

namespace Ui {
class UpdateProgressWidget;
}

// The dialog that follows a speaker software update: a view of its update session. A busy animation
// while the speaker checks, then the download and install percentages, each phase's 100 % held on
// screen before the next. It ends with exactly one of sigUpdateDone(), sigUpdateFailed(),
// sigNoUpdateFound() or sigOperationFailed(). A speaker lost after it accepted the update ends as a
// failed update (with another try offered); sigOperationFailed() means the speaker never took the
// update up.
class UpdateProgressWidget : public StatusDialogWidget
{
    Q_OBJECT

public:
    enum NameState
    {
        NameIdle = UpdateSession::NameIdle,
        AskingName = UpdateSession::AskingName,
        SettingDefaultName = UpdateSession::SettingDefaultName,
        UpdatingWithDefaultName = UpdateSession::UpdatingWithDefaultName,
        RestoringName = UpdateSession::RestoringName,
    };
    Q_ENUM(NameState)

    static const QString& kDefaultDeviceName;
    static constexpr int defaultStartGuardIntervalMs = UpdateSession::defaultStartGuardIntervalMs;

    explicit UpdateProgressWidget(QWidget* parent = nullptr);
    ~UpdateProgressWidget() override;

    // In this order, as the builder calls them; the controller is shared with the failure dialog.
    virtual void setUpdateDeviceModel(const QSharedPointer<UpdateDeviceModel>& model);
    virtual void setStatusModel(const QSharedPointer<BramletStatusModel>& statusModel);
    virtual void setDeviceNameModel(const QSharedPointer<DeviceNameModel>& nameModel);
    virtual void setUpdateDeviceController(const QSharedPointer<UpdateDeviceController>& controller);
    void setSoftwareVersionModel(const QSharedPointer<SoftwareVersionModel>& versionModel);

    static bool isNonAscii(const QString& name) { return UpdateSession::isNonAscii(name); }

    UpdateSession* session() const { return mSession; }
    // Tests shorten the timers through these.
    UpdateStatusPoller* poller() const { return mSession->poller(); }
    DeviceNameController* deviceNameController() const { return mSession->nameController(); }
    void setPhaseHoldInterval(int ms) { mSession->setPhaseHoldInterval(ms); }
    void setStartGuardInterval(int ms) { mSession->setStartGuardInterval(ms); }
    bool isAwaitingStart() const { return mSession->isAwaitingStart(); }

    NameState nameState() const { return NameState(mSession->nameState()); }
    bool isRestorePending() const { return mSession->isRestorePending(); }
    QString ownDeviceName() const { return mSession->ownDeviceName(); }
    // The status line's id in context QObject.
    QString statusId() const { return mStatusId; }
    bool isShowingPercent() const;
    bool isShowingBusy() const;
    int shownPercent() const;

public Q_SLOTS:
    void stateEntered() override;
    void stateExited() override;
    void updateStatusChange(BramletUpdatingStatus status);
    // A run cut off by a power loss, or started without a speaker, is called up again.
    void continueOwedStart();

Q_SIGNALS:
    void sigNoUpdateFound();
    void sigUpdateDone();
    void sigUpdateFailed();
    void sigUpdateDetected();
    void sigOperationFailed();
    // Asked for with no speaker plugged in.
    void sigNoSpeaker();

protected:
    void retranslate() override;

private:
    void showChecking();
    void showPercent(UpdateProgressPhases::Phase phase, uint percent);
    void hideProgress();
    void showOutcome(UpdateSession::Outcome outcome);
    void setStatusId(const QString& id);

    std::unique_ptr<Ui::UpdateProgressWidget> mUi;
    UpdateSession* mSession;
    QMovie* mMovie = nullptr;
    QString mStatusId;
};
