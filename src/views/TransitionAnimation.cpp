/*
 * Replays an animation each time its transition triggers, until either object is destroyed.
 */
#include "TransitionAnimation.h"

#include <QAbstractAnimation>
#include <QtStateMachine/QAbstractTransition>

void TransitionAnimation::attach(QAbstractTransition* transition, QAbstractAnimation* animation)
{
    QObject::connect(transition, &QAbstractTransition::triggered, animation, [animation] {
        // start() does not rewind a running animation, so it is stopped first.
        if (animation->state() != QAbstractAnimation::Stopped) {
            animation->stop();
        }
        animation->start();
    });
}
