#pragma once

#include "BramletUpdateProgress.h"
#include "VeltoModel.h"
#include "VeltoRequestQueue.h"

#include <QString>
#include <QTimer>

// Starts the speaker's software update, asks for its progress, restarts the
// speaker, and watches for a speaker that stays away too long after a restart
// (the dark timer). Each phase change is announced with its percentage; a
// phase the speaker left early is closed at 100 % first.
class UpdateDeviceModel : public VeltoModel
{
    Q_OBJECT

public:
    enum UpdateStatus
    {
        Idle = 0,
        Checking = 1,
        NoUpdate = 2,
        Loading = 3,
        Installing = 4,
        Updated = 5,
        Failed = 6,
    };
    Q_ENUM(UpdateStatus)

    // Until the speaker announces its restart time.
    static constexpr int defaultDarkTimerIntervalMs = 60000;
    // The dark timer allows this many times the announced restart time.
    static constexpr int darkTimerFactor = 3;
    // The announced restart time is trusted only within these bounds.
    static constexpr int minRebootTimeSeconds = 10;
    static constexpr int maxRebootTimeSeconds = 600;

    explicit UpdateDeviceModel(QObject* parent = nullptr);
    ~UpdateDeviceModel() override;

    // The queue, the request in process and the three flags are forgotten, and
    // the dark timer stops.
    void reset() override;

    // Refused with a warning while an earlier start is unacknowledged.
    virtual void updateDevice();
    virtual void rebootDevice();
    virtual void forceRebootDevice();
    virtual void getUpdateDeviceStatus();
    // Failure code from the last state word (1 "low bat" ... 5 "recovery",
    // 0 otherwise) and the last percent.
    virtual void getFailureData(int& failureCode, int& percent) const;

    static int failureCodeFor(const QString& stateWord);
    // The restart time within its bounds.
    static int saneRebootTime(int seconds);

    void setDarkTimerInterval(int ms) { mDarkTimer.setInterval(ms); }
    int darkTimerInterval() const { return mDarkTimer.interval(); }
    bool isDarkTimerRunning() const { return mDarkTimer.isActive(); }
    bool isUpdateRequested() const { return mUpdateRequested; }
    bool isStatusRequested() const { return mStatusRequested; }
    bool isRebootRequested() const { return mRebootRequested; }
    // False only when the registry is known and holds no speaker.
    bool isSpeakerPresent() const { return !bramletManager() || bramletManager()->hasBramlets(); }
    QString lastStateWord() const { return mLastStateWord; }
    int lastPercent() const { return mLastPercent; }
    const VeltoRequestQueue<UpdateDeviceModel>& requestQueue() const { return mRequests; }

    // The ask operations of the queue.
    virtual int askDoWifiUp(const QString& data);
    virtual int askReboot(const QString& data);
    virtual int askForcedReboot(const QString& data);
    virtual int askGetUpdateStatus(const QString& data);
    virtual int askGetRebootTime(const QString& data);

    void softwareUpdateDeviceResponse(BramletResponseStatus status) override;
    void getUpdateStatusResponse(BramletResponseStatus status,
                                 const BramletUpdateProgress& progress) override;
    void getRebootTimeResponse(BramletResponseStatus status, int seconds) override;
    void rebootDeviceResponse(BramletResponseStatus status) override;

public Q_SLOTS:
    void bramletAdded(BramletId bramletId) override;
    void newActiveBramlet() override;
    void tryAskingBramlet() override;
    void darkTimerExpired();

Q_SIGNALS:
    void sigUpdateDeviceStarted();
    void sigRebootDeviceStarted();
    void sigUpdateStatus(UpdateDeviceModel::UpdateStatus status, uint percent);
    void sigRebootTimeUpdate(uint seconds);
    void sigUpdateLostBramlet();

protected:
    virtual void sendNextRequest();
    virtual void processRequest(int sendResult);
    virtual void processBramletResponse(VeltoRequestQueue<UpdateDeviceModel>::AskOperation answered,
                                        BramletResponseStatus status);

private:
    void storeLast(const QString& word, int percent);
    // The queue, the request in process and the three flags; the dark timer runs on.
    void forgetRequests();

    bool mUpdateRequested = false;
    bool mStatusRequested = false;
    bool mRebootRequested = false;
    VeltoRequestQueue<UpdateDeviceModel> mRequests;
    QString mLastStateWord;
    int mLastPercent = 0;
    QTimer mDarkTimer;
};

Q_DECLARE_METATYPE(UpdateDeviceModel::UpdateStatus)
