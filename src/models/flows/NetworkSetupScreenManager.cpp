#include "NetworkSetupScreenManager.h"

#include "DeviceNameModel.h"
#include "SecretWipe.h"
#include "SsidListModel.h"
#include "WifiProfileModel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcNetworkSetupManager, "tavrin.models.networksetupmanager", QtWarningMsg)

NetworkSetupScreenManager::NetworkSetupScreenManager(QObject* parent)
    : QObject(parent)
    , mNagTimer(this)
    , mGetFailSafeTimer(this)
    , mSetFailSafeTimer(this)
{
    mNagTimer.setSingleShot(true);
    mNagTimer.setInterval(defaultNagIntervalMs);
    connect(&mNagTimer, &QTimer::timeout, this, &NetworkSetupScreenManager::nagUntilHaveSsidList);
    for (QTimer* timer : {&mGetFailSafeTimer, &mSetFailSafeTimer}) {
        timer->setSingleShot(true);
        timer->setInterval(defaultFailSafeIntervalMs);
    }
    connect(&mGetFailSafeTimer, &QTimer::timeout, this, &NetworkSetupScreenManager::failSafeTimeOutForGet);
    connect(&mSetFailSafeTimer, &QTimer::timeout, this, &NetworkSetupScreenManager::failSafeTimeOutForSet);
}

void NetworkSetupScreenManager::setModels(const QSharedPointer<DeviceNameModel>& deviceNameModel,
                                          const QSharedPointer<SsidListModel>& ssidListModel,
                                          const QSharedPointer<WifiProfileModel>& wifiProfileModel)
{
    for (QObject* model :
         {static_cast<QObject*>(mDeviceNameModel.data()), static_cast<QObject*>(mSsidListModel.data()),
          static_cast<QObject*>(mWifiProfileModel.data())}) {
        if (model)
            disconnect(model, nullptr, this, nullptr);
    }
    mDeviceNameModel = deviceNameModel;
    mSsidListModel = ssidListModel;
    mWifiProfileModel = wifiProfileModel;
    if (!haveModels())
        return;
    connect(mDeviceNameModel.data(), &DeviceNameModel::sigGetDeviceNameComplete, this,
            &NetworkSetupScreenManager::getDeviceNameComplete);
    connect(mDeviceNameModel.data(), &DeviceNameModel::sigSetDeviceNameComplete, this,
            &NetworkSetupScreenManager::setDeviceNameComplete);
    connect(mSsidListModel.data(), &SsidListModel::sigSsidListChanged, this,
            &NetworkSetupScreenManager::newBramletData);
    connect(mWifiProfileModel.data(), &WifiProfileModel::sigWifiProfileAdded, this,
            &NetworkSetupScreenManager::setWifiProfileComplete);
    connect(mWifiProfileModel.data(), &WifiProfileModel::sigQueueFree, this,
            &NetworkSetupScreenManager::trySendWifiProfile);
}

bool NetworkSetupScreenManager::haveModels() const
{
    return mDeviceNameModel && mSsidListModel && mWifiProfileModel;
}

void NetworkSetupScreenManager::startFetching()
{
    if (!haveModels())
        return;
    mSsidListModel->startPolling();
    mActive = true;
    // Only a screen that waits for its first list needs the nag.
    if (!haveSsidList())
        mNagTimer.start();
}

void NetworkSetupScreenManager::stopFetching()
{
    if (!haveModels())
        return;
    mSsidListModel->stopPolling();
    mNagTimer.stop();
    mGetFailSafeTimer.stop();
    mSetFailSafeTimer.stop();
    mActive = false;
}

void NetworkSetupScreenManager::startGetFailSafe()
{
    if (mGetFailSafeTimer.isActive())
        return;
    mGetFailSafeTimer.start();
    mLastAnswerCount = mSsidListModel->answerCount();
}

QString NetworkSetupScreenManager::getDeviceName()
{
    if (haveModels()) {
        // A held name answers from inside the call; the screen is redrawing then.
        mInGetName = true;
        mDeviceNameModel->getDeviceName();
        mInGetName = false;
        startGetFailSafe();
    }
    return mDeviceName;
}

void NetworkSetupScreenManager::getDeviceNameComplete(QString& deviceName)
{
    const bool changed = !mHaveName || deviceName != mDeviceName;
    mHaveName = true;
    mDeviceName = deviceName;
    if (changed && !mInGetName)
        Q_EMIT sigNewInformation();
}

QList<BramletAccessPointInfo> NetworkSetupScreenManager::getSsidList()
{
    if (!haveModels())
        return {};
    startGetFailSafe();
    return mSsidListModel->list();
}

bool NetworkSetupScreenManager::haveSsidList() const
{
    return mSsidListModel &&
           (mSsidListModel->count() > 0 || mSsidListModel->answerCount() >= scanAnswersForEmptyList);
}

bool NetworkSetupScreenManager::haveNetworkData()
{
    return haveModels() && mHaveName && haveSsidList();
}

void NetworkSetupScreenManager::nagUntilHaveSsidList()
{
    if (!haveSsidList()) {
        mNagTimer.start();
        return;
    }
    mNagTimer.stop();
    Q_EMIT sigNewInformation();
}

void NetworkSetupScreenManager::newBramletData()
{
    if (haveSsidList())
        mNagTimer.stop();
    Q_EMIT sigNewInformation();
}

void NetworkSetupScreenManager::failSafeTimeOutForGet()
{
    if (!haveModels())
        return;
    const int answers = mSsidListModel->answerCount();
    if (mHaveName && answers != mLastAnswerCount) {
        // Still answering.
        mLastAnswerCount = answers;
        mGetFailSafeTimer.start();
        return;
    }
    Q_EMIT sigFailSafeTimeout();
}

void NetworkSetupScreenManager::setDeviceName(const QString& deviceName)
{
    if (!haveModels())
        return;
    if (deviceName == mDeviceName) {
        Q_EMIT sigSetNameAck();
        return;
    }
    if (mSetState == WAITING_FOR_SET_WIFI_PROF_ACK) {
        qCDebug(lcNetworkSetupManager)
            << "NetworkSetupScreenManager::setDeviceName called when waiting for Wifi Profile Ack.";
        return;
    }
    mSetFailSafeTimer.start();
    mSetState = WAITING_FOR_SET_NAME_ACK;
    mDeviceNameModel->setDeviceName(deviceName);
}

void NetworkSetupScreenManager::setWifiProfile(const WifiProfile& profile)
{
    if (!haveModels())
        return;
    mWifiProfileModel->addWifiProfile(profile);
    mProfile = profile;
    mWaitingToTellBramletToSendWifiProfile = true;
    trySendWifiProfile();
}

void NetworkSetupScreenManager::trySendWifiProfile()
{
    if (!haveModels() || !mWaitingToTellBramletToSendWifiProfile || mSetState != IDLE)
        return;
    // No scan request may compete with the profile's requests.
    mSsidListModel->stopPolling();
    if (!mSetFailSafeTimer.isActive())
        mSetFailSafeTimer.start();
    // A cancel still on its way: the profile goes when the model reports its queue free.
    if (!mWifiProfileModel->isIdle())
        return;
    mWifiProfileModel->addWifiProfile(mProfile);
    SecretWipe::wipe(mProfile.key);
    mProfile = WifiProfile();
    mSetState = WAITING_FOR_SET_WIFI_PROF_ACK;
    mWaitingToTellBramletToSendWifiProfile = false;
    if (!mWifiProfileModel->sendSettingsToBramlet()) {
        mSetFailSafeTimer.stop();
        mSetState = IDLE;
        Q_EMIT sigWifiProfileRefused();
    }
}

void NetworkSetupScreenManager::setDeviceNameComplete()
{
    if (mSetState != WAITING_FOR_SET_NAME_ACK)
        qCDebug(lcNetworkSetupManager)
            << "NetworkSetupScreenManager::setDeviceNameComplete called but not in "
               "state WAITING_FOR_SET_NAME_ACK.";
    mSetState = IDLE;
    trySendWifiProfile();
    Q_EMIT sigSetNameAck();
    // The model holds the new name now.
    getDeviceName();
}

void NetworkSetupScreenManager::setWifiProfileComplete()
{
    if (mSetState != WAITING_FOR_SET_WIFI_PROF_ACK)
        qCDebug(lcNetworkSetupManager)
            << "NetworkSetupScreenManager::ackSetWifiProfile called but not in state "
               "WAITING_FOR_SET_WIFI_PROF_ACK.";
    if (mWaitingToTellBramletToSendWifiProfile) {
        qCDebug(lcNetworkSetupManager) << "NetworkSetupScreenManager::ackSetWifiProfile called but "
                                          "mWaitingToTellBramletToSendWifiProfile == true. That doesn't make "
                                          "sense.";
        mWaitingToTellBramletToSendWifiProfile = false;
    }
    mSetFailSafeTimer.stop();
    mSetState = IDLE;
    Q_EMIT sigWifiProfileAndNetworkConfigurationAck();
}

void NetworkSetupScreenManager::failSafeTimeOutForSet()
{
    // Without this the manager would stay waiting with the profile queued,
    // and every later Connect would be ignored without a word.
    dropSet();
    Q_EMIT sigFailSafeTimeout();
}

void NetworkSetupScreenManager::dropSet()
{
    mSetFailSafeTimer.stop();
    if (haveModels()) {
        if (mSetState == WAITING_FOR_SET_NAME_ACK)
            mDeviceNameModel->clearRequest();
        mWifiProfileModel->clearRequests();
    }
    mSetState = IDLE;
    mWaitingToTellBramletToSendWifiProfile = false;
    SecretWipe::wipe(mProfile.key);
    mProfile = WifiProfile();
}

void NetworkSetupScreenManager::newActiveBramlet()
{
    if (!haveModels())
        return;
    resetState();
    Q_EMIT sigNewInformation();
}

void NetworkSetupScreenManager::resetState()
{
    mActive = false;
    mSetState = IDLE;
    mDeviceName.clear();
    mHaveName = false;
    mInGetName = false;
    mGetFailSafeTimer.stop();
    mSetFailSafeTimer.stop();
    mWaitingToTellBramletToSendWifiProfile = false;
    mProfile = WifiProfile();
}

bool NetworkSetupScreenManager::isSeenByThisSpeaker(const BramletAccessPointInfo& point) const
{
    return mSsidListModel && mSsidListModel->isSeenByThisSpeaker(point);
}
