/*
 * Appends one line per log call to a file that is opened on demand, checked for ownership and
 * rotated by size. The log calls all go through write(), which filters by level, masks secrets,
 * formats and flushes. Between lines it keeps the open file and a descriptor of its folder, and
 * files are opened, renamed and deleted through that descriptor. mLock guards this state;
 * openFile(), rotate() and closeFile() take no lock themselves. A path that is refused is dropped,
 * and the log calls report nothing back.
 */
#include "Logger.h"

#include "HalvexException.h"
#include "LocalUser.h"
#include "PrivateFolder.h"
#include "SecretMask.h"
#include "TempFileList.h"

#include <QFileInfo>
#include <QLoggingCategory>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HalvexCommon {

namespace {
Q_LOGGING_CATEGORY(lcLogger, "tavrin.common.logger", QtWarningMsg)

QString systemReason()
{
    // Reads errno, so it must run before another system call can change it.
    return QString::fromLocal8Bit(std::strerror(errno));
}
} // namespace

Logger::Logger(TempFileList* list)
    : mList(list ? list : &TempFileList::instance())
{
    // Only chooses and registers the path; the file itself appears with the first line that
    // write() lets through.
    setLogFileName(QStringLiteral("HalvexError.log"), true);
}

Logger::~Logger()
{
    closeFile();
}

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
    // No private folder, no list: no default log either, rather than a file somewhere shared.
    const QString list = mList->listPath();
    if (list.isEmpty()) {
        QMutexLocker locker(&mLock);
        mPath.clear();
        return;
    }
    setLogFilePath(QFileInfo(list).path() + QLatin1Char('/') + name, registerAsTemporary);
}

void Logger::setLogFilePath(const QString& path, bool registerAsTemporary)
{
    {
        // Held for the assignment only, so the list does its own work outside mLock.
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

void Logger::setMaxFileSize(qint64 bytes)
{
    QMutexLocker locker(&mLock);
    mMaxFileSize = bytes;
}

void Logger::setKeptOldFiles(int count)
{
    QMutexLocker locker(&mLock);
    // A negative count becomes 0, which makes rotate() delete the full file instead of renaming
    // it.
    mKeptOldFiles = qMax(0, count);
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
    line += cutText(text);
    // The file format keeps the carriage return of its first home.
    line += "\r\n";
    return line;
}

// The limit counts UTF-8 bytes of the text alone; the note about the cut comes on top. write()
// masks the text before this, so a cut cannot leave half a secret that masking no longer
// recognises.
QByteArray Logger::cutText(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() <= maxTextBytes)
        return bytes;
    const qsizetype length = bytes.size();
    qsizetype end = maxTextBytes;
    // Bytes of the form 10xxxxxx continue a character, so the cut moves back to a character's
    // start. If the limit falls on the A9 of "é" (C3 A9), end steps back to C3 and the whole
    // character goes.
    while (end > 0 && (static_cast<unsigned char>(bytes.at(end)) & 0xC0) == 0x80)
        --end;
    bytes.truncate(end);
    bytes += " [cut, " + QByteArray::number(length) + " bytes in all]";
    return bytes;
}

int Logger::openLogFolder(const QString& folder, QString* reason)
{
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        *reason = errno == ELOOP || errno == ENOTDIR ? QStringLiteral("the folder is a link or not a folder")
                                                     : systemReason();
        return -1;
    }
    struct stat info
    {};
    // Checked on the open descriptor, so the answer holds for the very folder used later. Mode
    // 0755 passes; 0775 is refused, since 0775 & 022 is 020.
    if (::fstat(fd, &info) != 0 || !LocalUser::trusts(info.st_uid) || (info.st_mode & 022) != 0) {
        *reason = QStringLiteral("the folder belongs to someone else or others may write to it");
        ::close(fd);
        return -1;
    }
    return fd;
}

// O_NONBLOCK keeps the open from hanging on a FIFO of that name: without a reader it fails at
// once, and with one the regular-file check refuses it.
int Logger::openLogFile(int folder, const QByteArray& name, QString* reason)
{
    // Private from the moment it exists, and never through a planted link.
    constexpr int flags = O_WRONLY | O_APPEND | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;
    int fd = ::openat(folder, name.constData(), flags | O_CREAT | O_EXCL, 0600);
    if (fd >= 0)
        return fd;
    if (errno != EEXIST) {
        *reason = systemReason();
        return -1;
    }
    // One of ours from this start time (a restart within the second, a reopened file) goes on;
    // a file planted for us or a second name of someone else's file does not.
    fd = ::openat(folder, name.constData(), flags);
    if (fd < 0) {
        *reason = errno == ELOOP ? QStringLiteral("the file is a link") : systemReason();
        return -1;
    }
    struct stat info
    {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !LocalUser::trusts(info.st_uid) ||
        info.st_nlink != 1) {
        *reason = QStringLiteral("the file is not ours alone");
        ::close(fd);
        return -1;
    }
    // Opening an existing file leaves its mode alone, so an old 0644 is narrowed here.
    if ((info.st_mode & 077) != 0)
        ::fchmod(fd, 0600);
    return fd;
}

bool Logger::openFile(const QString& path)
{
    const QFileInfo where(path);
    QString reason;
    // After a rotation the folder is still open and is used again, so the new file lands beside
    // the renamed ones even if the path now leads elsewhere.
    if (mFolder < 0)
        mFolder = openLogFolder(where.path(), &reason);
    const QByteArray name = QFile::encodeName(where.fileName());
    const int fd = mFolder < 0 ? -1 : openLogFile(mFolder, name, &reason);
    if (fd < 0) {
        // Once, and the run goes on without a file.
        qCWarning(lcLogger).noquote() << QStringLiteral("Not logging to %1: %2.").arg(path, reason);
        closeFile();
        // With the path empty, write() returns early, so the warning is not repeated for every
        // line.
        mPath.clear();
        return false;
    }
    auto file = std::make_unique<QFile>();
    // On success the QFile owns fd and closes it; on failure it is still ours to close.
    if (!file->open(fd, QIODevice::WriteOnly | QIODevice::Append, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    mFile = std::move(file);
    mOpenPath = path;
    mFileName = name;
    return true;
}

void Logger::closeFile()
{
    mFile.reset();
    if (mFolder >= 0)
        ::close(mFolder);
    mFolder = -1;
}

void Logger::rotate()
{
    mFile.reset();
    const QByteArray base = mFileName;
    const auto numbered = [&base](int n) {
        return base + '.' + QByteArray::number(n);
    };
    if (mKeptOldFiles == 0) {
        ::unlinkat(mFolder, base.constData(), 0);
        return;
    }
    ::unlinkat(mFolder, numbered(mKeptOldFiles).constData(), 0);
    // Runs from the highest number down so that no rename overwrites a file not yet moved. With 3
    // kept: .3 is deleted, .2 becomes .3, .1 becomes .2, then the current file becomes .1.
    for (int n = mKeptOldFiles - 1; n >= 1; --n)
        ::renameat(mFolder, numbered(n).constData(), mFolder, numbered(n + 1).constData());
    ::renameat(mFolder, base.constData(), mFolder, numbered(1).constData());
}

void Logger::write(int levelBit, const char* prefix, const QString& text)
{
    QMutexLocker locker(&mLock);
    if ((mLevelMask & levelBit) == 0 || !mEnabled || mPath.isEmpty())
        return;
    if (!mFile && !openFile(mPath))
        return;
    // Whoever wrote the line, a secret sent this run never reaches the file.
    const QByteArray line = formatLine(QDateTime::currentDateTime(), prefix, SecretMask::masked(text));
    // An empty file is never rotated, so a line longer than the limit is still written. With a
    // limit of 1000, a file of 950 bytes and a line of 80 rotate first.
    if (mFile->size() > 0 && mFile->size() + line.size() > mMaxFileSize) {
        rotate();
        // Uses mOpenPath because mPath may have been changed while this file was open.
        if (!openFile(mOpenPath))
            return;
    }
    mFile->write(line);
    // Flushed per line, so readErrorLines(), which opens the file separately, sees it.
    mFile->flush();
}

// Reads the current file only, not the numbered older ones. The lock keeps write() from rotating
// it meanwhile.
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
        // The timestamp holds no comma, so field 1 starts with the level prefix formatLine() puts
        // after it.
        const QString level = line.section(QLatin1Char(','), 1, 1);
        if (level.contains(QLatin1String("Error")) || level.contains(QLatin1String("Exception")))
            lines << line;
    }
    return lines;
}

// The path stays set, so a later write() opens the file again and appends.
void Logger::close()
{
    QMutexLocker locker(&mLock);
    closeFile();
}

} // namespace HalvexCommon
