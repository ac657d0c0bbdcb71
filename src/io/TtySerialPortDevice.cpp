/*
 * Drives a terminal device through non-blocking system calls, with two socket notifiers linking it
 * to the Qt event loop. open() checks the path, takes the line for this program alone and sets it
 * up; readLine() then moves arriving bytes into mIncoming, from which read() serves callers.
 * write() offers bytes to the system at once and keeps the rest in mOutgoing for writePending(). A
 * failing line ends in lose(), which closes the port and emits deviceLost(). A negative
 * mDescriptor marks the port as closed.
 */
#include "TtySerialPortDevice.h"

#include "PortOwnership.h"

#include <QFile>
#include <QLoggingCategory>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSerialPort, "tavrin.io.serialport", QtWarningMsg)

namespace {

constexpr qint64 ttyReadChunkBytes = 4096;

QString ttyErrorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Must run before the descriptor is closed, so the notifier stops watching a number the system may
// give to another file. The pointer is cleared at once, while the object itself lives until the
// event loop deletes it.
void retireTtyNotifier(QSocketNotifier*& notifier)
{
    if (!notifier)
        return;
    // It may be the one whose signal is running.
    notifier->setEnabled(false);
    notifier->deleteLater();
    notifier = nullptr;
}

} // namespace

TtySerialPortDevice::TtySerialPortDevice(const QString& portName, QObject* parent)
    : ISerialPortDevice(parent)
    , mPortName(portName)
{}

TtySerialPortDevice::~TtySerialPortDevice()
{
    close();
}

QString TtySerialPortDevice::portName() const
{
    return mPortName;
}

QString TtySerialPortDevice::nodePath(const QString& portName)
{
    // "ttyACM0" becomes "/dev/ttyACM0" and "pts/3" becomes "/dev/pts/3", while "./tty" is left as
    // it is.
    const bool isPath = portName.startsWith(QLatin1Char('/')) || portName.startsWith(QLatin1String("./")) ||
                        portName.startsWith(QLatin1String("../"));
    return isPath ? portName : QStringLiteral("/dev/") + portName;
}

bool TtySerialPortDevice::open()
{
    if (mDescriptor >= 0)
        return true;
    // Checked here too: a link can be swapped after the port was found.
    if (const QString refusal = PortOwnership::refusal(mPortName); !refusal.isEmpty()) {
        qCWarning(lcSerialPort).noquote() << "Refusing to open" << mPortName << ":" << refusal;
        return false;
    }
    // The hook runs after the path check and before the system open, a moment at which the path
    // can still come to lead elsewhere.
    if (mBeforeOpen)
        mBeforeOpen();
    // O_NONBLOCK: neither a line without carrier nor anything else at the path can hold the open.
    const QByteArray path = QFile::encodeName(nodePath(mPortName));
    do
        mDescriptor = ::open(path.constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    while (mDescriptor < 0 && errno == EINTR);
    if (mDescriptor < 0) {
        const int error = errno;
        qCWarning(lcSerialPort).noquote()
            << "Cannot open" << mPortName << ":"
            << (error == EBUSY ? QStringLiteral("another program holds it") : ttyErrorText(error));
        return false;
    }
    // Asks about the opened descriptor, so the answer concerns the file in hand whatever the path
    // leads to by now.
    if (const QString refusal = PortOwnership::descriptorRefusal(mDescriptor); !refusal.isEmpty()) {
        qCWarning(lcSerialPort).noquote() << "Refusing" << mPortName << ":" << refusal;
        ::close(mDescriptor);
        mDescriptor = -1;
        return false;
    }
    if (!takeLine()) {
        ::close(mDescriptor);
        mDescriptor = -1;
        return false;
    }
    setLine();
    mIncoming.clear();
    mOutgoing.clear();
    mReadNotifier = new QSocketNotifier(mDescriptor, QSocketNotifier::Read, this);
    connect(mReadNotifier, &QSocketNotifier::activated, this, &TtySerialPortDevice::readLine);
    mWriteNotifier = new QSocketNotifier(mDescriptor, QSocketNotifier::Write, this);
    // An idle line is almost always ready for writing, so this notifier would fire without pause;
    // write() turns it on while bytes wait.
    mWriteNotifier->setEnabled(false);
    connect(mWriteNotifier, &QSocketNotifier::activated, this, &TtySerialPortDevice::writePending);
    return true;
}

// On failure the descriptor is still open; open() closes it, which also gives up a lock taken
// here.
bool TtySerialPortDevice::takeLine()
{
    termios settings{};
    if (::tcgetattr(mDescriptor, &settings) != 0) {
        qCWarning(lcSerialPort).noquote() << "Refusing" << mPortName << ": it is not a terminal";
        return false;
    }
    // Root opens past another program's TIOCEXCL: it is just as taken.
    int exclusive = 0;
    // A failed query does not refuse the port; the lock below still decides.
    if (::ioctl(mDescriptor, TIOCGEXCL, &exclusive) == 0 && exclusive) {
        qCWarning(lcSerialPort).noquote() << "Cannot open" << mPortName << ": another program holds it";
        return false;
    }
    // Before TIOCEXCL, so a port that turns out taken keeps its holder's setting.
    int locked = -1;
    do
        locked = ::flock(mDescriptor, LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        const int error = errno;
        qCWarning(lcSerialPort).noquote()
            << "Cannot open" << mPortName << ":"
            << (error == EWOULDBLOCK ? QStringLiteral("another program holds its lock")
                                     : ttyErrorText(error));
        return false;
    }
    if (::ioctl(mDescriptor, TIOCEXCL) != 0) {
        qCWarning(lcSerialPort).noquote()
            << "Cannot take" << mPortName << "for this program alone:" << ttyErrorText(errno);
        return false;
    }
    return true;
}

void TtySerialPortDevice::setLine()
{
    // A pseudo-terminal refuses some line settings (DTR); the link works without them.
    termios settings{};
    if (::tcgetattr(mDescriptor, &settings) == 0) {
        ::cfmakeraw(&settings);
        // CSIZE is a mask of several bits and has to be cleared before CS8 is set. The result is 8
        // data bits, no parity, one stop bit and no flow control; CLOCAL makes the line ignore
        // modem status.
        settings.c_cflag &= ~tcflag_t(CSIZE | PARENB | CSTOPB | CRTSCTS);
        settings.c_cflag |= CS8 | CLOCAL | CREAD;
        settings.c_iflag &= ~tcflag_t(IXON | IXOFF | IXANY);
        // One byte makes a read: a read of nothing is then a hang-up, never an idle line.
        settings.c_cc[VMIN] = 1;
        // With no timer either, a read from an idle non-blocking line fails with EAGAIN, which
        // readLine() takes as the end of the data for now.
        settings.c_cc[VTIME] = 0;
        ::cfsetispeed(&settings, B115200);
        ::cfsetospeed(&settings, B115200);
        if (::tcsetattr(mDescriptor, TCSANOW, &settings) != 0)
            qCInfo(lcSerialPort) << mPortName << "refused the line settings:" << ttyErrorText(errno);
    } else {
        qCInfo(lcSerialPort) << mPortName << "has no line settings:" << ttyErrorText(errno);
    }
    const int dtr = TIOCM_DTR;
    if (::ioctl(mDescriptor, TIOCMBIS, &dtr) != 0)
        qCInfo(lcSerialPort) << mPortName << "refused DTR:" << ttyErrorText(errno);
}

bool TtySerialPortDevice::isOpen() const
{
    return mDescriptor >= 0;
}

void TtySerialPortDevice::close()
{
    if (mDescriptor < 0)
        return;
    retireTtyNotifier(mReadNotifier);
    retireTtyNotifier(mWriteNotifier);
    // The goodbye may still be waiting for the line; one more try, without waiting.
    if (!mOutgoing.isEmpty()) {
        const ssize_t written = ::write(mDescriptor, mOutgoing.constData(), size_t(mOutgoing.size()));
        // A failed write gives -1 and counts as 0: with 10 bytes waiting, the log says 10 unsent,
        // or 6 when 4 went out.
        if (written < mOutgoing.size())
            qCInfo(lcSerialPort) << mPortName << "closed with" << mOutgoing.size() - qMax<ssize_t>(written, 0)
                                 << "bytes unsent";
    }
    // A terminal that stays open elsewhere (a pseudo-terminal's maker) would stay exclusive.
    ::ioctl(mDescriptor, TIOCNXCL);
    ::close(mDescriptor);
    mDescriptor = -1;
    mIncoming.clear();
    mOutgoing.clear();
}

qint64 TtySerialPortDevice::read(char* data, qint64 maxSize)
{
    // Only what readLine() has buffered is served: -1 means closed, 0 that nothing is there right
    // now.
    if (mDescriptor < 0)
        return -1;
    const qint64 count = qMin<qint64>(maxSize, mIncoming.size());
    if (count <= 0)
        return 0;
    std::memcpy(data, mIncoming.constData(), size_t(count));
    mIncoming.remove(0, count);
    // readLine() switches the notifier off when the buffer is full; reading resumes here once
    // there is room. Without this no more input would arrive.
    if (mReadNotifier && !mReadNotifier->isEnabled() && mIncoming.size() < maxBufferedReadBytes)
        mReadNotifier->setEnabled(true);
    return count;
}

qint64 TtySerialPortDevice::bytesAvailable() const
{
    return mDescriptor >= 0 ? mIncoming.size() : 0;
}

// Returns how many bytes were written or queued, which is fewer than size when the queue fills up.
// If the system takes 60 of 100 bytes and the queue has room, the other 40 are kept and the result
// is 100.
qint64 TtySerialPortDevice::write(const char* data, qint64 size)
{
    if (mDescriptor < 0)
        return -1;
    if (size <= 0)
        return 0;
    qint64 done = 0;
    // Behind bytes still waiting, new ones wait too, in order.
    if (mOutgoing.isEmpty()) {
        ssize_t written = -1;
        do
            written = ::write(mDescriptor, data, size_t(size));
        while (written < 0 && errno == EINTR);
        if (written < 0) {
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // The link is inside its own send: the loss is announced once that is over.
                loseLater(ttyErrorText(errno));
                return -1;
            }
            written = 0;
        }
        done = written;
    }
    const qint64 kept = qMin<qint64>(size - done, maxPendingWriteBytes - mOutgoing.size());
    if (kept > 0)
        mOutgoing.append(data + done, kept);
    if (!mOutgoing.isEmpty() && mWriteNotifier)
        mWriteNotifier->setEnabled(true);
    // A full queue ends here; the 0 makes the send loop in SpcBase stop and report failure.
    if (done + qMax<qint64>(kept, 0) == 0) {
        qCWarning(lcSerialPort) << mPortName << "takes nothing:" << mOutgoing.size() << "bytes wait already";
        return 0;
    }
    return done + qMax<qint64>(kept, 0);
}

void TtySerialPortDevice::readLine()
{
    if (mDescriptor < 0)
        return;
    bool received = false;
    QString lost;
    while (mIncoming.size() < maxBufferedReadBytes) {
        char chunk[ttyReadChunkBytes];
        const ssize_t count = ::read(mDescriptor, chunk, sizeof chunk);
        if (count > 0) {
            mIncoming.append(chunk, count);
            received = true;
            continue;
        }
        if (count == 0) {
            lost = QStringLiteral("the line was hung up");
        } else if (errno == EINTR) {
            continue;
        } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
            // A pseudo-terminal whose other end closed says EIO; a pulled USB adapter EIO or ENODEV.
            lost = ttyErrorText(errno);
        }
        break;
    }
    // Bytes left with the system would fire the notifier again and again until read() makes room.
    if (mIncoming.size() >= maxBufferedReadBytes && mReadNotifier)
        mReadNotifier->setEnabled(false);
    // What came before the hang-up is still the speaker's.
    if (received)
        Q_EMIT readyRead();
    // A slot of readyRead() may have closed the port itself, and then no loss is reported. lose()
    // empties mIncoming, so this has to follow the signal.
    if (!lost.isEmpty() && mDescriptor >= 0)
        lose(lost);
}

void TtySerialPortDevice::writePending()
{
    if (mDescriptor < 0 || mOutgoing.isEmpty()) {
        if (mWriteNotifier)
            mWriteNotifier->setEnabled(false);
        return;
    }
    ssize_t written = -1;
    do
        written = ::write(mDescriptor, mOutgoing.constData(), size_t(mOutgoing.size()));
    while (written < 0 && errno == EINTR);
    // When the line is merely busy, the queue stays whole and the notifier stays on for the next
    // try. Other errors call lose() directly, since this runs from the notifier and not inside
    // write().
    if (written < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            lose(ttyErrorText(errno));
        return;
    }
    mOutgoing.remove(0, written);
    if (mOutgoing.isEmpty() && mWriteNotifier)
        mWriteNotifier->setEnabled(false);
}

void TtySerialPortDevice::lose(const QString& reason)
{
    if (mDescriptor < 0)
        return;
    qCInfo(lcSerialPort) << mPortName << "is gone:" << reason;
    // Closing first means that slots of deviceLost() find the port closed and can open it again.
    // It also makes a second queued loss end at the check above.
    close();
    Q_EMIT deviceLost(reason);
}

void TtySerialPortDevice::loseLater(const QString& reason)
{
    // With this object as context, Qt discards the call if the object is deleted before it runs.
    QMetaObject::invokeMethod(
        this, [this, reason] { lose(reason); }, Qt::QueuedConnection);
}

void TtySerialPortDevice::setBeforeOpenForTesting(std::function<void()> hook)
{
    mBeforeOpen = std::move(hook);
}
