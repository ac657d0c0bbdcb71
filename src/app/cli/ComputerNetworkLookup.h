#pragma once

#include "ComputerNetwork.h"

#include <QString>

class IComputerNetworkSource;
struct CliOptions;

// The command line's questions to this computer's network service, before any speaker is
// touched: the network it is on (always asked for setup, for the report), and on request its
// name and saved password. Waits at most the time-outs of the source; never prompts.
class ComputerNetworkLookup
{
public:
    struct Result
    {
        ComputerNetwork network;
        QString passphrase;
        QString errorWord; // empty when nothing that was asked for is missing
        QString errorText;
    };

    static Result run(IComputerNetworkSource& source, const CliOptions& options);
};
