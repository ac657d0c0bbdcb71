/*
 * Gives each callback of the response interface a body that does nothing with the answer except
 * log a warning. Each one passes its own name to a shared helper, which builds the message and
 * writes it to this file's logging category. No state is kept and nothing is returned, so whoever
 * delivers the answer gets no sign that it was dropped; the log line is the only trace. A subclass
 * that overrides a callback replaces the warning altogether, since virtual dispatch then no longer
 * reaches the body here.
 */
#include "DefaultBramletResponseHandler.h"

#include <QLoggingCategory>

// The QtWarningMsg threshold leaves warnings on by default and keeps debug and info output off
// until a logging rule turns it on. The helper below logs at warning level, so its messages show
// without any setup.
Q_LOGGING_CATEGORY(lcResponseHandler, "tavrin.io.handler", QtWarningMsg)

namespace {
// The name is passed by hand as a string literal and nothing ties it to the calling method, so
// renaming a callback means changing its literal too.
void notImplemented(const char* callback)
{
    // The parts are joined into one string before streaming because QDebug puts a space between
    // items, which would split the class prefix from the name. For echoResponse the text reads:
    // DefaultBramletResponseHandler::echoResponse interface called but not implemented. The prefix
    // is fixed, so it stays the same when the object is of a subclass.
    qCWarning(lcResponseHandler).noquote() << QLatin1String("DefaultBramletResponseHandler::") +
                                                  QLatin1String(callback) +
                                                  QLatin1String(" interface called but not implemented");
}
} // namespace

// The parameters are unnamed because the body does not use them, which also avoids
// unused-parameter warnings. The status is dropped as well, so a success and a time-out log the
// same line.
void DefaultBramletResponseHandler::echoResponse(BramletResponseStatus, const QString&)
{
    notImplemented("echoResponse");
}

void DefaultBramletResponseHandler::getMacAddressResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getMacAddressResponse");
}

void DefaultBramletResponseHandler::getModeResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getModeResponse");
}

// The received configuration is not written to the log, just the callback's name.
void DefaultBramletResponseHandler::getWifiProfileResponse(BramletResponseStatus,
                                                           const BramletNetworkConfiguration&)
{
    notImplemented("getWifiProfileResponse");
}

void DefaultBramletResponseHandler::getDhcpSettingResponse(BramletResponseStatus, bool)
{
    notImplemented("getDhcpSettingResponse");
}

void DefaultBramletResponseHandler::getIpAddressResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getIpAddressResponse");
}

void DefaultBramletResponseHandler::getIpNetMaskResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getIpNetMaskResponse");
}

void DefaultBramletResponseHandler::getGatewayAddressResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getGatewayAddressResponse");
}

void DefaultBramletResponseHandler::getDns1AddressResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getDns1AddressResponse");
}

void DefaultBramletResponseHandler::getDns2AddressResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getDns2AddressResponse");
}

void DefaultBramletResponseHandler::getProxyServerAddressResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getProxyServerAddressResponse");
}

void DefaultBramletResponseHandler::getProxyServerPortResponse(BramletResponseStatus, int)
{
    notImplemented("getProxyServerPortResponse");
}

// The set callbacks carry a status and nothing else, so dropping it here loses the whole outcome
// of the request.
void DefaultBramletResponseHandler::setDhcpSettingResponse(BramletResponseStatus)
{
    notImplemented("setDhcpSettingResponse");
}

void DefaultBramletResponseHandler::setIpAddressResponse(BramletResponseStatus)
{
    notImplemented("setIpAddressResponse");
}

void DefaultBramletResponseHandler::setIpNetMaskResponse(BramletResponseStatus)
{
    notImplemented("setIpNetMaskResponse");
}

void DefaultBramletResponseHandler::setGatewayAddressResponse(BramletResponseStatus)
{
    notImplemented("setGatewayAddressResponse");
}

void DefaultBramletResponseHandler::setDns1AddressResponse(BramletResponseStatus)
{
    notImplemented("setDns1AddressResponse");
}

void DefaultBramletResponseHandler::setDns2AddressResponse(BramletResponseStatus)
{
    notImplemented("setDns2AddressResponse");
}

void DefaultBramletResponseHandler::setProxyServerAddressResponse(BramletResponseStatus)
{
    notImplemented("setProxyServerAddressResponse");
}

void DefaultBramletResponseHandler::setProxyServerPortResponse(BramletResponseStatus)
{
    notImplemented("setProxyServerPortResponse");
}

void DefaultBramletResponseHandler::setWifiSsidResponse(BramletResponseStatus)
{
    notImplemented("setWifiSsidResponse");
}

void DefaultBramletResponseHandler::setWifiSecurityTypeResponse(BramletResponseStatus)
{
    notImplemented("setWifiSecurityTypeResponse");
}

void DefaultBramletResponseHandler::setWifiWpaCipherResponse(BramletResponseStatus)
{
    notImplemented("setWifiWpaCipherResponse");
}

void DefaultBramletResponseHandler::setWifiWepKeyResponse(BramletResponseStatus)
{
    notImplemented("setWifiWepKeyResponse");
}

void DefaultBramletResponseHandler::setWifiWpaPassphraseResponse(BramletResponseStatus)
{
    notImplemented("setWifiWpaPassphraseResponse");
}

void DefaultBramletResponseHandler::addWifiProfileResponse(BramletResponseStatus)
{
    notImplemented("addWifiProfileResponse");
}

void DefaultBramletResponseHandler::activateWifiProfileResponse(BramletResponseStatus)
{
    notImplemented("activateWifiProfileResponse");
}

void DefaultBramletResponseHandler::cancelWifiProfileResponse(BramletResponseStatus)
{
    notImplemented("cancelWifiProfileResponse");
}

void DefaultBramletResponseHandler::getDeviceNameResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getDeviceNameResponse");
}

void DefaultBramletResponseHandler::setDeviceNameResponse(BramletResponseStatus)
{
    notImplemented("setDeviceNameResponse");
}

void DefaultBramletResponseHandler::getProductIdResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getProductIdResponse");
}

void DefaultBramletResponseHandler::getSoftwareVersionResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getSoftwareVersionResponse");
}

void DefaultBramletResponseHandler::getSerialNumberResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getSerialNumberResponse");
}

void DefaultBramletResponseHandler::getRssiResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getRssiResponse");
}

void DefaultBramletResponseHandler::getProtocolVersionResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getProtocolVersionResponse");
}

// The four flags are discarded unread, so their order matters only to an override.
void DefaultBramletResponseHandler::getBramletStatusResponse(BramletResponseStatus, bool, bool, bool, bool)
{
    notImplemented("getBramletStatusResponse");
}

void DefaultBramletResponseHandler::getWifiSsidResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getWifiSsidResponse");
}

void DefaultBramletResponseHandler::getWifiConnectionStatusResponse(BramletResponseStatus, const QString&)
{
    notImplemented("getWifiConnectionStatusResponse");
}

// The list is taken by reference and not looked at: an empty one and a full one give the same
// warning.
void DefaultBramletResponseHandler::getSsidListResponse(BramletResponseStatus,
                                                        const QList<BramletAccessPointInfo>&)
{
    notImplemented("getSsidListResponse");
}

void DefaultBramletResponseHandler::getSsidInfoResponse(BramletResponseStatus, const BramletAccessPointInfo&)
{
    notImplemented("getSsidInfoResponse");
}

void DefaultBramletResponseHandler::softwareUpdateDeviceResponse(BramletResponseStatus)
{
    notImplemented("softwareUpdateDeviceResponse");
}

// The helper keeps no memory of earlier calls, so if progress is asked for repeatedly, each answer
// that ends here logs another warning.
void DefaultBramletResponseHandler::getUpdateStatusResponse(BramletResponseStatus,
                                                            const BramletUpdateProgress&)
{
    notImplemented("getUpdateStatusResponse");
}

void DefaultBramletResponseHandler::getRebootTimeResponse(BramletResponseStatus, int)
{
    notImplemented("getRebootTimeResponse");
}

void DefaultBramletResponseHandler::byeResponse(BramletResponseStatus)
{
    notImplemented("byeResponse");
}

void DefaultBramletResponseHandler::netSetupResponse(BramletResponseStatus)
{
    notImplemented("netSetupResponse");
}

void DefaultBramletResponseHandler::rebootDeviceResponse(BramletResponseStatus)
{
    notImplemented("rebootDeviceResponse");
}

// The method id is dropped along with the value, so the warning says methodResponse whichever
// method was answered. A subclass that sends requests without a callback of their own overrides
// this one and tells them apart by the id.
void DefaultBramletResponseHandler::methodResponse(VeltoMethodId, BramletResponseStatus, const VeltoValue&)
{
    notImplemented("methodResponse");
}
