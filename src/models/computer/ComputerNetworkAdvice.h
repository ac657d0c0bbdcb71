#pragma once

#include "BramletAccessPointInfo.h"
#include "ComputerNetwork.h"

#include <QList>

// What the network screen makes of this computer's network and the speaker's scan list: which
// entry to preselect, and, when the speaker cannot see the computer's network, the likely reason.
struct ComputerNetworkAdvice
{
    enum class Hint
    {
        None,       // nothing to say: no network known, or the speaker sees it
        FiveGHz,    // the computer is on a band the speaker's 2.4 GHz radio cannot hear
        Hidden,     // the network does not announce its name: "Other…" with the name filled in
        MoveCloser, // otherwise: out of the speaker's reach for now
    };

    int index = -1; // of the computer's network in the list; -1 when absent
    Hint hint = Hint::None;

    // `listComplete`: the speaker has answered with its list (an empty list too). Matching is
    // by the name's bytes, as the speaker sent them.
    static ComputerNetworkAdvice advise(const ComputerNetwork& network, const QList<BramletAccessPointInfo>& list,
                                        bool listComplete);
    // The password may be taken from this computer: the chosen entry is the computer's network,
    // it needs a password, and one is saved for it.
    static bool offersSecret(const ComputerNetwork& network, const BramletAccessPointInfo* chosen);
};
