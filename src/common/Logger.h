#pragma once

#include "ILogger.h"

#include <QDateTime>
#include <QFile>
#include <QMutex>

#include <memory>

namespace HalvexCommon {

class TempFileList;

// The process-wide file logger. It writes only while enabled, opens its file
// on the first line and keeps it open.
class Logger : public ILogger
{
public:
    enum LevelBit
    {
        ErrorBit = 1,
        WarningBit = 2,
        InfoBit = 4
    };

    // list: where temporary log files are registered (the process-wide list
    // when null).
    explicit Logger(TempFileList* list = nullptr);
    ~Logger() override;

    void enable() override;
    void disable() override;
    void setLogFileName(const QString& name, bool registerAsTemporary) override;
    void setLogFilePath(const QString& path, bool registerAsTemporary) override;
    void setLevelMask(int mask) override;
    void logError(const QString& text) override;
    void logException(const HalvexException& exception) override;
    void logWarning(const QString& text) override;
    void logInfo(const QString& text) override;
    QStringList readErrorLines() override;
    void close() override;

    QString logFilePath() const;
    bool isEnabled() const;

    // One log line with its line end, as written to the file.
    static QByteArray formatLine(const QDateTime& when, const char* levelPrefix, const QString& text);

    static constexpr char errorPrefix[] = "Error,    ";
    static constexpr char exceptionPrefix[] = "Exception,";
    static constexpr char warningPrefix[] = "Warning,  ";
    static constexpr char infoPrefix[] = "Info,     ";

private:
    void write(int levelBit, const char* prefix, const QString& text);

    TempFileList* mList;
    mutable QMutex mLock;
    int mLevelMask = 7;
    QString mPath;
    std::unique_ptr<QFile> mFile;
    bool mEnabled = true;
};

} // namespace HalvexCommon
