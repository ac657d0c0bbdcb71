/*
 * Carries out one command on the attached speakers, from finding them to the exit status. A timer
 * tick moves the session through its stages: discovering ports, identifying speakers where a
 * choice is needed, working, and ending; within the working stage mWork tells which step is
 * running. Joining and updating are driven by signals of their sessions, and the handlers check
 * mWork so that late signals are dropped. Outcomes pass through fail(), setupDone() or
 * updateOutcome() to end(), which says goodbye to the speaker before finished is emitted. With
 * --repeat, setupDone() instead waits for the speaker to be unplugged and goes back to
 * discovering.
 */
#include "CliSession.h"

#include "BramletConnection.h"
#include "BramletProxy.h"
#include "BramletStatusModel.h"
#include "ByeModel.h"
#include "CliBramletManager.h"
#include "CliMessages.h"
#include "ConnectionManager.h"
#include "ConnectionStatusModel.h"
#include "ConnectionStatusPoller.h"
#include "DeviceNameModel.h"
#include "IpAddressModel.h"
#include "MacAddressModel.h"
#include "ProductIdModel.h"
#include "ProtocolVersionModel.h"
#include "SameNetworkRule.h"
#include "SerialNumberModel.h"
#include "SoftwareVersionModel.h"
#include "SsidListModel.h"
#include "SsidModel.h"
#include "UpdateDeviceController.h"
#include "UpdateDeviceModel.h"
#include "UsbBramletStateMonitor.h"
#include "WifiCredentialRules.h"
#include "WifiProfileModel.h"
#include "WireProtocol.h"

#include <QFileInfo>

#include <memory>

namespace {

// Time limits checked in tick() can run over by about this much.
constexpr int tickMs = 100;
// A port's link reaching setup mode, and one speaker's identity being read.
constexpr int linkTimeoutMs = 30000;
constexpr int identifyTimeoutMs = 30000;
// Counted from startWork(), so for setup it also covers the time spent reading the serial number.
constexpr int scanTimeoutMs = 60000;
// Scan answers without the named network before it counts as absent.
constexpr int scanAnswersToFind = 3;
// How long giving up a join may take; interrupt() replaces it with the shorter goodbye time.
constexpr int cancelWaitMs = 3000;
constexpr int byeWaitMs = 2000;
// For the joined speaker's address (asked once it reports "connected").
constexpr int addressWaitMs = 10000;

// These words go into the output of list and stay English in any language, so scripts can compare
// them. A state without a word of its own reads as "detecting".
QString linkWord(BramletConnection::BramletConnectionState state)
{
    switch (state) {
    case BramletConnection::StateVelto:
        return QStringLiteral("setup");
    case BramletConnection::StateTap:
        return QStringLiteral("shell");
    case BramletConnection::StateNoPower:
        return QStringLiteral("no-power");
    case BramletConnection::StateNoResponse:
        return QStringLiteral("no-response");
    case BramletConnection::StateDetecting:
        break;
    }
    return QStringLiteral("detecting");
}

// Keeps "no" apart from "not reported yet": an unknown state becomes JSON null, a known one true
// or false.
template <typename T> QJsonValue known(T value, T unknown, bool yes)
{
    return value == unknown ? QJsonValue() : QJsonValue(yes);
}

bool samePort(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    // Follows symbolic links, so that a link under /dev/serial/by-id equals the device it points
    // to. The canonical path of a missing file is empty; without the isEmpty() test two missing
    // ports would count as the same one.
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// Shortens the speaker's security word for the output. Whatever is not one of the three words
// tested here is shown as "wpa".
QString securityWord(const QString& security)
{
    if (security == QLatin1String(Wire::Security::none))
        return QStringLiteral("none");
    if (security == QLatin1String(Wire::Security::wep))
        return QStringLiteral("wep");
    if (security == QLatin1String(Wire::Security::wpa2Wpa))
        return QStringLiteral("wpa2wpa");
    return QStringLiteral("wpa");
}

} // namespace

// Opens nothing yet: ports and models are set up in start(), so signals of the session can be
// connected in between.
CliSession::CliSession(const CliOptions& options, const QString& secret, QObject* parent)
    : QObject(parent)
    , mOptions(options)
    , mSecret(secret)
    , mReport(options.json)
{
    mTick.setInterval(tickMs);
    connect(&mTick, &QTimer::timeout, this, &CliSession::tick);
}

// The timer stops first so that no tick meets half-removed objects, and the USB monitor goes
// before the IO objects it was connected to.
CliSession::~CliSession()
{
    mTick.stop();
    mUsbMonitor.reset();
    mIo.destroyIoObjects();
}

// The order is fixed: models, then the IO objects, which create the manager, then the manager
// handed to the models, then the signal connections, and the monitoring last, so that no port
// event is missed.
void CliSession::start()
{
    if (!mModels.buildModels()) {
        fail(CliExitCode::SpeakerLost, QStringLiteral("internal-error"), CliMessages::speakerNotAnswering());
        return;
    }
    // The IO side owns the manager; mManager is a borrowed pointer that gets its value when the
    // factory runs. It must therefore not be used before buildIoObjects().
    mIo.setBramletManagerFactory([this] {
        auto manager = std::make_unique<CliBramletManager>();
        mManager = manager.get();
        return manager;
    });
    // Set before the IO objects are built, so the port choice is in place when they start.
    mIo.setExplicitPorts(mOptions.ports);
    mIo.buildIoObjects();
    mModels.setBramletManager(mManager);
    mUsbMonitor = std::make_unique<UsbBramletStateMonitor>(nullptr);
    mIo.connectUsbBramletStateMonitor(mUsbMonitor.get());
    // The cause in the user's language; the diagnoser's own sentence is for developers.
    connect(mIo.getConnectionManager(), &ConnectionManager::portAccessBlocked, this,
            [this](const QString& port, int cause, const QStringList& holders) {
                // One reason is kept per port, and a newer one replaces it. In a single run it is
                // shown when discover() finds no speaker at all; in a row of speakers it is
                // printed right away, because there discover() does not end on it.
                const QString reason = CliMessages::portProblem(cause, holders);
                mOpenFailures.insert(port, reason);
                if (mOptions.repeat)
                    mReport.message(CliMessages::portNotAccessible(port, reason));
            });
    connect(mManager, &BramletManager::bramletDeleted, this, &CliSession::speakerRemoved);

    // Borrowed pointers to the same session objects the wizard's screens use; the models keep them
    // alive.
    mSetup = mModels.getNetworkSetupScreenManager().data();
    mJoin = mModels.getJoinSession().data();
    mUpdate = mModels.getUpdateSession().data();
    // Emitted before monitoring starts, so a receiver has both flows before they do anything.
    Q_EMIT flowsReady(mJoin, mUpdate);
    // The scan's reading bound is the manager's own; the flows scale their timers themselves.
    mSetup->setGetFailSafeInterval(scaled(NetworkSetupScreenManager::defaultFailSafeIntervalMs));
    connect(mManager, &BramletManager::sigNewActiveBramlet, mSetup,
            &NetworkSetupScreenManager::newActiveBramlet);
    mModels.getSsidListModel()->setPollInterval(scaled(SsidListModel::defaultPollIntervalMs));

    // The wizard's join: the manager sends, the session follows.
    mJoin->setTimerDivisor(mDivisor);
    mJoin->setCancelWait(cancelWaitMs);
    connect(mJoin, &JoinSession::profileAcknowledged, this, &CliSession::profileAcknowledged);
    connect(mJoin, &JoinSession::notAnswering, this, [this] {
        // A late signal, for instance after a cancel has set mWork to None, must not report a
        // second outcome.
        if (mWork == Work::SetupSend)
            setupDone(CliExitCode::SpeakerLost, QStringLiteral("not-answering"));
    });
    // Nothing was sent: the profile names no network or no security.
    connect(mJoin, &JoinSession::refused, this, [this] {
        // The same guard as above.
        if (mWork == Work::SetupSend)
            setupDone(CliExitCode::InvalidInput, QStringLiteral("refused"));
    });
    connect(mJoin, &JoinSession::finished, this, &CliSession::joinOutcome);

    // The wizard's update: name swap, start guard, controller, poller, phases, name restore.
    mUpdate->setTimerDivisor(mDivisor);
    connect(mUpdate, &UpdateSession::checking, this,
            [this] { mReport.progress(CliMessages::updateChecking()); });
    connect(mUpdate, &UpdateSession::percent, this, [this](UpdateProgressPhases::Phase phase, uint percent) {
        mReport.progress(phase == UpdateProgressPhases::Installing
                             ? CliMessages::updateInstalling(int(percent))
                             : CliMessages::updateLoading(int(percent)));
    });
    connect(mUpdate, &UpdateSession::finished, this, &CliSession::updateOutcome);

    // The waiting time for a speaker counts from here.
    mStage = Stage::Discovering;
    mSince.start();
    mIo.startMonitoring();
    mTick.start();
    // Looks once at once instead of after the first interval.
    tick();
}

// Handles only what has to be polled. In the working stage the steps for sending, joining and
// updating are absent below, since signals move them on.
void CliSession::tick()
{
    switch (mStage) {
    case Stage::Discovering:
        discover();
        break;
    case Stage::Identifying:
        checkIdentified();
        break;
    case Stage::Working:
        // Goes first because it may end the work; the checks below would then run on a step that
        // is already over.
        if (speakerOutOfReach())
            break;
        if (mWork == Work::Scan || mWork == Work::SetupScan)
            checkScan();
        else if (mWork == Work::List)
            checkIdentified();
        else if (mWork == Work::UpdateWaiting)
            startUpdate();
        break;
    case Stage::WaitingForUnplug: {
        bool plugged = false;
        // The next speaker is looked for only when the finished one is gone; otherwise it would be
        // set up again.
        for (const QString& port : std::as_const(mDonePorts))
            plugged = plugged || mManager->proxyOnPort(port);
        if (!plugged) {
            // Frees the port, so that the next speaker can be plugged into the same cable.
            mDonePorts.clear();
            mReport.progress(CliMessages::waitingForNextSpeaker());
            mStage = Stage::Discovering;
            mSince.start();
        }
        break;
    }
    // Nothing to poll: cancelling waits for the join session, ending for the goodbye.
    case Stage::Cancelling:
    case Stage::Ending:
        break;
    }
}

// Called on each tick until a speaker can be chosen. It waits for ports that are still being
// probed, so that the choice does not depend on which speaker answers first.
void CliSession::discover()
{
    QStringList ready;
    bool settled = true;
    bool any = false;
    bool noPower = false;
    for (const QSharedPointer<BramletProxy>& proxy : mManager->getBramletProxies()) {
        if (!proxy || !proxy->hasConnection())
            continue;
        const QString port = proxy->getConnection()->portName();
        // A speaker already handled in this row is ignored until it has been unplugged.
        if (mDonePorts.contains(port))
            continue;
        any = true;
        const auto state = proxy->getConnection()->currentConnectionState();
        // A link in setup mode is ready. One that lacks power counts as settled, since waiting
        // does not help it. Any other state may still change and holds the choice back.
        if (state == BramletConnection::StateVelto)
            ready << port;
        else if (proxy->getConnection()->needsPower())
            noPower = true;
        else
            settled = false;
    }
    if (!any) {
        // Starts the link time anew when a speaker is plugged in again.
        mSpeakerSeen.invalidate();
        // In a row of speakers one bad port is not the end: the next speaker may be fine.
        if (!mOpenFailures.isEmpty() && !mOptions.repeat) {
            // One blocked port is reported even if there are several. This is reached only while
            // no speaker is found, so a blocked port beside a working one does no harm.
            const QString port = mOpenFailures.constBegin().key();
            fail(CliExitCode::PortNotAccessible, QStringLiteral("port-not-accessible"),
                 CliMessages::portNotAccessible(port, mOpenFailures.constBegin().value()));
            return;
        }
        // By default this gives up after 10 seconds. A row of speakers waits without a limit.
        if (!mOptions.repeat && mSince.elapsed() > qint64(mOptions.waitSeconds) * 1000)
            fail(CliExitCode::NoSpeaker, QStringLiteral("no-speaker"), CliMessages::noSpeaker());
        return;
    }
    if (!mSpeakerSeen.isValid())
        mSpeakerSeen.start();
    // With one speaker ready after 2 seconds and another still being probed, the choice waits
    // until the second one settles or 30 seconds have passed since the first was seen. After that
    // the ready ones are used without it.
    if (!settled && mSpeakerSeen.elapsed() < scaled(linkTimeoutMs))
        return;
    if (ready.isEmpty()) {
        // One speaker that does not answer must not end the row; it can be unplugged and replaced.
        if (mOptions.repeat)
            return;
        // As the wizard's dialogs: a speaker without power is asked for power, not a replug.
        if (noPower)
            fail(CliExitCode::SpeakerLost, QStringLiteral("no-power"), CliMessages::noPower());
        else
            fail(CliExitCode::SpeakerLost, QStringLiteral("not-answering"),
                 CliMessages::speakerNotAnswering());
        return;
    }
    select(ready);
}

// Decides between going straight to work and reading serial numbers first. The ports must all be
// in setup mode.
void CliSession::select(const QStringList& ready)
{
    QStringList candidates;
    // The filter by --port applies to a single run that needs one speaker; list and --repeat take
    // the ready ports as they are.
    if (!mOptions.ports.isEmpty() && !mOptions.repeat && mOptions.command != CliOptions::Command::List) {
        for (const QString& port : ready) {
            for (const QString& wanted : std::as_const(mOptions.ports)) {
                // Two spellings of the same device, such as a link and its target, must not make
                // it two candidates.
                if (samePort(port, wanted) && !candidates.contains(port))
                    candidates << port;
            }
        }
        if (candidates.isEmpty()) {
            fail(CliExitCode::NoSpeaker, QStringLiteral("no-speaker"), CliMessages::noSpeaker());
            return;
        }
    } else {
        candidates = ready;
    }
    // Just one speaker per round; others that are plugged in have their turn in later rounds.
    if (mOptions.repeat)
        candidates = candidates.mid(0, 1);
    mInfos.clear();
    // A sole speaker needs no identification. With --serial even a sole one is read first, because
    // it may be the wrong one, and list has to read each of them anyway.
    if (candidates.size() == 1 && mOptions.serial.isEmpty() &&
        mOptions.command != CliOptions::Command::List) {
        mManager->choosePort(candidates.first());
        startWork();
        return;
    }
    mIdentifyQueue = candidates;
    // Both stages lead tick() to checkIdentified(). The difference lies in mWork: for list the
    // full details are awaited, otherwise just the serial number.
    mStage = mOptions.command == CliOptions::Command::List ? Stage::Working : Stage::Identifying;
    mWork = mOptions.command == CliOptions::Command::List ? Work::List : Work::None;
    identifyNext();
}

// Makes the first port in the queue the active one, so that the models read that speaker.
// checkIdentified() removes it once it is read and calls this again; an empty queue means the
// reading is over and the result can be used.
void CliSession::identifyNext()
{
    if (mIdentifyQueue.isEmpty()) {
        if (mWork == Work::List) {
            QJsonArray speakers;
            // Speakers unplugged while being read have no entry in mInfos and are left out.
            for (const QString& port : mManager->getConnectionNames()) {
                if (!mInfos.contains(port))
                    continue;
                const QJsonObject info = mInfos.value(port);
                speakers.append(info);
                const QJsonObject status = info.value(QLatin1String("status")).toObject();
                using Detail = CliMessages::Detail;
                // A null in the status, meaning not reported yet, is shown as "?".
                auto flag = [&status](const char* key, Detail detail) {
                    const QJsonValue value = status.value(QLatin1String(key));
                    return value.isBool() ? CliMessages::state(detail, value.toBool()) : QStringLiteral("?");
                };
                // A null value turns into an empty text, so the network and the address stay blank
                // for a speaker that is not connected.
                const auto text = [this, &info](const char* key) {
                    return mReport.field(info.value(QLatin1String(key)).toString());
                };
                // The four values go in with one arg() call, so a "%2" in a speaker's name stays
                // as it is.
                mReport.result(
                    QStringLiteral("%1\t%2\t%3\t%4")
                        .arg(mReport.field(port), text("serialNumber"), text("name"), text("link")));
                mReport.result(CliMessages::details({{Detail::Mac, text("macAddress")},
                                                     {Detail::Product, text("productId")},
                                                     {Detail::Software, text("softwareVersion")},
                                                     {Detail::Protocol, text("protocolVersion")}}));
                mReport.result(CliMessages::details(
                    {{Detail::Battery, flag("batteryLow", Detail::Battery)},
                     {Detail::Updating, flag("updating", Detail::Updating)},
                     {Detail::Wifi, flag("wifiConnected", Detail::Wifi)},
                     {Detail::AudioModule, flag("audioModuleReady", Detail::AudioModule)},
                     {Detail::Ssid, text("ssid")},
                     {Detail::Ip, text("ipAddress")}}));
            }
            mReport.document({{"speakers", speakers}});
            end(CliExitCode::Done);
            return;
        }
        // Identified by serial number: the one asked for, or an error listing them all.
        for (auto it = mInfos.constBegin(); it != mInfos.constEnd(); ++it) {
            // The comparison is exact, including upper and lower case.
            if (!mOptions.serial.isEmpty() &&
                it.value().value(QLatin1String("serialNumber")).toString() == mOptions.serial) {
                mManager->choosePort(it.key());
                startWork();
                return;
            }
        }
        // Reached when several speakers were found without --serial, or when none has the number
        // asked for. Both cases list what was read, so the user can repeat the command with the
        // right option.
        QStringList lines{mOptions.serial.isEmpty() ? CliMessages::severalSpeakers()
                                                    : CliMessages::noSpeaker()};
        QJsonArray speakers;
        for (auto it = mInfos.constBegin(); it != mInfos.constEnd(); ++it) {
            const QString serial = it.value().value(QLatin1String("serialNumber")).toString();
            lines << QStringLiteral("  --port %1   --serial %2").arg(it.key(), serial);
            speakers.append(QJsonObject{{"port", it.key()}, {"serialNumber", serial}});
        }
        // An unclear choice is a usage error, status 1; a number that nobody has is status 2.
        const CliExitCode code = mOptions.serial.isEmpty() ? CliExitCode::Usage : CliExitCode::NoSpeaker;
        mReport.message(lines.join(QLatin1Char('\n')));
        mReport.document({{"error", mOptions.serial.isEmpty() ? "several-speakers" : "no-speaker"},
                          {"exitCode", int(code)},
                          {"speakers", speakers}});
        end(code);
        return;
    }
    mManager->choosePort(mIdentifyQueue.first());
    // Each speaker gets the full identification time, not a share of one common limit.
    mSince.start();
}

// Tells whether enough has been read from the active speaker. Although const, the full check also
// sets off requests, so it has to be called repeatedly until it succeeds.
bool CliSession::hasInfo(bool full) const
{
    if (!mModels.getSerialNumberModel()->hasValue())
        return false;
    if (!full)
        return true;
    // These two are asked only when someone wants them.
    mModels.getProductIdModel()->value();
    // The result is dropped; the call is there to make the model ask the speaker.
    mModels.getProtocolVersionModel()->value();
    const BramletStatusModel& status = *mModels.getBramletStatusModel();
    const bool values = mModels.getMacAddressModel()->hasValue() && mModels.getProductIdModel()->hasValue() &&
                        mModels.getSoftwareVersionModel()->hasValue() &&
                        mModels.getProtocolVersionModel()->hasValue() &&
                        mModels.getDeviceNameModel()->isIdle() &&
                        status.getWifiConnectedStatus() != BramletWifiConnectedStatus::Unknown;
    if (!values)
        return false;
    // A speaker without Wi-Fi has no network name or address to give. Waiting for them would let
    // list run into its time limit.
    return !status.isWifiConnected() ||
           (mModels.getSsidModel()->hasValue() && mModels.getIpAddressModel()->hasValue());
}

// The models hold the values of the active speaker, and the port is used just for the link state.
// Call this only for the port that is currently chosen, or the details of one speaker appear under
// another's port.
QJsonObject CliSession::speakerInfo(const QString& port) const
{
    const QSharedPointer<BramletProxy> proxy = mManager->proxyOnPort(port);
    const BramletStatusModel& status = *mModels.getBramletStatusModel();
    QJsonObject info{
        {"port", port},
        {"link", proxy && proxy->hasConnection() ? linkWord(proxy->getConnection()->currentConnectionState())
                                                 : QStringLiteral("gone")},
        {"name", mModels.getDeviceNameModel()->deviceName()},
        {"macAddress", mModels.getMacAddressModel()->value()},
        {"serialNumber", mModels.getSerialNumberModel()->value()},
        {"productId", mModels.getProductIdModel()->value()},
        {"softwareVersion", mModels.getSoftwareVersionModel()->value()},
        {"protocolVersion", mModels.getProtocolVersionModel()->value()},
        {"status",
         QJsonObject{
             {"batteryLow", known(status.getBatteryStatus(), BramletBatteryStatus::Unknown,
                                  status.getBatteryStatus() == BramletBatteryStatus::Low)},
             {"updating", known(status.getUpdatingStatus(), BramletUpdatingStatus::Unknown,
                                status.getUpdatingStatus() == BramletUpdatingStatus::Updating)},
             {"wifiConnected", known(status.getWifiConnectedStatus(), BramletWifiConnectedStatus::Unknown,
                                     status.isWifiConnected())},
             {"audioModuleReady", known(status.getBridgeCoStatus(), BridgeCoStatus::Unknown,
                                        status.getBridgeCoStatus() == BridgeCoStatus::Ready)},
         }},
    };
    // Null, not an empty text or an older value, when the speaker is not connected.
    info.insert(QLatin1String("ssid"),
                status.isWifiConnected() ? QJsonValue(mModels.getSsidModel()->value()) : QJsonValue());
    info.insert(QLatin1String("ipAddress"),
                status.isWifiConnected() ? QJsonValue(mModels.getIpAddressModel()->value()) : QJsonValue());
    return info;
}

void CliSession::checkIdentified()
{
    // The queue can be empty while the stage has not moved on yet, and first() needs an element.
    if (mIdentifyQueue.isEmpty())
        return;
    const QString port = mIdentifyQueue.first();
    if (!mManager->proxyOnPort(port)) {
        // Unplugged while being read: it is no longer a choice.
        mIdentifyQueue.removeFirst();
        identifyNext();
        return;
    }
    // The entry must be taken before identifyNext(), which makes the next speaker active and so
    // changes what the models hold.
    if (hasInfo(mWork == Work::List)) {
        mInfos.insert(port, speakerInfo(port));
        mIdentifyQueue.removeFirst();
        identifyNext();
        return;
    }
    // One silent speaker ends the whole command, even if others were already read.
    if (mSince.elapsed() > scaled(identifyTimeoutMs))
        fail(CliExitCode::SpeakerLost, QStringLiteral("not-answering"), CliMessages::speakerNotAnswering());
}

// Expects the port to be chosen already. mSince restarts here and is the time base for the serial
// number and for the scan.
void CliSession::startWork()
{
    mStage = Stage::Working;
    mSince.start();
    switch (mOptions.command) {
    case CliOptions::Command::Scan:
        mWork = Work::Scan;
        mModels.getSsidListModel()->startPolling();
        break;
    case CliOptions::Command::Setup:
        startSetup();
        break;
    case CliOptions::Command::Update:
        startUpdate();
        break;
    // list is finished in identifyNext() and does not come here.
    case CliOptions::Command::List:
    case CliOptions::Command::None:
        break;
    }
}

// Serves two steps: looking up the named network for setup, and printing the networks for scan. It
// is called on each tick until it changes the step or ends the work.
void CliSession::checkScan()
{
    SsidListModel& list = *mModels.getSsidListModel();
    if (mWork == Work::SetupScan) {
        // The serial number comes first because the name may contain "{serial}" and the result
        // line shows it.
        if (!mModels.getSerialNumberModel()->hasValue()) {
            if (mSince.elapsed() > scaled(identifyTimeoutMs))
                setupDone(CliExitCode::SpeakerLost, QStringLiteral("not-answering"));
            return;
        }
        // With --security there is nothing to look up, so the network need not show up in a scan
        // at all.
        if (!mOptions.security.isEmpty()) {
            sendProfile(mOptions.security, mOptions.cipher);
            return;
        }
        // The exact bytes are compared when they came from this computer, otherwise the text. The
        // first match wins, and its security and cipher are used.
        for (const BramletAccessPointInfo& network : list.list()) {
            const bool named = mOptions.ssidBytes.isEmpty() ? network.ssid == mOptions.ssid
                                                            : network.ssidWireBytes() == mOptions.ssidBytes;
            if (named) {
                list.stopPolling();
                sendProfile(network.securityType, network.cipher);
                return;
            }
        }
        // A single scan can miss a network, so it counts as absent after three answers without it.
        if (list.answerCount() >= scanAnswersToFind) {
            list.stopPolling();
            mReport.message(CliMessages::networkNotFound(mOptions.ssid));
            setupDone(CliExitCode::InvalidInput, QStringLiteral("network-not-found"));
            return;
        }
    } else if (list.count() > 0 || list.answerCount() >= NetworkSetupScreenManager::scanAnswersForEmptyList) {
        // The first list with entries is final. An empty one is accepted after enough answers and
        // is still a success: the header alone, or an empty "networks" array.
        list.stopPolling();
        QJsonArray networks;
        mReport.result(CliMessages::scanHeader());
        for (const BramletAccessPointInfo& network : list.list()) {
            const int bars = SsidListModel::signalBars(network.quality);
            networks.append(QJsonObject{{"ssid", network.ssid},
                                        {"security", securityWord(network.securityType)},
                                        {"cipher", network.cipher.toLower()},
                                        {"signal", network.quality},
                                        {"bars", bars},
                                        {"channel", network.c}});
            // The first two arg() calls insert digits only; the texts from the speaker follow in
            // one call, so a "%6" among them is left alone. The "%" after "%1" is printed, as in
            // "72%".
            mReport.result(QStringLiteral("%1%\t%2\t%3\t%4\t%5\t%6")
                               .arg(network.quality)
                               .arg(bars)
                               .arg(mReport.field(network.c), securityWord(network.securityType),
                                    mReport.field(network.cipher.toLower()), mReport.field(network.ssid)));
        }
        mReport.document({{"port", mManager->chosenPort()},
                          {"serialNumber", mModels.getSerialNumberModel()->value()},
                          {"networks", networks}});
        end(CliExitCode::Done);
        return;
    }
    // Ends both steps when the speaker gave neither a usable result nor enough answers in time.
    if (mSince.elapsed() > scaled(scanTimeoutMs)) {
        list.stopPolling();
        fail(CliExitCode::SpeakerLost, QStringLiteral("not-answering"), CliMessages::speakerNotAnswering());
    }
}

// Begins one speaker's setup and is called once per speaker with --repeat.
void CliSession::startSetup()
{
    // Counted before the work starts, so "{n}" is 1 for the first speaker. A speaker that fails
    // uses up its number too.
    ++mSpeakerCount;
    mSetupClock.start();
    // setupDone() prints both even when the setup fails early; without clearing, the previous
    // speaker's values would appear there.
    mName.clear();
    mSerial.clear();
    mSsid = mOptions.ssid;
    mWork = Work::SetupScan;
    // The scan serves only to find out the security, so it is skipped when that was given.
    if (mOptions.security.isEmpty())
        mModels.getSsidListModel()->startPolling();
    // Does not wait for the next tick if the serial number is already known.
    checkScan();
}

// Checks the passphrase and the name first and sends afterwards, so refused input leaves the
// speaker unchanged. The caller must have made sure that the serial number is there.
void CliSession::sendProfile(const QString& security, const QString& cipher)
{
    mSerial = mModels.getSerialNumberModel()->value();
    // The first moment at which the passphrase can be judged against the network's real security,
    // when that came from the scan.
    if (WifiCredentialRules::check(mOptions.ssid, security, mSecret) !=
        WifiCredentialRules::Verdict::Accepted) {
        // Without a passphrase option the network simply needs one; with an option, that option is
        // named as the wrong value.
        const QString option = mOptions.secretOption();
        mReport.message(option.isEmpty() ? CliMessages::passphraseNeeded(mOptions.ssid)
                                         : CliMessages::invalidValue(option));
        setupDone(CliExitCode::InvalidInput, QStringLiteral("invalid-passphrase"));
        return;
    }
    // "{serial}" is known only now: the whole name meets the wizard's rules, or nothing is sent.
    if (mOptions.nameGiven && WifiCredentialRules::checkDeviceName(mOptions.nameFor(
                                  mSerial, mSpeakerCount)) != WifiCredentialRules::Verdict::Accepted) {
        mReport.message(CliMessages::invalidValue(QStringLiteral("--name")));
        setupDone(CliExitCode::InvalidInput, QStringLiteral("invalid-name"));
        return;
    }
    WifiProfile profile = WifiCredentialRules::makeProfile(mOptions.ssid, security, cipher, mSecret);
    // Replaces the bytes made from the text, so that the name is sent exactly as this computer
    // knows it.
    if (!mOptions.ssidBytes.isEmpty())
        profile.ssidBytes = mOptions.ssidBytes;
    // Set before send(), so that a refusal raised during that call already passes the guards set
    // up in start().
    mWork = Work::SetupSend;
    // Must be stored before the profile is sent.
    if (mOptions.staticAddress || mOptions.proxyGiven)
        mModels.getWifiProfileModel()->saveNetworkConfiguration(mOptions.network);
    mName = mOptions.nameFor(mSerial, mSpeakerCount);
    // Without --name the speaker keeps its own name; profileAcknowledged() then fetches it for the
    // report.
    if (mName.isEmpty())
        mJoin->send(profile);
    else
        mJoin->send(mName, profile);
    mReport.progress(CliMessages::joining(mSsid));
}

// The speaker has taken the settings; whether it can join the network is still open.
void CliSession::profileAcknowledged()
{
    if (mWork != Work::SetupSend)
        return;
    if (mName.isEmpty())
        mName = mModels.getDeviceNameModel()->deviceName();
    // With --no-wait this counts as success, and the outcome "sent" tells it apart from
    // "connected".
    if (mOptions.noWait) {
        mReport.message(CliMessages::settingsSent());
        setupDone(CliExitCode::Done, QStringLiteral("sent"));
        return;
    }
    // Set before follow(), because joinOutcome() ignores outcomes that arrive in any other step.
    mWork = Work::SetupJoin;
    mJoin->poller()->resetController();
    // Seconds to milliseconds: 30 becomes 30000. The longest value allowed, 86400, gives 86400000
    // and still fits an int.
    if (mOptions.timeoutSeconds > 0)
        mJoin->setTimeout(mOptions.timeoutSeconds * 1000);
    else
        mJoin->useDefaultTimeout();
    mJoin->follow();
}

void CliSession::joinOutcome(JoinSession::Outcome outcome)
{
    if (mWork != Work::SetupJoin)
        return;
    if (outcome == JoinSession::Outcome::Joined) {
        mReport.message(CliMessages::joined(mSsid));
        // The step stays SetupJoin while the address is awaited, so pulling out the speaker is
        // still noticed.
        whenAddressKnown([this] { setupDone(CliExitCode::Done, QStringLiteral("connected")); });
        return;
    }
    const QString word =
        outcome == JoinSession::Outcome::TimedOut ? QStringLiteral("timeout") : QStringLiteral("failed");
    mReport.message(CliMessages::joinFailed(mSsid));
    // A speaker given a wrong password keeps trying; the cancel stops it.
    cancelProfileThen([this, word] { setupDone(CliExitCode::JoinFailed, word); });
}

// Runs next as soon as the address is there, or without it when the waiting time is over. The
// setup has succeeded in both cases; in the second one it is reported with a null address.
void CliSession::whenAddressKnown(const std::function<void()>& next)
{
    IpAddressModel* address = mModels.getIpAddressModel().data();
    if (address->hasValue()) {
        next();
        return;
    }
    // The signal and the timer each hold a copy of finish. The shared flag lets the first one run
    // next and turns the other into nothing.
    auto once = std::make_shared<bool>(false);
    auto finish = [once, next] {
        if (*once)
            return;
        *once = true;
        next();
    };
    connect(address, &IpAddressModel::sigNewIpAddress, this, finish, Qt::SingleShotConnection);
    QTimer::singleShot(scaled(addressWaitMs), this, finish);
    address->value();
    // The address is asked once the status says "connected"; the heartbeat may be seconds away.
    mModels.getBramletStatusModel()->heartbeat();
}

// Gives up the join and continues when the session reports it is done. Meanwhile the stage keeps
// tick() quiet, and the empty step makes the join's late signals go unheard.
void CliSession::cancelProfileThen(const std::function<void()>& next)
{
    mStage = Stage::Cancelling;
    mWork = Work::None;
    // Connected before abandon() is called, so the signal is not missed if it comes during that
    // call.
    connect(
        mJoin, &JoinSession::abandoned, this,
        [this, next] {
            // Back to the normal stage before next runs, since next decides where the session goes
            // from here.
            mStage = Stage::Working;
            next();
        },
        Qt::SingleShotConnection);
    mJoin->abandon();
}

// Called from startWork() and then on each tick until the serial number is known. mSince is not
// restarted in between, so the time limit covers all these calls together.
void CliSession::startUpdate()
{
    // The serial number first: it names the speaker in the result.
    if (!mModels.getSerialNumberModel()->hasValue()) {
        mWork = Work::UpdateWaiting;
        if (mSince.elapsed() > scaled(identifyTimeoutMs))
            fail(CliExitCode::SpeakerLost, QStringLiteral("not-answering"),
                 CliMessages::speakerNotAnswering());
        return;
    }
    // Set before start(), because updateOutcome() drops outcomes that arrive in another step.
    mWork = Work::Update;
    mSerial = mModels.getSerialNumberModel()->value();
    mReport.progress(CliMessages::updateChecking());
    mUpdate->start();
}

// Reports the result at once, but ends only after the speaker has its name back.
void CliSession::updateOutcome(UpdateSession::Outcome outcome)
{
    if (mWork != Work::Update)
        return;
    mWork = Work::None;
    // Comes before nameState() is read below, which then tells whether a name is being restored.
    mUpdate->leave();
    // Failure is assumed, and the outcomes below replace it.
    CliExitCode code = CliExitCode::UpdateFailed;
    QString word = QStringLiteral("failed");
    QString text = CliMessages::updateFailed();
    if (outcome == UpdateSession::Outcome::Updated) {
        code = CliExitCode::Done;
        word = QStringLiteral("updated");
        text = CliMessages::updated();
    } else if (outcome == UpdateSession::Outcome::UpToDate) {
        code = CliExitCode::Done;
        word = QStringLiteral("up-to-date");
        text = CliMessages::upToDate();
    } else if (outcome == UpdateSession::Outcome::NotStarted
                   ? mModels.getUpdateDeviceController()->wifiWasMissing()
                   : updateFailedForWantOfWifi()) {
        // Missing Wi-Fi shows in two ways: the update never started, or it failed with the
        // speaker's own word for it. The status stays UpdateFailed; the word and the sentence tell
        // the user what to do.
        word = QStringLiteral("no-wifi");
        text = CliMessages::updateNeedsWifi();
    }
    mReport.message(text);
    reportUpdate(code, word);
    // Keeps interrupt() from writing a second document if it comes while the name is being
    // restored.
    mUpdateReported = true;
    // The speaker's own name goes back before the goodbye.
    if (mUpdate->nameState() != UpdateSession::RestoringName) {
        end(code);
        return;
    }
    // finished has to wait for this signal; ending now would leave the speaker with the name used
    // for the update.
    connect(
        mUpdate, &UpdateSession::nameRestoreEnded, this, [this, code] { end(code); },
        Qt::SingleShotConnection);
}

// Returns true when it has ended the current work, and tick() must then do nothing more with it.
bool CliSession::speakerOutOfReach()
{
    // Reading details and waiting for the serial number have their own time limits, and a running
    // update is judged by its session.
    if (mWork == Work::None || mWork == Work::List || mWork == Work::Update || mWork == Work::UpdateWaiting)
        return false;
    const QSharedPointer<BramletProxy> proxy = mManager->proxyOnPort(mManager->chosenPort());
    // A speaker that is gone altogether is the business of speakerRemoved().
    if (!proxy || !proxy->hasConnection())
        return false;
    // The wizard's reading of a link (its no-power and needs-reboot dialogs) ends the work here.
    const QSharedPointer<BramletConnection> connection = proxy->getConnection();
    const bool noPower = connection->needsPower();
    if (!noPower && !connection->needsReboot())
        return false;
    const QString word = noPower ? QStringLiteral("no-power") : QStringLiteral("not-answering");
    const QString text = noPower ? CliMessages::noPower() : CliMessages::speakerNotAnswering();
    mModels.getSsidListModel()->stopPolling();
    // A scan that fails ends the command. A setup goes through setupDone(), so that a row of
    // speakers can go on with the next one.
    if (mWork == Work::Scan) {
        fail(CliExitCode::SpeakerLost, word, text);
        return true;
    }
    // Join and reading are stopped before the result is reported, so nothing continues on a
    // speaker that is already written off.
    mJoin->stop();
    mSetup->stopFetching();
    mReport.message(text);
    setupDone(CliExitCode::SpeakerLost, word);
    return true;
}

bool CliSession::updateFailedForWantOfWifi() const
{
    // The failure word the wizard's failure screen reads.
    int failure = 0;
    int percent = 0;
    // Fills in the failure code and the percentage reached; only the code is used.
    mModels.getUpdateDeviceModel()->getFailureData(failure, percent);
    return failure == UpdateDeviceModel::failureCodeFor(QLatin1String(Wire::UpdateState::noNetwork));
}

// Both forms are always handed over: CliReport drops the text line in JSON mode and the document
// otherwise.
void CliSession::reportUpdate(CliExitCode code, const QString& word)
{
    mReport.result(QStringLiteral("%1\t%2").arg(mReport.field(mSerial), word));
    mReport.document({{"serialNumber", mSerial},
                      {"port", mManager->chosenPort()},
                      {"outcome", word},
                      {"exitCode", int(code)}});
}

// The signal comes for any speaker, and the chosen port decides whether it matters. During an
// update it is ignored, since the update session follows the speaker itself.
void CliSession::speakerRemoved()
{
    if (mStage != Stage::Working || mWork == Work::Update || mWork == Work::None || mWork == Work::List)
        return;
    // Another speaker was removed, or the port already has a new link.
    if (mManager->proxyOnPort(mManager->chosenPort()))
        return;
    if (mWork == Work::Scan) {
        fail(CliExitCode::SpeakerLost, QStringLiteral("speaker-lost"), CliMessages::speakerNotAnswering());
        return;
    }
    mModels.getSsidListModel()->stopPolling();
    mJoin->stop();
    mSetup->stopFetching();
    mReport.message(CliMessages::speakerNotAnswering());
    setupDone(CliExitCode::SpeakerLost, QStringLiteral("speaker-lost"));
}

// Ends the whole command with an error, also in a row of speakers. The first ending wins: a later
// failure during the goodbye is neither printed nor able to change the status.
void CliSession::fail(CliExitCode code, const QString& word, const QString& text)
{
    if (mStage == Stage::Ending)
        return;
    mReport.message(text);
    mReport.document({{"error", word}, {"exitCode", int(code)}});
    end(code);
}

// The one way out of a speaker's setup, good or bad. It prints the result, adds the speaker to the
// summary, and then either ends or waits for the next speaker.
void CliSession::setupDone(CliExitCode code, const QString& outcome)
{
    if (mStage == Stage::Ending)
        return;
    // From here on the signals of the finished join are ignored.
    mWork = Work::None;
    const double seconds = mSetupClock.isValid() ? double(mSetupClock.elapsed()) / 1000.0 : 0.0;
    // The text shows one decimal, so 12.34 seconds appear as "12.3s"; the JSON value is not
    // rounded.
    mReport.result(
        QStringLiteral("%1\t%2\t%3\t%4s")
            .arg(mReport.field(mSerial), mReport.field(mName), outcome, QString::number(seconds, 'f', 1)));
    QJsonObject document{{"serialNumber", mSerial}, {"name", mName},      {"port", mManager->chosenPort()},
                         {"ssid", mSsid},           {"outcome", outcome}, {"seconds", seconds},
                         {"exitCode", int(code)}};
    // Where the speaker landed, next to this computer's own network.
    QString address;
    // An address is reported for a successful setup only, and not every success has one: it may
    // not have come in time.
    const bool joined = code == CliExitCode::Done && mModels.getIpAddressModel()->getValue(address);
    document.insert(QLatin1String("ipAddress"), joined ? QJsonValue(address) : QJsonValue());
    document.insert(QLatin1String("computerSubnet"),
                    mComputerNetwork.known ? QJsonValue(SameNetworkRule::networkOf(
                                                 mComputerNetwork.ipv4Address, mComputerNetwork.ipv4Prefix))
                                           : QJsonValue());
    // The comparison needs both addresses; if one is missing, the verdict is "unknown" and not
    // "different".
    document.insert(QLatin1String("sameNetwork"),
                    SameNetworkRule::word(joined && mComputerNetwork.known
                                              ? SameNetworkRule::judge(mComputerNetwork.ipv4Address,
                                                                       mComputerNetwork.ipv4Prefix, address)
                                              : SameNetworkRule::Verdict::Unknown));
    mReport.document(document);
    // Carries the network's name alone, so the passphrase does not enter the record of the run.
    WifiProfile network;
    network.ssid = mSsid;
    mRun.noteSending(mName, network);
    if (code == CliExitCode::Done)
        mRun.noteJoined();
    else
        mRun.noteFailed();
    // Details belong to the entry in progress, so they are set before nextSpeaker() closes it.
    const QSharedPointer<SoftwareVersionModel> version = mModels.getSoftwareVersionModel();
    mRun.setCurrentDetails(mSerial, joined ? address : QString(),
                           version && version->hasValue() ? version->value() : QString());
    mRun.nextSpeaker();
    // An interrupted row ends here too, after the speaker at hand has been reported.
    if (!mOptions.repeat || mInterruptCode != 0) {
        end(code);
        return;
    }
    // A success does not wipe out an earlier failure: outcomes 0, 4, 0 let the row end with 4.
    // With several failures the last one counts.
    if (code != CliExitCode::Done)
        mRepeatCode = int(code);
    // discover() skips this port until tick() sees it unplugged.
    mDonePorts << mManager->chosenPort();
    // No speaker is active during the wait, so the models do not go on working with the finished
    // one.
    mManager->choosePort(QString());
    mStage = Stage::WaitingForUnplug;
}

// Fixes the exit status and starts the goodbye. Further calls have no effect, so the status cannot
// change afterwards.
void CliSession::end(CliExitCode code)
{
    if (mStage == Stage::Ending)
        return;
    mStage = Stage::Ending;
    mTick.stop();
    // An interrupt outranks the outcome of the work that it cut short.
    mExitCode = mInterruptCode != 0 ? mInterruptCode : int(code);
    mReport.clearProgress();
    // The summary comes last, after the results of the single speakers, and is left out if no
    // setup was reported.
    if (mOptions.repeat && !mRun.entries().isEmpty())
        reportRun();
    sayGoodbye();
}

void CliSession::reportRun()
{
    // After a blank line, one line per speaker: name, serial number, network, address, software
    // version, outcome; with --json one document with the same rows.
    QJsonArray rows;
    QStringList lines;
    for (const SpeakerRun::Entry& entry : mRun.entries()) {
        const QString outcome = SpeakerRun::englishWord(entry.outcome);
        lines << QStringList{mReport.field(entry.name),
                             mReport.field(entry.serialNumber),
                             mReport.field(entry.network),
                             mReport.field(entry.address),
                             mReport.field(entry.softwareVersion),
                             outcome}
                     .join(u'\t');
        rows.append(
            QJsonObject{{"name", entry.name},
                        {"serialNumber", entry.serialNumber},
                        {"ssid", entry.network},
                        {"ipAddress", entry.address.isEmpty() ? QJsonValue() : QJsonValue(entry.address)},
                        {"softwareVersion", entry.softwareVersion},
                        {"outcome", outcome}});
    }
    // In text mode this prints the blank line; in JSON mode nothing.
    mReport.result(QString());
    for (const QString& line : std::as_const(lines))
        mReport.result(line);
    // Each speaker already had a document of its own; the "summary" key marks this one as the
    // closing one.
    mReport.document({{"summary", rows}, {"speakers", int(rows.size())}});
}

// Emits finished at the latest after the waiting time, whether or not the speaker answers.
void CliSession::sayGoodbye()
{
    const QSharedPointer<ByeModel> bye = mModels.getByeModel();
    // There is no one to say goodbye to if start() failed early, if no port was chosen or if the
    // speaker is gone.
    if (!bye || !mManager || !mManager->proxyOnPort(mManager->chosenPort())) {
        // Goes through the event loop, so that finished is not emitted while start() or another
        // caller is still running.
        QTimer::singleShot(0, this, [this] { Q_EMIT finished(mExitCode); });
        return;
    }
    connect(
        bye.data(), &ByeModel::byeDone, this, [this] { Q_EMIT finished(mExitCode); },
        Qt::SingleShotConnection);
    // A speaker that does not answer holds the program back for 2 seconds at most.
    QTimer::singleShot(byeWaitMs, this, [this] { Q_EMIT finished(mExitCode); });
    bye->sendBye();
}

// Handles a signal that asks the program to stop. Where the speaker is about to join a network,
// this is undone first; a second signal during that time is ignored.
void CliSession::interrupt(int signalNumber)
{
    if (mInterruptCode != 0 || mStage == Stage::Ending)
        return;
    // The shell's convention: SIGINT is 2 and gives 130, SIGTERM is 15 and gives 143, as in
    // CliExitCode.
    mInterruptCode = 128 + signalNumber;
    // Before the first speaker has been started, an interrupt is an ordinary cancel even with
    // --repeat.
    const bool betweenSpeakers = mOptions.repeat && mSpeakerCount > 0 &&
                                 (mStage == Stage::Discovering || mStage == Stage::WaitingForUnplug);
    // The interrupt code is set back to 0 in this branch because end() would prefer it to the
    // status of the row.
    if (betweenSpeakers) {
        // Ctrl+C is how a row of speakers ends: the outcome is the speakers'.
        mInterruptCode = 0;
        mReport.clearProgress();
        end(CliExitCode(mRepeatCode));
        return;
    }
    mReport.message(CliMessages::cancelled());
    // In these two steps the speaker may already have the new settings, so they have to be called
    // back before the program ends.
    if (mWork == Work::SetupSend || mWork == Work::SetupJoin) {
        mJoin->stop();
        mSetup->stopFetching();
        // An answer the speaker may never give (its acknowledgement of the settings) does not hold
        // the cancel back, and the cancel's answer is waited for no longer than the goodbye.
        if (const QSharedPointer<BramletProxy> proxy = mManager->proxyOnPort(mManager->chosenPort()))
            proxy->dropPendingRequest();
        mJoin->setCancelWait(byeWaitMs);
        // setupDone() sees the interrupt code and ends the session, also with --repeat, instead of
        // waiting for the next speaker.
        cancelProfileThen([this] { setupDone(CliExitCode(mInterruptCode), QStringLiteral("cancelled")); });
        return;
    }
    mModels.getSsidListModel()->stopPolling();
    // Scripts get their one document here too, unless the update's came before its name restore.
    if (mWork == Work::Update)
        reportUpdate(CliExitCode(mInterruptCode), QStringLiteral("cancelled"));
    else if (!mUpdateReported)
        mReport.document({{"error", "cancelled"}, {"exitCode", mInterruptCode}});
    // An interrupt can come before start() has fetched the session, hence the test.
    if (mUpdate)
        mUpdate->leave();
    end(CliExitCode(mInterruptCode));
}
