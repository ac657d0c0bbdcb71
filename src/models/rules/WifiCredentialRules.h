#pragma once

#include "WifiProfile.h"

#include <QMetaType>
#include <QObject>
#include <QString>

// What a network name and a password must be before they may go to the
// speaker, counted in the UTF-8 bytes that reach it. Shared by every place
// that builds a profile, so all of them accept and refuse the same things.
class WifiCredentialRules
{
    Q_GADGET

public:
    static constexpr int maxSsidBytes = 32;
    // The network screen's name field holds this many characters.
    static constexpr int maxDeviceNameLength = 32;
    static constexpr int minPassphraseBytes = 8;
    static constexpr int maxPassphraseBytes = 63;
    static constexpr int hexPassphraseDigits = 64;
    static constexpr int wepShortTextBytes = 5;
    static constexpr int wepLongTextBytes = 13;
    static constexpr int wepShortHexDigits = 10;
    static constexpr int wepLongHexDigits = 26;

    // Why a name or password is refused; the screens show one message each.
    enum class Verdict
    {
        Accepted,
        SsidEmpty,
        SsidTooLong,         // more than 32 bytes
        SecurityTypeMissing, // no network chosen yet (e.g. "Other..." current)
        UnknownSecurityType,
        KeyControlCharacter, // a line break or other control character, e.g. from a paste
        PassphraseTooShort,  // fewer than 8 bytes
        PassphraseTooLong,   // more than 63 bytes and not 64 hex digits
        WepKeyLength,        // not 5 or 13 characters, nor 10 or 26 hex digits
        DeviceNameBlank,     // empty, or blanks only
        DeviceNameTooLong,   // more than the name field holds
        DeviceNameControlCharacter,
    };
    Q_ENUM(Verdict)

    static Verdict checkSsid(const QString& ssid);
    // A speaker name given outside the network screen, which cuts it at its length and takes no
    // control character.
    static Verdict checkDeviceName(const QString& name);
    // The password for a security word; open networks need none.
    static Verdict checkKey(const QString& securityType, const QString& key);
    // The name first, then the security type and the password.
    static Verdict check(const QString& ssid, const QString& securityType, const QString& key);

    // The whole text is hexadecimal digits.
    static bool isHex(const QString& text);
    static int utf8Length(const QString& text);

    // The key as the speaker must receive it: a WEP key of exactly 10 or 26
    // hex digits gets "0x" in front (a 5- or 13-character text key does not,
    // even when all its characters happen to be digits); an open network
    // sends no key; other keys go as typed.
    static QString keyToSend(const QString& securityType, const QString& key);
    // A profile ready for the models: the key is made ready with keyToSend.
    // The key as the user typed it, from the key as sent (a hex WEP key loses its "0x").
    static QString keyAsTyped(const QString& securityType, const QString& sentKey);
    static WifiProfile makeProfile(const QString& ssid, const QString& securityType, const QString& cipher,
                                   const QString& key);

    // While typing a WEP key: false for a text that can no longer become a
    // valid key (longer than 26, or longer than 13 and not all hex).
    static bool isPossibleWepKeyPrefix(const QString& text);
};
