#include "LauncherProgressFeed.h"

#include "ILauncherProgress.h"
#include "UpdateSession.h"

LauncherProgressFeed::LauncherProgressFeed(ILauncherProgress* launcher, QObject* parent)
    : QObject(parent)
    , mLauncher(launcher)
{}

LauncherProgressFeed::~LauncherProgressFeed()
{
    if (mRunning && mLauncher)
        mLauncher->hideProgress();
}

void LauncherProgressFeed::watchUpdate(UpdateSession* session)
{
    connect(session, &UpdateSession::started, this, &LauncherProgressFeed::begin);
    connect(session, &UpdateSession::percent, this, &LauncherProgressFeed::advance);
    connect(session, &UpdateSession::finished, this, [this](UpdateSession::Outcome outcome) {
        // A speaker that finished between two questions still reached the end.
        if (outcome == UpdateSession::Outcome::Updated)
            advance(UpdateProgressPhases::Installing, 100);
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
        return 0.5 + share / 2.0;
    case UpdateProgressPhases::Checking:
        break;
    }
    return 0.0;
}

void LauncherProgressFeed::begin()
{
    mRunning = true;
    mShown = 0.0;
    if (mLauncher)
        mLauncher->showProgress(mShown);
}

void LauncherProgressFeed::advance(UpdateProgressPhases::Phase phase, uint percent)
{
    if (!mRunning)
        return;
    mShown = qMax(mShown, fractionOf(phase, percent));
    if (mLauncher)
        mLauncher->showProgress(mShown);
}

void LauncherProgressFeed::end()
{
    if (!mRunning)
        return;
    mRunning = false;
    if (mLauncher)
        mLauncher->hideProgress();
}
