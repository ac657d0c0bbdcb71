#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One network seen by the speaker's scan.
struct BramletAccessPointInfo
{
    QString ssid;
    QString securityType; // "NONE", "WEP" or "WPAPSK"
    QString cipher;       // "TKIP", "AES" or empty
    qint32 quality = 0;
    QString c; // passed through as received; nothing interprets it

    bool operator==(const BramletAccessPointInfo&) const = default;
};

Q_DECLARE_METATYPE(BramletAccessPointInfo)

// Makes the device value types known by name to queued connections and
// QVariant; call once before the first connection that carries them.
void registerBramletMetaTypes();
