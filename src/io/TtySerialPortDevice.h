#pragma once

#include "ISerialPortDevice.h"

#include <QByteArray>

#include <functional>

class QSocketNotifier;

// A speaker port on its terminal device, opened by us without blocking: taken for this process
// alone (TIOCEXCL, and flock, which other serial programs honour), 115200 baud, 8N1, no flow
// control, DTR on. No lock file: the lock folders are writable by every user, so nothing there
// may decide whether the port opens.
class TtySerialPortDevice : public ISerialPortDevice
{
    Q_OBJECT

public:
    // Bytes kept for a line that does not take them; beyond that a write fails.
    static constexpr qint64 maxPendingWriteBytes = 1 << 20;
    // Bytes read ahead of the reader; beyond that reading pauses until it catches up.
    static constexpr qint64 maxBufferedReadBytes = 1 << 20;

    explicit TtySerialPortDevice(const QString& portName, QObject* parent = nullptr);
    ~TtySerialPortDevice() override;

    QString portName() const override;
    bool open() override;
    bool isOpen() const override;
    void close() override;
    qint64 read(char* data, qint64 maxSize) override;
    qint64 bytesAvailable() const override;
    // Never blocks: what the line does not take at once goes out when it is ready.
    qint64 write(const char* data, qint64 size) override;

    // Bytes accepted by write() that the line has not taken yet.
    qint64 bytesToWrite() const { return mOutgoing.size(); }
    // The node opened for a bare name ("ttyACM0" is /dev/ttyACM0).
    static QString nodePath(const QString& portName);

    // Runs between the path checks and the open: a test swaps the port there.
    void setBeforeOpenForTesting(std::function<void()> hook);

private:
    bool takeLine();
    void setLine();
    void readLine();
    void writePending();
    void lose(const QString& reason);
    void loseLater(const QString& reason);

    QString mPortName;
    int mDescriptor = -1;
    QSocketNotifier* mReadNotifier = nullptr;
    QSocketNotifier* mWriteNotifier = nullptr;
    QByteArray mIncoming;
    QByteArray mOutgoing;
    std::function<void()> mBeforeOpen;
};
