#pragma once

#include <QString>

#include <span>

// Every method the speaker understands, in the order of the method table.
enum class VeltoMethodId : int
{
    Echo,
    GetMacAddr,
    GetMode,
    GetDHCP,
    GetIPAddr,
    GetIPMask,
    GetGateway,
    GetDNS1,
    GetDNS2,
    GetProxy,
    GetProxyPort,
    SetDHCP,
    SetIPAddr,
    SetIPMask,
    SetGateway,
    SetDNS1,
    SetDNS2,
    SetProxy,
    SetProxyPort,
    SetSSID,
    GetSSID,
    SetSecurity,
    SetCipher,
    SetKey,
    SetPassphrase,
    NetCfgFin,
    ActWifiProf,
    NetCfgStop,
    GetDevName,
    SetDevName,
    GetProdId,
    GetSwVer,
    GetSerNum,
    GetRSSI,
    GetProtVer,
    GetStatus,
    GetWifiSts,
    GetAPs,
    GetAP,
    DoWifiUp,
    GetUpSts,
    GetRbtTm,
    Bye,
    NetSetup,
    Reboot,
};

// How a method's reply value is decoded. The order is that of the
// alternatives of VeltoValue (VeltoResponseDecoder.h).
enum class VeltoValueKind : int
{
    None,            // std::monostate
    Text,            // QString: the "val" text
    OnFlag,          // bool: "val" is "ON"
    Integer,         // int: "val" as decimal, 0 if missing or not a number
    Status,          // BramletStatusFlags from "batt", "updating", "wificonn", "bcready"
    UpdateProgress,  // BramletUpdateProgress from "sts" and "pct"
    AccessPointList, // QList<BramletAccessPointInfo> from the "ssid" groups
    AccessPoint,     // BramletAccessPointInfo (always empty)
};

struct VeltoMethod
{
    VeltoMethodId id;
    const char* name; // the wire name, a Wire::Method constant
    bool takesArgument;
    VeltoValueKind valueKind;
};

class VeltoMethodTable
{
public:
    // All methods, indexed by VeltoMethodId.
    static std::span<const VeltoMethod> methods();
    static const VeltoMethod& method(VeltoMethodId id);
    // The method with this wire name (case-sensitive), or nullptr.
    static const VeltoMethod* find(const QString& name);
};
