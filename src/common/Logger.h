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

    // A file that reaches the cap is moved aside as "<name>.1" (older ones to ".2", ...); only the
    // newest kept files stay. The defaults bound a chatty speaker's log at about 50 MB.
    void setMaxFileSize(qint64 bytes);
    void setKeptOldFiles(int count);
    static constexpr qint64 defaultMaxFileSize = 10 * 1024 * 1024;
    static constexpr int defaultKeptOldFiles = 4;
    // Longer texts are cut, with their full length noted.
    static constexpr qsizetype maxTextBytes = 1024;

    // One log line with its line end, as written to the file.
    static QByteArray formatLine(const QDateTime& when, const char* levelPrefix, const QString& text);
    // The text as logged: at most maxTextBytes of it, cut on a character boundary.
    static QByteArray cutText(const QString& text);

    static constexpr char errorPrefix[] = "Error,    ";
    static constexpr char exceptionPrefix[] = "Exception,";
    static constexpr char warningPrefix[] = "Warning,  ";
    static constexpr char infoPrefix[] = "Info,     ";

    // The folder of a log file: a real folder (never a link) of a trusted owner that no one else
    // may write. An open descriptor, or -1 with the reason.
    static int openLogFolder(const QString& folder, QString* reason);
    // A new file in it, or an existing one of a trusted owner with a single name. An open
    // descriptor, or -1 with the reason.
    static int openLogFile(int folder, const QByteArray& name, QString* reason);

private:
    void write(int levelBit, const char* prefix, const QString& text);
    bool openFile(const QString& path);
    void closeFile();
    void rotate();

    TempFileList* mList;
    mutable QMutex mLock;
    int mLevelMask = 7;
    QString mPath;
    QString mOpenPath;
    std::unique_ptr<QFile> mFile;
    int mFolder = -1;
    QByteArray mFileName;
    bool mEnabled = true;
    qint64 mMaxFileSize = defaultMaxFileSize;
    int mKeptOldFiles = defaultKeptOldFiles;
};

} // namespace HalvexCommon
