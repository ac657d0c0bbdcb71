#pragma once

#include "BramletAccessPointInfo.h"
#include "BramletResponseStatus.h"
#include "BramletStatusFlags.h"
#include "BramletUpdateProgress.h"

#include <QList>
#include <QString>

#include <variant>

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
