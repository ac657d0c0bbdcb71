#pragma once

#include "VeltoMethodList.h"

// Every byte string the wizard and the speaker's firmware exchange, in one place.
namespace Wire {

// Link framing and command-shell ("tap") strings.
inline constexpr char requestTerminator[] = "\r";
inline constexpr char lineTerminator[] = "\r\n";
inline constexpr char setupModeAnswer[] =
    "<methodResp><name>GetMode</name><val>velto</val><ret>ok</ret></methodResp>";
inline constexpr char tapModeAnswer[] = "?";
inline constexpr char noPowerAnswer1[] = "ERR:1";
inline constexpr char noPowerAnswer2[] = "ERR:2";
inline constexpr char switchToSetupMode[] = "usbs x";
inline constexpr char moduleVersionRequest[] = "vr 16";
inline constexpr char moduleReplyPrefix[] = "BCO image ";
inline constexpr char moduleBooting[] = "BCO image  boot  cne";
inline constexpr char moduleBadVersion[] = "BCO image I2013031318219423";
inline constexpr char moduleRepairPrefix[] = "mfg 15,";
inline constexpr char rawRrr[] = "rrr";

// Message elements.
namespace Tag {
inline constexpr char methodCall[] = "methodCall";
inline constexpr char methodResp[] = "methodResp";
inline constexpr char name[] = "name";
inline constexpr char val[] = "val";
inline constexpr char ret[] = "ret";
inline constexpr char ssid[] = "ssid";
inline constexpr char security[] = "s";
inline constexpr char quality[] = "q";
inline constexpr char c[] = "c";
inline constexpr char batt[] = "batt";
inline constexpr char updating[] = "updating";
inline constexpr char wificonn[] = "wificonn";
inline constexpr char bcready[] = "bcready";
inline constexpr char sts[] = "sts";
inline constexpr char pct[] = "pct";
} // namespace Tag

// Method names, one constant per row of the method list: Wire::Method::GetDevName is "GetDevName".
namespace Method {
#define VELTO_WIRE_NAME(name, argument, valueKind, callback) inline constexpr char name[] = #name;
VELTO_METHODS(VELTO_WIRE_NAME)
#undef VELTO_WIRE_NAME
} // namespace Method

// Return words ("ret").
namespace Ret {
inline constexpr char ok[] = "ok";
inline constexpr char unknownMethod[] = "unknownmethod";
inline constexpr char busy[] = "busy";
inline constexpr char error[] = "error";
} // namespace Ret

// Firmware modes (value of GetMode).
namespace Mode {
inline constexpr char velto[] = "velto";
inline constexpr char tap[] = "tap";
} // namespace Mode

// Security types sent with SetSecurity and held in access-point records.
namespace Security {
inline constexpr char none[] = "NONE";
inline constexpr char wep[] = "WEP";
inline constexpr char wpaPsk[] = "WPAPSK";
inline constexpr char wpa2Wpa[] = "WPA2WPA";
} // namespace Security

// Ciphers sent with SetCipher.
namespace Cipher {
inline constexpr char tkip[] = "TKIP";
inline constexpr char aes[] = "AES";
} // namespace Cipher

// Security tokens in scan results ("s" elements).
namespace ScanToken {
inline constexpr char wpa2aes[] = "wpa2aes";
inline constexpr char wpa2tkip[] = "wpa2tkip";
inline constexpr char wpaaes[] = "wpaaes";
inline constexpr char wpatkip[] = "wpatkip";
inline constexpr char wep[] = "wep";
inline constexpr char none[] = "none";
} // namespace ScanToken

// DHCP switch.
inline constexpr char dhcpOn[] = "ON";
inline constexpr char dhcpOff[] = "OFF";

// Wi-Fi connection states (value of GetWifiSts).
namespace WifiState {
inline constexpr char connecting[] = "connecting";
inline constexpr char reconnecting[] = "reconnecting";
inline constexpr char connected[] = "connected";
inline constexpr char disconnecting[] = "disconnecting";
inline constexpr char disconnected[] = "disconnected";
inline constexpr char cancelling[] = "cancelling";
} // namespace WifiState

// Update states ("sts" of GetUpSts).
namespace UpdateState {
inline constexpr char idle[] = "idle";
inline constexpr char checking[] = "checking";
inline constexpr char noUpdate[] = "noupdate";
inline constexpr char loading[] = "loading";
inline constexpr char installing[] = "installing";
inline constexpr char updated[] = "updated";
inline constexpr char lowBattery[] = "low bat";
inline constexpr char noNetwork[] = "no net";
inline constexpr char downloadFailed[] = "dl failed";
inline constexpr char failed[] = "failed";
inline constexpr char recovery[] = "recovery";
} // namespace UpdateState

// Battery words ("batt" of GetStatus) and the status flags.
namespace Battery {
inline constexpr char no[] = "no";
inline constexpr char low[] = "low";
inline constexpr char ok[] = "ok";
} // namespace Battery
inline constexpr char flagOff[] = "0";
inline constexpr char flagOn[] = "1";

} // namespace Wire
