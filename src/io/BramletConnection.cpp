/*
 * Answers the port calls as a connection with no port behind it: opening fails, nothing can be
 * read and bytes to send are dropped. What does work here is the reboot timer, with its flag and
 * signal, and the test for a line receiver.
 */
#include "BramletConnection.h"

#include <QMetaMethod>

BramletConnection::BramletConnection(QObject* parent)
    : QObject(parent)
    , mNeedsRebootTimer(this)
{
    qRegisterMetaType<BramletConnection::BramletConnectionState>();
    mNeedsRebootTimer.setSingleShot(true);
    // Single shot: one start gives at most one timeout. As a child of this object, the timer moves
    // with it to another thread, and it must be started and stopped in that thread.
    mNeedsRebootTimer.setInterval(needsRebootTimeoutMs);
    connect(&mNeedsRebootTimer, &QTimer::timeout, this, &BramletConnection::bramletNeedsRebootTimeout);
}

BramletConnection::~BramletConnection() = default;

bool BramletConnection::openPort()
{
    return false;
}

bool BramletConnection::isOpen() const
{
    return false;
}

void BramletConnection::closePort() {}

qint64 BramletConnection::read(char*, qint64)
{
    return -1;
}

qint64 BramletConnection::bytesAvailable() const
{
    return 0;
}

void BramletConnection::clearInputBuffer() {}

int BramletConnection::sendBytes(const QByteArray&)
{
    return 1;
}

void BramletConnection::returnToEntryState() {}

QString BramletConnection::portName() const
{
    return QString();
}

BramletConnection::BramletConnectionState BramletConnection::currentConnectionState() const
{
    return StateDetecting;
}

bool BramletConnection::needsReboot() const
{
    return mNeedsReboot;
}

bool BramletConnection::serialPortHasBytesToRead()
{
    return false;
}

bool BramletConnection::hasLineReceiver() const
{
    // Asks about the connections of this moment, so the answer can change as receivers connect and
    // disconnect.
    return isSignalConnected(QMetaMethod::fromSignal(&BramletConnection::lineReceived));
}

void BramletConnection::startBramletNeedsRebootTimer()
{
    // Starting a running timer begins the full wait again. The flag is cleared as well, so an
    // earlier timeout does not count for the new wait.
    mNeedsRebootTimer.start();
    mNeedsReboot = false;
}

void BramletConnection::stopBramletNeedsRebootTimer()
{
    mNeedsRebootTimer.stop();
    mNeedsReboot = false;
}

void BramletConnection::bramletNeedsRebootTimeout()
{
    // Set before the signal, so a directly connected slot that calls needsReboot() already gets
    // true. It stays set until the timer is next started or stopped.
    mNeedsReboot = true;
    Q_EMIT bramletNeedsReboot();
}
