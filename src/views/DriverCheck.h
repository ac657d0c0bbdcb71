#pragma once

#include <QString>

#include <memory>

namespace HalvexCommon {
class ILogger;
class IUsbDriverInstaller;
} // namespace HalvexCommon

// Whether the speaker's serial-port access rule (the "driver") is in place, asked of a fresh
// installer from the process-wide installer factory.
class DriverCheck
{
public:
    enum Result
    {
        Installed,
        InstallNeeded,
        CheckFailed,
    };

    // A new installer, or null with the reason in problem (a log line).
    static std::unique_ptr<HalvexCommon::IUsbDriverInstaller> createInstaller(QString* problem);
    // Asks the installer about each of its driver files; the first that is not installed, or
    // about which it cannot tell, makes an installation needed. Failures go to the error log.
    static Result run(HalvexCommon::IUsbDriverInstaller* installer, HalvexCommon::ILogger& logger);
    // The same with a fresh installer.
    static Result run(HalvexCommon::ILogger& logger);
};
