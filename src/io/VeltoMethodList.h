#pragma once

// Every method the speaker understands, one row each; the wire name, the
// method id, the method table and the proxy's dispatch all come from here.
// Columns: wire name (also the VeltoMethodId), whether the request carries a
// "val", how the reply's value is decoded (VeltoValueKind), and the
// IBramletResponseHandler callback that receives the answer. A method without
// a callback of its own names methodResponse, which takes any method's value.
//
// NOLINTBEGIN(cppcoreguidelines-macro-usage)
#define VELTO_METHODS(X)                                                                                     \
    X(Echo, true, Text, echoResponse)                                                                        \
    X(GetMacAddr, false, Text, getMacAddressResponse)                                                        \
    X(GetMode, false, Text, getModeResponse)                                                                 \
    X(GetDHCP, false, OnFlag, getDhcpSettingResponse)                                                        \
    X(GetIPAddr, false, Text, getIpAddressResponse)                                                          \
    X(GetIPMask, false, Text, getIpNetMaskResponse)                                                          \
    X(GetGateway, false, Text, getGatewayAddressResponse)                                                    \
    X(GetDNS1, false, Text, getDns1AddressResponse)                                                          \
    X(GetDNS2, false, Text, getDns2AddressResponse)                                                          \
    X(GetProxy, false, Text, getProxyServerAddressResponse)                                                  \
    X(GetProxyPort, false, Integer, getProxyServerPortResponse)                                              \
    X(SetDHCP, true, None, setDhcpSettingResponse)                                                           \
    X(SetIPAddr, true, None, setIpAddressResponse)                                                           \
    X(SetIPMask, true, None, setIpNetMaskResponse)                                                           \
    X(SetGateway, true, None, setGatewayAddressResponse)                                                     \
    X(SetDNS1, true, None, setDns1AddressResponse)                                                           \
    X(SetDNS2, true, None, setDns2AddressResponse)                                                           \
    X(SetProxy, true, None, setProxyServerAddressResponse)                                                   \
    X(SetProxyPort, true, None, setProxyServerPortResponse)                                                  \
    X(SetSSID, true, None, setWifiSsidResponse)                                                              \
    X(GetSSID, false, Text, getWifiSsidResponse)                                                             \
    X(SetSecurity, true, None, setWifiSecurityTypeResponse)                                                  \
    X(SetCipher, true, None, setWifiWpaCipherResponse)                                                       \
    X(SetKey, true, None, setWifiWepKeyResponse)                                                             \
    X(SetPassphrase, true, None, setWifiWpaPassphraseResponse)                                               \
    X(NetCfgFin, false, None, addWifiProfileResponse)                                                        \
    X(ActWifiProf, true, None, activateWifiProfileResponse)                                                  \
    X(NetCfgStop, false, None, cancelWifiProfileResponse)                                                    \
    X(GetDevName, false, Text, getDeviceNameResponse)                                                        \
    X(SetDevName, true, None, setDeviceNameResponse)                                                         \
    X(GetProdId, false, Text, getProductIdResponse)                                                          \
    X(GetSwVer, false, Text, getSoftwareVersionResponse)                                                     \
    X(GetSerNum, false, Text, getSerialNumberResponse)                                                       \
    X(GetRSSI, false, Text, getRssiResponse)                                                                 \
    X(GetProtVer, false, Text, getProtocolVersionResponse)                                                   \
    X(GetStatus, false, Status, getBramletStatusResponse)                                                    \
    X(GetWifiSts, false, Text, getWifiConnectionStatusResponse)                                              \
    X(GetAPs, false, AccessPointList, getSsidListResponse)                                                   \
    X(GetAP, true, AccessPoint, getSsidInfoResponse)                                                         \
    X(DoWifiUp, false, None, softwareUpdateDeviceResponse)                                                   \
    X(GetUpSts, false, UpdateProgress, getUpdateStatusResponse)                                              \
    X(GetRbtTm, false, Integer, getRebootTimeResponse)                                                       \
    X(Bye, false, None, byeResponse)                                                                         \
    X(NetSetup, false, None, netSetupResponse)                                                               \
    X(Reboot, false, None, rebootDeviceResponse)
// NOLINTEND(cppcoreguidelines-macro-usage)
