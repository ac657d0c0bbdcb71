#include "SerialPortConnection.h"

#include "TtySerialPortDevice.h"
#include "SpcEntry.h"
#include "SpcNoPower.h"
#include "SpcNoResponse.h"
#include "SpcPreStateMachine.h"
#include "SpcSpecialTapMode.h"
#include "SpcTapMode.h"
#include "SpcVeltoMode.h"

#include <QLoggingCategory>
#include <QtStateMachine/QSignalTransition>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

SerialPortConnection::SerialPortConnection(const QString& portName, QObject* parent)
    : SerialPortConnection(std::make_unique<TtySerialPortDevice>(portName), parent)
{}

// mPortName must be initialised before mPort, because release() leaves device null.
SerialPortConnection::SerialPortConnection(std::unique_ptr<ISerialPortDevice> device, QObject* parent)
    : BramletConnection(parent)
    , mPortName(device->portName())
    , mPort(device.release())
    , mEmitter(this)
    , mResponseTimer(this)
    , mMachine(this)
{
    // The released pointer has no other owner, so the QObject tree deletes the device along with
    // this connection.
    mPort->setParent(this);
    build();
}

void SerialPortConnection::build()
{
    mResponseTimer.setSingleShot(true);
    mResponseTimer.setInterval(responseTimeoutMs);

    connect(mPort, &ISerialPortDevice::readyRead, this, &SerialPortConnection::serialPortHasBytesToRead);
    connect(mPort, &ISerialPortDevice::deviceLost, this, &SerialPortConnection::deviceLost);
    connect(&mEmitter, &SpcSignalEmitter::spcRequestMessageSent, this,
            &BramletConnection::requestMessageSent);
    connect(&mResponseTimer, &QTimer::timeout, this, &SerialPortConnection::responseTimerFired);

    const SpcBase::Shared shared{mPort, &mInputBuffer, &mResponseTimer, &mEmitter};
    mEntry = new SpcEntry(shared, &mMachine);
    mNoPower = new SpcNoPower(shared, &mMachine);
    mNoResponse = new SpcNoResponse(shared, &mMachine);
    mSpecialTapMode = new SpcSpecialTapMode(shared, &mMachine);
    mTapMode = new SpcTapMode(shared, &mMachine);
    mVeltoMode = new SpcVeltoMode(shared, &mMachine);
    // Stands in as the current state until the machine has entered one.
    mPreStateMachine = new SpcPreStateMachine(shared);
    mPreStateMachine->setParent(this);

    connect(mEntry, &QState::entered, this, &SerialPortConnection::spcEntryEntered);
    connect(mNoPower, &QState::entered, this, &SerialPortConnection::spcNoPowerEntered);
    connect(mNoResponse, &QState::entered, this, &SerialPortConnection::spcNoResponseEntered);
    connect(mSpecialTapMode, &QState::entered, this, &SerialPortConnection::spcTapModeEntered);
    connect(mTapMode, &QState::entered, this, &SerialPortConnection::spcTapModeEntered);
    connect(mVeltoMode, &QState::entered, this, &SerialPortConnection::spcVeltoModeEntered);
    connect(mPreStateMachine, &QState::entered, this, &SerialPortConnection::spcPreStateMachineEntered);
    connect(mNoPower, &QState::exited, this, &SerialPortConnection::spcNoPowerExited);
    connect(mSpecialTapMode, &SpcSpecialTapMode::sigReportBramletHasBadBCOVersion, this,
            &SerialPortConnection::sigBramletHasBadBCOVersion);

    // Each state gets the full set of transitions, so an emitter signal leads to the same target
    // whichever state is active. That includes the active state itself: it is then exited and
    // entered again, and its state is announced once more.
    const QList<SpcBase*> states{mEntry, mNoPower, mNoResponse, mSpecialTapMode, mTapMode, mVeltoMode};
    for (SpcBase* state : states) {
        state->addTransition(&mEmitter, &SpcSignalEmitter::goToSpcEntryState, mEntry);
        state->addTransition(&mEmitter, &SpcSignalEmitter::goToSpcNoResponseState, mNoResponse);
        state->addTransition(&mEmitter, &SpcSignalEmitter::spcVeltoGetModeReceived, mVeltoMode);
        state->addTransition(&mEmitter, &SpcSignalEmitter::spcTapHuhReceived, mSpecialTapMode);
        state->addTransition(&mEmitter, &SpcSignalEmitter::goToSpcTapModeState, mTapMode);
        state->addTransition(&mEmitter, &SpcSignalEmitter::spcLpmNoPowerReceived, mNoPower);
        state->addTransition(&mEmitter, &SpcSignalEmitter::spcNoResponseReceived, mNoResponse);
    }
    for (QState* state : std::initializer_list<QState*>{mEntry, mNoPower, mNoResponse, mSpecialTapMode,
                                                        mTapMode, mVeltoMode}) {
        connect(state, &QState::entered, this,
                [state] { qCDebug(lcLink) << "entered" << state->objectName(); });
    }

    mMachine.setInitialState(mEntry);
    // start() only schedules the entry into mEntry, which happens once control is back in the
    // event loop.
    mMachine.start();
}

SerialPortConnection::~SerialPortConnection()
{
    mResponseTimer.stop();
    mMachine.stop();
    currentState()->closePort();
}

SpcBase* SerialPortConnection::currentState() const
{
    const QSet<QAbstractState*> active = mMachine.configuration();
    for (QAbstractState* state : active) {
        if (auto* link = qobject_cast<SpcBase*>(state))
            return link;
    }
    return mPreStateMachine;
}

bool SerialPortConnection::openPort()
{
    return currentState()->openPort();
}

bool SerialPortConnection::isOpen() const
{
    return currentState()->isOpen();
}

void SerialPortConnection::closePort()
{
    currentState()->closePort();
}

qint64 SerialPortConnection::read(char* data, qint64 maxSize)
{
    return currentState()->read(data, maxSize);
}

qint64 SerialPortConnection::bytesAvailable() const
{
    return currentState()->bytesAvailable();
}

void SerialPortConnection::clearInputBuffer()
{
    currentState()->clearInputBuffer();
}

int SerialPortConnection::sendBytes(const QByteArray& bytes)
{
    return currentState()->sendBytes(bytes);
}

void SerialPortConnection::returnToEntryState()
{
    currentState()->goToEntry();
}

QString SerialPortConnection::portName() const
{
    return mPortName;
}

BramletConnection::BramletConnectionState SerialPortConnection::currentConnectionState() const
{
    return currentState()->connectionState();
}

void SerialPortConnection::setNoPowerReaskInterval(int ms)
{
    mNoPower->setReaskInterval(ms);
}

// Returns true when the state processed something or at least one line was emitted;
// responseTimerFired() takes false as silence. Without a line receiver nothing is read and the
// answer is false.
bool SerialPortConnection::serialPortHasBytesToRead()
{
    if (!hasLineReceiver())
        return false;
    // Kept for the whole loop, so that a change of state during an emit can be noticed. If the
    // first of three waiting lines causes one, the old state does not take the other two.
    SpcBase* state = currentState();
    const bool processed = state->processIncoming();
    bool handedOver = false;
    for (QByteArray line = state->nextMessage(); !line.isEmpty(); line = state->nextMessage()) {
        Q_EMIT lineReceived(line);
        handedOver = true;
        // The receiver may have sent the link elsewhere.
        if (currentState() != state)
            break;
    }
    return handedOver || processed;
}

void SerialPortConnection::responseTimerFired()
{
    // Bytes may have arrived without having been handled yet, so one last read decides whether the
    // speaker really stayed silent.
    if (!serialPortHasBytesToRead())
        Q_EMIT mEmitter.spcNoResponseReceived();
}

void SerialPortConnection::spcEntryEntered()
{
    // The reboot timer runs from here until velto mode or no power is entered. The tap modes and
    // no response leave it as it is, so passing through them neither stops nor restarts it.
    startBramletNeedsRebootTimer();
    announceState();
}

void SerialPortConnection::spcVeltoModeEntered()
{
    stopBramletNeedsRebootTimer();
    announceState();
}

void SerialPortConnection::spcNoPowerEntered()
{
    stopBramletNeedsRebootTimer();
    announceState();
}

void SerialPortConnection::spcNoPowerExited()
{
    // The machine exits the old state before entering the new one. Going from no power to velto
    // mode therefore starts the timer here and stops it straight afterwards, while going to a tap
    // mode leaves it running.
    startBramletNeedsRebootTimer();
}

void SerialPortConnection::spcNoResponseEntered()
{
    announceState();
}

void SerialPortConnection::spcPreStateMachineEntered()
{
    announceState();
}

void SerialPortConnection::spcTapModeEntered()
{
    announceState();
}

void SerialPortConnection::announceState()
{
    // The machine adds a state to its configuration before emitting entered(), so currentState()
    // already finds the new one. This also lets both tap modes share one slot.
    Q_EMIT connectionStateSet(currentConnectionState());
}

void SerialPortConnection::deviceLost()
{
    // Nothing more can be read or written: stop every timer so a vanished
    // port costs nothing until the registry drops the connection.
    mResponseTimer.stop();
    // Stopping the machine exits no state, so leaving no power cannot be relied on to end the
    // re-asking.
    mNoPower->stopReasking();
    stopBramletNeedsRebootTimer();
    mMachine.stop();
    // Drops any half-received line, which can no longer be completed.
    mInputBuffer.clear();
    // Comes last, so that receivers find the timers stopped and the buffer empty.
    Q_EMIT portGone();
}
