/*
 * Spells out, as compile-time text, the words the simulated speaker and its peer exchange: line
 * endings, shell commands and answers, and the XML-like calls and responses of setup mode. A setup
 * response is put together from the groups below: an element name from Tag, the called name from
 * Method, a value that may come from Word, and an outcome from Ret. No state is held, and a
 * changed spelling alters what goes over the wire for code that uses it. The constants are plain
 * pointers, so == between two of them compares addresses, not text.
 */
#pragma once

// The speaker's side of the serial conversation. Kept apart from the wizard's own protocol
// constants on purpose: the two are written independently so that each checks the other.
namespace SpeakerWire {

// Framing
inline constexpr char kRequestEnd = '\r';
// Two bytes, where a request ends at a single '\r'. If "\r\n" arrives and is split at '\r', the
// '\n' is left at the front of the next piece.
inline constexpr const char* kLineEnd = "\r\n";

// Command shell ("tap" mode)
inline constexpr const char* kShellHuh = "?";
inline constexpr const char* kShellSwitchToSetup = "usbs x";
inline constexpr const char* kShellModuleVersion = "vr 16";
// The comma belongs to the match: "mfg 15,7" starts with this prefix, "mfg 150" does not. What
// follows the comma is the argument.
inline constexpr const char* kShellRepairPrefix = "mfg 15,";
inline constexpr const char* kModuleReplyPrefix = "BCO image ";
// Also begins with kModuleReplyPrefix, so a test for that prefix alone can't tell this answer from
// another; compare the whole text. The double blanks are part of it.
inline constexpr const char* kModuleBooting = "BCO image  boot  cne";
inline constexpr const char* kBadModuleVersion = "I2013031318219423";

// No power
inline constexpr const char* kNoPowerPrefix = "ERR:";

// Setup ("velto") mode
inline constexpr const char* kSetupModeReply =
    "<methodResp><name>GetMode</name><val>velto</val><ret>ok</ret></methodResp>";
// Bare text without any element around it, unlike the setup reply above.
inline constexpr const char* kForcedRestart = "rrr";
// Includes the angle brackets, so it can be matched against raw input, while the names in Tag are
// bare and need brackets added.
inline constexpr const char* kCallOpen = "<methodCall>";

namespace Tag {
// The first four names are also written out inside kSetupModeReply, which is a finished literal.
// Change one here and that literal must change with it.
inline constexpr const char* kResponse = "methodResp";
inline constexpr const char* kName = "name";
inline constexpr const char* kVal = "val";
inline constexpr const char* kRet = "ret";
inline constexpr const char* kSsid = "ssid";
// One-letter names on the wire; the network objects in the scenario help use the same "s", "q" and
// "c" keys.
inline constexpr const char* kSecurity = "s";
inline constexpr const char* kQuality = "q";
inline constexpr const char* kC = "c";
inline constexpr const char* kBattery = "batt";
inline constexpr const char* kUpdating = "updating";
// An element name, not to be confused with Word::kWifiConnected, whose text is "connected". Keep
// the namespace qualifier, as importing both namespaces makes the name ambiguous.
inline constexpr const char* kWifiConnected = "wificonn";
inline constexpr const char* kModuleReady = "bcready";
inline constexpr const char* kUpdateState = "sts";
inline constexpr const char* kPercent = "pct";
} // namespace Tag

namespace Ret {
inline constexpr const char* kOk = "ok";
inline constexpr const char* kUnknownMethod = "unknownmethod";
inline constexpr const char* kBusy = "busy";
inline constexpr const char* kError = "error";
} // namespace Ret

namespace Method {
inline constexpr const char* kEcho = "Echo";
inline constexpr const char* kGetMacAddr = "GetMacAddr";
inline constexpr const char* kGetMode = "GetMode";
inline constexpr const char* kGetDhcp = "GetDHCP";
inline constexpr const char* kGetIpAddr = "GetIPAddr";
inline constexpr const char* kGetIpMask = "GetIPMask";
inline constexpr const char* kGetGateway = "GetGateway";
inline constexpr const char* kGetDns1 = "GetDNS1";
inline constexpr const char* kGetDns2 = "GetDNS2";
// A prefix of "GetProxyPort", as "SetProxy" is of "SetProxyPort". Method names have to be compared
// whole, or the shorter one catches both.
inline constexpr const char* kGetProxy = "GetProxy";
inline constexpr const char* kGetProxyPort = "GetProxyPort";
inline constexpr const char* kSetDhcp = "SetDHCP";
inline constexpr const char* kSetIpAddr = "SetIPAddr";
inline constexpr const char* kSetIpMask = "SetIPMask";
inline constexpr const char* kSetGateway = "SetGateway";
inline constexpr const char* kSetDns1 = "SetDNS1";
inline constexpr const char* kSetDns2 = "SetDNS2";
inline constexpr const char* kSetProxy = "SetProxy";
inline constexpr const char* kSetProxyPort = "SetProxyPort";
inline constexpr const char* kSetSsid = "SetSSID";
inline constexpr const char* kGetSsid = "GetSSID";
inline constexpr const char* kSetSecurity = "SetSecurity";
inline constexpr const char* kSetCipher = "SetCipher";
inline constexpr const char* kSetKey = "SetKey";
inline constexpr const char* kSetPassphrase = "SetPassphrase";
inline constexpr const char* kNetCfgFin = "NetCfgFin";
inline constexpr const char* kActWifiProf = "ActWifiProf";
inline constexpr const char* kNetCfgStop = "NetCfgStop";
inline constexpr const char* kGetDevName = "GetDevName";
inline constexpr const char* kSetDevName = "SetDevName";
inline constexpr const char* kGetProdId = "GetProdId";
inline constexpr const char* kGetSwVer = "GetSwVer";
inline constexpr const char* kGetSerNum = "GetSerNum";
inline constexpr const char* kGetRssi = "GetRSSI";
inline constexpr const char* kGetProtVer = "GetProtVer";
inline constexpr const char* kGetStatus = "GetStatus";
inline constexpr const char* kGetWifiSts = "GetWifiSts";
inline constexpr const char* kGetAps = "GetAPs";
// Differs from kGetAps by the final "s" alone, so a prefix test for this one would accept "GetAPs"
// too.
inline constexpr const char* kGetAp = "GetAP";
inline constexpr const char* kDoWifiUp = "DoWifiUp";
inline constexpr const char* kGetUpSts = "GetUpSts";
inline constexpr const char* kGetRbtTm = "GetRbtTm";
inline constexpr const char* kBye = "Bye";
inline constexpr const char* kNetSetup = "NetSetup";
inline constexpr const char* kReboot = "Reboot";
} // namespace Method

namespace Word {
// DHCP uses "ON" and "OFF" in capitals, not the "1" and "0" of kFlagOn and kFlagOff.
inline constexpr const char* kDhcpOn = "ON";
inline constexpr const char* kDhcpOff = "OFF";
inline constexpr const char* kSecurityNone = "NONE";
inline constexpr const char* kSecurityWep = "WEP";
inline constexpr const char* kWifiConnecting = "connecting";
inline constexpr const char* kWifiConnected = "connected";
// Contains "connected", so a substring search for that state would also hit this one; test for
// equality.
inline constexpr const char* kWifiDisconnected = "disconnected";
inline constexpr const char* kWifiCancelling = "cancelling";
inline constexpr const char* kUpdateIdle = "idle";
inline constexpr const char* kUpdateChecking = "checking";
inline constexpr const char* kUpdateNoUpdate = "noupdate";
inline constexpr const char* kUpdateLoading = "loading";
inline constexpr const char* kUpdateInstalling = "installing";
inline constexpr const char* kUpdateUpdated = "updated";
inline constexpr const char* kFlagOn = "1";
inline constexpr const char* kFlagOff = "0";
} // namespace Word

} // namespace SpeakerWire
