#pragma once

#include "ISerialPortDevice.h"

#include <QByteArray>
#include <QList>

// A serial port played by the test: feed() makes bytes arrive, written() shows
// what the link sent, unplug() pulls the cable.
class ScriptedSerialPort : public ISerialPortDevice
{
    Q_OBJECT

public:
    explicit ScriptedSerialPort(const QString& name = QStringLiteral("/dev/ttyFAKE0"),
                                QObject* parent = nullptr);

    QString portName() const override { return mName; }
    bool open() override;
    bool isOpen() const override { return mOpen; }
    void close() override { mOpen = false; }
    qint64 read(char* data, qint64 maxSize) override;
    qint64 bytesAvailable() const override { return mIncoming.size(); }
    qint64 write(const char* data, qint64 size) override;

    // Bytes arrive from the speaker; readyRead() follows unless told not to.
    void feed(const QByteArray& bytes, bool notify = true);
    void unplug();

    // Everything written, and the same cut at each carriage return.
    QByteArray written() const { return mWritten; }
    QList<QByteArray> sentMessages() const;
    void clearWritten() { mWritten.clear(); }
    QByteArray pendingIncoming() const { return mIncoming; }
    qint64 largestRead() const { return mLargestRead; }

    bool openSucceeds = true;
    bool failWrites = false;

private:
    QString mName;
    bool mOpen = false;
    QByteArray mIncoming;
    QByteArray mWritten;
    qint64 mLargestRead = 0;
};
