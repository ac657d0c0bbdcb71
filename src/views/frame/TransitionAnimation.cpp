/*
 * Ties an animation to a transition through its triggered() signal and notes it in a dynamic
 * property of the transition, from which attached() reads the list back.
 */
#include "TransitionAnimation.h"

#include <QAbstractAnimation>
#include <QPointer>
#include <QVariant>
#include <QtStateMachine/QAbstractTransition>

namespace {
constexpr const char* kAttachedProperty = "tavrinAttachedAnimations";
} // namespace

void TransitionAnimation::attach(QAbstractTransition* transition, QAbstractAnimation* animation)
{
    QObject::connect(transition, &QAbstractTransition::triggered, animation, [animation] {
        if (animation->state() != QAbstractAnimation::Stopped) {
            // start() has no effect on a running animation, so it has to be stopped first to play
            // from the beginning.
            animation->stop();
        }
        animation->start();
    });
    QVariantList animations = transition->property(kAttachedProperty).toList();
    // A QPointer turns null when its animation is deleted, so attached() leaves that entry out
    // instead of returning a dangling pointer.
    animations.append(QVariant::fromValue(QPointer<QObject>(animation)));
    transition->setProperty(kAttachedProperty, animations);
}

QList<QAbstractAnimation*> TransitionAnimation::attached(const QAbstractTransition* transition)
{
    QList<QAbstractAnimation*> animations;
    for (const QVariant& value : transition->property(kAttachedProperty).toList()) {
        if (auto* animation = qobject_cast<QAbstractAnimation*>(value.value<QPointer<QObject>>().data())) {
            animations.append(animation);
        }
    }
    return animations;
}
