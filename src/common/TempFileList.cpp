/*
 * Keeps a text file of paths to delete later. add() appends a path, and removeAll() goes through
 * the lines, deletes each entry and drops the list itself only if nothing failed. Both hold mLock
 * throughout, so no path can be appended between the reading of the list and its deletion. With an
 * empty list path, both do nothing.
 */
#include "TempFileList.h"

#include "PrivateFolder.h"

#include <QFile>
#include <QTextStream>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace HalvexCommon {

namespace {

// Absent is kept apart from Failed because a file already gone is no reason to keep the list.
enum class Removal
{
    Absent,
    Removed,
    Failed
};

// Removes the named entry itself: a symlink is unlinked, never followed, and a
// folder is never touched.
Removal removeEntry(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat info
    {};
    // Only ENOENT proves there is nothing to delete; after any other error, such as a folder that
    // may not be searched, the file may still exist.
    if (::lstat(native.constData(), &info) != 0)
        return errno == ENOENT ? Removal::Absent : Removal::Failed;
    if (S_ISDIR(info.st_mode))
        return Removal::Failed;
    return ::unlink(native.constData()) == 0 ? Removal::Removed : Removal::Failed;
}

} // namespace

TempFileList& TempFileList::instance()
{
    static TempFileList list(PrivateFolder::filePath(QStringLiteral("HalvexTempFiles.txt")));
    return list;
}

TempFileList::TempFileList(QString listPath)
    : mListPath(std::move(listPath))
{}

QString TempFileList::listPath() const
{
    QMutexLocker locker(&mLock);
    return mListPath;
}

void TempFileList::add(const QString& path)
{
    QMutexLocker locker(&mLock);
    if (mListPath.isEmpty())
        return;
    QFile list(mListPath);
    // If the list cannot be opened the path is not recorded, and the caller is not told.
    if (!list.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return;
    list.write(path.toUtf8());
    list.write("\n");
}

bool TempFileList::removeAll()
{
    QMutexLocker locker(&mLock);
    if (mListPath.isEmpty())
        return false;
    QFile list(mListPath);
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    bool everythingRemoved = true;
    while (!list.atEnd()) {
        QByteArray line = list.readLine();
        const qsizetype nul = line.indexOf('\0');
        if (nul >= 0)
            line.truncate(nul);
        line.replace("\n", "");
        line.replace("\r", "");
        if (line.isEmpty())
            continue;
        // A path listed twice does no harm: the first pass removes it and the second finds it
        // absent. The same holds when a kept list is read again by a later run.
        if (removeEntry(QString::fromUtf8(line)) == Removal::Failed)
            everythingRemoved = false;
    }
    list.close();
    if (everythingRemoved)
        list.remove();
    return everythingRemoved;
}

} // namespace HalvexCommon
