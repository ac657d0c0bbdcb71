/*
 * Appends one JSON object per line to a private file, for raw traffic and for events alike. open()
 * checks the descriptor before emptying the file and handing it to mFile; after that both kinds of
 * entry go through write(), which does nothing while no file is open. The clock runs from
 * construction, so entry times count from there and not from open().
 */
#include "Transcript.h"

#include "ByteText.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Transcript::Transcript()
{
    mClock.start();
}

bool Transcript::open(const QString& path, QString* error)
{
    const auto fail = [&](const QString& why) {
        *error = QStringLiteral("cannot write the transcript %1: %2").arg(path, why);
        return false;
    };
    // Created private from the start; never through a link, never into a FIFO or someone else's
    // file, which would then receive every passphrase.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    // O_NONBLOCK makes a FIFO without a reader fail here instead of hanging the program.
    if (fd < 0)
        return fail(QString::fromLocal8Bit(strerror(errno)));
    struct stat info
    {};
    QString refusal;
    // The checks use the descriptor, so swapping the path afterwards can't change what was
    // checked. Truncation waits until they pass, which is why open has no O_TRUNC; fchmod is
    // needed because the 0600 above applies only to a newly created file.
    if (::fstat(fd, &info) != 0)
        refusal = QString::fromLocal8Bit(strerror(errno));
    else if (!S_ISREG(info.st_mode))
        refusal = QStringLiteral("not a regular file");
    else if (info.st_uid != ::geteuid())
        refusal = QStringLiteral("owned by another user");
    else if (::fchmod(fd, 0600) != 0 || ::ftruncate(fd, 0) != 0 ||
             ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        refusal = QString::fromLocal8Bit(strerror(errno));
    if (!refusal.isEmpty()) {
        ::close(fd);
        return fail(refusal);
    }
    // On success mFile owns the descriptor and closes it; on failure it is still ours to close.
    if (!mFile.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fail(mFile.errorString());
    }
    return true;
}

void Transcript::event(const QString& text)
{
    write("event", {}, false, text);
}

void Transcript::write(const char* direction, const QByteArray& bytes, bool withBytes, const QString& text)
{
    if (!mFile.isOpen())
        return;
    QJsonObject o;
    o.insert(QLatin1String("t"), mClock.elapsed());
    o.insert(QLatin1String("time"), QDateTime::currentDateTime().toString(Qt::ISODateWithMs));
    o.insert(QLatin1String("dir"), QLatin1String(direction));
    if (withBytes) {
        o.insert(QLatin1String("b64"), QString::fromLatin1(bytes.toBase64()));
        o.insert(QLatin1String("text"), ByteText::printable(bytes));
    } else {
        o.insert(QLatin1String("text"), text);
    }
    QByteArray line = QJsonDocument(o).toJson(QJsonDocument::Compact);
    // Compact JSON escapes line breaks inside strings, so this is the entry's only newline.
    line += '\n';
    mFile.write(line);
    mFile.flush();
}
