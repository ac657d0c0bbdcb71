/*
 * Defines the receiving side of the request protocol as pure virtual callbacks that return
 * nothing, so outcomes flow one way, from the code that delivers them to the handler. The status
 * comes with each callback, and the getters add a value in a type that fits the answer. Methods
 * without a callback of their own share methodResponse, which also carries the method id. A
 * handler class must define every callback, or inherit the definitions from
 * DefaultBramletResponseHandler, before it can be instantiated.
 */
#pragma once

#include "BramletAccessPointInfo.h"
#include "BramletNetworkConfiguration.h"
#include "BramletResponseStatus.h"
#include "BramletUpdateProgress.h"
#include "VeltoMethodTable.h"
#include "VeltoValue.h"

#include <QList>
#include <QString>

// The callbacks through which the proxy delivers the outcome of every request:
// one per method, each with the status and the decoded value. A time-out
// arrives through the same callback with the status Timeout.
class IBramletResponseHandler
{
public:
    // The status has to be looked at before the value: a time-out comes through the same callback,
    // and then there is no answer from the device to decode.
    virtual void echoResponse(BramletResponseStatus status, const QString&) = 0;
    virtual void getMacAddressResponse(BramletResponseStatus status, const QString&) = 0;
    virtual void getModeResponse(BramletResponseStatus status, const QString&) = 0;
    // The configuration is passed by const reference, so a handler that needs it after returning
    // should keep its own copy.
    virtual void getWifiProfileResponse(BramletResponseStatus status, const BramletNetworkConfiguration&) = 0;
    // A plain bool has no room for an unknown state, so a failed request can be told from a real
    // false by the status alone.
    virtual void getDhcpSettingResponse(BramletResponseStatus status, bool) = 0;
    virtual void getIpAddressResponse(BramletResponseStatus status, const QString&) = 0;
    virtual void getIpNetMaskResponse(BramletResponseStatus status, const QString&) = 0;
    virtual void getGatewayAddressResponse(BramletResponseStatus status, const QString&) = 0;
    virtual void getDns1AddressResponse(BramletResponseStatus status, const QString&) = 0;
    virtual void getDns2AddressResponse(BramletResponseStatus status, const QString&) = 0;
    virtual void getProxyServerAddressResponse(BramletResponseStatus status, const QString&) = 0;
    // The proxy's port and address arrive in separate callbacks, as an int and a string, so a
    // handler that needs both has to gather them itself.
    virtual void getProxyServerPortResponse(BramletResponseStatus status, int) = 0;
    // The set callbacks report a status and do not return the stored value; reading it back takes
    // the matching getter, where there is one.
    virtual void setDhcpSettingResponse(BramletResponseStatus status) = 0;
    virtual void setIpAddressResponse(BramletResponseStatus status) = 0;
    virtual void setIpNetMaskResponse(BramletResponseStatus status) = 0;
    virtual void setGatewayAddressResponse(BramletResponseStatus status) = 0;
    virtual void setDns1AddressResponse(BramletResponseStatus status) = 0;
    virtual void setDns2AddressResponse(BramletResponseStatus status) = 0;
    virtual void setProxyServerAddressResponse(BramletResponseStatus status) = 0;
    virtual void setProxyServerPortResponse(BramletResponseStatus status) = 0;
    virtual void setWifiSsidResponse(BramletResponseStatus status) = 0;
    virtual void setWifiSecurityTypeResponse(BramletResponseStatus status) = 0;
    virtual void setWifiWpaCipherResponse(BramletResponseStatus status) = 0;
    virtual void setWifiWepKeyResponse(BramletResponseStatus status) = 0;
    virtual void setWifiWpaPassphraseResponse(BramletResponseStatus status) = 0;
    virtual void addWifiProfileResponse(BramletResponseStatus status) = 0;
    virtual void activateWifiProfileResponse(BramletResponseStatus status) = 0;
    virtual void cancelWifiProfileResponse(BramletResponseStatus status) = 0;
    virtual void getDeviceNameResponse(BramletResponseStatus status, const QString&) = 0;
    virtual void setDeviceNameResponse(BramletResponseStatus status) = 0;
    virtual void getProductIdResponse(BramletResponseStatus status, const QString&) = 0;
    virtual void getSoftwareVersionResponse(BramletResponseStatus status, const QString&) = 0;
    virtual void getSerialNumberResponse(BramletResponseStatus status, const QString&) = 0;
    virtual void getRssiResponse(BramletResponseStatus status, const QString&) = 0;
    virtual void getProtocolVersionResponse(BramletResponseStatus status, const QString&) = 0;
    // The signature cannot tell the four flags apart, and an override that swaps two of them still
    // compiles, so check their order against the code that makes the call.
    virtual void getBramletStatusResponse(BramletResponseStatus status, bool, bool, bool, bool) = 0;
    virtual void getWifiSsidResponse(BramletResponseStatus status, const QString&) = 0;
    virtual void getWifiConnectionStatusResponse(BramletResponseStatus status, const QString&) = 0;
    virtual void getSsidListResponse(BramletResponseStatus status, const QList<BramletAccessPointInfo>&) = 0;
    virtual void getSsidInfoResponse(BramletResponseStatus status, const BramletAccessPointInfo&) = 0;
    virtual void softwareUpdateDeviceResponse(BramletResponseStatus status) = 0;
    virtual void getUpdateStatusResponse(BramletResponseStatus status, const BramletUpdateProgress&) = 0;
    virtual void getRebootTimeResponse(BramletResponseStatus status, int) = 0;
    virtual void byeResponse(BramletResponseStatus status) = 0;
    virtual void netSetupResponse(BramletResponseStatus status) = 0;
    virtual void rebootDeviceResponse(BramletResponseStatus status) = 0;
    // The answer to a method whose row in the method list names no callback of its own.
    virtual void methodResponse(VeltoMethodId method, BramletResponseStatus status,
                                const VeltoValue& value) = 0;

    // Lets a handler be deleted through a pointer to this interface with its own destructor run.
    virtual ~IBramletResponseHandler() = default;
};
