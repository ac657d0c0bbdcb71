#include "LoggerFactory.h"

#include "Logger.h"
#include "TempFileList.h"

namespace HalvexCommon {

LoggerFactory& LoggerFactory::instance()
{
    // Function-local statics are created once, under the compiler's own lock.
    static LoggerFactory factory;
    return factory;
}

namespace {
bool& noFiles()
{
    static bool none = false;
    return none;
}
} // namespace

void LoggerFactory::keepNoFiles()
{
    noFiles() = true;
}

ILogger* LoggerFactory::getLogger()
{
    // A list with no path: no default log file and nothing registered anywhere.
    static TempFileList nowhere{QString()};
    static Logger logger(noFiles() ? &nowhere : nullptr);
    static const bool quiet = [] {
        if (noFiles())
            logger.disable();
        return true;
    }();
    Q_UNUSED(quiet);
    return &logger;
}

} // namespace HalvexCommon
