#pragma once

#include <QtStateMachine/QSignalTransition>

#include <functional>

// A signal transition whose target is built only when its signal first arrives: the screens
// after the language screen are made when the person leaves it, not at start-up.
class DeferredTargetTransition : public QSignalTransition
{
    Q_OBJECT

public:
    // resolve builds the target and sets it on this transition; without a target the signal is
    // ignored, as a state without that transition would ignore it.
    DeferredTargetTransition(const QObject* sender, const char* signal, QState* source,
                             std::function<void()> resolve);

protected:
    bool eventTest(QEvent* event) override;

private:
    std::function<void()> mResolve;
};
