/*
 * Keeps the list of networks the speaker claims to see and converts it to and from JSON. The
 * constructor fills in a default neighbourhood, which a scenario can replace as a whole or change
 * one network at a time. Reading is strict about field names and builds its result aside, so bad
 * input leaves the old data untouched. The network name is the key for adding, removing and
 * finding.
 */
#include "ScanList.h"

#include "ByteText.h"

#include <QJsonValue>

// Default networks for a speaker that was given no scan list.
ScanList::ScanList()
{
    // A neighbourhood with the names that trip up careless parsers: "&", "<" and non-ASCII letters.
    const auto net = [](const char* ssid, QStringList s, const char* q, const char* c, const char* key) {
        Network n;
        n.ssid = QString::fromUtf8(ssid);
        n.security = std::move(s);
        n.quality = QString::fromLatin1(q);
        n.c = QString::fromLatin1(c);
        n.key = QString::fromUtf8(key);
        // An empty key text means that the network has no key of its own, so "Tom & Jerry" is
        // stored with hasKey false while "HomeNet" has it true.
        n.hasKey = key[0] != '\0';
        return n;
    };
    mNetworks = {
        net("HomeNet", {QStringLiteral("wpa2aes")}, "82", "6", "correct horse"),
        net("Café Zoë", {QStringLiteral("wpa2tkip"), QStringLiteral("wpa2aes")}, "61", "11", ""),
        net("Tom & Jerry", {QStringLiteral("wpatkip")}, "47", "1", ""),
        net("<guest>", {QStringLiteral("none")}, "30", "11", ""),
        net("OldRouter", {QStringLiteral("wep")}, "15", "3", "0x1234567890"),
    };
}

// Returns false with a reason in *error on bad input; *network is written only at the very end, so
// it keeps its old value after a failure.
bool ScanList::networkFromJson(const QJsonObject& object, Network* network, QString* error)
{
    // Lets a scenario write 80 or "80" for the same field. A text that is no number passes
    // unchanged, and a missing field becomes empty.
    const auto textOf = [](const QJsonValue& v) {
        return v.isDouble() ? QString::number(v.toInteger()) : v.toString();
    };
    Network n;
    const QJsonValue bytes = object.value(QLatin1String("ssid-bytes"));
    if (!bytes.isUndefined()) {
        if (!bytes.isString() || !ByteText::parseEscapes(bytes.toString(), &n.ssidBytes, error)) {
            // The parser has already put its reason into *error, which only gets the field name in
            // front; for a value that is no text the parser never ran.
            if (bytes.isString())
                *error = QStringLiteral("\"ssid-bytes\": ") + *error;
            else
                *error = QStringLiteral("\"ssid-bytes\" is a text");
            return false;
        }
    }
    if (object.value(QLatin1String("ssid")).isString()) {
        n.ssid = object.value(QLatin1String("ssid")).toString();
    } else if (!bytes.isUndefined() && !object.contains(QLatin1String("ssid"))) {
        // With only the bytes given, the text name is decoded from them, because add(), remove()
        // and find() compare that name. Bytes that are no UTF-8 decode to replacement characters.
        n.ssid = QString::fromUtf8(n.ssidBytes);
    } else {
        *error = QStringLiteral("a network needs an \"ssid\" text");
        return false;
    }
    n.escaped = object.value(QLatin1String("escaped")).toBool();
    const QJsonValue s = object.value(QLatin1String("s"));
    if (s.isArray()) {
        for (const QJsonValue& token : s.toArray())
            n.security << token.toString();
    } else if (s.isString()) {
        n.security << s.toString();
    }
    n.quality = textOf(object.value(QLatin1String("q")));
    n.c = textOf(object.value(QLatin1String("c")));
    // Presence counts, not content: "key": "" still sets hasKey.
    n.hasKey = object.contains(QLatin1String("key"));
    n.key = object.value(QLatin1String("key")).toString();
    // A misspelt field is reported instead of being ignored, so a typing error cannot quietly
    // change a scenario.
    for (auto it = object.begin(); it != object.end(); ++it) {
        static const QStringList known{QStringLiteral("ssid"),   QStringLiteral("s"),
                                       QStringLiteral("q"),      QStringLiteral("c"),
                                       QStringLiteral("key"),    QStringLiteral("ssid-bytes"),
                                       QStringLiteral("escaped")};
        if (!known.contains(it.key())) {
            *error = QStringLiteral("unknown network field \"%1\"").arg(it.key());
            return false;
        }
    }
    *network = n;
    return true;
}

// Optional fields are written only when set, so the result can be read back by networkFromJson().
QJsonObject ScanList::networkToJson(const Network& network)
{
    QJsonObject o;
    o.insert(QLatin1String("ssid"), network.ssid);
    o.insert(QLatin1String("s"), QJsonArray::fromStringList(network.security));
    o.insert(QLatin1String("q"), network.quality);
    o.insert(QLatin1String("c"), network.c);
    if (network.hasKey)
        o.insert(QLatin1String("key"), network.key);
    if (!network.ssidBytes.isEmpty())
        o.insert(QLatin1String("ssid-bytes"), ByteText::printable(network.ssidBytes));
    if (network.escaped)
        o.insert(QLatin1String("escaped"), true);
    return o;
}

// All or nothing: the new list takes over only after its last entry was read. An empty array is
// valid and leaves no networks.
bool ScanList::setFromJson(const QJsonArray& array, QString* error)
{
    QList<Network> list;
    for (const QJsonValue& v : array) {
        Network n;
        if (!v.isObject()) {
            *error = QStringLiteral("the scan list holds objects, one per network");
            return false;
        }
        if (!networkFromJson(v.toObject(), &n, error))
            return false;
        list << n;
    }
    mNetworks = list;
    return true;
}

QJsonArray ScanList::toJson() const
{
    QJsonArray array;
    for (const Network& n : mNetworks)
        array.append(networkToJson(n));
    return array;
}

// A known name is replaced in its place, which keeps the sending order; a new one goes to the end.
void ScanList::add(const Network& network)
{
    for (Network& n : mNetworks) {
        if (n.ssid == network.ssid) {
            n = network;
            return;
        }
    }
    mNetworks << network;
}

// Takes out each entry with that name and tells whether there was one.
bool ScanList::remove(const QString& ssid)
{
    return mNetworks.removeIf([&](const Network& n) { return n.ssid == ssid; }) > 0;
}

// The first match wins if a scenario lists a name twice. The pointer leads into the list, so it
// must not be kept across a change of the list.
const ScanList::Network* ScanList::find(const QString& ssid) const
{
    for (const Network& n : mNetworks) {
        if (n.ssid == ssid)
            return &n;
    }
    return nullptr;
}
