/*
 * Fills a SystemInfo from small text files: the system's name from os-release and the memory
 * figures from meminfo, with Qt supplying the kernel text and a fallback name. A file that cannot
 * be read counts as empty content, so the parsers need no error path of their own and answer with
 * an empty name or -1. The parsers work on bytes alone and touch no file.
 */
#include "LinuxSystemInfoReader.h"

#include <QFile>
#include <QSysInfo>

#include <limits>

namespace HalvexCommon {

namespace {

// os-release values are shell strings: double quotes allow the escapes \" \\ \$ \`, single
// quotes none.
QString unquote(const QByteArray& raw)
{
    const QByteArray value = raw.trimmed();
    if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'')
        return QString::fromUtf8(value.mid(1, value.size() - 2));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        QByteArray result;
        const QByteArray inner = value.mid(1, value.size() - 2);
        for (qsizetype i = 0; i < inner.size(); ++i) {
            // The backslash is dropped only before one of the four characters: \$ becomes $, while
            // \n keeps both characters. A lone backslash at the end has nothing to escape and
            // stays.
            if (inner[i] == '\\' && i + 1 < inner.size() && QByteArray("\"\\$`").contains(inner[i + 1]))
                ++i;
            result += inner[i];
        }
        return QString::fromUtf8(result);
    }
    return QString::fromUtf8(value);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Both files are small; the bound guards against a path that leads somewhere endless.
    return file.read(1 << 16);
}

} // namespace

LinuxSystemInfoReader::LinuxSystemInfoReader() = default;

LinuxSystemInfoReader::LinuxSystemInfoReader(Paths paths)
    : mPaths(std::move(paths))
{}

void LinuxSystemInfoReader::fillSystemInfo(SystemInfo& info)
{
    // Starting from a fresh value keeps nothing of what the caller's object held before.
    info = SystemInfo();
    for (const QString& path : std::as_const(mPaths.osRelease)) {
        // The search ends at the first file that exists, even if it yields no name; Qt's product
        // name then fills in.
        if (QFile::exists(path)) {
            info.osName = prettyNameFromOsRelease(readFile(path));
            break;
        }
    }
    if (info.osName.isEmpty())
        info.osName = QSysInfo::prettyProductName();
    info.servicePack = QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion();

    const QByteArray meminfo = readFile(mPaths.meminfo);
    info.totalMemoryMb = megabytesFromMeminfo(meminfo, "MemTotal");
    // MemAvailable also counts the caches the kernel can give back, which MemFree leaves out.
    info.freeMemoryMb = megabytesFromMeminfo(meminfo, "MemAvailable");
}

QString LinuxSystemInfoReader::prettyNameFromOsRelease(const QByteArray& content)
{
    QString name;
    for (const QByteArray& line : content.split('\n')) {
        // sizeof counts the terminating zero too, so 13 - 1 = 12 characters are cut off before the
        // value.
        const QByteArray trimmed = line.trimmed();
        // The last assignment wins, as when the file is sourced by a shell.
        if (trimmed.startsWith("PRETTY_NAME="))
            name = unquote(trimmed.mid(int(sizeof("PRETTY_NAME=")) - 1)).trimmed();
    }
    return name;
}

qint32 LinuxSystemInfoReader::megabytesFromMeminfo(const QByteArray& content, const QByteArray& field)
{
    for (const QByteArray& line : content.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon < 0 || line.left(colon).trimmed() != field)
            continue;
        // "MemTotal:       16318584 kB": the unit is KiB.
        const QList<QByteArray> parts = line.mid(colon + 1).simplified().split(' ');
        if (parts.size() != 2 || parts.at(1) != "kB")
            return -1;
        bool ok = false;
        const qulonglong kilobytes = parts.at(0).toULongLong(&ok);
        // The range is checked before the cast, since a larger figure would not fit a qint32. The
        // division rounds down: 16318584 kB gives 15936.
        if (!ok || kilobytes / 1024 > qulonglong(std::numeric_limits<qint32>::max()))
            return -1;
        return qint32(kilobytes / 1024);
    }
    return -1;
}

} // namespace HalvexCommon
