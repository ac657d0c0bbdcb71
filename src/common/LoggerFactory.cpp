#include "LoggerFactory.h"

#include "Logger.h"

namespace HalvexCommon {

LoggerFactory& LoggerFactory::instance()
{
    // Function-local statics are created once, under the compiler's own lock.
    static LoggerFactory factory;
    return factory;
}

ILogger* LoggerFactory::getLogger()
{
    static Logger logger;
    return &logger;
}

} // namespace HalvexCommon
