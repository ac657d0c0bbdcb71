#include "SessionActivity.h"

SessionActivity::SessionActivity(QObject* parent)
    : QObject(parent)
{}

void SessionActivity::watchJoin(JoinSession* session)
{
    connect(session, &JoinSession::sending, this, [this] { setJoining(true); });
    connect(session, &JoinSession::started, this, [this] { setJoining(true); });
    connect(session, &JoinSession::finished, this, [this](JoinSession::Outcome outcome) {
        const bool wasJoining = mJoining;
        setJoining(false);
        if (wasJoining)
            Q_EMIT joinEnded(outcome);
    });
    for (auto end :
         {&JoinSession::refused, &JoinSession::notAnswering, &JoinSession::abandoned, &JoinSession::stopped})
        connect(session, end, this, [this] { setJoining(false); });
}

void SessionActivity::watchUpdate(UpdateSession* session)
{
    connect(session, &UpdateSession::started, this, [this] { setUpdating(true); });
    connect(session, &UpdateSession::finished, this, [this](UpdateSession::Outcome outcome) {
        const bool wasUpdating = mUpdating;
        setUpdating(false);
        if (wasUpdating)
            Q_EMIT updateEnded(outcome);
    });
    connect(session, &UpdateSession::left, this, [this] { setUpdating(false); });
}

void SessionActivity::setJoining(bool joining)
{
    if (mJoining == joining)
        return;
    const bool wasBusy = isBusy();
    mJoining = joining;
    if (isBusy() != wasBusy)
        Q_EMIT busyChanged(isBusy());
}

void SessionActivity::setUpdating(bool updating)
{
    if (mUpdating == updating)
        return;
    const bool wasBusy = isBusy();
    mUpdating = updating;
    if (isBusy() != wasBusy)
        Q_EMIT busyChanged(isBusy());
}
