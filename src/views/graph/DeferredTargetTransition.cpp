#include "DeferredTargetTransition.h"

DeferredTargetTransition::DeferredTargetTransition(const QObject* sender, const char* signal, QState* source,
                                                   std::function<void()> resolve)
    : QSignalTransition(sender, signal, source)
    , mResolve(std::move(resolve))
{}

bool DeferredTargetTransition::eventTest(QEvent* event)
{
    if (!QSignalTransition::eventTest(event))
        return false;
    // The machine reads the targets only after this test, so a target set now is taken.
    if (!targetState() && mResolve)
        mResolve();
    return targetState() != nullptr;
}
