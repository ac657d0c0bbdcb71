#pragma once

#include <QMetaType>

// Outcome of one request as delivered to a response handler. The numbers are
// part of the diagnostics, so they must not be reordered.
enum class BramletResponseStatus : int
{
    Ok = 0,          // valid response for the expected method, "ret" "ok"
    BadResponse = 1, // unparsable, wrong method with "ok", or unknown "ret" word
    BadMethod = 2,   // "ret" "unknownmethod"
    Busy = 3,        // "ret" "busy"
    BadArgument = 4, // fields without allowed values (status request)
    Timeout = 5,     // nothing arrived before the response timer expired
    Error = 6,       // "ret" "error"
};

Q_DECLARE_METATYPE(BramletResponseStatus)
