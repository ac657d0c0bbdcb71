#pragma once

#include "BramletAccessPointInfo.h"
#include "WifiProfile.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

class DeviceNameModel;
class SsidListModel;
class WifiProfileModel;

// Stands between the network setup screen and its models: turns their
// signals into one change signal, answers the screen's questions, sends the
// new speaker name before the chosen network's settings, and bounds both the
// reading and the writing with fail-safe timers.
class NetworkSetupScreenManager : public QObject
{
    Q_OBJECT

public:
    enum SetState
    {
        IDLE = 0,
        WAITING_FOR_SET_NAME_ACK = 1,
        WAITING_FOR_SET_WIFI_PROF_ACK = 2,
    };
    Q_ENUM(SetState)

    static constexpr int defaultNagIntervalMs = 500;
    static constexpr int defaultFailSafeIntervalMs = 60000;
    // An empty neighbourhood is believed only after this many scan answers.
    static constexpr int scanAnswersForEmptyList = 2;

    explicit NetworkSetupScreenManager(QObject* parent = nullptr);

    virtual void setModels(const QSharedPointer<DeviceNameModel>& deviceNameModel,
                           const QSharedPointer<SsidListModel>& ssidListModel,
                           const QSharedPointer<WifiProfileModel>& wifiProfileModel);
    virtual QString getDeviceName();
    virtual void setDeviceName(const QString& deviceName);
    virtual QList<BramletAccessPointInfo> getSsidList();
    // The speaker plugged in now reported this network itself.
    virtual bool isSeenByThisSpeaker(const BramletAccessPointInfo& point) const;
    // Call after setDeviceName; the profile waits for the name's acknowledgement.
    virtual void setWifiProfile(const WifiProfile& profile);
    // Drops a set under way without a word: nothing more of it goes out.
    void dropSet();
    virtual bool haveNetworkData();
    virtual void startFetching();
    virtual void stopFetching();

    void setNagInterval(int ms) { mNagTimer.setInterval(ms); }
    void setGetFailSafeInterval(int ms) { mGetFailSafeTimer.setInterval(ms); }
    void setSetFailSafeInterval(int ms) { mSetFailSafeTimer.setInterval(ms); }
    SetState setState() const { return mSetState; }
    bool isActive() const { return mActive; }
    bool isWaitingToSendWifiProfile() const { return mWaitingToTellBramletToSendWifiProfile; }
    bool isGuardingSet() const { return mSetFailSafeTimer.isActive(); }

public Q_SLOTS:
    void newActiveBramlet();
    void getDeviceNameComplete(QString& deviceName);
    void setDeviceNameComplete();
    void setWifiProfileComplete();
    void newBramletData();
    void nagUntilHaveSsidList();
    void failSafeTimeOutForGet();
    void failSafeTimeOutForSet();

Q_SIGNALS:
    // The screen should read the name and the list again.
    void sigNewInformation();
    // The new name is on the speaker, or needed no change.
    void sigSetNameAck();
    // The speaker took the Wi-Fi profile and network configuration.
    void sigWifiProfileAndNetworkConfigurationAck();
    // The speaker stopped answering; after a set, Connect works again.
    void sigFailSafeTimeout();
    // The profile cannot be sent (it names no network or no security); nothing was asked.
    void sigWifiProfileRefused();

protected:
    virtual void resetState();
    virtual bool haveModels() const;
    virtual bool haveSsidList() const;
    virtual void trySendWifiProfile();

private:
    void startGetFailSafe();

    QSharedPointer<DeviceNameModel> mDeviceNameModel;
    QSharedPointer<SsidListModel> mSsidListModel;
    QSharedPointer<WifiProfileModel> mWifiProfileModel;
    QString mDeviceName;
    bool mHaveName = false;
    bool mInGetName = false;
    int mLastAnswerCount = 0;
    QTimer mNagTimer;
    bool mActive = false;
    SetState mSetState = IDLE;
    QTimer mGetFailSafeTimer;
    QTimer mSetFailSafeTimer;
    bool mWaitingToTellBramletToSendWifiProfile = false;
    // Handed to the model again when it sends: a busy model refuses to store it.
    WifiProfile mProfile;
};
