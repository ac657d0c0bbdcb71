// Arbitrary bytes as a speaker reply: parse, repair, classify, and decode the
// value of every method from it, as the proxy would.

#include "VeltoMethodTable.h"
#include "VeltoRequestMessage.h"
#include "VeltoResponseDecoder.h"
#include "VeltoResponseMessage.h"
#include "WireProtocol.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstdint>
#include <cstdlib>

namespace {

// Diagnostics are still formatted, only not printed.
void discardMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(discardMessage);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    VeltoResponseMessage response(bytes);
    check(!response.isValid() || response.root().tagName() == QLatin1StringView(Wire::Tag::methodResp));
    const QString name = response.methodName();
    check(response.isValid() || name.isEmpty());
    (void)response.isOk();
    (void)VeltoResponseMessage::repaired(bytes);

    const BramletResponseStatus own = response.returnStatus(name);
    check(own != BramletResponseStatus::Timeout && own != BramletResponseStatus::BadArgument);
    (void)response.returnStatus(QString::fromLatin1(Wire::Method::GetStatus));

    for (const VeltoMethod& method : VeltoMethodTable::methods()) {
        const VeltoDecodedResponse decoded = VeltoResponseDecoder::decode(method, response, own);
        check(decoded.value.index() == static_cast<std::size_t>(method.valueKind));
        if (method.valueKind == VeltoValueKind::Status) {
            check((decoded.status == BramletResponseStatus::BadArgument) !=
                  VeltoResponseDecoder::statusFieldsValid(response));
        }
        if (method.valueKind == VeltoValueKind::AccessPointList) {
            for (const BramletAccessPointInfo& info :
                 std::get<QList<BramletAccessPointInfo>>(decoded.value)) {
                check(!info.securityType.isEmpty());
                // Separate bytes only where they are what the name was read from.
                check(info.ssidBytes.isEmpty() || QString::fromUtf8(info.ssidBytes) == info.ssid);
                check(info.ssidBytes != info.ssid.toUtf8() || info.ssidBytes.isEmpty());
            }
        }
    }

    // The proxy keeps a copy while it reuses the message for the next line.
    const VeltoResponseMessage copy = response;
    response.setFromBytes(QByteArray(Wire::setupModeAnswer));
    check(copy.methodName() == name);

    // The same bytes as a typed value: the request keeps its name and its
    // single line whatever the value holds.
    const VeltoRequestMessagePtr request =
        VeltoRequestMessage::create(QString::fromLatin1(Wire::Method::SetSSID), QString::fromUtf8(bytes));
    check(request->methodName() == QLatin1StringView(Wire::Method::SetSSID));
    const QByteArray requestBytes = request->requestBytes();
    check(!requestBytes.contains('\r') && !requestBytes.contains('\n'));
    return 0;
}
