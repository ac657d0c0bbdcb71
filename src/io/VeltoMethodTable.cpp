#include "VeltoMethodTable.h"

#include "WireProtocol.h"

#include <QLatin1StringView>

#include <array>

namespace {

using Id = VeltoMethodId;
using Kind = VeltoValueKind;
namespace M = Wire::Method;

constexpr std::array<VeltoMethod, 45> table{{
    {Id::Echo, M::Echo, true, Kind::Text},
    {Id::GetMacAddr, M::GetMacAddr, false, Kind::Text},
    {Id::GetMode, M::GetMode, false, Kind::Text},
    {Id::GetDHCP, M::GetDHCP, false, Kind::OnFlag},
    {Id::GetIPAddr, M::GetIPAddr, false, Kind::Text},
    {Id::GetIPMask, M::GetIPMask, false, Kind::Text},
    {Id::GetGateway, M::GetGateway, false, Kind::Text},
    {Id::GetDNS1, M::GetDNS1, false, Kind::Text},
    {Id::GetDNS2, M::GetDNS2, false, Kind::Text},
    {Id::GetProxy, M::GetProxy, false, Kind::Text},
    {Id::GetProxyPort, M::GetProxyPort, false, Kind::Integer},
    {Id::SetDHCP, M::SetDHCP, true, Kind::None},
    {Id::SetIPAddr, M::SetIPAddr, true, Kind::None},
    {Id::SetIPMask, M::SetIPMask, true, Kind::None},
    {Id::SetGateway, M::SetGateway, true, Kind::None},
    {Id::SetDNS1, M::SetDNS1, true, Kind::None},
    {Id::SetDNS2, M::SetDNS2, true, Kind::None},
    {Id::SetProxy, M::SetProxy, true, Kind::None},
    {Id::SetProxyPort, M::SetProxyPort, true, Kind::None},
    {Id::SetSSID, M::SetSSID, true, Kind::None},
    {Id::GetSSID, M::GetSSID, false, Kind::Text},
    {Id::SetSecurity, M::SetSecurity, true, Kind::None},
    {Id::SetCipher, M::SetCipher, true, Kind::None},
    {Id::SetKey, M::SetKey, true, Kind::None},
    {Id::SetPassphrase, M::SetPassphrase, true, Kind::None},
    {Id::NetCfgFin, M::NetCfgFin, false, Kind::None},
    {Id::ActWifiProf, M::ActWifiProf, true, Kind::None},
    {Id::NetCfgStop, M::NetCfgStop, false, Kind::None},
    {Id::GetDevName, M::GetDevName, false, Kind::Text},
    {Id::SetDevName, M::SetDevName, true, Kind::None},
    {Id::GetProdId, M::GetProdId, false, Kind::Text},
    {Id::GetSwVer, M::GetSwVer, false, Kind::Text},
    {Id::GetSerNum, M::GetSerNum, false, Kind::Text},
    {Id::GetRSSI, M::GetRSSI, false, Kind::Text},
    {Id::GetProtVer, M::GetProtVer, false, Kind::Text},
    {Id::GetStatus, M::GetStatus, false, Kind::Status},
    {Id::GetWifiSts, M::GetWifiSts, false, Kind::Text},
    {Id::GetAPs, M::GetAPs, false, Kind::AccessPointList},
    {Id::GetAP, M::GetAP, true, Kind::AccessPoint},
    {Id::DoWifiUp, M::DoWifiUp, false, Kind::None},
    {Id::GetUpSts, M::GetUpSts, false, Kind::UpdateProgress},
    {Id::GetRbtTm, M::GetRbtTm, false, Kind::Integer},
    {Id::Bye, M::Bye, false, Kind::None},
    {Id::NetSetup, M::NetSetup, false, Kind::None},
    {Id::Reboot, M::Reboot, false, Kind::None},
}};

constexpr bool indexedById()
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (static_cast<std::size_t>(table[i].id) != i)
            return false;
    }
    return true;
}
static_assert(indexedById(), "method table rows must follow VeltoMethodId");
static_assert(table.size() == static_cast<std::size_t>(Id::Reboot) + 1);

} // namespace

std::span<const VeltoMethod> VeltoMethodTable::methods()
{
    return table;
}

const VeltoMethod& VeltoMethodTable::method(VeltoMethodId id)
{
    return table[static_cast<std::size_t>(id)];
}

const VeltoMethod* VeltoMethodTable::find(const QString& name)
{
    for (const VeltoMethod& entry : table) {
        if (name == QLatin1StringView(entry.name))
            return &entry;
    }
    return nullptr;
}
