#pragma once

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

// One network seen by the speaker's scan.
struct BramletAccessPointInfo
{
    QString ssid;         // for showing; bytes that are not UTF-8 read as U+FFFD
    QString securityType; // "NONE", "WEP" or "WPAPSK"
    QString cipher;       // "TKIP", "AES" or empty
    qint32 quality = 0;
    QString c; // passed through as received; nothing interprets it
    // The name exactly as the speaker sent it (markup undone) when that is not the UTF-8 of
    // ssid; empty otherwise. ssidWireBytes() is the name to send back either way.
    QByteArray ssidBytes = {};

    QByteArray ssidWireBytes() const { return ssidBytes.isEmpty() ? ssid.toUtf8() : ssidBytes; }
    // False for a name no request is known to carry back as the same bytes: a line break
    // travels only as a character reference (and the parser has already turned a carriage
    // return into a line feed), a NUL not at all.
    bool ssidCanBeSentBack() const
    {
        const QByteArray bytes = ssidWireBytes();
        return !bytes.contains('\r') && !bytes.contains('\n') && !bytes.contains('\0');
    }
    bool operator==(const BramletAccessPointInfo&) const = default;
};

Q_DECLARE_METATYPE(BramletAccessPointInfo)

// Makes the device value types known by name to queued connections and
// QVariant; call once before the first connection that carries them.
void registerBramletMetaTypes();
