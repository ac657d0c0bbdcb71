/*
 * Parses IPv4 text into 32-bit numbers, first part in the highest byte, and compares or prints
 * them under a prefix mask. Input that cannot be used ends as Unknown or an empty string.
 */
#include "SameNetworkRule.h"

#include <QStringList>

namespace {
// The prefix must already be within 0..32. For 24 the shift is 8 and the mask 0xffffff00. Zero is
// set apart because shifting a 32-bit value by 32 is undefined.
quint32 maskOf(int prefix)
{
    return prefix == 0 ? 0u : ~quint32(0) << (32 - prefix);
}

QString dotted(quint32 address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xff)
        .arg((address >> 8) & 0xff)
        .arg(address & 0xff);
}
} // namespace

std::optional<quint32> SameNetworkRule::parseIpv4(const QString& text)
{
    // Outer spaces are forgiven. Empty parts survive the split, so "1..2.3" has four parts and
    // fails on the empty one below.
    const QStringList parts = text.trimmed().split(QLatin1Char('.'));
    if (parts.size() != 4)
        return std::nullopt;
    quint32 address = 0;
    for (const QString& part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return std::nullopt;
        // Checked by hand because toUInt() alone would also take a sign, as in "+1".
        for (const QChar c : part) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
        }
        const uint value = part.toUInt();
        if (value > 255)
            return std::nullopt;
        address = (address << 8) | value;
    }
    return address;
}

SameNetworkRule::Verdict SameNetworkRule::judge(const QString& computerAddress, int computerPrefix,
                                                const QString& speakerAddress)
{
    const std::optional<quint32> computer = parseIpv4(computerAddress);
    const std::optional<quint32> speaker = parseIpv4(speakerAddress);
    // 0.0.0.0 is what a speaker without a lease reports.
    if (!computer || !speaker || *speaker == 0 || computerPrefix < 0 || computerPrefix > 32)
        return Verdict::Unknown;
    const quint32 mask = maskOf(computerPrefix);
    return (*computer & mask) == (*speaker & mask) ? Verdict::Same : Verdict::Different;
}

QString SameNetworkRule::networkOf(const QString& address, int prefix)
{
    const std::optional<quint32> parsed = parseIpv4(address);
    if (!parsed || prefix < 0 || prefix > 32)
        return {};
    return QStringLiteral("%1/%2").arg(dotted(*parsed & maskOf(prefix))).arg(prefix);
}

QString SameNetworkRule::word(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Same:
        return QStringLiteral("same");
    case Verdict::Different:
        return QStringLiteral("different");
    case Verdict::Unknown:
        // Leaves the switch for the shared return, which also covers a value outside the enum.
        break;
    }
    return QStringLiteral("unknown");
}
