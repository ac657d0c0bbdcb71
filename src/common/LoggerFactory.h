#pragma once

#include "ILogger.h"

namespace HalvexCommon {

class LoggerFactory
{
public:
    static LoggerFactory& instance();
    ILogger* getLogger();
    // For a program that keeps no log file: called before the first getLogger(), the logger then
    // writes nothing and leaves no file or temporary-files list behind.
    static void keepNoFiles();

private:
    LoggerFactory() = default;
};

} // namespace HalvexCommon
