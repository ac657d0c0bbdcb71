/*
 * The logging interface that callers hold, so they need not depend on the class that writes the
 * file.
 */
#pragma once

#include <QString>
#include <QStringList>

namespace HalvexCommon {

// Declared only: a reference parameter needs no more, and callers are spared the include.
class HalvexException;

class ILogger
{
public:
    virtual ~ILogger() = default;
    virtual void enable() = 0;
    virtual void disable() = 0;
    virtual void setLogFileName(const QString& name, bool registerAsTemporary) = 0;
    virtual void setLogFilePath(const QString& path, bool registerAsTemporary) = 0;
    // Level bits added together: with Logger's values, 3 passes errors (1) and warnings (2) but
    // not information (4).
    virtual void setLevelMask(int mask) = 0;
    virtual void logError(const QString& text) = 0;
    virtual void logException(const HalvexException& exception) = 0;
    virtual void logWarning(const QString& text) = 0;
    virtual void logInfo(const QString& text) = 0;
    virtual QStringList readErrorLines() = 0;
    virtual void close() = 0;
};

} // namespace HalvexCommon
