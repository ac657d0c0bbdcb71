/*
 * Restarts detection: old input is cleared before the mode request so it cannot pass as the
 * answer.
 */
#include "SpcEntry.h"

SpcEntry::SpcEntry(const Shared& shared, QState* parent)
    : SpcBase(shared, BramletConnection::StateDetecting, parent)
{
    setObjectName(QStringLiteral("SpcEntry"));
}

void SpcEntry::onEntry(QEvent* event)
{
    SpcBase::onEntry(event);
    clearInputBuffer();
    sendGetMode();
    startResponseTimer();
}
