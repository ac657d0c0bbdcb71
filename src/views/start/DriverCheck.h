#pragma once

#include "IUsbDriverInstaller.h"

#include <QString>

#include <memory>

namespace HalvexCommon {
class ILogger;
} // namespace HalvexCommon

// Whether this user needs the speaker's serial-port access rule (the "driver") and, if so, how
// it can be had on this computer. Asked of a fresh installer from the process-wide factory.
class DriverCheck
{
public:
    enum Result
    {
        Installed,     // nothing to do: the port opens, no port yet, or root
        InstallNeeded, // the installed helper can add the rule (the system asks for a password)
        CheckFailed,
        StepsNeeded, // no helper here (a source build): the user is told the commands
    };

    // A new installer, or null with the reason in problem (a log line).
    static std::unique_ptr<HalvexCommon::IUsbDriverInstaller> createInstaller(QString* problem);
    // The rule only helps a user whom a speaker port refuses; root opens every port, and with no
    // port yet the question waits until a speaker appears.
    static Result decide(HalvexCommon::IUsbDriverInstaller::PortAccess access, bool helperInstalled, bool root);
    // decide() with the installer's answers.
    static Result run(HalvexCommon::IUsbDriverInstaller* installer, HalvexCommon::ILogger& logger);
    // The same with a fresh installer; failures go to the error log.
    static Result run(HalvexCommon::ILogger& logger);
};
