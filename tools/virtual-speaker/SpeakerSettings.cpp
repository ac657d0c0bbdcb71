/*
 * Keeps the speaker's settings as strings in one key-to-value map, driven by a table that gives
 * each key its default, its kind and, for some, its permitted words. The constructor fills the map
 * from the table, so a fresh object answers for all the listed keys before anything is set. Later
 * changes come in by one of two doors: a checked one that consults the table and can refuse, and
 * an unchecked one that writes straight to the map. Readers go to the map alone and convert on the
 * way out, so they never report a bad key or value.
 */
#include "SpeakerSettings.h"

namespace {

using Kind = SpeakerSettings::Kind;

// Shared by mode and restart-mode, so a word added here becomes acceptable for both.
const QStringList kModes{QStringLiteral("setup"), QStringLiteral("shell"), QStringLiteral("nopower"),
                         QStringLiteral("silent")};
// Matching is exact, inner spaces included: "low bat" is accepted, "lowbat" is not.
const QStringList kUpdateResults{QStringLiteral("updated"),   QStringLiteral("noupdate"),
                                 QStringLiteral("low bat"),   QStringLiteral("no net"),
                                 QStringLiteral("dl failed"), QStringLiteral("failed"),
                                 QStringLiteral("recovery"),  QStringLiteral("stall")};

// Entries are positional: key, default, kind, choices, description. Keep keys unique, because a
// lookup stops at the first match while the constructor would keep the last default. Defaults are
// not validated, so a Number needs one that parses and a Choice one from its own list.
QList<SpeakerSettings::Descriptor> buildTable()
{
    // clang-format off
    return {
        {"mode", "setup", Kind::Choice, kModes,
         "firmware mode: setup (XML requests), shell (command shell), nopower (ERR:n), silent"},
        {"no-power-code", "1", Kind::Choice, {"1", "2"}, "the n of the ERR:n answer in nopower mode"},
        {"restart-mode", "setup", Kind::Choice, kModes, "mode the speaker comes back in after a restart"},

        {"name", "Tavrin Air", Kind::Text, {}, "speaker name (GetDevName)"},
        {"mac", "00:1D:C1:4A:7E:21", Kind::Text, {}, "MAC address (GetMacAddr)"},
        {"product-id", "TAVRIN-AIR-01", Kind::Text, {}, "product id (GetProdId)"},
        {"serial", "TA0123456789", Kind::Text, {}, "serial number (GetSerNum)"},
        {"sw-version", "2.4.118", Kind::Text, {}, "software version (GetSwVer)"},
        {"prot-version", "1.0", Kind::Text, {}, "protocol version (GetProtVer)"},
        {"rssi", "-48", Kind::Text, {}, "signal strength (GetRSSI)"},

        {"batt", "ok", Kind::Text, {}, "batt of GetStatus: no, low, ok (other words are sent as they are)"},
        {"updating", "0", Kind::Text, {}, "updating of GetStatus outside an update: 0 or 1 (sent as it is)"},
        {"bcready", "1", Kind::Text, {}, "bcready of GetStatus: 0 or 1 (sent as it is)"},
        {"wifi", "disconnected", Kind::Text, {},
         "Wi-Fi state (GetWifiSts); wificonn of GetStatus is 1 exactly when it is \"connected\""},
        {"ssid", "", Kind::Text, {}, "network the speaker is on (GetSSID)"},

        {"dhcp", "ON", Kind::Choice, {"ON", "OFF"}, "GetDHCP"},
        {"ip", "192.168.1.57", Kind::Text, {}, "GetIPAddr"},
        {"mask", "255.255.255.0", Kind::Text, {}, "GetIPMask"},
        {"gateway", "192.168.1.1", Kind::Text, {}, "GetGateway"},
        {"dns1", "192.168.1.1", Kind::Text, {}, "GetDNS1"},
        {"dns2", "", Kind::Text, {}, "GetDNS2"},
        {"proxy", "", Kind::Text, {}, "GetProxy"},
        {"proxy-port", "", Kind::Text, {}, "GetProxyPort"},

        {"bco-version", "I2014092215382740", Kind::Text, {},
         "audio module image id for \"vr 16\"; I2013031318219423 is the known bad one"},
        {"boot-replies", "1", Kind::Number, {}, "how many \"vr 16\" get the booting answer after each power-up"},
        {"repaired-version", "I2014092215382740", Kind::Text, {}, "module image id after the \"mfg 15,\" repair"},

        {"join-result", "auto", Kind::Choice, {"auto", "connected", "failed", "never"},
         "outcome of NetCfgFin: auto fails when the scan entry has a key and it differs; never stays connecting"},
        {"connecting-ms", "200", Kind::Number, {}, "NetCfgFin to \"connecting\""},
        {"join-ms", "3000", Kind::Number, {}, "\"connecting\" to \"connected\" (or to \"disconnected\" on failure)"},
        {"join-polls", "0", Kind::Number, {},
         "when > 0, the outcome comes after this many GetWifiSts answered \"connecting\" instead of after join-ms"},
        {"cancelling-ms", "200", Kind::Number, {}, "NetCfgStop to \"cancelling\""},
        {"cancel-ms", "1000", Kind::Number, {}, "\"cancelling\" to \"disconnected\""},

        {"update-result", "updated", Kind::Choice, kUpdateResults,
         "outcome of DoWifiUp (\"no net\" anyway when Wi-Fi is not connected); stall: loading stops at fail-at-pct"},
        {"restart-result", "updated", Kind::Choice, {"updated", "never", "old"},
         "after the update's restart: back updated, never back, or back idle with the old software version"},
        {"new-sw-version", "2.5.3", Kind::Text, {}, "software version after a successful update"},
        {"reboot-time", "40", Kind::Number, {}, "seconds announced by GetRbtTm"},
        {"check-ms", "2000", Kind::Number, {}, "length of \"checking\""},
        {"load-ms", "8000", Kind::Number, {}, "length of \"loading\" (pct rises 0..100)"},
        {"install-ms", "5000", Kind::Number, {}, "length of \"installing\" (pct rises 0..100)"},
        {"fail-at-pct", "50", Kind::Number, {}, "loading percent at which a failing (or stalling) update stops"},
        {"restart-ms", "5000", Kind::Number, {}, "how long a restart keeps the port unplugged"},

        {"reply-ms", "0", Kind::Number, {}, "time the firmware takes before each answer"},
        {"echo-set", "off", Kind::Choice, {"off", "raw", "escaped"},
         "Set... answers repeat their value: raw (unescaped, passphrases too) or escaped as it came"},
    };
    // clang-format on
}

} // namespace

SpeakerSettings::SpeakerSettings()
{
    // Defaults bypass set(), so a mistake in the table shows up only when the value is read.
    for (const Descriptor& d : descriptors())
        mValues.insert(d.key, d.defaultValue);
}

const QList<SpeakerSettings::Descriptor>& SpeakerSettings::descriptors()
{
    // Built once, on the first call, and kept until the program ends; this is what lets callers
    // hold references and pointers into it. The build copies kModes and kUpdateResults, so the
    // first call must come after this file's globals are initialised.
    static const QList<Descriptor> table = buildTable();
    return table;
}

// Linear, case-sensitive search. The pointer refers into the shared table, so the caller must not
// delete it.
const SpeakerSettings::Descriptor* SpeakerSettings::descriptor(const QString& key)
{
    for (const Descriptor& d : descriptors()) {
        if (d.key == key)
            return &d;
    }
    // Null is how set() recognises an unknown key.
    return nullptr;
}

// Every refusal returns before the map is touched, so the old value survives. The error pointer is
// written without a check and must be valid; on success its text is left as it was.
bool SpeakerSettings::set(const QString& key, const QString& value, QString* error)
{
    const Descriptor* d = descriptor(key);
    if (!d) {
        *error = QStringLiteral("unknown setting \"%1\"").arg(key);
        return false;
    }
    if (d->kind == Kind::Number) {
        bool ok = false;
        const int n = value.toInt(&ok);
        // "0" passes; "-1", "2.5" and "abc" are refused, and so is "3000000000", which does not
        // fit an int.
        if (!ok || n < 0) {
            *error = QStringLiteral("%1 needs a whole number >= 0, not \"%2\"").arg(key, value);
            return false;
        }
    } else if (d->kind == Kind::Choice && !d->choices.contains(value)) {
        *error = QStringLiteral("%1 must be one of: %2").arg(key, d->choices.join(QStringLiteral(", ")));
        return false;
    }
    // Stores the string as given, not the parsed number. Text values arrive here unchecked, even
    // when empty.
    mValues.insert(key, value);
    return true;
}

// Skips the table entirely: an unlisted key is added, and "abc" under a Number key is kept and
// later reads as 0.
void SpeakerSettings::force(const QString& key, const QString& value)
{
    mValues.insert(key, value);
}

QString SpeakerSettings::text(const QString& key) const
{
    // An unknown key yields an empty string, the same as a setting that is empty, such as ssid by
    // default.
    return mValues.value(key);
}

int SpeakerSettings::number(const QString& key) const
{
    // Text that is not a whole number gives 0, so sw-version "2.4.118" reads as 0. Negatives are
    // possible for Text settings: rssi "-48" gives -48.
    return mValues.value(key).toInt();
}
