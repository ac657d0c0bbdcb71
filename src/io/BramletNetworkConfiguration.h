#pragma once

#include <QMetaType>
#include <QString>

// The speaker's IP settings. The port stays text because it is sent as typed;
// only the reply to "GetProxyPort" arrives as a number.
struct BramletNetworkConfiguration
{
    bool dhcp = false;
    QString ipAddress;
    QString netMask;
    QString gateway;
    QString proxyServer;
    QString proxyPort;
    QString dns1;
    QString dns2;

    bool operator==(const BramletNetworkConfiguration&) const = default;
};

Q_DECLARE_METATYPE(BramletNetworkConfiguration)
