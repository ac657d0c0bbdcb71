#include "StigMessageEmitter.h"

StigMessageEmitter* StigMessageEmitter::instance()
{
    static StigMessageEmitter emitter;
    return &emitter;
}

void StigMessageEmitter::emitLogVeltoMessage(const QString& line)
{
    QString copy = line;
    Q_EMIT signalLogVeltoMessage(copy);
}
