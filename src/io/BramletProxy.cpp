#include "BramletProxy.h"

#include "TerminalText.h"
#include "VeltoMethodTable.h"
#include "VeltoResponseDecoder.h"
#include "WireProtocol.h"

#include <QLoggingCategory>

#include <type_traits>

Q_LOGGING_CATEGORY(lcProxy, "tavrin.io.proxy", QtWarningMsg)

namespace {

// The decoded value, or the type's default with BadResponse when the decoder
// produced another type than the callback takes (a method table fault).
template <typename T>
T valueOf(const VeltoDecodedResponse& r, const QString& method, BramletResponseStatus& status)
{
    if (const T* value = std::get_if<T>(&r.value))
        return *value;
    qCCritical(lcProxy).noquote() << "BramletProxy: the answer to" << method
                                  << "was not decoded as the value its handler takes";
    status = BramletResponseStatus::BadResponse;
    return T{};
}

template <typename Arg>
void deliver(IBramletResponseHandler* handler,
             void (IBramletResponseHandler::*callback)(BramletResponseStatus, Arg),
             const VeltoDecodedResponse& r, const QString& method)
{
    BramletResponseStatus status = r.status;
    const auto value = valueOf<std::remove_cvref_t<Arg>>(r, method, status);
    (handler->*callback)(status, value);
}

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
    mResponseTimer.setSingleShot(true);
    mResponseTimer.setInterval(defaultResponseTimeoutMs);
    connect(&mResponseTimer, &QTimer::timeout, this, &BramletProxy::responseTimerTimedOut);
}

int BramletProxy::echo(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::Echo), value));
}

int BramletProxy::getMacAddress(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetMacAddr)));
}

int BramletProxy::getMode(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetMode)));
}

int BramletProxy::getDhcpSetting(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetDHCP)));
}

int BramletProxy::getIpAddress(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetIPAddr)));
}

int BramletProxy::getIpNetMask(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetIPMask)));
}

int BramletProxy::getGatewayAddress(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetGateway)));
}

int BramletProxy::getDns1Address(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetDNS1)));
}

int BramletProxy::getDns2Address(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetDNS2)));
}

int BramletProxy::getProxyServerAddress(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetProxy)));
}

int BramletProxy::getProxyServerPort(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetProxyPort)));
}

int BramletProxy::setDhcpSetting(IBramletResponseHandler* handler, bool on)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::SetDHCP),
                                                     QLatin1String(on ? Wire::dhcpOn : Wire::dhcpOff)));
}

int BramletProxy::setIpAddress(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::SetIPAddr), value));
}

int BramletProxy::setIpNetMask(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::SetIPMask), value));
}

int BramletProxy::setGatewayAddress(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::SetGateway), value));
}

int BramletProxy::setDns1Address(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::SetDNS1), value));
}

int BramletProxy::setDns2Address(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::SetDNS2), value));
}

int BramletProxy::setProxyServerAddress(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::SetProxy), value));
}

int BramletProxy::setProxyServerPort(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::SetProxyPort), value));
}

int BramletProxy::setWifiSsid(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::SetSSID), value));
}

int BramletProxy::setWifiSsid(IBramletResponseHandler* handler, const QByteArray& value)
{
    return send(handler, VeltoRequestMessage::createWithBytes(QLatin1String(Wire::Method::SetSSID), value));
}

int BramletProxy::getWifiSsid(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetSSID)));
}

int BramletProxy::setWifiSecurityType(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::SetSecurity), value));
}

int BramletProxy::setWifiWpaCipher(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::SetCipher), value));
}

int BramletProxy::setWifiWepKey(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::SetKey), value));
}

int BramletProxy::setWifiWpaPassphrase(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::SetPassphrase), value));
}

int BramletProxy::addWifiProfile(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::NetCfgFin)));
}

int BramletProxy::activateWifiProfile(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::ActWifiProf), value));
}

int BramletProxy::cancelWifiProfile(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::NetCfgStop)));
}

int BramletProxy::getDeviceName(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetDevName)));
}

int BramletProxy::setDeviceName(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::SetDevName), value));
}

int BramletProxy::getProductId(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetProdId)));
}

int BramletProxy::getSoftwareVersion(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetSwVer)));
}

int BramletProxy::getSerialNumber(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetSerNum)));
}

int BramletProxy::getRssi(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetRSSI)));
}

int BramletProxy::getProtocolVersion(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetProtVer)));
}

int BramletProxy::getBramletStatus(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetStatus)));
}

int BramletProxy::getWifiConnectionStatus(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetWifiSts)));
}

int BramletProxy::getSsidList(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetAPs)));
}

int BramletProxy::getSsidInfo(IBramletResponseHandler* handler, const QString& value)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetAP), value));
}

int BramletProxy::softwareUpdateDevice(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::DoWifiUp)));
}

int BramletProxy::getUpdateStatus(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetUpSts)));
}

int BramletProxy::getRebootTime(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::GetRbtTm)));
}

int BramletProxy::bye(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::Bye)));
}

int BramletProxy::netSetup(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::NetSetup)));
}

int BramletProxy::rebootDevice(IBramletResponseHandler* handler)
{
    return send(handler, VeltoRequestMessage::create(QLatin1String(Wire::Method::Reboot)));
}

int BramletProxy::sendRrr()
{
    return send(nullptr, VeltoRequestMessage::createRaw(QLatin1String(Wire::rawRrr)));
}

int BramletProxy::send(IBramletResponseHandler* handler, const VeltoRequestMessagePtr& request)
{
    if (!mConnection)
        return NoConnection;
    if (mHandler)
        return ProxyBusy;
    // Models ask as soon as a speaker is plugged in, before its link reaches setup mode; they
    // ask again on ready(), so this is no failure worth a warning.
    if (mConnection->currentConnectionState() != BramletConnection::StateVelto) {
        qCDebug(lcProxy) << "Not sent before setup mode:" << request->methodName();
        return WriteFailed;
    }
    const QByteArray bytes = request->requestBytes();
    if (mConnection->bytesAvailable() > 0) {
        char stray[20];
        const qint64 count = mConnection->read(stray, sizeof stray);
        qCWarning(lcProxy).noquote() << "BramletProxy: About to send new message but connection's input "
                                        "buffer is not empty! Input buffer = \"" +
                                            TerminalText::fromBytes(
                                                QByteArray(stray, qMax<qint64>(count, 0))) +
                                            QLatin1Char('"');
        mConnection->clearInputBuffer();
    }
    if (mConnection->sendBytes(bytes) != 0) {
        qCWarning(lcProxy) << "BramletProxy: Failed to send message";
        return WriteFailed;
    }
    if (handler) {
        mExpectedName = request->methodName();
        mHandler = handler;
        mHandlerObject = dynamic_cast<QObject*>(handler);
        mHandlerIsQObject = !mHandlerObject.isNull();
        mResponseTimer.start();
    }
    return Sent;
}

void BramletProxy::handleIncomingBytes(const QByteArray& bytes)
{
    QPointer<BramletProxy> self(this);
    if (!mHandler) {
        qCWarning(lcProxy) << "BramletProxy: No ResponseHandler for incoming message (data discarded)";
        qCDebug(lcProxy).noquote() << "MSG: \"" + TerminalText::fromBytes(bytes) + QLatin1Char('"');
    } else {
        mResponse.setFromBytes(bytes);
        const QString name = mResponse.methodName();
        if (name == QLatin1String(Wire::Method::GetMode) &&
            mExpectedName != QLatin1String(Wire::Method::GetMode)) {
            // A late answer to one of the link's own mode requests.
            mResponse.clear();
        } else if (name == mExpectedName) {
            dispatch();
        } else {
            qCWarning(lcProxy) << "BramletProxy: unexpected response message (data discarded)";
            qCWarning(lcProxy).noquote() << "MSG: " + TerminalText::fromBytes(bytes);
        }
    }
    if (self && !mHandler)
        announceReady();
}

void BramletProxy::dispatch()
{
    if (!mHandler)
        return;
    BramletResponseStatus status = BramletResponseStatus::Timeout;
    if (mResponseTimer.isActive()) {
        mResponseTimer.stop();
        status = mResponse.returnStatus(mExpectedName);
    }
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
        qCWarning(lcProxy).noquote() << "MSG: " + TerminalText::fromBytes(response.raw());
        return;
    }
    if (!handlerAlive) {
        qCWarning(lcProxy) << "BramletProxy: the handler of" << expectedName << "is gone; answer dropped";
        return;
    }
    const VeltoDecodedResponse r = VeltoResponseDecoder::decode(*method, response, status);
    switch (method->id) {
    case VeltoMethodId::Echo:
        deliver(handler, &IBramletResponseHandler::echoResponse, r, expectedName);
        break;
    case VeltoMethodId::GetMacAddr:
        deliver(handler, &IBramletResponseHandler::getMacAddressResponse, r, expectedName);
        break;
    case VeltoMethodId::GetMode:
        deliver(handler, &IBramletResponseHandler::getModeResponse, r, expectedName);
        break;
    case VeltoMethodId::GetDHCP:
        deliver(handler, &IBramletResponseHandler::getDhcpSettingResponse, r, expectedName);
        break;
    case VeltoMethodId::GetIPAddr:
        deliver(handler, &IBramletResponseHandler::getIpAddressResponse, r, expectedName);
        break;
    case VeltoMethodId::GetIPMask:
        deliver(handler, &IBramletResponseHandler::getIpNetMaskResponse, r, expectedName);
        break;
    case VeltoMethodId::GetGateway:
        deliver(handler, &IBramletResponseHandler::getGatewayAddressResponse, r, expectedName);
        break;
    case VeltoMethodId::GetDNS1:
        deliver(handler, &IBramletResponseHandler::getDns1AddressResponse, r, expectedName);
        break;
    case VeltoMethodId::GetDNS2:
        deliver(handler, &IBramletResponseHandler::getDns2AddressResponse, r, expectedName);
        break;
    case VeltoMethodId::GetProxy:
        deliver(handler, &IBramletResponseHandler::getProxyServerAddressResponse, r, expectedName);
        break;
    case VeltoMethodId::GetProxyPort:
        deliver(handler, &IBramletResponseHandler::getProxyServerPortResponse, r, expectedName);
        break;
    case VeltoMethodId::SetDHCP:
        handler->setDhcpSettingResponse(r.status);
        break;
    case VeltoMethodId::SetIPAddr:
        handler->setIpAddressResponse(r.status);
        break;
    case VeltoMethodId::SetIPMask:
        handler->setIpNetMaskResponse(r.status);
        break;
    case VeltoMethodId::SetGateway:
        handler->setGatewayAddressResponse(r.status);
        break;
    case VeltoMethodId::SetDNS1:
        handler->setDns1AddressResponse(r.status);
        break;
    case VeltoMethodId::SetDNS2:
        handler->setDns2AddressResponse(r.status);
        break;
    case VeltoMethodId::SetProxy:
        handler->setProxyServerAddressResponse(r.status);
        break;
    case VeltoMethodId::SetProxyPort:
        handler->setProxyServerPortResponse(r.status);
        break;
    case VeltoMethodId::SetSSID:
        handler->setWifiSsidResponse(r.status);
        break;
    case VeltoMethodId::GetSSID:
        deliver(handler, &IBramletResponseHandler::getWifiSsidResponse, r, expectedName);
        break;
    case VeltoMethodId::SetSecurity:
        handler->setWifiSecurityTypeResponse(r.status);
        break;
    case VeltoMethodId::SetCipher:
        handler->setWifiWpaCipherResponse(r.status);
        break;
    case VeltoMethodId::SetKey:
        handler->setWifiWepKeyResponse(r.status);
        break;
    case VeltoMethodId::SetPassphrase:
        handler->setWifiWpaPassphraseResponse(r.status);
        break;
    case VeltoMethodId::NetCfgFin:
        handler->addWifiProfileResponse(r.status);
        break;
    case VeltoMethodId::ActWifiProf:
        handler->activateWifiProfileResponse(r.status);
        break;
    case VeltoMethodId::NetCfgStop:
        handler->cancelWifiProfileResponse(r.status);
        break;
    case VeltoMethodId::GetDevName:
        deliver(handler, &IBramletResponseHandler::getDeviceNameResponse, r, expectedName);
        break;
    case VeltoMethodId::SetDevName:
        handler->setDeviceNameResponse(r.status);
        break;
    case VeltoMethodId::GetProdId:
        deliver(handler, &IBramletResponseHandler::getProductIdResponse, r, expectedName);
        break;
    case VeltoMethodId::GetSwVer:
        deliver(handler, &IBramletResponseHandler::getSoftwareVersionResponse, r, expectedName);
        break;
    case VeltoMethodId::GetSerNum:
        deliver(handler, &IBramletResponseHandler::getSerialNumberResponse, r, expectedName);
        break;
    case VeltoMethodId::GetRSSI:
        deliver(handler, &IBramletResponseHandler::getRssiResponse, r, expectedName);
        break;
    case VeltoMethodId::GetProtVer:
        deliver(handler, &IBramletResponseHandler::getProtocolVersionResponse, r, expectedName);
        break;
    case VeltoMethodId::GetStatus: {
        BramletResponseStatus flagsStatus = r.status;
        const BramletStatusFlags flags = valueOf<BramletStatusFlags>(r, expectedName, flagsStatus);
        handler->getBramletStatusResponse(flagsStatus, flags.batteryLow, flags.updating, flags.wifiConnected,
                                          flags.moduleReady);
        break;
    }
    case VeltoMethodId::GetWifiSts:
        deliver(handler, &IBramletResponseHandler::getWifiConnectionStatusResponse, r, expectedName);
        break;
    case VeltoMethodId::GetAPs:
        deliver(handler, &IBramletResponseHandler::getSsidListResponse, r, expectedName);
        break;
    case VeltoMethodId::GetAP:
        deliver(handler, &IBramletResponseHandler::getSsidInfoResponse, r, expectedName);
        break;
    case VeltoMethodId::DoWifiUp:
        handler->softwareUpdateDeviceResponse(r.status);
        break;
    case VeltoMethodId::GetUpSts:
        deliver(handler, &IBramletResponseHandler::getUpdateStatusResponse, r, expectedName);
        break;
    case VeltoMethodId::GetRbtTm:
        deliver(handler, &IBramletResponseHandler::getRebootTimeResponse, r, expectedName);
        break;
    case VeltoMethodId::Bye:
        handler->byeResponse(r.status);
        break;
    case VeltoMethodId::NetSetup:
        handler->netSetupResponse(r.status);
        break;
    case VeltoMethodId::Reboot:
        handler->rebootDeviceResponse(r.status);
        break;
    }
}

void BramletProxy::responseTimerTimedOut()
{
    if (!mConnection)
        return;
    mConnection->returnToEntryState();
    dispatch();
}

void BramletProxy::updateConnectionState(BramletConnection::BramletConnectionState state)
{
    if (state == BramletConnection::StateVelto)
        announceReady();
}

void BramletProxy::goToShutdownMode()
{
    mShutdownMode = true;
}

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
    if (mConnection)
        disconnect(mConnection.data(), nullptr, this, nullptr);
    mConnection = connection;
    if (mConnection) {
        connect(mConnection.data(), &BramletConnection::connectionStateSet, this,
                &BramletProxy::updateConnectionState);
        connect(mConnection.data(), &BramletConnection::lineReceived, this, &BramletProxy::handleIncomingBytes);
    }
}

void BramletProxy::announceReady()
{
    if (mShutdownMode)
        Q_EMIT readyInShutdownMode();
    else
        Q_EMIT ready();
}
