/*
 * Plays the speaker at the far end of the serial line. Bytes from the port are cut into requests,
 * each request becomes a list of timed steps, and a timer works through those steps before the
 * next request is looked at. The answer depends on the current mode, the settings and a fault rule
 * that may strike. Wi-Fi joins and software updates run beside this loop on timers of their own,
 * and polling requests report the state they have reached. Unplugging throws away unfinished input
 * and answers, while settings, profiles and the update state survive it.
 */
#include "SpeakerFirmware.h"

#include "ByteText.h"
#include "PseudoTerminal.h"
#include "SpeakerWire.h"
#include "Transcript.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <QTimer>

namespace {

using namespace SpeakerWire;

// A request that never ends is dropped like a firmware's overrun line buffer.
constexpr qsizetype kMaxRequest = 64 * 1024;
// The speaker finishes its answer before it drops off the bus.
constexpr int kRestartAfterAnswerMs = 100;
constexpr int kDefaultDelayMs = 1000;
constexpr int kDefaultByteMs = 1;
constexpr int kDefaultFloodBytes = 20480;
const char kDefaultStray[] = "\xff\x00~";

// Ties a reading method to the setting whose text it returns.
struct Getter
{
    const char* method;
    const char* key;
};

// A plain reading method needs only a row here: replyFor() answers it and isKnownMethod()
// recognises it.
constexpr Getter kGetters[] = {
    {Method::kGetMacAddr, "mac"},
    {Method::kGetDevName, "name"},
    {Method::kGetProdId, "product-id"},
    {Method::kGetSwVer, "sw-version"},
    {Method::kGetSerNum, "serial"},
    {Method::kGetRssi, "rssi"},
    {Method::kGetProtVer, "prot-version"},
    {Method::kGetSsid, "ssid"},
    {Method::kGetDhcp, "dhcp"},
    {Method::kGetIpAddr, "ip"},
    {Method::kGetIpMask, "mask"},
    {Method::kGetGateway, "gateway"},
    {Method::kGetDns1, "dns1"},
    {Method::kGetDns2, "dns2"},
    {Method::kGetProxy, "proxy"},
    {Method::kGetProxyPort, "proxy-port"},
    {Method::kGetWifiSts, "wifi"},
    {Method::kGetRbtTm, "reboot-time"},
};

// Ties a writing method to the setting it stores. The value is stored without a look at its
// content, so only methods that need no check belong in the table.
struct Setter
{
    const char* method;
    const char* key;
    bool escaped; // person-typed: arrives XML-escaped
};

constexpr Setter kSetters[] = {
    {Method::kSetIpAddr, "ip", false},
    {Method::kSetIpMask, "mask", false},
    {Method::kSetGateway, "gateway", false},
    {Method::kSetDns1, "dns1", false},
    {Method::kSetDns2, "dns2", false},
    {Method::kSetProxy, "proxy", false},
    {Method::kSetProxyPort, "proxy-port", false},
    {Method::kSetDevName, "name", true},
};

// Methods without a table row. The list does not carry anything out; it only lets replyFor() tell
// a known method from an unknown one.
const char* const kPlainMethods[] = {
    Method::kSetDhcp,       Method::kSetSsid,   Method::kSetSecurity, Method::kSetCipher,  Method::kSetKey,
    Method::kSetPassphrase, Method::kNetCfgFin, Method::kActWifiProf, Method::kNetCfgStop, Method::kDoWifiUp,
    Method::kBye,           Method::kNetSetup,  Method::kReboot,      Method::kEcho,       Method::kGetMode,
    Method::kGetStatus,     Method::kGetAps,    Method::kGetAp,       Method::kGetUpSts,
};

// Returns a row of the static table, valid for the whole run, or null for a method that is not in
// it.
const Getter* getterFor(const QString& method)
{
    for (const Getter& g : kGetters) {
        if (method == QLatin1String(g.method))
            return &g;
    }
    return nullptr;
}

const Setter* setterFor(const QString& method)
{
    for (const Setter& s : kSetters) {
        if (method == QLatin1String(s.method))
            return &s;
    }
    return nullptr;
}

} // namespace

// The four timers fire once per start. They stand for separate activities: the steps of an answer,
// the Wi-Fi join, the update and plugging in again.
SpeakerFirmware::SpeakerFirmware(PseudoTerminal* port, Transcript* transcript, QObject* parent)
    : QObject(parent)
    , mPort(port)
    , mTranscript(transcript)
    , mStepTimer(new QTimer(this))
    , mWifiTimer(new QTimer(this))
    , mUpdateTimer(new QTimer(this))
    , mPlugTimer(new QTimer(this))
{
    for (QTimer* t : {mStepTimer, mWifiTimer, mUpdateTimer, mPlugTimer})
        t->setSingleShot(true);
    connect(mStepTimer, &QTimer::timeout, this, &SpeakerFirmware::runNextStep);
    connect(mWifiTimer, &QTimer::timeout, this, [this] {
        // The callback is moved out before it runs, because it may set the next one through
        // afterWifi(). Calling the member directly would let the function overwrite itself while
        // running.
        if (auto fn = std::exchange(mWifiNext, nullptr))
            fn();
    });
    connect(mUpdateTimer, &QTimer::timeout, this, [this] {
        if (auto fn = std::exchange(mUpdateNext, nullptr))
            fn();
    });
    connect(mPlugTimer, &QTimer::timeout, this, [this] {
        QString error;
        if (!plugIn(&error))
            note(QStringLiteral("plug failed: %1").arg(error));
    });
    connect(mPort, &PseudoTerminal::bytesReceived, this, &SpeakerFirmware::bytesReceived);
}

// ---- plugging ----------------------------------------------------------------------------------

bool SpeakerFirmware::isPlugged() const
{
    return mPort->isOpen();
}

// Used by the plug timer and open to direct calls. Stopping the timer first keeps an early call
// from being followed by a second one when the timer would have fired.
bool SpeakerFirmware::plugIn(QString* error)
{
    mPlugTimer->stop();
    // The work left by unplugFor() runs before the port opens, so a restarted speaker is already
    // in its new mode when the first request arrives. The exchange makes sure it runs once.
    if (auto fn = std::exchange(mBeforePlug, nullptr))
        fn();
    if (mPort->isOpen())
        return true;
    if (!mPort->open(error))
        return false;
    note(QStringLiteral("plugged %1").arg(mPort->portPath()));
    return true;
}

// Clearing the queues and the answering flag matters even if the port is already closed; otherwise
// a stopped step timer would leave the loop waiting for good.
void SpeakerFirmware::unplug()
{
    if (!mInput.isEmpty()) {
        // Keep the record complete: whatever arrived without its "\r" was on the wire too.
        mTranscript->received(mInput);
        mInput.clear();
    }
    mRequests.clear();
    mSteps.clear();
    mStepTimer->stop();
    mAnswering = false;
    // A second call ends here, so the record shows one "unplugged" for each time the port was
    // open.
    if (!mPort->isOpen())
        return;
    mPort->close();
    note(QStringLiteral("unplugged"));
}

// With 0 ms and no function the speaker stays out until plugIn() is called. With a function the
// timer starts even for 0 ms, so the function still runs and the port comes back.
void SpeakerFirmware::unplugFor(int ms, std::function<void()> beforePlug)
{
    unplug();
    mBeforePlug = std::move(beforePlug);
    if (ms > 0 || mBeforePlug)
        mPlugTimer->start(ms);
}

// Goes off the bus and returns after restart-ms in the mode given by restart-mode. If an update
// asked for the restart, restart-result decides how it ends: "never" stays away, "old" keeps the
// old version, and other values install the new one.
void SpeakerFirmware::restart(const QString& reason)
{
    note(QStringLiteral("restart %1").arg(reason));
    const QString afterUpdate = mSettings.text(QStringLiteral("restart-result"));
    if (mUpdatePhase == UpdatePhase::Restarting && afterUpdate == QLatin1String("never")) {
        // Stays unplugged until a "plug" command.
        unplugFor(0, nullptr);
        return;
    }
    unplugFor(mSettings.number(QStringLiteral("restart-ms")), [this, afterUpdate] {
        // The module boots again as well, so its booting answers start over.
        mBootRepliesGiven = 0;
        setMode(mSettings.text(QStringLiteral("restart-mode")));
        if (mUpdatePhase != UpdatePhase::Restarting)
            return;
        if (afterUpdate == QLatin1String("old")) {
            // The new software did not take: the old one reports nothing going on.
            setUpdatePhase(UpdatePhase::Done, QLatin1String(Word::kUpdateIdle), 0);
            return;
        }
        // The new version is in place before the port opens, so a client that reconnects reads it
        // with its first request.
        mSettings.force(QStringLiteral("sw-version"), mSettings.text(QStringLiteral("new-sw-version")));
        setUpdatePhase(UpdatePhase::Done, QLatin1String(Word::kUpdateUpdated), 100);
    });
}

// ---- settings and state ------------------------------------------------------------------------

bool SpeakerFirmware::setSetting(const QString& key, const QString& value, QString* error)
{
    const QString before = mSettings.text(key);
    // A refused value returns here, before any side effect.
    if (!mSettings.set(key, value, error))
        return false;
    if (key == QLatin1String("mode") && before != value) {
        // The old value is put back first, because setMode() does nothing when the mode is already
        // the wanted one and the change would then go unrecorded. The same holds for wifi below.
        mSettings.force(key, before);
        setMode(value);
    } else if (key == QLatin1String("wifi") && before != value) {
        mSettings.force(key, before);
        setWifi(value);
    } else if (key == QLatin1String("boot-replies")) {
        // Setting the number again restarts the count, even with the same value.
        mBootRepliesGiven = 0;
    }
    return true;
}

// Records only real changes, so setting the same mode twice gives one event.
void SpeakerFirmware::setMode(const QString& mode)
{
    if (mSettings.text(QStringLiteral("mode")) == mode)
        return;
    mSettings.force(QStringLiteral("mode"), mode);
    note(QStringLiteral("mode %1").arg(mode));
}

void SpeakerFirmware::setWifi(const QString& word)
{
    if (mSettings.text(QStringLiteral("wifi")) == word)
        return;
    mSettings.force(QStringLiteral("wifi"), word);
    note(QStringLiteral("wifi %1").arg(word));
}

// A snapshot of everything that shapes the answers. The update is taken from currentUpdate(), so
// its percentage is the one a poll would get at this moment.
QJsonObject SpeakerFirmware::state() const
{
    QJsonObject settings;
    for (auto it = mSettings.values().begin(); it != mSettings.values().end(); ++it)
        settings.insert(it.key(), it.value());
    const auto profileJson = [](const Profile& p) {
        QJsonObject o;
        o.insert(QLatin1String("ssid"), p.ssid);
        o.insert(QLatin1String("security"), p.security);
        o.insert(QLatin1String("cipher"), p.cipher);
        o.insert(QLatin1String("key"), p.key);
        return o;
    };
    QJsonArray profiles;
    for (const Profile& p : mProfiles)
        profiles.append(profileJson(p));

    QJsonObject o;
    o.insert(QLatin1String("plugged"), isPlugged());
    o.insert(QLatin1String("port"), mPort->portPath());
    o.insert(QLatin1String("settings"), settings);
    o.insert(QLatin1String("scan"), mScanList.toJson());
    o.insert(QLatin1String("faults"), mFaults.toJson());
    o.insert(QLatin1String("staged"), profileJson(mStaged));
    o.insert(QLatin1String("profiles"), profiles);
    o.insert(QLatin1String("bootRepliesGiven"), mBootRepliesGiven);
    QString word;
    int percent = 0;
    currentUpdate(&word, &percent);
    o.insert(QLatin1String("update"),
             QJsonObject{{QLatin1String("sts"), word}, {QLatin1String("pct"), percent}});
    return o;
}

void SpeakerFirmware::note(const QString& text)
{
    mTranscript->event(text);
    emit eventOccurred(text);
}

// ---- the request loop --------------------------------------------------------------------------

void SpeakerFirmware::bytesReceived(const QByteArray& bytes)
{
    emit traffic(QStringLiteral("rx"), bytes);
    mInput += bytes;
    qsizetype end;
    // One read may hold several requests or a part of one. After "A\rB" the request A is queued
    // and B waits in mInput for its own "\r".
    while ((end = mInput.indexOf(kRequestEnd)) >= 0) {
        mTranscript->received(mInput.left(end + 1));
        QByteArray request = mInput.left(end);
        mInput.remove(0, end + 1);
        // A terminal program may send "\r\n"; the line feed belongs to no request.
        while (request.startsWith('\n'))
            request.remove(0, 1);
        // An empty line is no request and gets no answer, but the record above has it already.
        if (!request.isEmpty())
            mRequests << request;
    }
    // Complete requests are gone by now, so only the unfinished rest counts. It is dropped once it
    // exceeds 65536 bytes.
    if (mInput.size() > kMaxRequest) {
        mTranscript->received(mInput);
        note(QStringLiteral("input overflow: %1 bytes without \\r dropped").arg(mInput.size()));
        mInput.clear();
    }
    processRequests();
}

void SpeakerFirmware::processRequests()
{
    // One request at a time: the next is read only when the last answer is out.
    while (!mAnswering && !mRequests.isEmpty()) {
        mSteps = stepsFor(mRequests.takeFirst());
        // No steps means that nothing is to be sent, as in silent mode or after a dropped answer.
        // The loop then goes straight on to the next request instead of waiting for a timer that
        // was never started.
        if (!mSteps.isEmpty()) {
            mAnswering = true;
            mStepTimer->start(mSteps.first().delayMs);
        }
    }
}

void SpeakerFirmware::runNextStep()
{
    if (mSteps.isEmpty()) {
        mAnswering = false;
        processRequests();
        return;
    }
    // Copied out of the list before use, since the action may unplug and so clear the list.
    const Step step = mSteps.takeFirst();
    // Record and bytes are separate so that a slow answer appears in the transcript once as a
    // whole line while its bytes go out one at a time.
    if (!step.record.isEmpty()) {
        mTranscript->sent(step.record);
        emit traffic(QStringLiteral("tx"), step.record);
    }
    if (!step.bytes.isEmpty())
        mPort->write(step.bytes);
    if (step.action)
        step.action(); // may unplug, which empties mSteps
    if (mSteps.isEmpty()) {
        mAnswering = false;
        processRequests();
    } else {
        mStepTimer->start(mSteps.first().delayMs);
    }
}

// Takes the first name element of an XML call, or the first word of any other line, so a fault
// rule can also match a shell command. A call without a name gives an empty text.
QString SpeakerFirmware::methodOf(const QByteArray& request) const
{
    static const QRegularExpression name(QStringLiteral("<name>(.*?)</name>"));
    const QString text = QString::fromUtf8(request);
    if (text.startsWith(QLatin1String(kCallOpen))) {
        const QRegularExpressionMatch m = name.match(text);
        return m.hasMatch() ? m.captured(1) : QString();
    }
    return text.section(QLatin1Char(' '), 0, 0);
}

// Decides the whole course of one answer in advance. Faults that refuse a request come before it
// is carried out; those that spoil the answer come after, so with "drop" or "badxml" the request
// still takes effect.
QList<SpeakerFirmware::Step> SpeakerFirmware::stepsFor(const QByteArray& request)
{
    const QString mode = mSettings.text(QStringLiteral("mode"));
    // Silent mode returns before the fault table is asked, so requests ignored here do not use up
    // the "after" or "times" of a rule.
    if (mode == QLatin1String("silent"))
        return {};

    const QString method = methodOf(request);
    const std::optional<FaultTable::Rule> fault = mFaults.take(method);
    using Kind = FaultTable::Kind;
    const auto is = [&](Kind k) {
        return fault && fault->kind == k;
    };
    const auto argNumber = [&](int fallback) {
        return fault->arg.isEmpty() ? fallback : fault->arg.toInt();
    };
    if (fault) {
        note(QStringLiteral("fault %1 %2%3")
                 .arg(method, FaultTable::kindName(fault->kind),
                      fault->arg.isEmpty() ? QString() : QLatin1Char(' ') + fault->arg));
    }

    Answer answer;
    if (is(Kind::Unplug)) {
        const int back = argNumber(0);
        Step s;
        // The whole answer consists of pulling the plug; the request itself is not carried out.
        // Without an argument the speaker stays out.
        s.action = [this, back] {
            unplugFor(back, nullptr);
        };
        return {s};
    }
    // These refusals are checked before the mode, so they come as an XML response in shell mode
    // too.
    if (is(Kind::Busy) || is(Kind::Error) || is(Kind::UnknownMethod)) {
        // Refused: the request is not carried out.
        const char* ret = is(Kind::Busy) ? Ret::kBusy : is(Kind::Error) ? Ret::kError : Ret::kUnknownMethod;
        answer.hasLine = true;
        answer.line = response(method, QString(), ret);
    } else if (mode == QLatin1String("setup")) {
        answer = answerSetup(request);
    } else if (mode == QLatin1String("shell")) {
        answer = answerShell(QString::fromUtf8(request));
    } else {
        // Any mode other than silent, setup and shell ends here, and each request gets the same
        // no-power line.
        answer.hasLine = true;
        answer.line = kNoPowerPrefix + mSettings.text(QStringLiteral("no-power-code")).toLatin1();
    }

    if (answer.hasLine && is(Kind::WrongMethod)) {
        // Without an argument the answer to another reading method is taken, so the name never
        // matches the request: GetMacAddr gets the one for GetDevName, the rest get the one for
        // GetMacAddr.
        QString other = fault->arg;
        if (other.isEmpty())
            other = method == QLatin1String(Method::kGetMacAddr) ? QLatin1String(Method::kGetDevName)
                                                                 : QLatin1String(Method::kGetMacAddr);
        answer.line = replyFor(other);
    }
    if (answer.hasLine && is(Kind::BadXml)) {
        QByteArray bad;
        QString error;
        // A broken escape in the argument falls back to the cut answer, the same as no argument.
        if (fault->arg.isEmpty() || !ByteText::parseEscapes(fault->arg, &bad, &error)) {
            bad = answer.line;
            bad.chop(1); // "</methodResp" no longer closes, and no repair can save it
        }
        answer.line = bad;
    }
    if (is(Kind::Drop))
        answer.hasLine = false;

    QList<Step> steps;
    // The time before the first step. Whichever step comes first uses it up and sets delay to 0,
    // so stray bytes and the answer after them follow each other without a second wait.
    int delay =
        mSettings.number(QStringLiteral("reply-ms")) + (is(Kind::Delay) ? argNumber(kDefaultDelayMs) : 0);
    if (is(Kind::Flood)) {
        static const QByteArray pattern("0123456789abcdefghijklmnopqrstuvwxyz");
        QByteArray flood;
        const int size = argNumber(kDefaultFloodBytes);
        // The pattern has 36 bytes, so the default of 20480 takes 569 copies, 20484 bytes, and is
        // then cut to size.
        while (flood.size() < size)
            flood += pattern;
        flood.truncate(size);
        steps << Step{delay, flood, flood, nullptr};
        delay = 0;
    }
    if (is(Kind::Stray)) {
        // The length is given explicitly because the text contains a zero byte; measured as a C
        // string it would end after the first byte.
        QByteArray stray(kDefaultStray, sizeof kDefaultStray - 1);
        QString error;
        if (!fault->arg.isEmpty())
            ByteText::parseEscapes(fault->arg, &stray, &error);
        steps << Step{delay, stray, stray, nullptr};
        delay = 0;
    }
    if (answer.hasLine) {
        const QByteArray full = answer.line + kLineEnd;
        if (is(Kind::Slow)) {
            const int gap = argNumber(kDefaultByteMs);
            // The first byte waits for the normal delay and carries the whole line for the record.
            // The later ones wait for the gap and carry none, or the transcript would show the
            // line many times.
            for (qsizetype i = 0; i < full.size(); ++i)
                steps << Step{i == 0 ? delay : gap, full.mid(i, 1), i == 0 ? full : QByteArray(), nullptr};
        } else {
            steps << Step{delay, full, full, nullptr};
        }
        delay = 0;
    }
    // The follow-up runs even if the answer was dropped. It then waits for the normal delay, as
    // there is no line to finish first.
    if (answer.after)
        steps << Step{answer.hasLine ? kRestartAfterAnswerMs : delay, {}, {}, answer.after};
    return steps;
}

// ---- command shell -----------------------------------------------------------------------------

SpeakerFirmware::Answer SpeakerFirmware::answerShell(const QString& request)
{
    Answer a;
    a.hasLine = true;
    if (request == QLatin1String(kShellSwitchToSetup)) {
        // Switches silently; the wizard asks for the mode right after.
        a.hasLine = false;
        setMode(QStringLiteral("setup"));
    } else if (request == QLatin1String(kShellModuleVersion)) {
        // With boot-replies at 2 the first two version requests are told that the module is
        // booting and the third gets the version.
        if (mBootRepliesGiven < mSettings.number(QStringLiteral("boot-replies"))) {
            ++mBootRepliesGiven;
            a.line = kModuleBooting;
        } else {
            a.line = QByteArray(kModuleReplyPrefix) + mSettings.text(QStringLiteral("bco-version")).toUtf8();
        }
    } else if (request.startsWith(QLatin1String(kShellRepairPrefix))) {
        mSettings.force(QStringLiteral("bco-version"), mSettings.text(QStringLiteral("repaired-version")));
        note(QStringLiteral("module repaired %1").arg(request.mid(int(qstrlen(kShellRepairPrefix)))));
        a.line = QByteArray(); // the repair is acknowledged with an empty line
    } else {
        a.line = kShellHuh;
    }
    return a;
}

// ---- setup mode --------------------------------------------------------------------------------

SpeakerFirmware::Answer SpeakerFirmware::answerSetup(const QByteArray& request)
{
    Answer a;
    // A bare request outside the XML form. It gets no line at all, only the restart.
    if (request == kForcedRestart) {
        a.after = [this] {
            restart(QStringLiteral("rrr"));
        };
        return a;
    }
    const QString text = QString::fromUtf8(request);
    const QString method = methodOf(request);
    // Something that is no call, or a call without a name, is answered with an error under an
    // empty name.
    if (!text.startsWith(QLatin1String(kCallOpen)) || method.isEmpty()) {
        a.hasLine = true;
        a.line = response(QString(), QString(), Ret::kError);
        return a;
    }
    // Read the way a small firmware would: no XML parser, the value runs to the last "</val>".
    const qsizetype open = text.indexOf(QLatin1String("<val>"));
    const qsizetype close = text.lastIndexOf(QLatin1String("</val>"));
    // An empty value still counts as given, because its closing tag stands behind the opening one.
    // A caller can thus clear a setting, while a request with no value element is an error for the
    // setting methods.
    const bool hasVal = open >= 0 && close > open;
    // The opening tag is 5 characters long. Since the last closing tag ends the value, a name that
    // itself contains such a tag arrives whole.
    const QString val = hasVal ? text.mid(open + 5, close - open - 5) : QString();
    return answerMethod(method, val, hasVal);
}

// Carries out one setup request and builds its line. What changes state is handled here;
// everything else falls through to replyFor(), which only reads.
SpeakerFirmware::Answer SpeakerFirmware::answerMethod(const QString& method, const QString& val, bool hasVal)
{
    Answer a;
    a.hasLine = true;
    const auto ok = [&] {
        return response(method, QString(), Ret::kOk);
    };
    const auto error = [&] {
        return response(method, QString(), Ret::kError);
    };
    const auto is = [&](const char* m) {
        return method == QLatin1String(m);
    };
    const QString unescaped = ByteText::xmlUnescape(val);

    if (const Setter* s = setterFor(method)) {
        if (!hasVal) {
            a.line = error();
        } else {
            mSettings.force(QLatin1String(s->key), s->escaped ? unescaped : val);
            a.line = ok();
        }
    } else if (is(Method::kSetDhcp)) {
        // Only the two known words are accepted; anything else leaves the setting as it was.
        if (val == QLatin1String(Word::kDhcpOn) || val == QLatin1String(Word::kDhcpOff)) {
            mSettings.force(QStringLiteral("dhcp"), val);
            a.line = ok();
        } else {
            a.line = error();
        }
    } else if (is(Method::kSetSsid) || is(Method::kSetSecurity) || is(Method::kSetCipher) ||
               is(Method::kSetKey) || is(Method::kSetPassphrase)) {
        if (!hasVal) {
            a.line = error();
        } else {
            // The parts of a profile are collected one request at a time and have no effect until
            // NetCfgFin. Name and key were typed by a person and are stored unescaped; the other
            // two are kept as they came.
            if (is(Method::kSetSsid))
                mStaged.ssid = unescaped;
            else if (is(Method::kSetSecurity))
                mStaged.security = val;
            else if (is(Method::kSetCipher))
                mStaged.cipher = val;
            else
                mStaged.key = unescaped;
            a.line = ok();
        }
    } else if (is(Method::kNetCfgFin)) {
        if (mStaged.ssid.isEmpty()) {
            a.line = error();
        } else {
            // The copy is needed because mStaged is emptied before the join starts. A profile of
            // the same name is replaced.
            const Profile profile = mStaged;
            mProfiles.insert(profile.ssid, profile);
            mStaged = Profile();
            a.line = ok();
            startJoin(profile);
        }
    } else if (is(Method::kActWifiProf)) {
        const auto it = mProfiles.constFind(unescaped);
        if (it == mProfiles.constEnd()) {
            a.line = error();
        } else {
            a.line = ok();
            startJoin(*it);
        }
    } else if (is(Method::kNetCfgStop)) {
        a.line = ok();
        cancelJoin();
    } else if (is(Method::kGetWifiSts) && mJoinPollsLeft > 0) {
        // The answer is built before the count goes down. With join-polls at 3, three polls still
        // see the old state, the third one brings the outcome about, and the fourth reports it.
        a.line = replyFor(method, val);
        if (--mJoinPollsLeft == 0) {
            if (auto outcome = std::exchange(mJoinOutcome, nullptr))
                outcome();
        }
    } else if (is(Method::kDoWifiUp)) {
        // An update that has finished may be started again; one under way answers busy and goes on
        // undisturbed.
        const bool running = mUpdatePhase != UpdatePhase::Idle && mUpdatePhase != UpdatePhase::Done;
        a.line = running ? response(method, QString(), Ret::kBusy) : ok();
        if (!running)
            startUpdate();
    } else if (is(Method::kReboot)) {
        a.line = ok();
        // The restart waits in a later step, so the answer leaves before the port closes.
        a.after = [this] {
            restart(QLatin1String(Method::kReboot));
        };
    } else if (is(Method::kBye) || is(Method::kNetSetup)) {
        note(method.toLower());
        a.line = ok();
    } else {
        a.line = replyFor(method, val);
    }
    // A firmware build that repeats what it was given, secrets included.
    const QString echo = mSettings.text(QStringLiteral("echo-set"));
    // The value goes right behind the name element, with errors too. "raw" repeats it unescaped,
    // any other setting but "off" as it arrived.
    if (hasVal && method.startsWith(QLatin1String("Set")) && a.hasLine && echo != QLatin1String("off")) {
        const QByteArray nameEnd = QByteArray("</") + Tag::kName + '>';
        const qsizetype at = a.line.indexOf(nameEnd);
        if (at >= 0)
            a.line.insert(at + nameEnd.size(),
                          element(Tag::kVal, echo == QLatin1String("raw") ? unescaped : val).toUtf8());
    }
    return a;
}

// Reads state and changes nothing, which is why a wrong-method fault can use it to borrow an
// answer without carrying out that other method.
QByteArray SpeakerFirmware::replyFor(const QString& method, const QString& val) const
{
    if (method == QLatin1String(Method::kGetMode))
        return kSetupModeReply;
    if (const Getter* g = getterFor(method))
        return response(method, element(Tag::kVal, mSettings.text(QLatin1String(g->key))), Ret::kOk);
    if (method == QLatin1String(Method::kEcho))
        return response(method, element(Tag::kVal, val), Ret::kOk);
    if (method == QLatin1String(Method::kGetStatus))
        return response(method, statusBody(), Ret::kOk);
    if (method == QLatin1String(Method::kGetAps))
        return response(method, scanBody(), Ret::kOk);
    if (method == QLatin1String(Method::kGetUpSts))
        return response(method, updateBody(), Ret::kOk);
    if (method == QLatin1String(Method::kGetAp)) {
        const ScanList::Network* n = mScanList.find(val);
        return n ? response(method, networkBody(*n), Ret::kOk) : response(method, QByteArray(), Ret::kError);
    }
    // A known method with nothing to report gives a bare ok, for example when a wrong-method fault
    // names a setting method.
    if (isKnownMethod(method))
        return response(method, QString(), Ret::kOk);
    return response(method, QString(), Ret::kUnknownMethod);
}

bool SpeakerFirmware::isKnownMethod(const QString& method)
{
    if (getterFor(method) || setterFor(method))
        return true;
    for (const char* m : kPlainMethods) {
        if (method == QLatin1String(m))
            return true;
    }
    return false;
}

QByteArray SpeakerFirmware::response(const QString& method, const QString& body, const char* ret)
{
    return response(method, body.toUtf8(), ret);
}

// The body is taken as bytes because a network name need not be valid UTF-8. Passed through a
// QString, a lone 0xE9 would come out as a replacement character.
QByteArray SpeakerFirmware::response(const QString& method, const QByteArray& body, const char* ret)
{
    return "<methodResp>" + element(Tag::kName, method).toUtf8() + body +
           element(Tag::kRet, QLatin1String(ret)).toUtf8() + "</methodResp>";
}

QString SpeakerFirmware::element(const char* tag, const QString& text)
{
    // Written raw, as the firmware does: "&" and "<" in names go out unescaped.
    return QLatin1Char('<') + QLatin1String(tag) + QLatin1Char('>') + text + QLatin1String("</") +
           QLatin1String(tag) + QLatin1Char('>');
}

QString SpeakerFirmware::statusBody() const
{
    // While an update runs the flag is forced on; otherwise the "updating" setting decides, so a
    // scenario can claim an update that does not exist.
    const bool updating = mUpdatePhase != UpdatePhase::Idle && mUpdatePhase != UpdatePhase::Done;
    const bool connected = mSettings.text(QStringLiteral("wifi")) == QLatin1String(Word::kWifiConnected);
    return element(Tag::kBattery, mSettings.text(QStringLiteral("batt"))) +
           element(Tag::kUpdating,
                   updating ? QLatin1String(Word::kFlagOn) : mSettings.text(QStringLiteral("updating"))) +
           element(Tag::kWifiConnected, QLatin1String(connected ? Word::kFlagOn : Word::kFlagOff)) +
           element(Tag::kModuleReady, mSettings.text(QStringLiteral("bcready")));
}

QByteArray SpeakerFirmware::networkBody(const ScanList::Network& network) const
{
    QByteArray name = network.sentName();
    if (network.escaped) {
        // The ampersand has to go first, or those brought in by the other replacements would be
        // escaped again.
        name.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;").replace('"', "&quot;");
    }
    QByteArray body = QByteArray("<") + Tag::kSsid + '>' + name + "</" + Tag::kSsid + '>';
    QString fields;
    for (const QString& token : network.security)
        fields += element(Tag::kSecurity, token);
    fields += element(Tag::kQuality, network.quality);
    fields += element(Tag::kC, network.c);
    return body + fields.toUtf8();
}

// Joins the networks without any wrapper around each one, so a reader can tell them apart only by
// the name element that starts each.
QByteArray SpeakerFirmware::scanBody() const
{
    QByteArray body;
    for (const ScanList::Network& n : mScanList.networks())
        body += networkBody(n);
    return body;
}

QString SpeakerFirmware::updateBody() const
{
    QString word;
    int percent = 0;
    currentUpdate(&word, &percent);
    return element(Tag::kUpdateState, word) + element(Tag::kPercent, QString::number(percent));
}

// Works out word and percentage at the moment of asking. Loading and installing have no ticking
// counter; their percentage comes from the time since the phase began.
void SpeakerFirmware::currentUpdate(QString* wordOut, int* percentOut) const
{
    QString word = mUpdateWord;
    int percent = mUpdatePercent;
    switch (mUpdatePhase) {
    case UpdatePhase::Idle:
        word = QLatin1String(Word::kUpdateIdle);
        percent = 0;
        break;
    case UpdatePhase::Checking:
        percent = 0;
        break;
    case UpdatePhase::Loading:
        percent = phasePercent(mSettings.number(QStringLiteral("load-ms")));
        // A stalled load climbs as usual and then stops: with fail-at-pct at 40 it reports 10, 25,
        // 40 and from then on 40.
        if (mUpdateResult == QLatin1String("stall"))
            percent = qMin(percent, qBound(0, mSettings.number(QStringLiteral("fail-at-pct")), 100));
        break;
    case UpdatePhase::Installing:
        percent = phasePercent(mSettings.number(QStringLiteral("install-ms")));
        break;
    case UpdatePhase::Restarting:
        percent = 100;
        break;
    case UpdatePhase::Done:
        break;
    }
    *wordOut = word;
    *percentOut = percent;
}

// ---- Wi-Fi join --------------------------------------------------------------------------------

void SpeakerFirmware::afterWifi(int ms, std::function<void()> fn)
{
    mWifiNext = std::move(fn);
    mWifiTimer->start(ms);
}

// Any join-result except "auto" forces the outcome, and only "connected" means success. With
// "auto" the join fails only if the network is listed with a key, the profile uses some security
// and the keys differ; an unlisted network is joined.
bool SpeakerFirmware::joinSucceeds(const Profile& profile) const
{
    const QString rule = mSettings.text(QStringLiteral("join-result"));
    if (rule != QLatin1String("auto"))
        return rule == QLatin1String("connected");
    const ScanList::Network* n = mScanList.find(profile.ssid);
    if (!n || !n->hasKey || profile.security == QLatin1String(Word::kSecurityNone))
        return true;
    return profile.key == n->key;
}

void SpeakerFirmware::startJoin(const Profile& profile)
{
    // Drops an earlier outcome that still waits for polls, which the timer alone would not cancel.
    mJoinPollsLeft = 0;
    mJoinOutcome = nullptr;
    const bool never = mSettings.text(QStringLiteral("join-result")) == QLatin1String("never");
    const bool succeeds = joinSucceeds(profile);
    // The outcome was settled when the join began. The profile is copied into the function, as the
    // reference may lead into mProfiles, which can change before the timer fires.
    afterWifi(mSettings.number(QStringLiteral("connecting-ms")), [this, profile, succeeds, never] {
        setWifi(QLatin1String(Word::kWifiConnecting));
        if (never)
            return;
        auto outcome = [this, profile, succeeds] {
            mSettings.force(QStringLiteral("ssid"), succeeds ? profile.ssid : QString());
            setWifi(QLatin1String(succeeds ? Word::kWifiConnected : Word::kWifiDisconnected));
        };
        const int polls = mSettings.number(QStringLiteral("join-polls"));
        // The outcome is brought about either by counted polls or by time, never by both. Counting
        // makes a test independent of how fast the client asks.
        if (polls > 0) {
            mJoinPollsLeft = polls;
            mJoinOutcome = outcome;
            return;
        }
        afterWifi(mSettings.number(QStringLiteral("join-ms")), outcome);
    });
}

// Passes through the cancelling state and ends disconnected without a network name, whether or not
// a join was under way.
void SpeakerFirmware::cancelJoin()
{
    mJoinPollsLeft = 0;
    mJoinOutcome = nullptr;
    afterWifi(mSettings.number(QStringLiteral("cancelling-ms")), [this] {
        setWifi(QLatin1String(Word::kWifiCancelling));
        afterWifi(mSettings.number(QStringLiteral("cancel-ms")), [this] {
            mSettings.force(QStringLiteral("ssid"), QString());
            setWifi(QLatin1String(Word::kWifiDisconnected));
        });
    });
}

// ---- software update ---------------------------------------------------------------------------

void SpeakerFirmware::afterUpdate(int ms, std::function<void()> fn)
{
    mUpdateNext = std::move(fn);
    mUpdateTimer->start(ms);
}

// Share of the phase that has passed, held at 100: after 250 ms of 1000 it is 25. A length of 0
// counts as finished, which also avoids the division by zero.
int SpeakerFirmware::phasePercent(int lengthMs) const
{
    if (lengthMs <= 0)
        return 100;
    return int(qMin<qint64>(100, mPhaseClock.elapsed() * 100 / lengthMs));
}

void SpeakerFirmware::setUpdatePhase(UpdatePhase phase, const QString& word, int percent)
{
    mUpdatePhase = phase;
    // Each phase measures from its own start, so the percentage begins again at 0 when loading
    // turns into installing.
    mPhaseClock.restart();
    if (!word.isEmpty())
        mUpdateWord = word;
    else if (phase == UpdatePhase::Checking)
        mUpdateWord = QLatin1String(Word::kUpdateChecking);
    else if (phase == UpdatePhase::Loading)
        mUpdateWord = QLatin1String(Word::kUpdateLoading);
    else
        mUpdateWord = QLatin1String(Word::kUpdateInstalling);
    mUpdatePercent = percent;
    note(QStringLiteral("update %1").arg(mUpdateWord));
}

// Runs checking, loading, installing and restart as a chain in which each timer sets up the next.
// The result is fixed at the start, so losing Wi-Fi later does not alter it.
void SpeakerFirmware::startUpdate()
{
    const bool online = mSettings.text(QStringLiteral("wifi")) == QLatin1String(Word::kWifiConnected);
    mUpdateResult = online ? mSettings.text(QStringLiteral("update-result")) : QStringLiteral("no net");
    setUpdatePhase(UpdatePhase::Checking);
    afterUpdate(mSettings.number(QStringLiteral("check-ms")), [this] {
        if (mUpdateResult == QLatin1String(Word::kUpdateNoUpdate)) {
            setUpdatePhase(UpdatePhase::Done, mUpdateResult, 0);
            return;
        }
        setUpdatePhase(UpdatePhase::Loading);
        const int loadMs = mSettings.number(QStringLiteral("load-ms"));
        if (mUpdateResult == QLatin1String("stall"))
            return; // loading rises to fail-at-pct and stays there
        if (mUpdateResult != QLatin1String(Word::kUpdateUpdated)) {
            const int pct = qBound(0, mSettings.number(QStringLiteral("fail-at-pct")), 100);
            // The failure comes when loading has reached the wanted share: with load-ms at 4000
            // and fail-at-pct at 25 it is reported after 1000 ms, with 25 percent.
            afterUpdate(loadMs * pct / 100,
                        [this, pct] { setUpdatePhase(UpdatePhase::Done, mUpdateResult, pct); });
            return;
        }
        afterUpdate(loadMs, [this] {
            setUpdatePhase(UpdatePhase::Installing);
            afterUpdate(mSettings.number(QStringLiteral("install-ms")), [this] {
                // The phase has to be set before restart() is called, because restart() uses it to
                // tell the end of an update from an ordinary reboot.
                setUpdatePhase(UpdatePhase::Restarting, QLatin1String(Word::kUpdateInstalling), 100);
                restart(QStringLiteral("update"));
            });
        });
    });
}
