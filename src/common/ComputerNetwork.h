#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

// The Wi-Fi network this computer is on, as its network service reports it. Everything but
// `known` may be empty: a field the service did not answer stays at its default.
struct ComputerNetwork
{
    bool known = false;        // false: no service, no Wi-Fi, or no answer in time
    QByteArray ssid;           // the name's bytes exactly as the access point sends them
    quint32 frequencyMhz = 0;  // of the access point in use; 0 when not known
    bool hidden = false;       // the network does not announce its name
    bool secretStored = false; // a password is saved for it and may be asked for
    QString ipv4Address;       // this computer's address on it, dotted
    int ipv4Prefix = -1;       // its prefix length; -1 when not known

    // Above this the access point is not one a 2.4 GHz radio can hear.
    static constexpr quint32 upper24GHzMhz = 2500;
    bool isAbove24GHz() const { return frequencyMhz > upper24GHzMhz; }
    bool operator==(const ComputerNetwork&) const = default;
};

Q_DECLARE_METATYPE(ComputerNetwork)
