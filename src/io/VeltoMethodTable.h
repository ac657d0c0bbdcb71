#pragma once

#include "VeltoMethodList.h"

#include <QString>

#include <span>

// Every method the speaker understands, in the order of the method list.
enum class VeltoMethodId : int
{
#define VELTO_METHOD_ID(name, argument, valueKind, callback) name,
    VELTO_METHODS(VELTO_METHOD_ID)
#undef VELTO_METHOD_ID
};

// How a method's reply value is decoded. The order is that of the
// alternatives of VeltoValue (VeltoResponseDecoder.h).
enum class VeltoValueKind : int
{
    None,            // std::monostate
    Text,            // QString: the "val" text
    OnFlag,          // bool: "val" is "ON"
    Integer,         // int: "val" as decimal, 0 if missing or not a number
    Status,          // BramletStatusFlags from "batt", "updating", "wificonn", "bcready"
    UpdateProgress,  // BramletUpdateProgress from "sts" and "pct"
    AccessPointList, // QList<BramletAccessPointInfo> from the "ssid" groups
    AccessPoint,     // BramletAccessPointInfo (always empty)
};

class IBramletResponseHandler;
struct VeltoDecodedResponse;

struct VeltoMethod
{
    VeltoMethodId id;
    const char* name; // the wire name, a Wire::Method constant
    bool takesArgument;
    VeltoValueKind valueKind;
    // Calls the method's callback on the handler with the decoded value.
    void (*deliver)(IBramletResponseHandler& handler, VeltoMethodId id, const VeltoDecodedResponse& response);
};

class VeltoMethodTable
{
public:
    // All methods, indexed by VeltoMethodId.
    static std::span<const VeltoMethod> methods();
    static const VeltoMethod& method(VeltoMethodId id);
    // The method with this wire name (case-sensitive), or nullptr.
    static const VeltoMethod* find(const QString& name);
};
