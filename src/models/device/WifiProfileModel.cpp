#include "WifiProfileModel.h"

#include "BramletProxy.h"
#include "LoggerFactory.h"
#include "SecretWipe.h"
#include "WireProtocol.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcWifiProfile, "tavrin.models.wifiprofile", QtWarningMsg)

namespace {

using ProfileQueue = VeltoRequestQueue<WifiProfileModel>;

VeltoRequestQueueOptions profileQueueOptions()
{
    VeltoRequestQueueOptions options;
    options.owner = "WifiProfileModel";
    // A refused setting is final; the rest of the series still goes out.
    options.retryRefusedRequests = false;
    options.dataInDiagnostics = true;
    return options;
}

constexpr char dhcpOffData[] = "f";
constexpr char dhcpOnData[] = "t";

} // namespace

WifiProfileModel::WifiProfileModel(QObject* parent)
    : VeltoModel(parent)
    , mRequests(this, profileQueueOptions())
{
    qRegisterMetaType<WifiProfile>("WifiProfile");
    // A lost speaker drops the profile, the configuration and the queue
    // without a signal; the callers' fail-safe timers notice.
    mRequests.setNoConnectionAction([this] { reset(); });
}

WifiProfileModel::~WifiProfileModel()
{
    mRequests.clear();
    wipeKey();
}

void WifiProfileModel::reset()
{
    clearNetworkConfiguration();
    clearRequests();
    mCancelPending = false;
    mProfileOut = false;
    wipeKey();
    mProfile = WifiProfile();
}

void WifiProfileModel::clearNetworkConfiguration()
{
    mHaveNetConfig = false;
    mSendNetConfig = false;
    mNetConfig = BramletNetworkConfiguration();
}

void WifiProfileModel::clearRequests()
{
    mRequests.clear();
    mCancelPending = false;
}

void WifiProfileModel::startAttemptTimer()
{
    mAttemptClock.start();
    mAttemptTiming = true;
}

void WifiProfileModel::logAttemptResult(const char* outcome)
{
    mProfileOut = false;
    if (!mAttemptTiming)
        return;
    mAttemptTiming = false;
    HalvexCommon::LoggerFactory::instance().getLogger()->logInfo(
        QStringLiteral("Connection attempt %1 in %2 sec.")
            .arg(QLatin1String(outcome))
            .arg(mAttemptClock.elapsed() / 1000));
}

bool WifiProfileModel::refuseWhileBusy(const char* operation, const char* ignoring) const
{
    // An answer still awaited counts as pending: a profile swapped in under
    // "NetCfgFin" would be announced (and wiped) in place of the one sent.
    if (isIdle())
        return false;
    qCWarning(lcWifiProfile).noquote() << QLatin1String(operation) +
                                              QLatin1String(" called before have sent previous profile. ") +
                                              QLatin1String(ignoring);
    return true;
}

void WifiProfileModel::saveNetworkConfiguration(const BramletNetworkConfiguration& netConfig)
{
    if (refuseWhileBusy("WifiProfileModel::saveNetworkConfiguration", "Ignoring new profile."))
        return;
    mSendNetConfig = true;
    mNetConfig = netConfig;
    mHaveNetConfig = true;
}

void WifiProfileModel::addWifiProfile(const WifiProfile& profile)
{
    if (refuseWhileBusy("WifiProfileModel::addWifiProfile", "Ignoring new profile."))
        return;
    wipeKey();
    mProfile = profile;
}

bool WifiProfileModel::sendSettingsToBramlet()
{
    if (refuseWhileBusy("WifiProfileModel::sendSettingsToBramlet", "Ignoring send."))
        return false;
    if (mProfile.ssid.isEmpty() || mProfile.securityType.isEmpty()) {
        qCWarning(lcWifiProfile)
            << "WifiProfileModel::sendSettingsToBramlet called without a network name or "
               "security type. Ignoring send.";
        return false;
    }
    if (mSendNetConfig) {
        mRequests.append(&WifiProfileModel::SetDHCP,
                         QLatin1String(mNetConfig.dhcp ? dhcpOnData : dhcpOffData));
        mRequests.append(&WifiProfileModel::SetIPAddr, mNetConfig.ipAddress);
        mRequests.append(&WifiProfileModel::SetIPMask, mNetConfig.netMask);
        mRequests.append(&WifiProfileModel::SetGateway, mNetConfig.gateway);
        mRequests.append(&WifiProfileModel::SetProxy, mNetConfig.proxyServer);
        mRequests.append(&WifiProfileModel::SetProxyPort, mNetConfig.proxyPort);
        mRequests.append(&WifiProfileModel::SetDNS1, mNetConfig.dns1);
        mRequests.append(&WifiProfileModel::SetDNS2, mNetConfig.dns2);
    }
    mRequests.append(&WifiProfileModel::SetSSID, mProfile.ssid);
    mRequests.append(&WifiProfileModel::SetSecurity, mProfile.securityType);
    if (mProfile.securityType == QLatin1String(Wire::Security::wep)) {
        mRequests.append(&WifiProfileModel::SetKey, mProfile.key, true);
    } else if (mProfile.securityType != QLatin1String(Wire::Security::none)) {
        mRequests.append(&WifiProfileModel::SetCipher, mProfile.cipher);
        mRequests.append(&WifiProfileModel::SetPassphrase, mProfile.key, true);
    }
    mRequests.append(&WifiProfileModel::NetCfgFin);
    mProfileOut = true;
    sendNextRequest();
    startAttemptTimer();
    return true;
}

void WifiProfileModel::getNetworkConfiguration()
{
    if (mHaveNetConfig) {
        BramletNetworkConfiguration netConfig = mNetConfig;
        Q_EMIT sigGetNetConfigComplete(netConfig);
        return;
    }
    if (!mRequests.isEmpty()) {
        qCWarning(lcWifiProfile).noquote()
            << QLatin1String("WifiProfileModel::getNetworkConfiguration") +
                   QLatin1String(" called before have sent previous profile. Ignoring get request.");
        return;
    }
    clearNetworkConfiguration();
    mRequests.append(&WifiProfileModel::GetDHCP);
    mRequests.append(&WifiProfileModel::GetIPAddr);
    mRequests.append(&WifiProfileModel::GetIPMask);
    mRequests.append(&WifiProfileModel::GetGateway);
    mRequests.append(&WifiProfileModel::GetProxy);
    mRequests.append(&WifiProfileModel::GetProxyPort);
    mRequests.append(&WifiProfileModel::GetDNS1);
    mRequests.append(&WifiProfileModel::GetDNS2);
    sendNextRequest();
}

void WifiProfileModel::cancelWifiProfile()
{
    if (mCancelPending) {
        qCWarning(lcWifiProfile).noquote()
            << QLatin1String("WifiProfileModel::cancelWifiProfile") +
                   QLatin1String(" called before have sent previous cancel. Ignoring new cancel.");
        return;
    }
    // An answer still on its way then finds no current request and is ignored.
    clearRequests();
    mRequests.append(&WifiProfileModel::NetCfgStop);
    mCancelPending = true;
    sendNextRequest();
}

void WifiProfileModel::tryAskingBramlet()
{
    sendNextRequest();
}

void WifiProfileModel::sendNextRequest()
{
    mRequests.sendNextRequest();
}

void WifiProfileModel::processRequest(int sendResult)
{
    mRequests.processRequest(sendResult);
}

bool WifiProfileModel::processBramletResponse(ProfileQueue::AskOperation answered,
                                              BramletResponseStatus status)
{
    const bool awaited = mRequests.hasCurrentRequest() && mRequests.currentRequest()->ask == answered;
    mRequests.processBramletResponse(answered, status);
    if (awaited && isIdle()) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (isIdle())
                    Q_EMIT sigQueueFree();
            },
            Qt::QueuedConnection);
    }
    return awaited;
}

void WifiProfileModel::wipeKey()
{
    // Overwritten in place when this is the last copy; a shared copy is only let go, so the
    // other holder keeps its text (and overwrites it when it lets go).
    SecretWipe::wipe(mProfile.key);
}

int WifiProfileModel::askedWith(int sendResult)
{
    processRequest(sendResult);
    return sendResult;
}

#define WIFI_PROFILE_ASK(Operation, ProxyCall)                                                               \
    int WifiProfileModel::Operation(const QString& data)                                                     \
    {                                                                                                        \
        Q_UNUSED(data);                                                                                      \
        if (!hasBramletManager("WifiProfileModel::" #Operation))                                             \
            return askedWith(BramletProxy::WriteFailed);                                                     \
        return askedWith(activeProxy()->ProxyCall);                                                          \
    }

int WifiProfileModel::SetSSID(const QString& data)
{
    if (!hasBramletManager("WifiProfileModel::SetSSID"))
        return askedWith(BramletProxy::WriteFailed);
    // A name from the scan list goes back in the bytes it came in, UTF-8 or not.
    if (!mProfile.ssidBytes.isEmpty() && data == mProfile.ssid)
        return askedWith(activeProxy()->setWifiSsid(this, mProfile.ssidBytes));
    return askedWith(activeProxy()->setWifiSsid(this, data));
}

WIFI_PROFILE_ASK(SetSecurity, setWifiSecurityType(this, data))
WIFI_PROFILE_ASK(SetCipher, setWifiWpaCipher(this, data))
WIFI_PROFILE_ASK(SetKey, setWifiWepKey(this, data))
WIFI_PROFILE_ASK(SetPassphrase, setWifiWpaPassphrase(this, data))
WIFI_PROFILE_ASK(SetDHCP, setDhcpSetting(this, data != QLatin1String(dhcpOffData)))
WIFI_PROFILE_ASK(SetIPAddr, setIpAddress(this, data))
WIFI_PROFILE_ASK(SetIPMask, setIpNetMask(this, data))
WIFI_PROFILE_ASK(SetGateway, setGatewayAddress(this, data))
WIFI_PROFILE_ASK(SetProxy, setProxyServerAddress(this, data))
WIFI_PROFILE_ASK(SetProxyPort, setProxyServerPort(this, data))
WIFI_PROFILE_ASK(SetDNS1, setDns1Address(this, data))
WIFI_PROFILE_ASK(SetDNS2, setDns2Address(this, data))
WIFI_PROFILE_ASK(GetDHCP, getDhcpSetting(this))
WIFI_PROFILE_ASK(GetIPAddr, getIpAddress(this))
WIFI_PROFILE_ASK(GetIPMask, getIpNetMask(this))
WIFI_PROFILE_ASK(GetGateway, getGatewayAddress(this))
WIFI_PROFILE_ASK(GetProxy, getProxyServerAddress(this))
WIFI_PROFILE_ASK(GetProxyPort, getProxyServerPort(this))
WIFI_PROFILE_ASK(GetDNS1, getDns1Address(this))
WIFI_PROFILE_ASK(GetDNS2, getDns2Address(this))
WIFI_PROFILE_ASK(NetCfgFin, addWifiProfile(this))
WIFI_PROFILE_ASK(NetCfgStop, cancelWifiProfile(this))

#undef WIFI_PROFILE_ASK

void WifiProfileModel::setWifiSsidResponse(BramletResponseStatus status)
{
    processBramletResponse(&WifiProfileModel::SetSSID, status);
}

void WifiProfileModel::setWifiSecurityTypeResponse(BramletResponseStatus status)
{
    processBramletResponse(&WifiProfileModel::SetSecurity, status);
}

void WifiProfileModel::setWifiWpaCipherResponse(BramletResponseStatus status)
{
    processBramletResponse(&WifiProfileModel::SetCipher, status);
}

void WifiProfileModel::setWifiWepKeyResponse(BramletResponseStatus status)
{
    processBramletResponse(&WifiProfileModel::SetKey, status);
}

void WifiProfileModel::setWifiWpaPassphraseResponse(BramletResponseStatus status)
{
    processBramletResponse(&WifiProfileModel::SetPassphrase, status);
}

void WifiProfileModel::setDhcpSettingResponse(BramletResponseStatus status)
{
    processBramletResponse(&WifiProfileModel::SetDHCP, status);
}

void WifiProfileModel::setIpAddressResponse(BramletResponseStatus status)
{
    processBramletResponse(&WifiProfileModel::SetIPAddr, status);
}

void WifiProfileModel::setIpNetMaskResponse(BramletResponseStatus status)
{
    processBramletResponse(&WifiProfileModel::SetIPMask, status);
}

void WifiProfileModel::setGatewayAddressResponse(BramletResponseStatus status)
{
    processBramletResponse(&WifiProfileModel::SetGateway, status);
}

void WifiProfileModel::setProxyServerAddressResponse(BramletResponseStatus status)
{
    processBramletResponse(&WifiProfileModel::SetProxy, status);
}

void WifiProfileModel::setProxyServerPortResponse(BramletResponseStatus status)
{
    processBramletResponse(&WifiProfileModel::SetProxyPort, status);
}

void WifiProfileModel::setDns1AddressResponse(BramletResponseStatus status)
{
    processBramletResponse(&WifiProfileModel::SetDNS1, status);
}

void WifiProfileModel::setDns2AddressResponse(BramletResponseStatus status)
{
    processBramletResponse(&WifiProfileModel::SetDNS2, status);
}

void WifiProfileModel::getDhcpSettingResponse(BramletResponseStatus status, bool dhcp)
{
    mNetConfig.dhcp = dhcp;
    processBramletResponse(&WifiProfileModel::GetDHCP, status);
}

void WifiProfileModel::getIpAddressResponse(BramletResponseStatus status, const QString& ipAddress)
{
    mNetConfig.ipAddress = ipAddress;
    processBramletResponse(&WifiProfileModel::GetIPAddr, status);
}

void WifiProfileModel::getIpNetMaskResponse(BramletResponseStatus status, const QString& netMask)
{
    mNetConfig.netMask = netMask;
    processBramletResponse(&WifiProfileModel::GetIPMask, status);
}

void WifiProfileModel::getGatewayAddressResponse(BramletResponseStatus status, const QString& gateway)
{
    mNetConfig.gateway = gateway;
    processBramletResponse(&WifiProfileModel::GetGateway, status);
}

void WifiProfileModel::getProxyServerAddressResponse(BramletResponseStatus status, const QString& proxyServer)
{
    mNetConfig.proxyServer = proxyServer;
    processBramletResponse(&WifiProfileModel::GetProxy, status);
}

void WifiProfileModel::getProxyServerPortResponse(BramletResponseStatus status, int proxyPort)
{
    // No port (an empty answer decodes as 0) stays empty, so that saving the
    // configuration unchanged does not send a port nobody typed.
    mNetConfig.proxyPort = proxyPort > 0 ? QString::number(proxyPort) : QString();
    processBramletResponse(&WifiProfileModel::GetProxyPort, status);
}

void WifiProfileModel::getDns1AddressResponse(BramletResponseStatus status, const QString& dns1)
{
    mNetConfig.dns1 = dns1;
    processBramletResponse(&WifiProfileModel::GetDNS1, status);
}

void WifiProfileModel::getDns2AddressResponse(BramletResponseStatus status, const QString& dns2)
{
    mNetConfig.dns2 = dns2;
    if (!processBramletResponse(&WifiProfileModel::GetDNS2, status) || status != BramletResponseStatus::Ok)
        return;
    mHaveNetConfig = true;
    BramletNetworkConfiguration netConfig = mNetConfig;
    Q_EMIT sigGetNetConfigComplete(netConfig);
}

void WifiProfileModel::addWifiProfileResponse(BramletResponseStatus status)
{
    if (!processBramletResponse(&WifiProfileModel::NetCfgFin, status) || status != BramletResponseStatus::Ok)
        return;
    mProfileOut = false;
    QString ssid = mProfile.ssid;
    wipeKey();
    mProfile = WifiProfile();
    Q_EMIT sigWifiProfileAdded(ssid);
}

void WifiProfileModel::cancelWifiProfileResponse(BramletResponseStatus status)
{
    if (!processBramletResponse(&WifiProfileModel::NetCfgStop, status))
        return;
    if (status == BramletResponseStatus::Ok) {
        QString ssid = mProfile.ssid;
        mCancelPending = false;
        mProfileOut = false;
        Q_EMIT sigWifiProfileCancelled(ssid);
        return;
    }
    // A refused "NetCfgStop" is not sent again; without this a later cancel
    // would be refused for good.
    if (status != BramletResponseStatus::BadResponse && status != BramletResponseStatus::Timeout)
        mCancelPending = false;
}
