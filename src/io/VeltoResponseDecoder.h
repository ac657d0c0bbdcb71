#pragma once

#include "BramletAccessPointInfo.h"
#include "BramletResponseStatus.h"
#include "BramletStatusFlags.h"
#include "BramletUpdateProgress.h"
#include "VeltoMethodTable.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <variant>

Q_DECLARE_LOGGING_CATEGORY(lcVeltoResponseDecoder)

class VeltoResponseMessage;

// A decoded reply value. The alternative's index equals the method's
// VeltoValueKind, so std::get<T> for the kind of the method never throws.
using VeltoValue = std::variant<std::monostate,                // None
                                QString,                       // Text
                                bool,                          // OnFlag
                                int,                           // Integer
                                BramletStatusFlags,            // Status
                                BramletUpdateProgress,         // UpdateProgress
                                QList<BramletAccessPointInfo>, // AccessPointList
                                BramletAccessPointInfo>;       // AccessPoint

// What a handler callback receives: the status and the value.
struct VeltoDecodedResponse
{
    BramletResponseStatus status = BramletResponseStatus::Ok;
    VeltoValue value;
};

// Turns a response into the typed value of the method it answers. A value is
// produced whatever the response holds: an empty or invalid message gives
// empty text, false, 0, an empty list or an empty record.
//
// The proxy's dispatch, in short:
//   const VeltoMethod* method = VeltoMethodTable::find(expectedName);
//   if (!method) { warn; return; }
//   const VeltoDecodedResponse r = VeltoResponseDecoder::decode(*method, response, status);
//   switch (method->id) {
//   case VeltoMethodId::GetDevName:
//       handler->getDeviceNameResponse(r.status, std::get<QString>(r.value)); break;
//   ...
//   }
class VeltoResponseDecoder
{
public:
    // `status` is the one computed for the reply (returnStatus() or Timeout).
    // For "GetStatus" a reply that fails the field check is delivered as
    // BadArgument with the default flags instead, whatever `status` was.
    static VeltoDecodedResponse decode(const VeltoMethod& method, const VeltoResponseMessage& response,
                                       BramletResponseStatus status);
    static VeltoValue decodeValue(VeltoValueKind kind, const VeltoResponseMessage& response);

    static QString valText(const VeltoResponseMessage& response);
    static bool valIsOn(const VeltoResponseMessage& response);
    static int valInteger(const VeltoResponseMessage& response);

    // "batt" is "no", "low" or "ok"; "updating" and "wificonn" are "0" or "1".
    static bool statusFieldsValid(const VeltoResponseMessage& response);
    // The flags as read, without the field check.
    static BramletStatusFlags statusFlags(const VeltoResponseMessage& response);
    static BramletUpdateProgress updateProgress(const VeltoResponseMessage& response);
    // Access points in the order sent; those without a recognised security
    // token are dropped with a warning.
    static QList<BramletAccessPointInfo> accessPoints(const VeltoResponseMessage& response);
    // Applies one "s" token to `info`; false for an unknown token.
    static bool mergeSecurity(BramletAccessPointInfo& info, const QString& token);
};
