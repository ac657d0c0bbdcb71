#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include "SecretWipe.h"

// The network the user chose, as handed from a setup screen to the models.
// The key is the user's secret: a WEP key ("0x" in front of a hex key) or a
// WPA passphrase, exactly as it must reach the speaker.
struct WifiProfile
{
    QString ssid;
    QString securityType; // a security word: "NONE", "WEP", "WPAPSK", "WPA2WPA"
    QString cipher;       // "TKIP", "AES" or empty
    QString key;
    // The name as the speaker reported it when that is not the UTF-8 of ssid (a scan entry
    // in another encoding); empty otherwise. This is what goes back in SetSSID.
    QByteArray ssidBytes = {};

    // The last copy of the key to go overwrites it.
    ~WifiProfile() { SecretWipe::wipe(key); }

    bool operator==(const WifiProfile&) const = default;
};

Q_DECLARE_METATYPE(WifiProfile)
