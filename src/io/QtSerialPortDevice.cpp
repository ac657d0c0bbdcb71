#include "QtSerialPortDevice.h"

#include "PortOwnership.h"
#include "SerialPortLockFile.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSerialPort, "tavrin.io.serialport", QtWarningMsg)

QtSerialPortDevice::QtSerialPortDevice(const QString& portName, QObject* parent)
    : ISerialPortDevice(parent)
    , mPortName(portName)
    , mPort(this)
    , mLockFolders(SerialPortLockFile::qtLockFolders())
{
    mPort.setPortName(portName);
    connect(&mPort, &QSerialPort::readyRead, this, &ISerialPortDevice::readyRead);
    connect(&mPort, &QSerialPort::errorOccurred, this, &QtSerialPortDevice::handleError);
}

QString QtSerialPortDevice::portName() const
{
    return mPortName;
}

void QtSerialPortDevice::setLockFolders(const QStringList& folders)
{
    mLockFolders = folders;
}

bool QtSerialPortDevice::open()
{
    // Checked here too: a link can be swapped after the port was found.
    if (const QString refusal = PortOwnership::refusal(mPortName); !refusal.isEmpty()) {
        qCWarning(lcSerialPort).noquote() << "Refusing to open" << mPortName << ":" << refusal;
        return false;
    }
    // QSerialPort would open whatever sits under its lock name, and a FIFO there never answers.
    if (const QString lock = SerialPortLockFile::path(mPortName, mLockFolders);
        !lock.isEmpty() && !SerialPortLockFile::isSafe(lock)) {
        qCWarning(lcSerialPort).noquote()
            << "Refusing to open" << mPortName << ": its lock file" << lock << "is not a regular file";
        return false;
    }
    if (mBeforeOpen)
        mBeforeOpen();
    if (!mPort.open(QIODevice::ReadWrite)) {
        qCWarning(lcSerialPort) << "Cannot open" << mPortName << ":" << mPort.errorString();
        return false;
    }
    if (const QString refusal = PortOwnership::descriptorRefusal(int(mPort.handle())); !refusal.isEmpty()) {
        qCWarning(lcSerialPort).noquote() << "Refusing" << mPortName << ":" << refusal;
        mPort.close();
        return false;
    }
    // A pseudo-terminal refuses some line settings (DTR); the link works without them.
    const auto check = [this](bool ok, const char* setting) {
        if (!ok)
            qCInfo(lcSerialPort) << mPortName << "refused" << setting << ":" << mPort.errorString();
    };
    check(mPort.setBaudRate(QSerialPort::Baud115200), "baud rate");
    check(mPort.setParity(QSerialPort::NoParity), "parity");
    check(mPort.setDataBits(QSerialPort::Data8), "data bits");
    check(mPort.setStopBits(QSerialPort::OneStop), "stop bits");
    check(mPort.setFlowControl(QSerialPort::NoFlowControl), "flow control");
    check(mPort.setDataTerminalReady(true), "DTR");
    mPort.clearError();
    return true;
}

bool QtSerialPortDevice::isOpen() const
{
    return mPort.isOpen();
}

void QtSerialPortDevice::close()
{
    if (mPort.isOpen())
        mPort.close();
}

qint64 QtSerialPortDevice::read(char* data, qint64 maxSize)
{
    return mPort.read(data, maxSize);
}

qint64 QtSerialPortDevice::bytesAvailable() const
{
    return mPort.isOpen() ? mPort.bytesAvailable() : 0;
}

qint64 QtSerialPortDevice::write(const char* data, qint64 size)
{
    const qint64 written = mPort.write(data, size);
    if (written > 0)
        mPort.flush();
    return written;
}

void QtSerialPortDevice::handleError(QSerialPort::SerialPortError error)
{
    // When the far end goes away QSerialPort reports a read error (on a
    // pseudo-terminal) or a resource error (USB), and keeps reporting it many
    // thousands of times a second until the port is closed.
    if ((error != QSerialPort::ReadError && error != QSerialPort::ResourceError) || !mPort.isOpen())
        return;
    const QString reason = mPort.errorString();
    qCInfo(lcSerialPort) << mPortName << "is gone:" << reason;
    mPort.close();
    Q_EMIT deviceLost(reason);
}

void QtSerialPortDevice::setBeforeOpenForTesting(std::function<void()> hook)
{
    mBeforeOpen = std::move(hook);
}
