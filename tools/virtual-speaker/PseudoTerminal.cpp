/*
 * Creates a pseudo-terminal pair, sets it to raw mode and moves bytes between its master side and
 * the rest of the program without blocking. Incoming data is drained when the read notifier fires
 * and passed on as one signal. Outgoing data goes through a pending queue that is written at once
 * where possible and otherwise resumed by the write notifier. The master descriptor doubles as the
 * open flag, so it is set only after every step of opening has succeeded. A receiver of the signal
 * may close the port, and the order of steps in reading and closing allows for that.
 */
#include "PseudoTerminal.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <QtDebug>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Output the reader does not take is kept up to this size, then dropped like an overrun UART.
constexpr qsizetype kMaxPending = 4 * 1024 * 1024;
constexpr int kTerminalReadChunk = 4096;
constexpr int kRetryAfterHangupMs = 100;

// Reads errno, so it has to run straight after the failed call; open() therefore builds the
// message before it closes any descriptor.
QString systemError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(strerror(errno)));
}

} // namespace

PseudoTerminal::PseudoTerminal(QObject* parent)
    : QObject(parent)
{}

PseudoTerminal::~PseudoTerminal()
{
    close();
}

// Works on local descriptors until nothing can fail any more. On an error they are closed and the
// members stay unset, so isOpen() remains false and open() can be tried again.
bool PseudoTerminal::open(QString* error)
{
    if (isOpen())
        return true;

    const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0) {
        *error = systemError("posix_openpt");
        return false;
    }
    char name[128] = {};
    // The slave must be granted and unlocked before it can be opened by name.
    if (::grantpt(master) != 0 || ::unlockpt(master) != 0 || ::ptsname_r(master, name, sizeof name) != 0) {
        *error = systemError("preparing the pseudo-terminal");
        ::close(master);
        return false;
    }
    ::fcntl(master, F_SETFL, ::fcntl(master, F_GETFL) | O_NONBLOCK);

    // This descriptor also serves to set the line modes, before the link below points a reader to
    // the port.
    const int anchor = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (anchor < 0) {
        *error = systemError("opening the slave");
        ::close(master);
        return false;
    }
    // Raw mode switches off echo, line buffering and the translation of "\r" and "\n", so bytes
    // cross the pair unchanged.
    termios tio{};
    ::tcgetattr(anchor, &tio);
    ::cfmakeraw(&tio);
    ::cfsetispeed(&tio, B115200);
    ::cfsetospeed(&tio, B115200);
    tio.c_cflag |= CLOCAL | CREAD;
    ::tcsetattr(anchor, TCSANOW, &tio);

    if (!mLinkPath.isEmpty()) {
        // Replaced in one step, so a watcher never sees a link to a half-made port.
        const QByteArray link = QFile::encodeName(mLinkPath);
        // The link is made under a second name and renamed over the old one. A leftover of that
        // name is removed first, because symlink() fails on an existing path.
        const QByteArray tmp = link + ".new";
        ::unlink(tmp.constData());
        if (::symlink(name, tmp.constData()) != 0 || ::rename(tmp.constData(), link.constData()) != 0) {
            *error = systemError("making the link");
            ::unlink(tmp.constData());
            ::close(anchor);
            ::close(master);
            return false;
        }
    }

    mMaster = master;
    mAnchor = anchor;
    mPortPath = QString::fromLocal8Bit(name);
    mEchoWarned = false;
    mReadNotifier = new QSocketNotifier(mMaster, QSocketNotifier::Read, this);
    connect(mReadNotifier, &QSocketNotifier::activated, this, &PseudoTerminal::readMaster);
    mWriteNotifier = new QSocketNotifier(mMaster, QSocketNotifier::Write, this);
    // The master is writable nearly all the time, so an enabled notifier would fire without end.
    // flushOutput() enables it while bytes are waiting.
    mWriteNotifier->setEnabled(false);
    connect(mWriteNotifier, &QSocketNotifier::activated, this, &PseudoTerminal::flushOutput);
    return true;
}

// Does nothing on a closed port, so the destructor can call it regardless. The port path is kept
// and still names the last slave.
void PseudoTerminal::close()
{
    if (!isOpen())
        return;
    // The notifiers may be the caller (a read that led to an unplug), so they go later.
    for (QSocketNotifier* n : {mReadNotifier, mWriteNotifier}) {
        // Disabled right away, before the descriptors are closed, so that no notifier watches a
        // number the system may hand out again.
        n->setEnabled(false);
        n->deleteLater();
    }
    mReadNotifier = nullptr;
    mWriteNotifier = nullptr;
    if (!mLinkPath.isEmpty())
        ::unlink(QFile::encodeName(mLinkPath).constData());
    ::close(mAnchor);
    ::close(mMaster);
    mAnchor = -1;
    mMaster = -1;
    mPending.clear();
}

void PseudoTerminal::write(const QByteArray& bytes)
{
    if (!isOpen() || bytes.isEmpty())
        return;
    mPending += bytes;
    if (mPending.size() > kMaxPending) {
        qWarning("virtual-speaker: nobody reads the port; %lld bytes dropped",
                 static_cast<long long>(mPending.size()));
        // The whole queue goes, including the bytes just added, not merely the part above the
        // limit.
        mPending.clear();
        return;
    }
    flushOutput();
}

// Writes until the queue is empty or the terminal is full. If 4 of 10 bytes are taken, the other 6
// stay in front for the next try.
void PseudoTerminal::flushOutput()
{
    while (isOpen() && !mPending.isEmpty()) {
        const ssize_t n = ::write(mMaster, mPending.constData(), static_cast<size_t>(mPending.size()));
        if (n > 0) {
            mPending.remove(0, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // A full terminal keeps the bytes for later. Any other error empties the queue, which also
        // leaves the write notifier off, so a lasting error is not retried in a loop.
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            qWarning("virtual-speaker: writing the port failed: %s", strerror(errno));
            mPending.clear();
        }
        break;
    }
    if (mWriteNotifier)
        mWriteNotifier->setEnabled(!mPending.isEmpty());
}

// Reads until nothing is left, which relies on the master being non-blocking: otherwise the last
// read would hang.
void PseudoTerminal::readMaster()
{
    QByteArray got;
    char buffer[kTerminalReadChunk];
    for (;;) {
        const ssize_t n = ::read(mMaster, buffer, sizeof buffer);
        if (n > 0) {
            got.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EIO && mReadNotifier) {
            // No slave open at all (it should not happen while we hold one): back off, do not spin.
            mReadNotifier->setEnabled(false);
            // The notifier is the context of the timer, so if close() deletes it in the meantime
            // the callback is not run.
            QTimer::singleShot(kRetryAfterHangupMs, mReadNotifier,
                               [n = mReadNotifier] { n->setEnabled(true); });
        }
        break;
    }
    if (!got.isEmpty()) {
        // Comes before the signal, since a receiver may close the port and the descriptor with it.
        warnIfEchoing();
        emit bytesReceived(got);
    }
}

// Asks the master for the line modes the pair shares, so it sees a reader that has switched echo
// on. Warns once per opening.
void PseudoTerminal::warnIfEchoing()
{
    termios tio{};
    if (mEchoWarned || ::tcgetattr(mMaster, &tio) != 0 || !(tio.c_lflag & ECHO))
        return;
    mEchoWarned = true;
    qWarning("virtual-speaker: the port echoes what it receives; open it in raw mode without echo "
             "(socat: raw,echo=0), or the speaker reads its own answers back");
}
