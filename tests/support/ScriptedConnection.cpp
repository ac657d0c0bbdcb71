/*
 * Plays the link from memory: a test sets the state, queues stray bytes and announces answers,
 * while accepted writes pile up in a list.
 */
#include "ScriptedConnection.h"

ScriptedConnection::ScriptedConnection(QObject* parent)
    : BramletConnection(parent)
{}

qint64 ScriptedConnection::read(char* data, qint64 maxSize)
{
    const qint64 count = qMin<qint64>(maxSize, mStray.size());
    memcpy(data, mStray.constData(), size_t(count));
    mStray.remove(0, count);
    return count;
}

int ScriptedConnection::sendBytes(const QByteArray& bytes)
{
    // A refused write returns 1 and leaves no trace in sent.
    if (mState != StateVelto || failWrites)
        return 1;
    sent << bytes;
    return 0;
}

void ScriptedConnection::setState(BramletConnectionState state)
{
    // Stored before the signal, so a slot that asks for the current state gets the new one.
    mState = state;
    Q_EMIT connectionStateSet(state);
}

void ScriptedConnection::answer(const QByteArray& line)
{
    Q_EMIT lineReceived(line);
}
