/*
 * Tells the speaker to switch to setup mode, then asks for its mode; the inherited
 * processIncoming() acts on the answer.
 */
#include "SpcTapMode.h"

#include "WireProtocol.h"

SpcTapMode::SpcTapMode(const Shared& shared, QState* parent)
    : SpcBase(shared, BramletConnection::StateTap, parent)
{
    setObjectName(QStringLiteral("SpcTapMode"));
}

void SpcTapMode::onEntry(QEvent* event)
{
    SpcBase::onEntry(event);
    clearInputBuffer();
    reallySendBytesToBramlet(Wire::switchToSetupMode);
    sendGetMode();
    startResponseTimer();
}
