#pragma once

#include <QObject>
#include <QString>

// The byte pipe under a speaker connection. The real one is a serial port;
// tests script one.
class ISerialPortDevice : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ISerialPortDevice() override = default;

    virtual QString portName() const = 0;
    // Opens read-write with the link settings; true when the device opened
    // (a refused line setting is only a diagnostic).
    virtual bool open() = 0;
    virtual bool isOpen() const = 0;
    virtual void close() = 0;
    // -1 on a read error.
    virtual qint64 read(char* data, qint64 maxSize) = 0;
    virtual qint64 bytesAvailable() const = 0;
    // -1 on a write error; may write fewer bytes than given.
    virtual qint64 write(const char* data, qint64 size) = 0;

Q_SIGNALS:
    void readyRead();
    // The device went away under an open port (cable pulled); it is closed
    // already when this arrives.
    void deviceLost(const QString& reason);
};
