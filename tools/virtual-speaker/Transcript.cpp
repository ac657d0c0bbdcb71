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
    // Created private from the start, not narrowed afterwards.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = QStringLiteral("cannot write the transcript %1: %2")
                     .arg(path, QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    ::fchmod(fd, 0600);
    if (!mFile.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = QStringLiteral("cannot write the transcript %1: %2").arg(path, mFile.errorString());
        return false;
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
    line += '\n';
    mFile.write(line);
    mFile.flush();
}
