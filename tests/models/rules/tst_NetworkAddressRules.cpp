/*
 * Runs the static network rules through two table-driven tests. One feeds single texts to the
 * address, mask, host and port checks and expects one verdict per text; the other feeds a whole
 * configuration to check() and expects a list of problems in a fixed order. Qt Test fills the
 * table from the slot ending in _data, then calls the slot it is named after once per row, so the
 * names and types in QFETCH must match the columns.
 */
#include "NetworkAddressRules.h"

#include <QTest>

using Field = NetworkAddressRules::Field;
using Verdict = NetworkAddressRules::Verdict;
using Problem = NetworkAddressRules::Problem;
using Problems = QList<Problem>;

// Which static settings may go to the speaker, field by field and together.
class TestNetworkAddressRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The field kind travels as a word, so one table serves four checks. A new kind needs its own
    // branch in fields(), where a word that matches nothing ends up in the port check.
    void fields_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<Verdict>("verdict");

        auto row = [](const char* name, const char* kind, const QString& text, Verdict verdict) {
            QTest::newRow(name) << QString::fromLatin1(kind) << text << verdict;
        };
        row("address", "address", "192.168.1.20", Verdict::Accepted);
        row("address zeros", "address", "0.0.0.0", Verdict::Accepted);
        row("address empty", "address", "", Verdict::Missing);
        row("address part too big", "address", "192.168.1.300", Verdict::NotAnAddress);
        row("address three parts", "address", "1.2.3", Verdict::NotAnAddress);
        row("address five parts", "address", "1.2.3.4.5", Verdict::NotAnAddress);
        row("address leading space", "address", " 1.2.3.4", Verdict::NotAnAddress);
        row("address trailing space", "address", "1.2.3.4 ", Verdict::NotAnAddress);
        // Some parsers read a leading zero as octal, so 01 is refused rather than taken as 1.
        row("address leading zero", "address", "01.2.3.4", Verdict::NotAnAddress);
        row("address empty part", "address", "1..3.4", Verdict::NotAnAddress);
        row("address sign", "address", "+1.2.3.4", Verdict::NotAnAddress);
        // U+0661 is the Arabic-Indic digit one. QChar::isDigit() is true for it, so a check built
        // on that alone would let it through; an address part has to use ASCII digits.
        row("address other digits", "address", QStringLiteral(u"\u0661.2.3.4"), Verdict::NotAnAddress);
        row("address host name", "address", "router.local", Verdict::NotAnAddress);
        row("address ipv6", "address", "fd00::20", Verdict::Accepted);
        row("address ipv6 scoped", "address", "fe80::1%eth0", Verdict::NotAnAddress);

        row("mask /24", "mask", "255.255.255.0", Verdict::Accepted);
        // The longest mask accepted: 2 host bits give 4 addresses, and 2 remain after the network
        // and broadcast address. /31 and /32 below have no such room and are refused although
        // their one bits are contiguous.
        row("mask /30", "mask", "255.255.255.252", Verdict::Accepted);
        row("mask /1", "mask", "128.0.0.0", Verdict::Accepted);
        row("mask gap", "mask", "255.255.0.255", Verdict::NotAMask);
        row("mask /31", "mask", "255.255.255.254", Verdict::NotAMask);
        row("mask /32", "mask", "255.255.255.255", Verdict::NotAMask);
        row("mask /0", "mask", "0.0.0.0", Verdict::NotAMask);
        row("mask prefix", "mask", "24", Verdict::NotAMask);
        row("mask empty", "mask", "", Verdict::Missing);

        // An empty host or port is accepted, unlike an empty address or mask, which is Missing.
        row("host empty", "host", "", Verdict::Accepted);
        row("host address", "host", "8.8.8.8", Verdict::Accepted);
        row("host ipv6", "host", "2001:4860:4860::8888", Verdict::Accepted);
        row("host name", "host", "proxy.example.com", Verdict::Accepted);
        row("host single label", "host", "proxy", Verdict::Accepted);
        row("host international", "host", QStringLiteral(u"m\u00fcnchen.example"), Verdict::Accepted);
        // The characters would do for a host name, yet a text shaped like an IPv4 address is
        // judged as one: 300 is above 255, and it does not pass as a name instead.
        row("host bad address", "host", "192.168.1.300", Verdict::NotAHost);
        row("host scheme", "host", "http://proxy.example.com", Verdict::NotAHost);
        row("host credentials", "host", "user:pw@proxy.example.com", Verdict::NotAHost);
        row("host with port", "host", "proxy.example.com:8080", Verdict::NotAHost);
        row("host space", "host", "proxy example.com", Verdict::NotAHost);
        row("host leading hyphen", "host", "-proxy.example.com", Verdict::NotAHost);
        row("host empty label", "host", "proxy..example.com", Verdict::NotAHost);
        // 127 times "a." is 254 characters, and "com" makes 257, more than the 253 a DNS name may
        // have. The labels themselves are short, so the total length is what fails.
        row("host too long", "host", QString(QStringLiteral("a.").repeated(127) + QStringLiteral("com")),
            Verdict::NotAHost);

        row("port", "port", "8080", Verdict::Accepted);
        row("port highest", "port", "65535", Verdict::Accepted);
        row("port empty", "port", "", Verdict::Accepted);
        row("port zero", "port", "0", Verdict::PortOutOfRange);
        row("port too big", "port", "65536", Verdict::PortOutOfRange);
        row("port letters", "port", "80a", Verdict::PortOutOfRange);
        row("port sign", "port", "+80", Verdict::PortOutOfRange);
        // Too big for 32 bits as well, so a conversion that fails or wraps must still end in
        // PortOutOfRange.
        row("port huge", "port", "99999999999", Verdict::PortOutOfRange);
    }

    void fields()
    {
        QFETCH(QString, kind);
        QFETCH(QString, text);
        QFETCH(Verdict, verdict);
        if (kind == QLatin1String("address"))
            QCOMPARE(NetworkAddressRules::checkAddress(text), verdict);
        else if (kind == QLatin1String("mask"))
            QCOMPARE(NetworkAddressRules::checkMask(text), verdict);
        else if (kind == QLatin1String("host"))
            QCOMPARE(NetworkAddressRules::checkHost(text), verdict);
        else
            QCOMPARE(NetworkAddressRules::checkPort(text), verdict);
    }

    void configuration_data()
    {
        QTest::addColumn<BramletNetworkConfiguration>("config");
        QTest::addColumn<Problems>("problems");

        // A configuration without problems. The rows below alter a copy of it, so an expected
        // problem comes from that row's change alone.
        BramletNetworkConfiguration good;
        good.ipAddress = QStringLiteral("192.168.1.20");
        good.netMask = QStringLiteral("255.255.255.0");
        good.gateway = QStringLiteral("192.168.1.1");
        good.dns1 = QStringLiteral("192.168.1.1");
        good.proxyServer = QStringLiteral("proxy.example.com");
        good.proxyPort = QStringLiteral("3128");
        QTest::newRow("good") << good << Problems{};

        auto with = [&good](auto change) {
            BramletNetworkConfiguration config = good;
            change(config);
            return config;
        };
        QTest::newRow("dhcp ignores the rest") << with([](auto& c) {
            c.dhcp = true;
            c.ipAddress = QStringLiteral("x");
            c.netMask.clear();
        }) << Problems{};
        QTest::newRow("address is the network")
            << with([](auto& c) { c.ipAddress = QStringLiteral("192.168.1.0"); })
            << Problems{{Field::IpAddress, Verdict::NetworkAddress}};
        QTest::newRow("address is the broadcast")
            << with([](auto& c) { c.ipAddress = QStringLiteral("192.168.1.255"); })
            << Problems{{Field::IpAddress, Verdict::BroadcastAddress}};
        QTest::newRow("broadcast of a wider mask") << with([](auto& c) {
            c.netMask = QStringLiteral("255.255.254.0");
            c.ipAddress = QStringLiteral("192.168.0.255");
        }) << Problems{};
        QTest::newRow("gateway elsewhere") << with([](auto& c) { c.gateway = QStringLiteral("10.0.0.1"); })
                                           << Problems{{Field::Gateway, Verdict::GatewayOutsideSubnet}};
        QTest::newRow("gateway is the speaker") << with([](auto& c) { c.gateway = c.ipAddress; })
                                                << Problems{{Field::Gateway, Verdict::GatewayIsAddress}};
        QTest::newRow("gateway is the broadcast")
            << with([](auto& c) { c.gateway = QStringLiteral("192.168.1.255"); })
            << Problems{{Field::Gateway, Verdict::BroadcastAddress}};
        // Lists are compared element by element, so the problems must come in this field order.
        // The gateway is not listed: with address and mask both unusable there is no subnet to
        // hold it against.
        QTest::newRow("every bad row at once") << with([](auto& c) {
            c.ipAddress = QStringLiteral("192.168.1.300");
            c.netMask.clear();
            c.dns2 = QStringLiteral("dns server");
            c.proxyPort = QStringLiteral("0");
        })
                                               << Problems{{Field::IpAddress, Verdict::NotAnAddress},
                                                           {Field::SubnetMask, Verdict::Missing},
                                                           {Field::Dns2, Verdict::NotAHost},
                                                           {Field::ProxyPort, Verdict::PortOutOfRange}};
        QTest::newRow("bad mask leaves the subnet unjudged") << with([](auto& c) {
            c.netMask = QStringLiteral("255.0.255.0");
            c.gateway = QStringLiteral("10.0.0.1");
        }) << Problems{{Field::SubnetMask, Verdict::NotAMask}};
        // The IPv4 mask from good stays in place, and it leads to no subnet verdict for an IPv6
        // address and gateway.
        QTest::newRow("ipv6 address") << with([](auto& c) {
            c.ipAddress = QStringLiteral("fd00::20");
            c.gateway = QStringLiteral("fd00::1");
        }) << Problems{};
    }

    void configuration()
    {
        QFETCH(BramletNetworkConfiguration, config);
        QFETCH(Problems, problems);
        QCOMPARE(NetworkAddressRules::check(config), problems);
    }
};

QTEST_GUILESS_MAIN(TestNetworkAddressRules)
#include "tst_NetworkAddressRules.moc"
