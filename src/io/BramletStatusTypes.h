#pragma once

#include <QMetaType>

// The speaker's status flags as the status model keeps them. Value 2 means the
// speaker has not told us yet.

enum class BramletBatteryStatus : int
{
    Low = 0,
    Ok = 1,
    Unknown = 2,
};

enum class BramletUpdatingStatus : int
{
    Updating = 0,
    NotUpdating = 1,
    Unknown = 2,
};

enum class BramletWifiConnectedStatus : int
{
    Connected = 0,
    NotConnected = 1,
    Unknown = 2,
};

// Readiness of the speaker's network audio module.
enum class BridgeCoStatus : int
{
    Ready = 0,
    NotReady = 1,
    Unknown = 2,
};

Q_DECLARE_METATYPE(BramletBatteryStatus)
Q_DECLARE_METATYPE(BramletUpdatingStatus)
Q_DECLARE_METATYPE(BramletWifiConnectedStatus)
Q_DECLARE_METATYPE(BridgeCoStatus)
