/*
 * Runs a single-shot timer and, on expiry, calls the subclass's hook and reset, logs the text and
 * signals the loss.
 */
#include "FailSafeController.h"

#include "LoggerFactory.h"

FailSafeController::FailSafeController(const QString& lostContactText, QObject* parent)
    : QObject(parent)
    , mLostContactText(lostContactText)
    , mFailSafeTimer(this)
{
    mFailSafeTimer.setSingleShot(true);
    mFailSafeTimer.setInterval(defaultFailSafeIntervalMs);
    connect(&mFailSafeTimer, &QTimer::timeout, this, &FailSafeController::failSafeTimeout);
}

void FailSafeController::failSafeTimeout()
{
    failSafeExpiring();
    // Reset before the signal, so a slot may start a new operation that is not dropped again.
    resetController();
    HalvexCommon::LoggerFactory::instance().getLogger()->logError(mLostContactText);
    Q_EMIT sigFailSafeTimerExpired();
}
