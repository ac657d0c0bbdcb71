/*
 * Checks names and keys before a profile is built, and converts keys between the typed and the
 * sent form. The security type decides which key rules apply, and the same test for hexadecimal
 * WEP keys serves both the check and the conversions, so they agree on which keys carry a prefix.
 * Building a profile converts the key but does not check it; callers need to run the check first.
 */
#include "WifiCredentialRules.h"

#include "WireProtocol.h"

namespace {

bool isWep(const QString& securityType)
{
    return securityType == QLatin1String(Wire::Security::wep);
}

bool isOpen(const QString& securityType)
{
    return securityType == QLatin1String(Wire::Security::none);
}

bool isWpa(const QString& securityType)
{
    return securityType == QLatin1String(Wire::Security::wpaPsk) ||
           securityType == QLatin1String(Wire::Security::wpa2Wpa);
}

bool hasControlCharacter(const QString& text)
{
    for (const QChar ch : text) {
        if (ch.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

bool isWepHexKey(const QString& key)
{
    const qsizetype length = key.size();
    return (length == WifiCredentialRules::wepShortHexDigits ||
            length == WifiCredentialRules::wepLongHexDigits) &&
           WifiCredentialRules::isHex(key);
}

} // namespace

bool WifiCredentialRules::isHex(const QString& text)
{
    // An empty text has no wrong digit and would otherwise pass the loop.
    if (text.isEmpty())
        return false;
    for (const QChar ch : text) {
        const char16_t c = ch.unicode();
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F')))
            return false;
    }
    return true;
}

int WifiCredentialRules::utf8Length(const QString& text)
{
    return int(text.toUtf8().size());
}

WifiCredentialRules::Verdict WifiCredentialRules::checkSsid(const QString& ssid)
{
    if (ssid.isEmpty())
        return Verdict::SsidEmpty;
    // Bytes and characters differ: 17 letters "é" are 34 bytes and too long, while 16 just fit.
    if (utf8Length(ssid) > maxSsidBytes)
        return Verdict::SsidTooLong;
    return Verdict::Accepted;
}

WifiCredentialRules::Verdict WifiCredentialRules::checkDeviceName(const QString& name)
{
    // Trimming serves this test only; outer blanks still count towards the length. A lone tab is
    // reported as blank, not as a control character.
    if (name.trimmed().isEmpty())
        return Verdict::DeviceNameBlank;
    if (hasControlCharacter(name))
        return Verdict::DeviceNameControlCharacter;
    if (name.size() > maxDeviceNameLength)
        return Verdict::DeviceNameTooLong;
    return Verdict::Accepted;
}

WifiCredentialRules::Verdict WifiCredentialRules::checkKey(const QString& securityType, const QString& key)
{
    if (securityType.isEmpty())
        return Verdict::SecurityTypeMissing;
    // Any key is accepted here because an open network's key is dropped before sending.
    if (isOpen(securityType))
        return Verdict::Accepted;
    if (!isWep(securityType) && !isWpa(securityType))
        return Verdict::UnknownSecurityType;
    if (hasControlCharacter(key))
        return Verdict::KeyControlCharacter;
    const int bytes = utf8Length(key);
    if (isWep(securityType)) {
        if (bytes == wepShortTextBytes || bytes == wepLongTextBytes || isWepHexKey(key))
            return Verdict::Accepted;
        return Verdict::WepKeyLength;
    }
    if (bytes < minPassphraseBytes)
        return Verdict::PassphraseTooShort;
    // Exactly 64 hex digits is the one form allowed beyond 63 bytes; 64 characters with a single
    // non-hex letter are too long.
    if (bytes <= maxPassphraseBytes || (key.size() == hexPassphraseDigits && isHex(key)))
        return Verdict::Accepted;
    return Verdict::PassphraseTooLong;
}

WifiCredentialRules::Verdict WifiCredentialRules::check(const QString& ssid, const QString& securityType,
                                                        const QString& key)
{
    const Verdict name = checkSsid(ssid);
    // A bad name hides any problem with the key, so one verdict is reported at a time.
    return name != Verdict::Accepted ? name : checkKey(securityType, key);
}

QString WifiCredentialRules::keyToSend(const QString& securityType, const QString& key)
{
    if (isOpen(securityType))
        return QString();
    // "0123456789" is sent as "0x0123456789", while the five-character text "12345" stays as it
    // is.
    if (isWep(securityType) && isWepHexKey(key))
        return QStringLiteral("0x") + key;
    return key;
}

QString WifiCredentialRules::keyAsTyped(const QString& securityType, const QString& sentKey)
{
    // The rest must be a full hex key, so a text key that itself begins with "0x" is kept: 5 or 13
    // characters leave 3 or 11, never 10 or 26.
    if (isWep(securityType) && sentKey.startsWith(QLatin1String("0x")) && isWepHexKey(sentKey.mid(2)))
        return sentKey.mid(2);
    return sentKey;
}

WifiProfile WifiCredentialRules::makeProfile(const QString& ssid, const QString& securityType,
                                             const QString& cipher, const QString& key)
{
    return WifiProfile{ssid, securityType, cipher, keyToSend(securityType, key), {}};
}

bool WifiCredentialRules::isPossibleWepKeyPrefix(const QString& text)
{
    if (text.size() > wepLongHexDigits)
        return false;
    // Up to 13 characters the text may still become a text key, so anything goes; beyond that only
    // the 26-digit hex form remains.
    return text.size() <= wepLongTextBytes || isHex(text);
}
