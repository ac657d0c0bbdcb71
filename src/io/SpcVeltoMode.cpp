/*
 * Runs the link in BramletConnection::StateVelto, where incoming bytes are buffered and handed out
 * one line at a time.
 */
#include "SpcVeltoMode.h"

SpcVeltoMode::SpcVeltoMode(const Shared& shared, QState* parent)
    : SpcBase(shared, BramletConnection::StateVelto, parent)
{
    setObjectName(QStringLiteral("SpcVeltoMode"));
}

void SpcVeltoMode::onEntry(QEvent* event)
{
    SpcBase::onEntry(event);
    // Comes after the base entry, so that a response timer running by then is stopped.
    stopResponseTimer();
}

bool SpcVeltoMode::processIncoming()
{
    readIntoBuffer();
    return true;
}

QByteArray SpcVeltoMode::nextMessage()
{
    QByteArray line;
    return extractLine(line) ? line : QByteArray();
}

int SpcVeltoMode::sendBytes(const QByteArray& bytes)
{
    return reallySendBytesToBramlet(bytes);
}
