#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// The networks the speaker reports for GetAPs, in the order it sends them. Every field is kept as
// text so a scenario can also send what a careless firmware would (a "q" that is no number, an
// unknown "s" token, no "s" at all).
class ScanList
{
public:
    struct Network
    {
        QString ssid;
        QStringList security; // "s" tokens, one element each, in this order
        QString quality;      // "q"
        QString c;            // "c", sent as it is
        QString key;          // passphrase or WEP key the network accepts; empty accepts any
        bool hasKey = false;
        // The name as sent when it is no UTF-8 of ssid (a Latin-1 router, a lone C1 byte).
        QByteArray ssidBytes;
        // Sent with its markup escaped, as a careful firmware would; raw otherwise.
        bool escaped = false;

        QByteArray sentName() const { return ssidBytes.isEmpty() ? ssid.toUtf8() : ssidBytes; }
    };

    ScanList();

    // {"ssid": "...", "s": "wpa2aes" or ["wpa2aes", "wpa2tkip"], "q": 80, "c": "6", "key": "...",
    //  "ssid-bytes": "Caf\\xe9" (escapes as in fault arguments; "ssid" defaults to their text),
    //  "escaped": true}
    static bool networkFromJson(const QJsonObject& object, Network* network, QString* error);
    static QJsonObject networkToJson(const Network& network);

    bool setFromJson(const QJsonArray& array, QString* error);
    QJsonArray toJson() const;

    void add(const Network& network);
    bool remove(const QString& ssid);
    void clear() { mNetworks.clear(); }
    const Network* find(const QString& ssid) const;
    const QList<Network>& networks() const { return mNetworks; }

private:
    QList<Network> mNetworks;
};
