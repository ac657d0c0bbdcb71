/*
 * Gives every caller the same logger, reached through one factory object.
 */
#pragma once

#include "ILogger.h"

namespace HalvexCommon {

class LoggerFactory
{
public:
    static LoggerFactory& instance();
    ILogger* getLogger();

private:
    LoggerFactory() = default;
};

} // namespace HalvexCommon
