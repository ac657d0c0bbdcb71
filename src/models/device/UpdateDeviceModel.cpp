#include "UpdateDeviceModel.h"

#include "BramletProxy.h"
#include "LoggerFactory.h"
#include "TerminalText.h"
#include "WireProtocol.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcUpdateDevice, "tavrin.models.updatedevice", QtWarningMsg)

namespace {

using UpdateQueue = VeltoRequestQueue<UpdateDeviceModel>;
namespace State = Wire::UpdateState;

VeltoRequestQueueOptions updateQueueOptions()
{
    VeltoRequestQueueOptions options;
    options.owner = "UpdateDeviceModel";
    // A speaker that does not know GetRbtTm still gets DoWifiUp.
    options.retryRefusedRequests = false;
    options.reportRequestInProcess = false;
    return options;
}

void warnIgnored(const char* operation, const char* what)
{
    qCWarning(lcUpdateDevice).noquote() << QLatin1String(operation) +
                                               QLatin1String(" called before have sent ") +
                                               QLatin1String(what) + QLatin1String(". Ignoring request.");
}

} // namespace

UpdateDeviceModel::UpdateDeviceModel(QObject* parent)
    : VeltoModel(parent)
    , mRequests(this, updateQueueOptions())
    , mLastStateWord(QLatin1String(State::idle))
    , mDarkTimer(this)
{
    qRegisterMetaType<UpdateDeviceModel::UpdateStatus>("UpdateDeviceModel::UpdateStatus");
    mDarkTimer.setSingleShot(true);
    mDarkTimer.setInterval(defaultDarkTimerIntervalMs);
    connect(&mDarkTimer, &QTimer::timeout, this, &UpdateDeviceModel::darkTimerExpired);
    // A restarting speaker is noticed here: its link went away, so the next
    // request finds no connection. Every failed poll lands here too: the watch
    // started by the first one runs on, so it ends the wait on time.
    mRequests.setNoConnectionAction([this] {
        forgetRequests();
        if (!mDarkTimer.isActive())
            mDarkTimer.start();
    });
}

UpdateDeviceModel::~UpdateDeviceModel() = default;

void UpdateDeviceModel::reset()
{
    // A watch left running would end a later update run with a stale loss.
    mDarkTimer.stop();
    forgetRequests();
}

void UpdateDeviceModel::forgetRequests()
{
    mRequests.clear();
    mUpdateRequested = false;
    mStatusRequested = false;
    mRebootRequested = false;
}

void UpdateDeviceModel::updateDevice()
{
    if (mUpdateRequested) {
        warnIgnored("UpdateDeviceModel::updateDevice", "previous update");
        return;
    }
    mUpdateRequested = true;
    // The restart time first, so the timers are sized before the update begins.
    mRequests.append(&UpdateDeviceModel::askGetRebootTime);
    mRequests.append(&UpdateDeviceModel::askDoWifiUp);
    sendNextRequest();
}

void UpdateDeviceModel::rebootDevice()
{
    if (mRebootRequested) {
        warnIgnored("UpdateDeviceModel::rebootDevice", "previous update");
        return;
    }
    mRebootRequested = true;
    mRequests.append(&UpdateDeviceModel::askReboot);
    sendNextRequest();
}

void UpdateDeviceModel::forceRebootDevice()
{
    if (mRebootRequested) {
        warnIgnored("UpdateDeviceModel::forceRebootDevice", "previous update");
        return;
    }
    // Stays set until reset(): the speaker is gone once "rrr" is out.
    mRebootRequested = true;
    mRequests.append(&UpdateDeviceModel::askForcedReboot);
    sendNextRequest();
}

void UpdateDeviceModel::getUpdateDeviceStatus()
{
    if (mStatusRequested) {
        warnIgnored("UpdateDeviceModel::getUpdateDeviceStatus", "previous update status");
        return;
    }
    mStatusRequested = true;
    mRequests.append(&UpdateDeviceModel::askGetUpdateStatus);
    sendNextRequest();
}

int UpdateDeviceModel::failureCodeFor(const QString& stateWord)
{
    static const char* const words[] = {State::lowBattery, State::noNetwork, State::downloadFailed,
                                        State::failed, State::recovery};
    for (int i = 0; i < 5; ++i) {
        if (stateWord == QLatin1String(words[i]))
            return i + 1;
    }
    return 0;
}

int UpdateDeviceModel::saneRebootTime(int seconds)
{
    return qBound(minRebootTimeSeconds, seconds, maxRebootTimeSeconds);
}

void UpdateDeviceModel::getFailureData(int& failureCode, int& percent) const
{
    failureCode = failureCodeFor(mLastStateWord);
    percent = mLastPercent;
}

void UpdateDeviceModel::bramletAdded(BramletId bramletId)
{
    VeltoModel::bramletAdded(bramletId);
    // The speaker is back.
    mDarkTimer.stop();
    sendNextRequest();
}

void UpdateDeviceModel::newActiveBramlet()
{
    reset();
}

void UpdateDeviceModel::tryAskingBramlet()
{
    sendNextRequest();
}

void UpdateDeviceModel::darkTimerExpired()
{
    reset();
    Q_EMIT sigUpdateLostBramlet();
}

void UpdateDeviceModel::sendNextRequest()
{
    mRequests.sendNextRequest();
}

void UpdateDeviceModel::processRequest(int sendResult)
{
    mRequests.processRequest(sendResult);
}

void UpdateDeviceModel::processBramletResponse(UpdateQueue::AskOperation answered,
                                               BramletResponseStatus status)
{
    mRequests.processBramletResponse(answered, status);
}

void UpdateDeviceModel::storeLast(const QString& word, int percent)
{
    mLastStateWord = word;
    mLastPercent = percent;
}

#define UPDATE_DEVICE_ASK(Operation, ProxyCall)                                                              \
    int UpdateDeviceModel::Operation(const QString& data)                                                    \
    {                                                                                                        \
        Q_UNUSED(data);                                                                                      \
        const int result = hasBramletManager("UpdateDeviceModel::" #Operation)                               \
                               ? activeProxy()->ProxyCall(this)                                              \
                               : int(BramletProxy::WriteFailed);                                             \
        processRequest(result);                                                                              \
        return result;                                                                                       \
    }

UPDATE_DEVICE_ASK(askReboot, rebootDevice)
UPDATE_DEVICE_ASK(askGetUpdateStatus, getUpdateStatus)
UPDATE_DEVICE_ASK(askGetRebootTime, getRebootTime)

#undef UPDATE_DEVICE_ASK

int UpdateDeviceModel::askDoWifiUp(const QString& data)
{
    Q_UNUSED(data);
    storeLast(QLatin1String(State::idle), 0);
    const int result = hasBramletManager("UpdateDeviceModel::askDoWifiUp")
                           ? activeProxy()->softwareUpdateDevice(this)
                           : int(BramletProxy::WriteFailed);
    processRequest(result);
    return result;
}

int UpdateDeviceModel::askForcedReboot(const QString& data)
{
    Q_UNUSED(data);
    const int result = hasBramletManager("UpdateDeviceModel::askForcedReboot")
                           ? activeProxy()->sendRrr()
                           : int(BramletProxy::WriteFailed);
    // No answer comes: once out, the request is done.
    if (result == BramletProxy::Sent)
        mRequests.dropHead();
    else
        processRequest(result);
    return result;
}

void UpdateDeviceModel::getRebootTimeResponse(BramletResponseStatus status, int seconds)
{
    processBramletResponse(&UpdateDeviceModel::askGetRebootTime, status);
    if (status != BramletResponseStatus::Ok)
        return;
    // 0 would give up on the speaker at once; a huge value would overflow the
    // timers and leave the user waiting for ever.
    const int sane = saneRebootTime(seconds);
    if (sane != seconds) {
        HalvexCommon::LoggerFactory::instance().getLogger()->logWarning(
            QStringLiteral(
                "UpdateDeviceModel restart time of %1 s from the device is out of range; using %2 s.")
                .arg(seconds)
                .arg(sane));
    }
    mDarkTimer.setInterval(sane * darkTimerFactor * 1000);
    Q_EMIT sigRebootTimeUpdate(uint(sane));
}

void UpdateDeviceModel::softwareUpdateDeviceResponse(BramletResponseStatus status)
{
    processBramletResponse(&UpdateDeviceModel::askDoWifiUp, status);
    if (status != BramletResponseStatus::Ok)
        return;
    Q_EMIT sigUpdateDeviceStarted();
    mUpdateRequested = false;
}

void UpdateDeviceModel::getUpdateStatusResponse(BramletResponseStatus status,
                                                const BramletUpdateProgress& progress)
{
    processBramletResponse(&UpdateDeviceModel::askGetUpdateStatus, status);
    const QString& word = progress.state;
    const int percent = progress.percent;
    UpdateStatus value = Failed;
    bool known = status == BramletResponseStatus::Ok;
    if (known) {
        if (word == QLatin1String(State::idle)) {
            value = Idle;
        } else if (word == QLatin1String(State::checking)) {
            value = Checking;
        } else if (word == QLatin1String(State::noUpdate)) {
            value = NoUpdate;
        } else if (word == QLatin1String(State::loading)) {
            value = Loading;
        } else if (word == QLatin1String(State::installing)) {
            value = Installing;
            // A phase always ends at 100 % on screen, even when the speaker skipped it.
            if (mLastStateWord == QLatin1String(State::loading) && mLastPercent < 100)
                Q_EMIT sigUpdateStatus(Loading, 100);
        } else if (word == QLatin1String(State::updated)) {
            value = Updated;
            if (mLastStateWord == QLatin1String(State::installing) && mLastPercent < 100)
                Q_EMIT sigUpdateStatus(Installing, 100);
        } else {
            known = failureCodeFor(word) != 0;
        }
    }
    if (!known) {
        qCDebug(lcUpdateDevice).noquote()
            << QLatin1String(
                   "UpdateDeviceModel::UpdateDeviceModel::getUpdateStatusResponse called with UNKNOWN "
                   "update status (") +
                   TerminalText::fromText(word) + QLatin1String(") or bad return status ") +
                   QString::number(int(status));
        mStatusRequested = false;
        // A refused or lost answer carries no state: the last one still holds,
        // so the phase bookkeeping and the failure code stay right.
        if (status == BramletResponseStatus::Ok)
            storeLast(word, percent);
        return;
    }
    // Stored first: a listener may end the run at once and ask for the failure data.
    mStatusRequested = false;
    storeLast(word, percent);
    Q_EMIT sigUpdateStatus(value, uint(qMax(0, percent)));
}

void UpdateDeviceModel::rebootDeviceResponse(BramletResponseStatus status)
{
    processBramletResponse(&UpdateDeviceModel::askReboot, status);
    if (status == BramletResponseStatus::Ok) {
        mRebootRequested = false;
        Q_EMIT sigRebootDeviceStarted();
    } else if (status == BramletResponseStatus::BadMethod) {
        // A speaker that does not know Reboot is restarted the raw way.
        mRebootRequested = false;
        forceRebootDevice();
    }
}
