#pragma once

#include "BramletNetworkConfiguration.h"

#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>

// What a static IP configuration must be before it may go to the speaker.
// Shared by the advanced configuration screen and the command line, so both
// refuse the same values for the same reasons.
class NetworkAddressRules
{
    Q_GADGET

public:
    enum class Field
    {
        IpAddress,
        SubnetMask,
        Gateway,
        Dns1,
        Dns2,
        ProxyServer,
        ProxyPort,
    };
    Q_ENUM(Field)

    enum class Verdict
    {
        Accepted,
        Missing,              // a required value is empty
        NotAnAddress,         // not four decimal parts 0-255 (nor an IPv6 address)
        NotAMask,             // not a contiguous mask leaving room for hosts
        NetworkAddress,       // the address of the subnet itself
        BroadcastAddress,     // the subnet's broadcast address
        GatewayOutsideSubnet, // the speaker could not reach it
        GatewayIsAddress,     // the gateway is the speaker's own address
        NotAHost,             // neither an address nor a host name
        PortOutOfRange,       // not digits only, or outside 1-65535
    };
    Q_ENUM(Verdict)

    struct Problem
    {
        Field field;
        Verdict verdict;
        bool operator==(const Problem&) const = default;
    };

    // Strict IPv4: exactly four parts, digits only, 0-255, no leading zeros
    // (which some resolvers read as octal).
    static bool isIpv4Address(const QString& text);
    static Verdict checkAddress(const QString& text);
    static Verdict checkMask(const QString& text);
    // DNS servers and the proxy server: an address or a host name, without
    // spaces, scheme, port or credentials. Empty is accepted (nothing set).
    static Verdict checkHost(const QString& text);
    // Digits only, 1-65535. Empty is accepted (nothing set).
    static Verdict checkPort(const QString& text);

    // Every problem of a static configuration, in field order, so a screen can
    // mark all bad rows at once. A DHCP configuration has none.
    static QList<Problem> check(const BramletNetworkConfiguration& config);
};

Q_DECLARE_METATYPE(NetworkAddressRules::Problem)
