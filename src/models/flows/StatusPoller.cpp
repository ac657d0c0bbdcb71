#include "StatusPoller.h"

#include "LoggerFactory.h"

StatusPoller::StatusPoller(int noStatus, QObject* parent)
    : QObject(parent)
    , mNoStatus(noStatus)
    , mPollTimer(this)
    , mLastStatus(noStatus)
{
    mPollTimer.setInterval(defaultPollIntervalMs);
    connect(&mPollTimer, &QTimer::timeout, this, [this] { poll(); });
}

void StatusPoller::startPollTimer()
{
    if (mPollTimer.isActive())
        return;
    mPollTimer.start();
    mLastStatus = mNoStatus;
}

void StatusPoller::lostContact(const QString& logText)
{
    resetController();
    HalvexCommon::LoggerFactory::instance().getLogger()->logError(logText);
    Q_EMIT sigFailSafeTimerExpired();
}
