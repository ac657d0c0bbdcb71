/*
 * Keeps the list of networks and converts it to and from JSON. Reading is strict about structure
 * and field names but takes values as plain text, and it builds the result aside, so a refused
 * description changes nothing. The order of the list is kept throughout, because it is also the
 * order in which the networks are reported. Lookups and changes go by the exact ssid text.
 */
#include "ScanList.h"

#include <QJsonValue>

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
        // The built-in networks have a key if the text is not empty: "HomeNet" has one, "Tom &
        // Jerry" has none and so puts no condition on a join.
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

// Only the ssid is required. The caller's network is written at the very end, after the field
// names have been checked too.
bool ScanList::networkFromJson(const QJsonObject& object, Network* network, QString* error)
{
    // Numbers and texts both end up as text: 80 becomes "80", "loud" stays "loud" and a missing
    // field becomes empty.
    const auto textOf = [](const QJsonValue& v) {
        return v.isDouble() ? QString::number(v.toInteger()) : v.toString();
    };
    Network n;
    if (!object.value(QLatin1String("ssid")).isString()) {
        *error = QStringLiteral("a network needs an \"ssid\" text");
        return false;
    }
    n.ssid = object.value(QLatin1String("ssid")).toString();
    const QJsonValue s = object.value(QLatin1String("s"));
    // A single text counts as a list of one. If "s" is missing or of another type, the list stays
    // empty and no token is sent.
    if (s.isArray()) {
        for (const QJsonValue& token : s.toArray())
            n.security << token.toString();
    } else if (s.isString()) {
        n.security << s.toString();
    }
    n.quality = textOf(object.value(QLatin1String("q")));
    n.c = textOf(object.value(QLatin1String("c")));
    // Records that the field was there, which decides whether networkToJson() writes it again.
    n.hasKey = object.contains(QLatin1String("key"));
    n.key = object.value(QLatin1String("key")).toString();
    // A misspelt field such as "quality" is reported rather than silently ignored.
    for (auto it = object.begin(); it != object.end(); ++it) {
        static const QStringList known{QStringLiteral("ssid"), QStringLiteral("s"), QStringLiteral("q"),
                                       QStringLiteral("c"), QStringLiteral("key")};
        if (!known.contains(it.key())) {
            *error = QStringLiteral("unknown network field \"%1\"").arg(it.key());
            return false;
        }
    }
    *network = n;
    return true;
}

// Writes "s" as an array even for a single token, and "q" as text even if it was read as a number;
// networkFromJson() accepts both forms.
QJsonObject ScanList::networkToJson(const Network& network)
{
    QJsonObject o;
    o.insert(QLatin1String("ssid"), network.ssid);
    o.insert(QLatin1String("s"), QJsonArray::fromStringList(network.security));
    o.insert(QLatin1String("q"), network.quality);
    o.insert(QLatin1String("c"), network.c);
    if (network.hasKey)
        o.insert(QLatin1String("key"), network.key);
    return o;
}

// Replaces the whole list or nothing: the new one is collected first, so a bad third entry leaves
// the old list standing. An empty array gives an empty list. Networks with the same ssid are all
// kept, unlike with add().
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

// A network with a known ssid is replaced where it stands, so an update does not move it in the
// scan answer. A new one goes to the end.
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

// Takes out all networks of that name and tells whether there was one.
bool ScanList::remove(const QString& ssid)
{
    return mNetworks.removeIf([&](const Network& n) { return n.ssid == ssid; }) > 0;
}

// Gives the first match or null. The pointer leads into the list itself, so it must not be kept
// across a change to the list.
const ScanList::Network* ScanList::find(const QString& ssid) const
{
    for (const Network& n : mNetworks) {
        if (n.ssid == ssid)
            return &n;
    }
    return nullptr;
}
