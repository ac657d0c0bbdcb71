#include "Logger.h"

#include "HalvexException.h"
#include "PrivateFolder.h"
#include "TempFileList.h"

#include <QFileInfo>

namespace HalvexCommon {

Logger::Logger(TempFileList* list)
    : mList(list ? list : &TempFileList::instance())
{
    setLogFileName(QStringLiteral("HalvexError.log"), true);
}

Logger::~Logger() = default;

void Logger::enable()
{
    QMutexLocker locker(&mLock);
    mEnabled = true;
}

void Logger::disable()
{
    QMutexLocker locker(&mLock);
    mEnabled = false;
}

bool Logger::isEnabled() const
{
    QMutexLocker locker(&mLock);
    return mEnabled;
}

void Logger::setLogFileName(const QString& name, bool registerAsTemporary)
{
    const QString folder = QFileInfo(mList->listPath()).path();
    setLogFilePath(folder.isEmpty() ? PrivateFolder::filePath(name) : folder + QLatin1Char('/') + name,
                   registerAsTemporary);
}

void Logger::setLogFilePath(const QString& path, bool registerAsTemporary)
{
    {
        QMutexLocker locker(&mLock);
        mPath = path;
    }
    if (registerAsTemporary)
        mList->add(path);
}

QString Logger::logFilePath() const
{
    QMutexLocker locker(&mLock);
    return mPath;
}

void Logger::setLevelMask(int mask)
{
    QMutexLocker locker(&mLock);
    mLevelMask = mask;
}

void Logger::logError(const QString& text)
{
    write(ErrorBit, errorPrefix, text);
}

void Logger::logException(const HalvexException& exception)
{
    write(ErrorBit, exceptionPrefix, exception.category() + QStringLiteral(": ") + exception.message());
}

void Logger::logWarning(const QString& text)
{
    write(WarningBit, warningPrefix, text);
}

void Logger::logInfo(const QString& text)
{
    write(InfoBit, infoPrefix, text);
}

QByteArray Logger::formatLine(const QDateTime& when, const char* levelPrefix, const QString& text)
{
    QByteArray line = when.toString(QStringLiteral("M/d/yyyy hh:mm:ss.zzz")).toUtf8();
    line += ",  ";
    line += levelPrefix;
    line += "  ";
    line += text.toUtf8();
    // The file format keeps the carriage return of its first home.
    line += "\r\n";
    return line;
}

void Logger::write(int levelBit, const char* prefix, const QString& text)
{
    QMutexLocker locker(&mLock);
    if ((mLevelMask & levelBit) == 0 || !mEnabled || mPath.isEmpty())
        return;
    if (!mFile) {
        auto file = std::make_unique<QFile>(mPath);
        if (!file->open(QIODevice::WriteOnly | QIODevice::Append))
            return;
        mFile = std::move(file);
    }
    mFile->write(formatLine(QDateTime::currentDateTime(), prefix, text));
    mFile->flush();
}

QStringList Logger::readErrorLines()
{
    QMutexLocker locker(&mLock);
    QStringList lines;
    if (!mEnabled || mPath.isEmpty())
        return lines;
    QFile file(mPath);
    if (!file.open(QIODevice::ReadOnly))
        return lines;
    while (!file.atEnd()) {
        QString line = QString::fromUtf8(file.readLine());
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString level = line.section(QLatin1Char(','), 1, 1);
        if (level.contains(QLatin1String("Error")) || level.contains(QLatin1String("Exception")))
            lines << line;
    }
    return lines;
}

void Logger::close()
{
    QMutexLocker locker(&mLock);
    mFile.reset();
}

} // namespace HalvexCommon
