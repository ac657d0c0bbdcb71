/*
 * Sends one request at a time over the speaker's link and hands the answer to the handler that
 * came with it. Most named methods go through request() to send(), which writes the bytes, notes
 * the handler and the expected name and starts the timer. The answer comes back through
 * handleIncomingBytes(), its absence through responseTimerTimedOut(), and both lead to dispatch(),
 * which decodes and delivers. A non-null mHandler means busy, and ready() tells listeners that
 * they may send again.
 */
#include "BramletProxy.h"

#include "SecretMask.h"
#include "SecretWipe.h"
#include "TerminalText.h"
#include "VeltoMethodTable.h"
#include "VeltoResponseDecoder.h"
#include "WireProtocol.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcProxy, "tavrin.io.proxy", QtWarningMsg)

namespace {

QSharedPointer<BramletProxy>& standby()
{
    static QSharedPointer<BramletProxy> proxy;
    return proxy;
}
} // namespace

BramletProxy::BramletProxy(BramletId id, QObject* parent)
    : QObject(parent)
    , mId(id)
    , mResponseTimer(this)
{
    initialiseResponseTimer();
}

BramletProxy::~BramletProxy()
{
    if (mHandler)
        qCWarning(lcProxy) << "BramletProxy destructor but still waiting for response from message!";
}

// Made on the first call, and again on the first call after releaseStandbyProxy(). It gets no
// connection here, so a request on it returns NoConnection.
QSharedPointer<BramletProxy> BramletProxy::standbyProxy()
{
    if (!standby())
        standby().reset(new BramletProxy(standbyId));
    return standby();
}

void BramletProxy::releaseStandbyProxy()
{
    standby().reset();
}

void BramletProxy::initialiseResponseTimer()
{
    // A single-shot timer is no longer active when its timeout slot runs. dispatch() relies on
    // that to tell an answer from a timeout.
    mResponseTimer.setSingleShot(true);
    mResponseTimer.setInterval(defaultResponseTimeoutMs);
    connect(&mResponseTimer, &QTimer::timeout, this, &BramletProxy::responseTimerTimedOut);
}

// The table decides whether argument goes out: for a method that takes none it is ignored. The
// returned code speaks of the sending alone; the answer reaches the handler later.
int BramletProxy::request(IBramletResponseHandler* handler, VeltoMethodId id, const QString& argument)
{
    const VeltoMethod& method = VeltoMethodTable::method(id);
    const QLatin1String name(method.name);
    return send(handler, method.takesArgument ? VeltoRequestMessage::create(name, argument)
                                              : VeltoRequestMessage::create(name));
}

int BramletProxy::echo(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::Echo, value);
}

int BramletProxy::getMacAddress(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetMacAddr);
}

int BramletProxy::getMode(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetMode);
}

int BramletProxy::getDhcpSetting(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetDHCP);
}

int BramletProxy::getIpAddress(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetIPAddr);
}

int BramletProxy::getIpNetMask(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetIPMask);
}

int BramletProxy::getGatewayAddress(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetGateway);
}

int BramletProxy::getDns1Address(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetDNS1);
}

int BramletProxy::getDns2Address(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetDNS2);
}

int BramletProxy::getProxyServerAddress(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetProxy);
}

int BramletProxy::getProxyServerPort(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetProxyPort);
}

int BramletProxy::setDhcpSetting(IBramletResponseHandler* handler, bool on)
{
    return request(handler, VeltoMethodId::SetDHCP, QLatin1String(on ? Wire::dhcpOn : Wire::dhcpOff));
}

int BramletProxy::setIpAddress(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::SetIPAddr, value);
}

int BramletProxy::setIpNetMask(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::SetIPMask, value);
}

int BramletProxy::setGatewayAddress(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::SetGateway, value);
}

int BramletProxy::setDns1Address(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::SetDNS1, value);
}

int BramletProxy::setDns2Address(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::SetDNS2, value);
}

int BramletProxy::setProxyServerAddress(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::SetProxy, value);
}

int BramletProxy::setProxyServerPort(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::SetProxyPort, value);
}

int BramletProxy::setWifiSsid(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::SetSSID, value);
}

// Skips request() and its QString argument, because a network name that is not valid UTF-8 would
// lose its bytes in the conversion.
int BramletProxy::setWifiSsid(IBramletResponseHandler* handler, const QByteArray& value)
{
    const QLatin1String name(VeltoMethodTable::method(VeltoMethodId::SetSSID).name);
    return send(handler, VeltoRequestMessage::createWithBytes(name, value));
}

int BramletProxy::getWifiSsid(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetSSID);
}

int BramletProxy::setWifiSecurityType(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::SetSecurity, value);
}

int BramletProxy::setWifiWpaCipher(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::SetCipher, value);
}

int BramletProxy::setWifiWepKey(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::SetKey, value);
}

int BramletProxy::setWifiWpaPassphrase(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::SetPassphrase, value);
}

int BramletProxy::addWifiProfile(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::NetCfgFin);
}

int BramletProxy::activateWifiProfile(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::ActWifiProf, value);
}

int BramletProxy::cancelWifiProfile(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::NetCfgStop);
}

int BramletProxy::getDeviceName(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetDevName);
}

int BramletProxy::setDeviceName(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::SetDevName, value);
}

int BramletProxy::getProductId(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetProdId);
}

int BramletProxy::getSoftwareVersion(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetSwVer);
}

int BramletProxy::getSerialNumber(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetSerNum);
}

int BramletProxy::getRssi(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetRSSI);
}

int BramletProxy::getProtocolVersion(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetProtVer);
}

int BramletProxy::getBramletStatus(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetStatus);
}

int BramletProxy::getWifiConnectionStatus(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetWifiSts);
}

int BramletProxy::getSsidList(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetAPs);
}

int BramletProxy::getSsidInfo(IBramletResponseHandler* handler, const QString& value)
{
    return request(handler, VeltoMethodId::GetAP, value);
}

int BramletProxy::softwareUpdateDevice(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::DoWifiUp);
}

int BramletProxy::getUpdateStatus(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetUpSts);
}

int BramletProxy::getRebootTime(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::GetRbtTm);
}

int BramletProxy::bye(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::Bye);
}

int BramletProxy::netSetup(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::NetSetup);
}

int BramletProxy::rebootDevice(IBramletResponseHandler* handler)
{
    return request(handler, VeltoMethodId::Reboot);
}

// With no handler, send() starts no timer and the proxy does not become busy, so another request
// may follow at once.
int BramletProxy::sendRrr()
{
    return send(nullptr, VeltoRequestMessage::createRaw(QLatin1String(Wire::rawRrr)));
}

// The handler is kept when the result is Sent. With another result it gets no callback, so the
// caller must act on the code itself. A second request while one waits gets ProxyBusy and does not
// disturb the first.
int BramletProxy::send(IBramletResponseHandler* handler, const VeltoRequestMessagePtr& message)
{
    if (!mConnection)
        return NoConnection;
    if (mHandler)
        return ProxyBusy;
    // Models ask as soon as a speaker is plugged in, before its link reaches setup mode; they
    // ask again on ready(), so this is no failure worth a warning.
    if (mConnection->currentConnectionState() != BramletConnection::StateVelto) {
        qCDebug(lcProxy) << "Not sent before setup mode:" << message->methodName();
        return WriteFailed;
    }
    const QString name = message->methodName();
    QByteArray bytes = message->requestBytes();
    // The request may carry a passphrase: nothing of it outlives the write.
    message->wipe();
    // Bytes left from an earlier exchange could be taken for part of the next answer, so they are
    // cleared before writing. The warning quotes up to 20 of them: with 50 waiting, the other 30
    // go unseen.
    if (mConnection->bytesAvailable() > 0) {
        char stray[20];
        const qint64 count = mConnection->read(stray, sizeof stray);
        // qMax turns a negative count into an empty quote. QByteArray would take a negative size
        // as a request to measure a terminated string, which stray is not.
        qCWarning(lcProxy).noquote() << "BramletProxy: About to send new message but connection's input "
                                        "buffer is not empty! Input buffer = \"" +
                                            SecretMask::masked(TerminalText::fromBytes(
                                                QByteArray(stray, qMax<qint64>(count, 0)))) +
                                            QLatin1Char('"');
        mConnection->clearInputBuffer();
    }
    const int sendResult = mConnection->sendBytes(bytes);
    SecretWipe::wipe(bytes);
    if (sendResult != 0) {
        qCWarning(lcProxy) << "BramletProxy: Failed to send message";
        return WriteFailed;
    }
    if (handler) {
        mExpectedName = name;
        mHandler = handler;
        // A handler need not be a QObject. If it is, the QPointer turns null when the handler is
        // destroyed, and mHandlerIsQObject records that null then means gone and not a handler of
        // another kind.
        mHandlerObject = dynamic_cast<QObject*>(handler);
        mHandlerIsQObject = !mHandlerObject.isNull();
        mResponseTimer.start();
    }
    return Sent;
}

void BramletProxy::handleIncomingBytes(const QByteArray& bytes)
{
    // The handler's code runs inside dispatch() and may delete this proxy, so self is tested
    // before a member is touched again. If the handler has sent its next request from the
    // callback, mHandler is set and ready() is held back.
    QPointer<BramletProxy> self(this);
    if (!mHandler) {
        qCWarning(lcProxy) << "BramletProxy: No ResponseHandler for incoming message (data discarded)";
        qCDebug(lcProxy).noquote() << "MSG: \"" + SecretMask::masked(TerminalText::fromBytes(bytes)) +
                                          QLatin1Char('"');
    } else {
        mResponse.setFromBytes(bytes);
        const QString name = mResponse.methodName();
        // Dropping this answer does not end the wait: handler and timer stay as they are for the
        // expected one. When GetMode is itself expected, the next branch takes it.
        if (name == QLatin1String(Wire::Method::GetMode) &&
            mExpectedName != QLatin1String(Wire::Method::GetMode)) {
            // A late answer to one of the link's own mode requests.
            mResponse.clear();
        } else if (name == mExpectedName) {
            dispatch();
        } else {
            qCWarning(lcProxy) << "BramletProxy: unexpected response message (data discarded)";
            qCWarning(lcProxy).noquote() << "MSG: " + SecretMask::masked(TerminalText::fromBytes(bytes));
        }
    }
    if (self && !mHandler)
        announceReady();
}

// Ends the pending request and calls the handler at most once. A timer still active means that an
// answer came in time and its own status counts; otherwise the status stays Timeout.
void BramletProxy::dispatch()
{
    if (!mHandler)
        return;
    BramletResponseStatus status = BramletResponseStatus::Timeout;
    if (mResponseTimer.isActive()) {
        mResponseTimer.stop();
        status = mResponse.returnStatus(mExpectedName);
    }
    // The pending state is moved into locals and cleared before delivery. The handler can then
    // send its next request from inside the callback without getting ProxyBusy, and that request's
    // state is not cleared afterwards.
    IBramletResponseHandler* handler = mHandler;
    const bool handlerAlive = !mHandlerIsQObject || !mHandlerObject.isNull();
    mHandler = nullptr;
    mHandlerObject.clear();
    const VeltoResponseMessage response = mResponse;
    mResponse.clear();
    const QString expectedName = mExpectedName;
    mExpectedName.clear();

    const VeltoMethod* method = VeltoMethodTable::find(expectedName);
    if (!method) {
        qCWarning(lcProxy) << "BramletProxy: Bad response method name received.";
        qCWarning(lcProxy).noquote() << "MSG: " + SecretMask::masked(TerminalText::fromBytes(response.raw()));
        return;
    }
    // For a handler that is no QObject its end cannot be seen here, so such a handler must outlive
    // its request or be let go with dropPendingRequest().
    if (!handlerAlive) {
        qCWarning(lcProxy) << "BramletProxy: the handler of" << expectedName << "is gone; answer dropped";
        return;
    }
    // Has to stay the last statement: the handler may have deleted this proxy, so no member may be
    // touched after it.
    method->deliver(*handler, method->id, VeltoResponseDecoder::decode(*method, response, status));
}

void BramletProxy::responseTimerTimedOut()
{
    if (!mConnection)
        return;
    // The link is sent back first and the handler hears of the timeout after that. This slot does
    // not announce readiness itself; updateConnectionState() does when the link reports
    // StateVelto.
    mConnection->returnToEntryState();
    dispatch();
}

void BramletProxy::updateConnectionState(BramletConnection::BramletConnectionState state)
{
    if (state == BramletConnection::StateVelto)
        announceReady();
}

// Nothing here switches it back. From now on announceReady() emits the other signal, so listeners
// to ready() are no longer prompted to send.
void BramletProxy::goToShutdownMode()
{
    mShutdownMode = true;
}

// The handler gets no callback and ready() is not emitted. If the answer still arrives with
// nothing else waiting, handleIncomingBytes() discards it with a warning and announces readiness
// then.
void BramletProxy::dropPendingRequest()
{
    if (!mHandler)
        return;
    qCDebug(lcProxy) << "No longer waiting for the answer to" << mExpectedName;
    mResponseTimer.stop();
    mHandler = nullptr;
    mHandlerObject.clear();
    mExpectedName.clear();
    mResponse.clear();
}

// Milliseconds, where BramletManager::setProxyTimeout takes seconds. On a running timer
// setInterval starts the count anew, so a request already waiting gets the full new time from this
// moment.
void BramletProxy::updateProxyTimeout(uint timeoutMs)
{
    mResponseTimer.setInterval(int(timeoutMs));
}

QSharedPointer<BramletConnection> BramletProxy::getConnection() const
{
    if (!mConnection)
        qCCritical(lcProxy) << "BramletProxy::getConnection: bramletConnection is null!";
    return mConnection;
}

void BramletProxy::setConnection(const QSharedPointer<BramletConnection>& connection)
{
    // Without this, lines from the old link would still arrive here, and setting the same
    // connection twice would handle each line twice. A null connection just detaches; a pending
    // request is left as it is.
    if (mConnection)
        disconnect(mConnection.data(), nullptr, this, nullptr);
    mConnection = connection;
    if (mConnection) {
        connect(mConnection.data(), &BramletConnection::connectionStateSet, this,
                &BramletProxy::updateConnectionState);
        connect(mConnection.data(), &BramletConnection::lineReceived, this,
                &BramletProxy::handleIncomingBytes);
    }
}

// Directly connected listeners run inside the emit and may send a request at once, so callers do
// this as their last step.
void BramletProxy::announceReady()
{
    if (mShutdownMode)
        Q_EMIT readyInShutdownMode();
    else
        Q_EMIT ready();
}
