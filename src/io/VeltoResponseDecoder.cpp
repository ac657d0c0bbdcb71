#include "VeltoResponseDecoder.h"

#include "TerminalText.h"
#include "VeltoResponseMessage.h"
#include "WireProtocol.h"

#include <QDomElement>

Q_LOGGING_CATEGORY(lcVeltoResponseDecoder, "tavrin.io.responsedecoder", QtWarningMsg)

namespace {

using L1 = QLatin1StringView;

// The enumerator's number serves as the variant index. Moving one of these kinds or its
// alternative stops the build here instead of making std::get throw in a handler.
static_assert(std::is_same_v<std::variant_alternative_t<int(VeltoValueKind::Text), VeltoValue>, QString>);
static_assert(std::is_same_v<std::variant_alternative_t<int(VeltoValueKind::OnFlag), VeltoValue>, bool>);
static_assert(std::is_same_v<std::variant_alternative_t<int(VeltoValueKind::Integer), VeltoValue>, int>);
static_assert(std::is_same_v<std::variant_alternative_t<int(VeltoValueKind::AccessPoint), VeltoValue>,
                             BramletAccessPointInfo>);

// Decimal, 0 when not a number (or out of range).
int decimal(const QString& text)
{
    // Nothing is stripped or clamped beforehand: "70%" gives 0, while "-5" gives -5.
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

bool isOneOf(const std::optional<QString>& text, std::initializer_list<const char*> words)
{
    // A missing element fails the check just as an unlisted word does.
    if (!text)
        return false;
    for (const char* word : words) {
        if (*text == L1(word))
            return true;
    }
    return false;
}

} // namespace

VeltoDecodedResponse VeltoResponseDecoder::decode(const VeltoMethod& method,
                                                  const VeltoResponseMessage& response,
                                                  BramletResponseStatus status)
{
    // The replacement value is still a BramletStatusFlags, so std::get for this kind keeps working
    // on a rejected reply.
    if (method.valueKind == VeltoValueKind::Status && !statusFieldsValid(response))
        return {BramletResponseStatus::BadArgument, BramletStatusFlags{}};
    return {status, decodeValue(method.valueKind, response)};
}

VeltoValue VeltoResponseDecoder::decodeValue(VeltoValueKind kind, const VeltoResponseMessage& response)
{
    // There is no default label, so a compiler that checks enum switches can point out a kind
    // added without a case.
    switch (kind) {
    case VeltoValueKind::None:
        return std::monostate{};
    case VeltoValueKind::Text:
        return valText(response);
    case VeltoValueKind::OnFlag:
        return valIsOn(response);
    case VeltoValueKind::Integer:
        return valInteger(response);
    case VeltoValueKind::Status:
        return statusFlags(response);
    case VeltoValueKind::UpdateProgress:
        return updateProgress(response);
    case VeltoValueKind::AccessPointList:
        return accessPoints(response);
    case VeltoValueKind::AccessPoint:
        // The firmware's reply to "GetAP" carries nothing we rely on.
        return BramletAccessPointInfo{};
    }
    return std::monostate{};
}

QString VeltoResponseDecoder::valText(const VeltoResponseMessage& response)
{
    // A missing "val" and an empty one read the same from here on; childText() is the call that
    // tells them apart.
    return response.childText(L1(Wire::Tag::val)).value_or(QString());
}

bool VeltoResponseDecoder::valIsOn(const VeltoResponseMessage& response)
{
    // The comparison is exact: "on", "1" and a missing "val" all read as false.
    return valText(response) == L1(Wire::dhcpOn);
}

int VeltoResponseDecoder::valInteger(const VeltoResponseMessage& response)
{
    return decimal(valText(response));
}

bool VeltoResponseDecoder::statusFieldsValid(const VeltoResponseMessage& response)
{
    using namespace Wire;
    // "bcready" is left out on purpose: firmware without that field must still pass, and
    // statusFlags() handles its absence.
    return isOneOf(response.childText(L1(Tag::batt)), {Battery::no, Battery::low, Battery::ok}) &&
           isOneOf(response.childText(L1(Tag::updating)), {flagOff, flagOn}) &&
           isOneOf(response.childText(L1(Tag::wificonn)), {flagOff, flagOn});
}

BramletStatusFlags VeltoResponseDecoder::statusFlags(const VeltoResponseMessage& response)
{
    using namespace Wire;
    BramletStatusFlags flags;
    // An empty optional is unequal to any word. A missing field therefore makes the == tests false
    // and the != test for "bcready" true.
    flags.batteryLow = response.childText(L1(Tag::batt)) == L1(Battery::low);
    flags.updating = response.childText(L1(Tag::updating)) == L1(flagOn);
    flags.wifiConnected = response.childText(L1(Tag::wificonn)) == L1(flagOn);
    // An old firmware without the field has its module ready.
    flags.moduleReady = response.childText(L1(Tag::bcready)) != L1(flagOff);
    return flags;
}

BramletUpdateProgress VeltoResponseDecoder::updateProgress(const VeltoResponseMessage& response)
{
    BramletUpdateProgress progress;
    // Walks all children, so the last of repeated elements wins, whereas childText() takes the
    // first. A field that is absent keeps its default from BramletUpdateProgress.
    for (QDomElement e = response.root().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() == L1(Wire::Tag::sts))
            progress.state = e.text();
        else if (e.tagName() == L1(Wire::Tag::pct))
            progress.percent = decimal(e.text());
    }
    return progress;
}

QList<BramletAccessPointInfo> VeltoResponseDecoder::accessPoints(const VeltoResponseMessage& response)
{
    QList<BramletAccessPointInfo> list;
    const QList<QByteArray> received = response.contentBytes(QString::fromLatin1(Wire::Tag::ssid));
    qsizetype index = 0;
    QDomElement e = response.root().firstChildElement(L1(Wire::Tag::ssid));
    while (!e.isNull()) {
        BramletAccessPointInfo info;
        info.ssid = e.text();
        // Kept only when they are what the text was read from (so no name is paired with
        // another entry's bytes) and differ from the text's own UTF-8.
        const QByteArray bytes = received.value(index++);
        if (QString::fromUtf8(bytes) == info.ssid && bytes != info.ssid.toUtf8())
            info.ssidBytes = bytes;
        bool securityFound = false;
        for (e = e.nextSiblingElement(); !e.isNull() && e.tagName() != L1(Wire::Tag::ssid);
             e = e.nextSiblingElement()) {
            const QString tag = e.tagName();
            if (tag == L1(Wire::Tag::quality))
                info.quality = decimal(e.text());
            else if (tag == L1(Wire::Tag::c))
                info.c = e.text();
            else if (tag == L1(Wire::Tag::security))
                securityFound = mergeSecurity(info, e.text());
        }
        if (securityFound)
            list.append(info);
        else
            qCWarning(lcVeltoResponseDecoder) << "VeltoResponseMessage: Missing Securty Type in message.";
    }
    return list;
}

// An entry may carry several tokens, applied in order with `info` as the only memory between
// calls. "wpa2aes" and "wpatkip" overwrite what is there, the others give way to certain earlier
// results: "wpatkip" then "wpaaes" stays TKIP.
bool VeltoResponseDecoder::mergeSecurity(BramletAccessPointInfo& info, const QString& token)
{
    using namespace Wire;
    const L1 wpaPsk(Security::wpaPsk);
    // Taken before the token is applied. "wpaaes" and "wpa2aes" leave the same record, so either
    // one makes wpaAes true.
    const bool wpaAes = info.securityType == wpaPsk && info.cipher == L1(Cipher::aes);
    const bool wpaTkip = info.securityType == wpaPsk && info.cipher == L1(Cipher::tkip);
    auto set = [&info](const char* security, const char* cipher) {
        info.securityType = L1(security);
        info.cipher = L1(cipher);
    };

    if (token == L1(ScanToken::wpa2aes)) {
        set(Security::wpaPsk, Cipher::aes);
    } else if (token == L1(ScanToken::wpa2tkip)) {
        // An earlier "wpa2aes" keeps AES.
        if (!wpaAes)
            set(Security::wpaPsk, Cipher::tkip);
    } else if (token == L1(ScanToken::wpaaes)) {
        // Replaces an empty type, "WEP" or "NONE", but not a WPAPSK record that already has one of
        // the two ciphers.
        if (!wpaAes && !wpaTkip)
            set(Security::wpaPsk, Cipher::aes);
    } else if (token == L1(ScanToken::wpatkip)) {
        set(Security::wpaPsk, Cipher::tkip);
    } else if (token == L1(ScanToken::wep)) {
        // Fills an empty type only, so "wep" after a WPA token changes nothing yet still counts as
        // recognised.
        if (info.securityType.isEmpty())
            info.securityType = L1(Security::wep);
    } else if (token == L1(ScanToken::none)) {
        if (info.securityType.isEmpty())
            info.securityType = L1(Security::none);
    } else {
        qCWarning(lcVeltoResponseDecoder)
            << "VeltoResponseMessage: Bad security/cipher string in response message.";
        qCDebug(lcVeltoResponseDecoder).noquote() << "VAL: " + TerminalText::fromText(token);
        return false;
    }
    return true;
}
