/*
 * Compares the computer's network with the speaker's scan list and decides whether the saved
 * password may be offered, without keeping any state.
 */
#include "ComputerNetworkAdvice.h"

#include "WireProtocol.h"

ComputerNetworkAdvice ComputerNetworkAdvice::advise(const ComputerNetwork& network,
                                                    const QList<BramletAccessPointInfo>& list, bool listComplete)
{
    ComputerNetworkAdvice advice;
    // An empty name could match an entry without a name, so it counts as no network.
    if (!network.known || network.ssid.isEmpty())
        return advice;
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The first match wins: with "Home", "Cafe", "Cafe" in the list and "Cafe" on the
        // computer, the index is 1 and the hint stays None.
        if (list.at(i).ssidWireBytes() == network.ssid) {
            advice.index = int(i);
            return advice;
        }
    }
    // Absence from an unfinished list proves nothing, so no reason is given yet.
    if (!listComplete)
        return advice;
    // The band first: a hidden 5 GHz network stays out of reach under any name.
    if (network.isAbove24GHz())
        advice.hint = Hint::FiveGHz;
    else if (network.hidden)
        advice.hint = Hint::Hidden;
    else
        advice.hint = Hint::MoveCloser;
    return advice;
}

bool ComputerNetworkAdvice::offersSecret(const ComputerNetwork& network, const BramletAccessPointInfo* chosen)
{
    // The null check stands before the first use of chosen. WEP entries are turned down along with
    // open ones.
    return network.known && network.secretStored && chosen && chosen->ssidWireBytes() == network.ssid &&
           chosen->securityType != QLatin1String(Wire::Security::none) &&
           chosen->securityType != QLatin1String(Wire::Security::wep);
}
