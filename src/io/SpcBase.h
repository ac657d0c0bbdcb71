#pragma once

#include "BramletConnection.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QtStateMachine/QState>

class ISerialPortDevice;
class QTimer;
class SpcSignalEmitter;

// Base of the link states of one speaker connection. All states share the
// port, the input buffer, the 1000 ms response timer and the emitter.
class SpcBase : public QState
{
    Q_OBJECT

public:
    struct Shared
    {
        ISerialPortDevice* port = nullptr;
        QByteArray* inputBuffer = nullptr;
        QTimer* responseTimer = nullptr;
        SpcSignalEmitter* emitter = nullptr;
    };

    static constexpr qint64 readChunkBytes = 20;
    // A scan of a thousand networks with long, escaped names is about 200 KB; input this long
    // without a line end is no answer, only garbage.
    static constexpr qsizetype maxInputBytes = 512 * 1024;

    SpcBase(const Shared& shared, BramletConnection::BramletConnectionState state, QState* parent = nullptr);

    virtual bool openPort();
    virtual bool isOpen() const;
    virtual void closePort();
    virtual qint64 read(char* data, qint64 maxSize);
    virtual qint64 bytesAvailable() const;
    virtual void clearInputBuffer();
    virtual int sendBytes(const QByteArray& bytes);
    virtual bool isPortName(const QString& name) const;
    virtual void readIntoBuffer();
    // Reads what arrived and acts on whole lines; true when a line was acted on.
    virtual bool processIncoming();
    // The next line for the proxy; empty outside setup mode.
    virtual QByteArray nextMessage();
    virtual BramletConnection::BramletConnectionState connectionState() const;
    virtual void startResponseTimer();
    virtual void stopResponseTimer();
    virtual int sendGetMode();
    virtual void goToEntry();
    virtual void reportNoResponse();
    virtual int reallySendBytesToBramlet(const QByteArray& bytes);
    virtual bool extractLine(QByteArray& line);
    virtual void logIncoming(const QByteArray& bytes);
    virtual void logOutgoing(const QByteArray& bytes);

    // Bytes 32..126 as they are, every other byte as a backslash and two
    // lowercase hex digits.
    static QString printable(const QByteArray& bytes);
    // The logged form of traffic: every passphrase and WEP key sent this run becomes "******"
    // wherever it stands, and so does the value of any passphrase or key request.
    static QString maskSecrets(const QString& printableText);
    // True while the traffic lines are written somewhere: the Stig log is on
    // or the developer message view listens.
    static bool trafficIsWatched();

protected:
    ISerialPortDevice* port() const { return mShared.port; }
    QByteArray& inputBuffer() const { return *mShared.inputBuffer; }
    SpcSignalEmitter* emitter() const { return mShared.emitter; }

private:
    Shared mShared;
    BramletConnection::BramletConnectionState mState;
};
