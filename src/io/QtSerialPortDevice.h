#pragma once

#include "ISerialPortDevice.h"

#include <QSerialPort>
#include <QStringList>

#include <functional>

// A speaker port on QSerialPort: 115200 baud, 8N1, no flow control, DTR on.
class QtSerialPortDevice : public ISerialPortDevice
{
    Q_OBJECT

public:
    explicit QtSerialPortDevice(const QString& portName, QObject* parent = nullptr);

    QString portName() const override;
    bool open() override;
    bool isOpen() const override;
    void close() override;
    qint64 read(char* data, qint64 maxSize) override;
    qint64 bytesAvailable() const override;
    qint64 write(const char* data, qint64 size) override;

    // Where QSerialPort's lock file is looked for; Qt's own folders by default.
    void setLockFolders(const QStringList& folders);
    // Runs between the path checks and the open: a test swaps the port there.
    void setBeforeOpenForTesting(std::function<void()> hook);

private:
    void handleError(QSerialPort::SerialPortError error);

    QString mPortName;
    QSerialPort mPort;
    QStringList mLockFolders;
    std::function<void()> mBeforeOpen;
};
