#pragma once

#include "JoinSession.h"
#include "UpdateSession.h"

#include <QObject>

// Whether the speaker is busy with a join or an update, from the sessions' own signals, however
// many sessions there are and whoever owns them. A join is busy from its send to its end (an
// outcome, abandoned, stopped, refused or unanswered), across the session that sends and the one
// that follows; an update from its start to its outcome or until it is left. Every outcome is
// passed on once, also when the session was left or stopped just before it was heard of.
class SessionActivity : public QObject
{
    Q_OBJECT

public:
    explicit SessionActivity(QObject* parent = nullptr);

    void watchJoin(JoinSession* session);
    void watchUpdate(UpdateSession* session);

    bool isJoining() const { return mJoining; }
    bool isUpdating() const { return mUpdating; }
    bool isBusy() const { return mJoining || mUpdating; }

Q_SIGNALS:
    void busyChanged(bool busy);
    void joinEnded(JoinSession::Outcome outcome);
    void updateEnded(UpdateSession::Outcome outcome);

private:
    void setJoining(bool joining);
    void setUpdating(bool updating);

    bool mJoining = false;
    bool mUpdating = false;
};
