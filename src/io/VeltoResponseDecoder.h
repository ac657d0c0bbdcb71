#pragma once

#include "VeltoMethodTable.h"
#include "VeltoValue.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcVeltoResponseDecoder)

class VeltoResponseMessage;

// Turns a response into the typed value of the method it answers. A value is
// produced whatever the response holds: an empty or invalid message gives
// empty text, false, 0, an empty list or an empty record.
//
// The proxy's dispatch, in short:
//   const VeltoMethod* method = VeltoMethodTable::find(expectedName);
//   method->deliver(*handler, method->id, VeltoResponseDecoder::decode(*method, response, status));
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
