/*
 * Answers for the link while no machine state is active, leaving arrived bytes in the port.
 */
#include "SpcPreStateMachine.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcLink)

SpcPreStateMachine::SpcPreStateMachine(const Shared& shared, QState* parent)
    : SpcBase(shared, BramletConnection::StateDetecting, parent)
{
    setObjectName(QStringLiteral("SpcPreStateMachine"));
}

bool SpcPreStateMachine::processIncoming()
{
    qCDebug(lcLink) << "processIncoming called before state machine has begun!";
    // True keeps responseTimerFired() from reporting silence.
    return true;
}
