#pragma once

#include <QList>

class QAbstractAnimation;
class QAbstractTransition;

// Qt's state machine runs a transition's animations only for properties its target states
// assign; the dialog fades assign none, so the group is started when the transition is taken
// (stopped and restarted when it is still running).
class TransitionAnimation
{
public:
    static void attach(QAbstractTransition* transition, QAbstractAnimation* animation);
    // What attach() gave the transition, in order; for reading the graph back.
    static QList<QAbstractAnimation*> attached(const QAbstractTransition* transition);
};
