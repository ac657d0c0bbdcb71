/*
 * Waits while the speaker reports no power, then asks for its mode again.
 */
#include "SpcNoPower.h"

SpcNoPower::SpcNoPower(const Shared& shared, QState* parent)
    : SpcBase(shared, BramletConnection::StateNoPower, parent)
    , mReaskTimer(this)
{
    setObjectName(QStringLiteral("SpcNoPower"));
    mReaskTimer.setSingleShot(true);
    mReaskTimer.setInterval(reaskIntervalMs);
    connect(&mReaskTimer, &QTimer::timeout, this, [this] { sendGetMode(); });
}

void SpcNoPower::onEntry(QEvent* event)
{
    SpcBase::onEntry(event);
    clearInputBuffer();
    startResponseTimer();
    // By default this asks after 500 ms, leaving 500 ms for an answer before the response timeout.
    mReaskTimer.start();
}

void SpcNoPower::onExit(QEvent* event)
{
    // Keeps a pending request from being sent in another state.
    mReaskTimer.stop();
    SpcBase::onExit(event);
}
