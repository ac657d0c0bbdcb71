/*
 * Imitates a port with two buffers: feed() fills the one read() drains, and write() fills the one
 * sentMessages() cuts up.
 */
#include "ScriptedSerialPort.h"

ScriptedSerialPort::ScriptedSerialPort(const QString& name, QObject* parent)
    : ISerialPortDevice(parent)
    , mName(name)
{}

bool ScriptedSerialPort::open()
{
    mOpen = openSucceeds;
    return mOpen;
}

qint64 ScriptedSerialPort::read(char* data, qint64 maxSize)
{
    if (!mOpen)
        return -1;
    const qint64 count = qMin<qint64>(maxSize, mIncoming.size());
    // Keeps the largest chunk handed out, not the size asked for.
    mLargestRead = qMax(mLargestRead, count);
    memcpy(data, mIncoming.constData(), size_t(count));
    mIncoming.remove(0, count);
    return count;
}

qint64 ScriptedSerialPort::write(const char* data, qint64 size)
{
    if (!mOpen || failWrites)
        return -1;
    mWritten.append(data, size);
    return size;
}

void ScriptedSerialPort::feed(const QByteArray& bytes, bool notify)
{
    mIncoming += bytes;
    if (notify)
        Q_EMIT readyRead();
}

void ScriptedSerialPort::unplug()
{
    // Closed and emptied before the signal, so its slots find a dead port.
    mOpen = false;
    mIncoming.clear();
    Q_EMIT deviceLost(QStringLiteral("No such file or directory"));
}

QList<QByteArray> ScriptedSerialPort::sentMessages() const
{
    // "a\rb\r" splits into "a", "b" and an empty tail, which is dropped; an unfinished "b" stays.
    QList<QByteArray> messages = mWritten.split('\r');
    if (!messages.isEmpty() && messages.last().isEmpty())
        messages.removeLast();
    return messages;
}
