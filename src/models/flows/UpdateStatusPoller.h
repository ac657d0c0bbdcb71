#pragma once

#include "BramletStatusModel.h"
#include "StatusPoller.h"
#include "UpdateDeviceModel.h"

#include <QSharedPointer>
#include <QTimer>

// Follows a running update: asks its state at a fixed interval and turns each
// change into one transition signal, showing 100 % at every phase change and
// never 100 % before the phase is over. Three fail-safes: an answer to each
// question (longer once the speaker is about to restart), some change of state
// or percent, and the speaker's return after its restart (the model's dark
// timer).
class UpdateStatusPoller : public StatusPoller
{
    Q_OBJECT

public:
    static constexpr int defaultIoFailSafeIntervalMs = 60000;
    static constexpr int defaultLongFailSafeIntervalMs = 600000;
    static constexpr int defaultInstallingFailSafeIntervalMs = 180000;
    // Added to the speaker's restart time for the installing fail-safe.
    static constexpr int restartMarginMs = 10000;
    // From this installing percent on the speaker may restart at any moment.
    static constexpr int restartSoonPercent = 75;
    // The last status before any answer: none of UpdateDeviceModel's.
    static constexpr int noStatus = 7;

    explicit UpdateStatusPoller(QObject* parent = nullptr);

    virtual void setModel(const QSharedPointer<UpdateDeviceModel>& model);
    virtual void setStatusModel(const QSharedPointer<BramletStatusModel>& statusModel);
    void startPolling() override;
    void stopPolling() override;
    void resetController() override;

    // The I/O fail-safe before installing nears its end.
    void setIoFailSafeInterval(int ms) { mIoFailSafeMs = ms; }
    void setLongFailSafeInterval(int ms) { mLongFailSafeTimer.setInterval(ms); }
    void setInstallingFailSafeInterval(int ms) { mInstallingFailSafeMs = ms; }
    int ioFailSafeInterval() const { return mIoFailSafeTimer.interval(); }
    int longFailSafeInterval() const { return mLongFailSafeTimer.interval(); }
    int installingFailSafeInterval() const { return mInstallingFailSafeMs; }
    bool isIoFailSafeRunning() const { return mIoFailSafeTimer.isActive(); }
    bool isLongFailSafeRunning() const { return mLongFailSafeTimer.isActive(); }

public Q_SLOTS:
    void updateStatus(UpdateDeviceModel::UpdateStatus status, uint percent);
    void pollUpdateStatus();
    void failSafeTimeout();
    void longFailSafeTimeout();
    void updateFailSafeTimeout(uint seconds);

Q_SIGNALS:
    void sigTransitionToCheckng();
    void sigTransitionToNoUpdate();
    void sigTransitionToLoading(uint percent);
    void sigTransitionToInstallng(uint percent);
    void sigTransitionToUpdated();
    void sigTransitionToUpdateFailed();
    void sigTransitionToIdle();

protected:
    void poll() override { pollUpdateStatus(); }

private:
    void markNotUpdating();

    QSharedPointer<UpdateDeviceModel> mModel;
    QSharedPointer<BramletStatusModel> mStatusModel;
    QTimer mLongFailSafeTimer;
    QTimer mIoFailSafeTimer;
    int mIoFailSafeMs = defaultIoFailSafeIntervalMs;
    int mInstallingFailSafeMs = defaultInstallingFailSafeIntervalMs;
    uint mLastPercent = 0;
};
