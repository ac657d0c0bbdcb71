#pragma once

#include <QMetaType>

// The answer to "GetStatus" as four booleans. The defaults are what a reply
// that fails the field check delivers.
struct BramletStatusFlags
{
    bool batteryLow = false;
    bool updating = false;
    bool wifiConnected = false;
    bool moduleReady = true;

    bool operator==(const BramletStatusFlags&) const = default;
};

Q_DECLARE_METATYPE(BramletStatusFlags)
