/*
 * Registers the value types that device signals carry, so that a queued connection can copy them
 * and find them by name. Calling it again is harmless, as Qt then returns the ids it already has.
 */
#include "BramletAccessPointInfo.h"

#include "BramletNetworkConfiguration.h"
#include "BramletResponseStatus.h"
#include "BramletStatusFlags.h"
#include "BramletStatusTypes.h"
#include "BramletUpdateProgress.h"

void registerBramletMetaTypes()
{
    qRegisterMetaType<BramletAccessPointInfo>("BramletAccessPointInfo");
    // A list is a type of its own to Qt; the name is spelled as in a signal's signature, since
    // queued connections may look it up by that text.
    qRegisterMetaType<QList<BramletAccessPointInfo>>("QList<BramletAccessPointInfo>");
    qRegisterMetaType<BramletNetworkConfiguration>("BramletNetworkConfiguration");
    qRegisterMetaType<BramletUpdateProgress>("BramletUpdateProgress");
    qRegisterMetaType<BramletStatusFlags>("BramletStatusFlags");
    qRegisterMetaType<BramletResponseStatus>("BramletResponseStatus");
    qRegisterMetaType<BramletBatteryStatus>("BramletBatteryStatus");
    qRegisterMetaType<BramletUpdatingStatus>("BramletUpdatingStatus");
    qRegisterMetaType<BramletWifiConnectedStatus>("BramletWifiConnectedStatus");
    qRegisterMetaType<BridgeCoStatus>("BridgeCoStatus");
}
