/*
 * Judges the texts of a static network configuration and reports a verdict for each field that
 * fails. Each text is first checked by its own form; IPv4 values are also turned into 32-bit
 * numbers, so that masks and subnet relations become bit operations. The full check then refines
 * the address and gateway verdicts against the subnet before it collects the problems. Nothing is
 * stored between calls, so the checks may run in any order.
 */
#include "NetworkAddressRules.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

#include <arpa/inet.h>
#include <optional>

namespace {
std::optional<quint32> parseIpv4(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    quint32 value = 0;
    for (const QString& part : parts) {
        // The split keeps empty parts, so "1..2.3" has four parts and is caught here. The limit of
        // three digits also keeps the conversion below from overflowing.
        if (part.isEmpty() || part.size() > 3 || (part.size() > 1 && part.startsWith(QLatin1Char('0'))))
            return std::nullopt;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return std::nullopt;
        }
        const uint byte = part.toUInt();
        if (byte > 255)
            return std::nullopt;
        value = (value << 8) | byte;
    }
    return value;
}

bool isIpv6Address(const QString& text)
{
    if (!text.contains(QLatin1Char(':')) || text.contains(QLatin1Char('%')))
        return false;
    in6_addr address{};
    // The two encodings are equal only for pure ASCII text. Other characters are refused by that
    // comparison, whatever the Latin-1 conversion turned them into.
    return inet_pton(AF_INET6, text.toLatin1().constData(), &address) == 1 &&
           text.toLatin1() == text.toUtf8();
}

// Prefix length of a contiguous mask, or -1.
int prefixLength(quint32 mask)
{
    const quint32 inverted = ~mask;
    if ((inverted & (inverted + 1)) != 0)
        return -1;
    int length = 0;
    // The bound of 32 comes first because shifting a 32-bit value by 32 is undefined.
    while (length < 32 && (mask & (0x80000000u >> length)))
        ++length;
    return length;
}

bool isHostName(const QString& text)
{
    if (text.size() > 253)
        return false;
    // International names are judged in their ASCII form, which can be longer than the typed text;
    // hence the second length check. An empty result means the conversion failed.
    const QByteArray ace = QUrl::toAce(text);
    if (ace.isEmpty() || ace.size() > 253)
        return false;
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    const QStringList labels = QString::fromLatin1(ace).split(QLatin1Char('.'));
    // All-numeric names are mistyped addresses such as "192.168.1.300".
    if (digits.match(labels.constLast()).hasMatch())
        return false;
    for (const QString& part : labels) {
        if (!label.match(part).hasMatch())
            return false;
    }
    return true;
}
} // namespace

bool NetworkAddressRules::isIpv4Address(const QString& text)
{
    return parseIpv4(text).has_value();
}

NetworkAddressRules::Verdict NetworkAddressRules::checkAddress(const QString& text)
{
    if (text.isEmpty())
        return Verdict::Missing;
    return isIpv4Address(text) || isIpv6Address(text) ? Verdict::Accepted : Verdict::NotAnAddress;
}

NetworkAddressRules::Verdict NetworkAddressRules::checkMask(const QString& text)
{
    if (text.isEmpty())
        return Verdict::Missing;
    const auto mask = parseIpv4(text);
    if (!mask)
        return Verdict::NotAMask;
    const int length = prefixLength(*mask);
    // A /30 mask has four addresses, two of them for hosts; /31 and /32 leave no host once network
    // and broadcast are taken away. Length 0 is no subnet at all.
    return length >= 1 && length <= 30 ? Verdict::Accepted : Verdict::NotAMask;
}

NetworkAddressRules::Verdict NetworkAddressRules::checkHost(const QString& text)
{
    if (text.isEmpty() || isIpv4Address(text) || isIpv6Address(text))
        return Verdict::Accepted;
    return isHostName(text) ? Verdict::Accepted : Verdict::NotAHost;
}

NetworkAddressRules::Verdict NetworkAddressRules::checkPort(const QString& text)
{
    if (text.isEmpty())
        return Verdict::Accepted;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(text).hasMatch())
        return Verdict::PortOutOfRange;
    const uint port = text.toUInt();
    // Five digits can still be too large: 70000 passes the pattern and fails here.
    return port >= 1 && port <= 65535 ? Verdict::Accepted : Verdict::PortOutOfRange;
}

QList<NetworkAddressRules::Problem> NetworkAddressRules::check(const BramletNetworkConfiguration& config)
{
    QList<Problem> problems;
    if (config.dhcp)
        return problems;
    auto note = [&problems](Field field, Verdict verdict) {
        if (verdict != Verdict::Accepted)
            problems.append({field, verdict});
    };

    Verdict address = checkAddress(config.ipAddress);
    const Verdict mask = checkMask(config.netMask);
    Verdict gateway = checkAddress(config.gateway);

    // The subnet relations can only be judged between IPv4 values.
    const auto ip = parseIpv4(config.ipAddress);
    const auto maskBits = parseIpv4(config.netMask);
    const auto gw = parseIpv4(config.gateway);
    if (ip && maskBits && mask == Verdict::Accepted) {
        const quint32 network = *ip & *maskBits;
        const quint32 broadcast = network | ~*maskBits;
        if (*ip == network)
            address = Verdict::NetworkAddress;
        else if (*ip == broadcast)
            address = Verdict::BroadcastAddress;
        // Only a gateway that parsed is judged again, so a missing or malformed one keeps its
        // first verdict.
        if (gw) {
            if ((*gw & *maskBits) != network)
                gateway = Verdict::GatewayOutsideSubnet;
            else if (*gw == network)
                gateway = Verdict::NetworkAddress;
            else if (*gw == broadcast)
                gateway = Verdict::BroadcastAddress;
            else if (*gw == *ip)
                gateway = Verdict::GatewayIsAddress;
        }
    }

    note(Field::IpAddress, address);
    note(Field::SubnetMask, mask);
    note(Field::Gateway, gateway);
    note(Field::Dns1, checkHost(config.dns1));
    note(Field::Dns2, checkHost(config.dns2));
    note(Field::ProxyServer, checkHost(config.proxyServer));
    note(Field::ProxyPort, checkPort(config.proxyPort));
    return problems;
}
