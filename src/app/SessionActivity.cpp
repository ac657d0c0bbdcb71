/*
 * Condenses the many signals of a join and an update session into two flags and tells listeners
 * when the busy state changes. The watch functions connect a session's signals to setJoining() and
 * setUpdating(), which alone change the flags. Outcomes are passed on as joinEnded and
 * updateEnded.
 */
#include "SessionActivity.h"

#include <QLoggingCategory>

#include <utility>

Q_LOGGING_CATEGORY(lcSessionActivity, "tavrin.app.sessionactivity", QtWarningMsg)

SessionActivity::SessionActivity(QObject* parent)
    : QObject(parent)
{}

void SessionActivity::watchJoin(JoinSession* session)
{
    connect(session, &JoinSession::sending, this, [this] { setJoining(true); });
    connect(session, &JoinSession::started, this, [this] { setJoining(true); });
    // A screen that leaves on the outcome may stop the session before this hears the outcome.
    connect(session, &JoinSession::finished, this, [this](JoinSession::Outcome outcome) {
        // The flag is cleared first, so whoever hears joinEnded no longer finds a join running.
        setJoining(false);
        Q_EMIT joinEnded(outcome);
    });
    const std::pair<void (JoinSession::*)(), const char*> ends[] = {
        {&JoinSession::refused, "refused"},
        {&JoinSession::notAnswering, "not answering"},
        {&JoinSession::abandoned, "abandoned"},
        {&JoinSession::stopped, "stopped"}};
    for (const auto& [end, why] : ends) {
        // The init capture copies the pointer, since a structured binding cannot be captured by
        // plain name in C++17.
        connect(session, end, this, [this, why = why] {
            qCDebug(lcSessionActivity) << "join left:" << why;
            setJoining(false);
        });
    }
}

void SessionActivity::watchUpdate(UpdateSession* session)
{
    connect(session, &UpdateSession::started, this, [this] { setUpdating(true); });
    connect(session, &UpdateSession::finished, this, [this](UpdateSession::Outcome outcome) {
        setUpdating(false);
        Q_EMIT updateEnded(outcome);
    });
    connect(session, &UpdateSession::left, this, [this] { setUpdating(false); });
}

void SessionActivity::setJoining(bool joining)
{
    // Both sending and started report a beginning, and several signals may report one end; the
    // repeats stop here.
    if (mJoining == joining)
        return;
    const bool wasBusy = isBusy();
    mJoining = joining;
    qCDebug(lcSessionActivity) << (joining ? "join began" : "join ended");
    if (isBusy() != wasBusy)
        Q_EMIT busyChanged(isBusy());
}

void SessionActivity::setUpdating(bool updating)
{
    if (mUpdating == updating)
        return;
    // Read before the flag changes, so that busyChanged goes out only when the overall answer
    // flips.
    const bool wasBusy = isBusy();
    mUpdating = updating;
    qCDebug(lcSessionActivity) << (updating ? "update began" : "update ended");
    if (isBusy() != wasBusy)
        Q_EMIT busyChanged(isBusy());
}
