/*
 * Turns the purely abstract response interface into a concrete class, so a handler can derive from
 * it and write just the callbacks it needs. An answer delivered through the interface goes to the
 * most derived override; where a subclass has none, the body from this class logs the callback's
 * name. The class adds no fields and no callbacks of its own, so its list has to mirror the
 * interface: a pure callback added there leaves this class abstract until it is overridden here
 * too.
 */
#pragma once

#include "IBramletResponseHandler.h"

// Every callback warns that it is not implemented; a handler overrides the
// callbacks of the requests it sends.
class DefaultBramletResponseHandler : public IBramletResponseHandler
{
public:
    // The override keyword makes the compiler reject a signature that has drifted from the
    // interface. Subclasses gain from using it too: without it, a slightly different parameter
    // list would declare a new function, and answers would go on reaching the warning.
    void echoResponse(BramletResponseStatus status, const QString&) override;
    void getMacAddressResponse(BramletResponseStatus status, const QString&) override;
    void getModeResponse(BramletResponseStatus status, const QString&) override;
    void getWifiProfileResponse(BramletResponseStatus status, const BramletNetworkConfiguration&) override;
    void getDhcpSettingResponse(BramletResponseStatus status, bool) override;
    void getIpAddressResponse(BramletResponseStatus status, const QString&) override;
    void getIpNetMaskResponse(BramletResponseStatus status, const QString&) override;
    void getGatewayAddressResponse(BramletResponseStatus status, const QString&) override;
    void getDns1AddressResponse(BramletResponseStatus status, const QString&) override;
    void getDns2AddressResponse(BramletResponseStatus status, const QString&) override;
    void getProxyServerAddressResponse(BramletResponseStatus status, const QString&) override;
    void getProxyServerPortResponse(BramletResponseStatus status, int) override;
    // An override in a subclass need not call this body; doing so only adds the warning.
    void setDhcpSettingResponse(BramletResponseStatus status) override;
    void setIpAddressResponse(BramletResponseStatus status) override;
    void setIpNetMaskResponse(BramletResponseStatus status) override;
    void setGatewayAddressResponse(BramletResponseStatus status) override;
    void setDns1AddressResponse(BramletResponseStatus status) override;
    void setDns2AddressResponse(BramletResponseStatus status) override;
    void setProxyServerAddressResponse(BramletResponseStatus status) override;
    void setProxyServerPortResponse(BramletResponseStatus status) override;
    void setWifiSsidResponse(BramletResponseStatus status) override;
    void setWifiSecurityTypeResponse(BramletResponseStatus status) override;
    void setWifiWpaCipherResponse(BramletResponseStatus status) override;
    void setWifiWepKeyResponse(BramletResponseStatus status) override;
    void setWifiWpaPassphraseResponse(BramletResponseStatus status) override;
    void addWifiProfileResponse(BramletResponseStatus status) override;
    void activateWifiProfileResponse(BramletResponseStatus status) override;
    void cancelWifiProfileResponse(BramletResponseStatus status) override;
    // Reading and setting a value answer through separate callbacks, so a subclass that overrides
    // the getter still gets the warning for the setter's answer.
    void getDeviceNameResponse(BramletResponseStatus status, const QString&) override;
    void setDeviceNameResponse(BramletResponseStatus status) override;
    void getProductIdResponse(BramletResponseStatus status, const QString&) override;
    void getSoftwareVersionResponse(BramletResponseStatus status, const QString&) override;
    void getSerialNumberResponse(BramletResponseStatus status, const QString&) override;
    void getRssiResponse(BramletResponseStatus status, const QString&) override;
    void getProtocolVersionResponse(BramletResponseStatus status, const QString&) override;
    void getBramletStatusResponse(BramletResponseStatus status, bool, bool, bool, bool) override;
    void getWifiSsidResponse(BramletResponseStatus status, const QString&) override;
    void getWifiConnectionStatusResponse(BramletResponseStatus status, const QString&) override;
    void getSsidListResponse(BramletResponseStatus status, const QList<BramletAccessPointInfo>&) override;
    void getSsidInfoResponse(BramletResponseStatus status, const BramletAccessPointInfo&) override;
    void softwareUpdateDeviceResponse(BramletResponseStatus status) override;
    void getUpdateStatusResponse(BramletResponseStatus status, const BramletUpdateProgress&) override;
    void getRebootTimeResponse(BramletResponseStatus status, int) override;
    void byeResponse(BramletResponseStatus status) override;
    void netSetupResponse(BramletResponseStatus status) override;
    void rebootDeviceResponse(BramletResponseStatus status) override;
    // Can serve several methods, unlike the callbacks above, so an override has to look at the
    // method id before it interprets the value.
    void methodResponse(VeltoMethodId method, BramletResponseStatus status, const VeltoValue& value) override;
};
