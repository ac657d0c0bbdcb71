/*
 * Hands each traffic line, masked once more, to the slots connected to one shared emitter, and
 * tells callers whether there are any.
 */
#include "StigMessageEmitter.h"

#include "SecretMask.h"

#include <QMetaMethod>

StigMessageEmitter* StigMessageEmitter::instance()
{
    static StigMessageEmitter emitter;
    return &emitter;
}

void StigMessageEmitter::emitLogVeltoMessage(const QString& line)
{
    // The signal passes a non-const reference, so slots get a copy they may change.
    QString copy = SecretMask::masked(line);
    Q_EMIT signalLogVeltoMessage(copy);
}

bool StigMessageEmitter::hasListeners() const
{
    static const QMetaMethod signal = QMetaMethod::fromSignal(&StigMessageEmitter::signalLogVeltoMessage);
    return isSignalConnected(signal);
}
