#pragma once

#include <QString>

#include <optional>

// Whether the speaker landed on this computer's network: the speaker's address inside the
// subnet of the computer's IPv4 address and prefix. Pure functions, no I/O.
class SameNetworkRule
{
public:
    enum class Verdict
    {
        Same,
        Different,
        Unknown // an address missing or not IPv4, or a prefix outside 0..32
    };

    static Verdict judge(const QString& computerAddress, int computerPrefix, const QString& speakerAddress);
    // "192.168.1.0/24" for 192.168.1.10 and 24; empty when either is not valid.
    static QString networkOf(const QString& address, int prefix);
    // A dotted quad of four decimal numbers 0..255, nothing else.
    static std::optional<quint32> parseIpv4(const QString& text);
    // The word a report uses: "same", "different" or "unknown".
    static QString word(Verdict verdict);
};
