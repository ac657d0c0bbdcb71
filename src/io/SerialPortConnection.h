/*
 * Declares the link object that owns the port, the shared buffer, response timer and emitter, and
 * the machine whose states do the actual work. The port calls go to currentState(), so their
 * result depends on the mode the link is in: sendBytes(), for example, returns 1 in a state that
 * keeps the SpcBase version. The slots are run by the port, the timer and the states' entered and
 * exited signals.
 */
#pragma once

#include "BramletConnection.h"
#include "SpcSignalEmitter.h"

#include <QByteArray>
#include <QTimer>
#include <QtStateMachine/QStateMachine>

#include <memory>

class ISerialPortDevice;
class SpcBase;
class SpcEntry;
class SpcNoPower;
class SpcNoResponse;
class SpcPreStateMachine;
class SpcSpecialTapMode;
class SpcTapMode;
class SpcVeltoMode;

// A speaker on a serial port: finds out which mode its firmware is in,
// brings it to setup mode, and announces each setup-mode line.
class SerialPortConnection : public BramletConnection
{
    Q_OBJECT

public:
    static constexpr int responseTimeoutMs = 1000;

    explicit SerialPortConnection(const QString& portName, QObject* parent = nullptr);
    // Over another byte pipe (tests).
    explicit SerialPortConnection(std::unique_ptr<ISerialPortDevice> device, QObject* parent = nullptr);
    ~SerialPortConnection() override;

    bool openPort() override;
    bool isOpen() const override;
    void closePort() override;
    qint64 read(char* data, qint64 maxSize) override;
    qint64 bytesAvailable() const override;
    void clearInputBuffer() override;
    int sendBytes(const QByteArray& bytes) override;
    void returnToEntryState() override;
    QString portName() const override;
    BramletConnectionState currentConnectionState() const override;

    SpcBase* currentState() const;
    const QStateMachine& stateMachine() const { return mMachine; }

    // Tests shorten the link's timers.
    void setResponseTimeout(int ms) { mResponseTimer.setInterval(ms); }
    void setNoPowerReaskInterval(int ms);

public Q_SLOTS:
    // True when a line was handed over or the state acted on input; responseTimerFired() takes
    // false as silence.
    bool serialPortHasBytesToRead() override;
    void responseTimerFired();
    void spcEntryEntered();
    void spcVeltoModeEntered();
    void spcNoPowerEntered();
    void spcNoPowerExited();
    void spcNoResponseEntered();
    void spcPreStateMachineEntered();
    void spcTapModeEntered();

Q_SIGNALS:
    void sigBramletHasBadBCOVersion(bool bad);

private:
    void build();
    void deviceLost();
    void announceState();

    // Declared before mPort because the constructor reads it from the device before releasing
    // that.
    QString mPortName;
    QByteArray mInputBuffer;
    ISerialPortDevice* mPort;
    SpcSignalEmitter mEmitter;
    QTimer mResponseTimer;
    // Declared after the buffer, emitter and timer, so it is destroyed before them, together with
    // the states that point to them.
    QStateMachine mMachine;
    SpcEntry* mEntry = nullptr;
    SpcNoPower* mNoPower = nullptr;
    SpcNoResponse* mNoResponse = nullptr;
    SpcSpecialTapMode* mSpecialTapMode = nullptr;
    SpcTapMode* mTapMode = nullptr;
    SpcVeltoMode* mVeltoMode = nullptr;
    SpcPreStateMachine* mPreStateMachine = nullptr;
};
