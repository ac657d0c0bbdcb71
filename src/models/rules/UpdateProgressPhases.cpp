/*
 * Turns update transitions into what is displayed, delaying whatever follows a 100 % until a
 * single-shot timer expires. While the timer runs, installing reports only replace the stored
 * percent and an end report is ignored; the timeout then calls the slot chosen when the hold
 * began.
 */
#include "UpdateProgressPhases.h"

UpdateProgressPhases::UpdateProgressPhases(QObject* parent)
    : QObject(parent)
    , mPhaseTimer(this)
{
    qRegisterMetaType<UpdateProgressPhases::Phase>("UpdateProgressPhases::Phase");
    mPhaseTimer.setSingleShot(true);
    mPhaseTimer.setInterval(defaultHoldIntervalMs);
}

void UpdateProgressPhases::holdThen(void (UpdateProgressPhases::*next)())
{
    disconnect(&mPhaseTimer, &QTimer::timeout, this, nullptr);
    connect(&mPhaseTimer, &QTimer::timeout, this, next, Qt::UniqueConnection);
    mPhaseTimer.start();
    // The percent that began the hold belongs to the finished phase. After loading 100, installing
    // starts at 0 unless a report such as 30 arrives during the hold.
    mStoredPercent = 0;
}

void UpdateProgressPhases::onUpdateChecking()
{
    mPhase = Checking;
    Q_EMIT sigShowChecking();
}

void UpdateProgressPhases::onUpdateLoading(uint percent)
{
    mStoredPercent = percent;
    mPhase = Loading;
    Q_EMIT sigShowPercent(Loading, qMin(percent, 100u));
    if (percent == 100)
        holdThen(&UpdateProgressPhases::showStoredInstalling);
}

void UpdateProgressPhases::onUpdateInstalling(uint percent)
{
    mStoredPercent = percent;
    // Shown when the held phase is over.
    if (mPhaseTimer.isActive())
        return;
    mPhase = Installing;
    Q_EMIT sigShowPercent(Installing, qMin(percent, 100u));
    if (percent == 100)
        holdThen(&UpdateProgressPhases::onUpdateUpdated);
}

void UpdateProgressPhases::showStoredInstalling()
{
    onUpdateInstalling(mStoredPercent);
}

void UpdateProgressPhases::onUpdateUpdated()
{
    // The held 100 % comes first; the timer calls again.
    if (mPhaseTimer.isActive())
        return;
    disconnect(&mPhaseTimer, &QTimer::timeout, this, nullptr);
    mPhase = Checking;
    Q_EMIT sigUpdated();
}

void UpdateProgressPhases::stop()
{
    mPhaseTimer.stop();
    // Removes the pending target as well, so a later hold starts with no slot left over from this
    // run.
    disconnect(&mPhaseTimer, &QTimer::timeout, this, nullptr);
    mStoredPercent = 0;
    mPhase = Checking;
}
