#pragma once

#include <QDateTime>
#include <QString>

namespace HalvexCommon {
class ILogger;
}

// Switches file logging on or off for the run.
class LogSetup
{
public:
    enum Result
    {
        LoggingOff,      // normal run: nothing is written
        StigLogFile,     // a new log file in the desktop's "veltolog" folder
        LogFolderFailed, // Stig mode, but the folder could not be made
    };

    static Result configure(HalvexCommon::ILogger& logger, bool stigMode, const QString& desktopFolder,
                            const QDateTime& startTime);

    static QString desktopFolder();
};
