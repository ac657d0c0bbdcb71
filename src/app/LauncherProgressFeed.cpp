/*
 * Follows one update session and mirrors it as a single rising bar on the launcher entry. begin()
 * opens a run, advance() moves the bar, and end() closes the run but leaves the hiding to a queued
 * call. mRunning and mEnding tell a live run from one still waiting to be hidden, and mRun tells
 * one run from the next.
 */
#include "LauncherProgressFeed.h"

#include "ILauncherProgress.h"
#include "UpdateSession.h"

LauncherProgressFeed::LauncherProgressFeed(ILauncherProgress* launcher, QObject* parent)
    : QObject(parent)
    , mLauncher(launcher)
{}

LauncherProgressFeed::~LauncherProgressFeed()
{
    if ((mRunning || mEnding) && mLauncher)
        mLauncher->hideProgress();
}

void LauncherProgressFeed::watchUpdate(UpdateSession* session)
{
    connect(session, &UpdateSession::started, this, &LauncherProgressFeed::begin);
    connect(session, &UpdateSession::percent, this, &LauncherProgressFeed::advance);
    connect(session, &UpdateSession::finished, this, [this](UpdateSession::Outcome outcome) {
        // A speaker that finished between two questions still reached the end.
        if (outcome == UpdateSession::Outcome::Updated && (mRunning || mEnding)) {
            mShown = 1.0;
            if (mLauncher)
                mLauncher->showProgress(mShown);
        }
        end();
    });
    connect(session, &UpdateSession::left, this, &LauncherProgressFeed::end);
}

double LauncherProgressFeed::fractionOf(UpdateProgressPhases::Phase phase, uint percent)
{
    const double share = qMin(percent, 100u) / 100.0;
    switch (phase) {
    case UpdateProgressPhases::Loading:
        return share / 2.0;
    case UpdateProgressPhases::Installing:
        // Installing at 40 percent gives 0.5 + 0.4 / 2 = 0.7; loading at 40 percent gives 0.2.
        return 0.5 + share / 2.0;
    case UpdateProgressPhases::Checking:
        break;
    }
    return 0.0;
}

void LauncherProgressFeed::begin()
{
    ++mRun;
    mRunning = true;
    mEnding = false;
    mShown = 0.0;
    if (mLauncher)
        mLauncher->showProgress(mShown);
}

void LauncherProgressFeed::advance(UpdateProgressPhases::Phase phase, uint percent)
{
    if (!mRunning)
        return;
    // Checking counts as 0.0, so without the maximum a check after loading would throw the bar
    // back to the start.
    mShown = qMax(mShown, fractionOf(phase, percent));
    if (mLauncher)
        mLauncher->showProgress(mShown);
}

void LauncherProgressFeed::end()
{
    if (!mRunning)
        return;
    mRunning = false;
    mEnding = true;
    // Hidden once the outcome has been heard: the update screen leaves the run on the outcome,
    // before this hears of it.
    const quint64 run = mRun;
    QMetaObject::invokeMethod(
        this,
        [this, run] {
            // A new run may have begun before this queued call is handled; its bar must not be
            // hidden by the old one.
            if (run != mRun || !mEnding)
                return;
            mEnding = false;
            if (mLauncher)
                mLauncher->hideProgress();
        },
        Qt::QueuedConnection);
}
