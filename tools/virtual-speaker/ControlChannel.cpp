/*
 * Gathers bytes from standard input and from unix socket clients, cuts them into lines and emits
 * these as commands tagged with their source. The tag is the client's descriptor, or kStdin, and
 * reply() uses it to find the way back. Socket notifiers drive the reading, so an event loop must
 * run and one of the listen functions must be called first. Each source has its own buffer,
 * because a line may arrive in pieces.
 */
#include "ControlChannel.h"

#include <QFile>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int kControlReadChunk = 4096;
// An unfinished line may grow to 1048576 bytes; past that, takeLines() discards what has been
// collected.
constexpr qsizetype kMaxLine = 1024 * 1024;
} // namespace

ControlChannel::ControlChannel(QObject* parent)
    : QObject(parent)
{}

ControlChannel::~ControlChannel()
{
    for (const Client& c : std::as_const(mClients))
        ::close(c.fd);
    // The descriptor is set only when listenOnSocket() succeeded, so a path this object never
    // listened on is not unlinked.
    if (mListenFd >= 0) {
        ::close(mListenFd);
        ::unlink(QFile::encodeName(mSocketPath).constData());
    }
}

void ControlChannel::listenOnStdin()
{
    mStdinNotifier = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, this);
    connect(mStdinNotifier, &QSocketNotifier::activated, this, &ControlChannel::readStdin);
}

bool ControlChannel::listenOnSocket(const QString& path, QString* error)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Equal length is refused too, because the path needs a terminating zero; the zeroed address
    // supplies it after the copy.
    if (name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
        *error = QStringLiteral("the control socket path is too long: %1").arg(path);
        return false;
    }
    std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));

    // Only a socket left behind by an earlier run is replaced, never another kind of file.
    struct stat st
    {};
    // lstat() looks at a symbolic link itself, so a link to a socket stays in place and bind()
    // then fails.
    if (::lstat(name.constData(), &st) == 0 && S_ISSOCK(st.st_mode))
        ::unlink(name.constData());

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // Private from the moment it exists: a chmod after bind leaves a window, and follows links.
    const mode_t previousMask = ::umask(0077);
    // The mask applies to the whole process, so it is put back straight after bind().
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::umask(previousMask);
    if (!bound || ::listen(fd, 8) != 0) {
        *error = QStringLiteral("cannot listen on %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    mListenFd = fd;
    mSocketPath = path;
    mListenNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(mListenNotifier, &QSocketNotifier::activated, this, &ControlChannel::acceptClient);
    return true;
}

void ControlChannel::print(const QString& line)
{
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

void ControlChannel::reply(int client, const QString& line)
{
    print(line);
    if (client == kStdin)
        return;
    // The client may have gone before its answer is ready; then no entry matches and the line
    // appears on standard output alone.
    for (const Client& c : std::as_const(mClients)) {
        if (c.fd == client) {
            const QByteArray bytes = line.toUtf8() + '\n';
            // Best effort: a client that does not read its replies loses them.
            [[maybe_unused]] const ssize_t n = ::send(
                c.fd, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
            return;
        }
    }
}

void ControlChannel::readStdin()
{
    char buffer[kControlReadChunk];
    // One read per notification: standard input stays blocking for whoever shares it.
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (n > 0) {
        mStdinBuffer.append(buffer, n);
        takeLines(&mStdinBuffer, kStdin);
        return;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN))
        return;
    // At end of input the descriptor stays readable, and an enabled notifier would fire without
    // end.
    mStdinNotifier->setEnabled(false);
    if (!mStdinBuffer.isEmpty()) {
        // Completes a last line that came without a line break, so a final "quit" still runs, and
        // does so before stdinClosed().
        mStdinBuffer += '\n';
        takeLines(&mStdinBuffer, kStdin);
    }
    emit stdinClosed();
}

void ControlChannel::acceptClient()
{
    const int fd = ::accept4(mListenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (fd < 0)
        return;
    Client c;
    c.fd = fd;
    c.notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    // Captures the descriptor and not the entry, since entries move when mClients grows or
    // shrinks.
    connect(c.notifier, &QSocketNotifier::activated, this, [this, fd] { readClient(fd); });
    mClients << c;
}

void ControlChannel::readClient(int fd)
{
    for (Client& c : mClients) {
        if (c.fd != fd)
            continue;
        char buffer[kControlReadChunk];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            c.buffer.append(buffer, n);
            QByteArray lines = c.buffer;
            c.buffer.clear();
            // takeLines may run commands that touch mClients, so work on a copy.
            takeLines(&lines, fd);
            // Looked up afresh, as the client may have been dropped meanwhile. After "dump\nqu"
            // the remainder "qu" is stored ahead of anything buffered during the command.
            for (Client& again : mClients) {
                if (again.fd == fd)
                    again.buffer = lines + again.buffer;
            }
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
            dropClient(fd);
        }
        return;
    }
}

void ControlChannel::dropClient(int fd)
{
    for (qsizetype i = 0; i < mClients.size(); ++i) {
        if (mClients.at(i).fd == fd) {
            mClients.at(i).notifier->setEnabled(false);
            // Deleted later because this can run inside the notifier's own activated signal.
            mClients.at(i).notifier->deleteLater();
            ::close(fd);
            mClients.removeAt(i);
            return;
        }
    }
}

void ControlChannel::takeLines(QByteArray* buffer, int client)
{
    qsizetype end;
    while ((end = buffer->indexOf('\n')) >= 0) {
        QByteArray line = buffer->left(end);
        // Removed before the signal goes out, so the buffer no longer holds the line while its
        // command runs.
        buffer->remove(0, end + 1);
        if (line.endsWith('\r'))
            line.chop(1);
        // Blank lines emit nothing and so get no reply.
        if (!line.trimmed().isEmpty())
            emit commandReceived(QString::fromUtf8(line), client);
    }
    if (buffer->size() > kMaxLine)
        buffer->clear();
}
