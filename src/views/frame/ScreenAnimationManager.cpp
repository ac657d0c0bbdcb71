/*
 * Chooses the start values of a fade at the moment its group starts, so that the shade carries on
 * from where it stands. The groups report here when they change state: a stop records where the
 * window and the shade were, a start passes through activationStarted() or deactivationStarted(),
 * and finished() sets the shown or hidden flag. The normal and the pre-swoosh dialogs run the same
 * logic on shared flags but switch different stacks: the shade page comes up when an activation
 * starts and gives way when a deactivation has finished.
 */
#include "ScreenAnimationManager.h"

#include "ShadingWidget.h"

#include <QAnimationGroup>
#include <QPropertyAnimation>
#include <QStackedLayout>

namespace {
// Resuming from Paused does not count, so the start values are not chosen again halfway through a
// run.
bool isStart(QAbstractAnimation::State newState, QAbstractAnimation::State oldState)
{
    return oldState == QAbstractAnimation::Stopped && newState == QAbstractAnimation::Running;
}

// Stopping only the two animations could leave their group running to its end, and the group's
// finished() would then dismiss the dialog that is just being shown.
void stopInterrupted(QPropertyAnimation* fade, QPropertyAnimation* shade)
{
    if (QAnimationGroup* group = fade ? fade->group() : nullptr) {
        group->stop();
    }
    if (QAnimationGroup* group = shade ? shade->group() : nullptr) {
        group->stop();
    }
    if (fade) {
        fade->stop();
    }
    if (shade) {
        shade->stop();
    }
}
} // namespace

ScreenAnimationManager::ScreenAnimationManager(
    QStackedLayout* mainStack, QStackedLayout* swooshStack, QWidget* swooshFrame, ShadingWidget* shade,
    ShadingWidget* preSwooshShade, QPropertyAnimation* dialogActivationFade,
    QPropertyAnimation* dialogActivationShade, QPropertyAnimation* dialogDeactivationFade,
    QPropertyAnimation* dialogDeactivationShade, QPropertyAnimation* preSwooshActivationFade,
    QPropertyAnimation* preSwooshActivationShade, QPropertyAnimation* preSwooshDeactivationFade,
    QPropertyAnimation* preSwooshDeactivationShade, QObject* parent)
    : QObject(parent)
    , mMainStack(mainStack)
    , mSwooshStack(swooshStack)
    , mSwooshFrame(swooshFrame)
    , mShade(shade)
    , mPreSwooshShade(preSwooshShade)
    , mDialogActivation{dialogActivationFade, dialogActivationShade}
    , mDialogDeactivation{dialogDeactivationFade, dialogDeactivationShade}
    , mPreSwooshActivation{preSwooshActivationFade, preSwooshActivationShade}
    , mPreSwooshDeactivation{preSwooshDeactivationFade, preSwooshDeactivationShade}
{
    setObjectName(QStringLiteral("ScreenAnimationManager"));
    connectGroup(mDialogActivation, &ScreenAnimationManager::dialogActivationAnimationStateChanged,
                 &ScreenAnimationManager::dialogActivationAnimationFinished);
    connectGroup(mDialogDeactivation, &ScreenAnimationManager::dialogDeactivationAnimationStateChanged,
                 &ScreenAnimationManager::dialogDeactivationAnimationFinished);
    connectGroup(mPreSwooshActivation,
                 &ScreenAnimationManager::preSwooshDialogActivationAnimationStateChanged,
                 &ScreenAnimationManager::preSwooshDialogActivationAnimationFinished);
    connectGroup(mPreSwooshDeactivation,
                 &ScreenAnimationManager::preSwooshDialogDeactivationAnimationStateChanged,
                 &ScreenAnimationManager::preSwooshDialogDeactivationAnimationFinished);
}

void ScreenAnimationManager::connectGroup(
    const Pair& pair,
    void (ScreenAnimationManager::*stateSlot)(QAbstractAnimation::State, QAbstractAnimation::State),
    void (ScreenAnimationManager::*finishedSlot)())
{
    // Only one group is watched per pair, so both animations have to sit in the same one. A pair
    // without a group is left unconnected and its slots never run.
    QAbstractAnimation* group = pair.fade ? pair.fade->group() : nullptr;
    if (!group && pair.shade) {
        group = pair.shade->group();
    }
    if (!group) {
        return;
    }
    connect(group, &QAbstractAnimation::stateChanged, this, stateSlot, Qt::UniqueConnection);
    connect(group, &QAbstractAnimation::finished, this, finishedSlot, Qt::UniqueConnection);
}

void ScreenAnimationManager::activationStarted(const Pair& activation, const Pair& deactivation)
{
    // Both flags are true to begin with and hidden is tested first here, so the very first
    // activation brings the shade up from 0.
    if (mHidden) {
        activation.shade->setStartValue(0);
        mHidden = false;
    } else if (mShown) {
        // One dialog replaces another: the shade is already at 166 and starts there, so the
        // background does not brighten while the new content fades in.
        activation.shade->setStartValue(kShadeOpacity);
    } else {
        // A fade was cut short: go on from where it stopped. (Qt has already stopped the other
        // group, since both animate the same properties.)
        activation.shade->setStartValue(mShadeWhenStopped);
        if (!mActivationStartedLast) {
            // A group still running would come back through groupStateChanged() when stopped and
            // overwrite the saved values, which is why the start value is read before this.
            stopInterrupted(deactivation.fade, deactivation.shade);
            mHidden = true;
        }
    }
    // The content fades in from nothing in all three cases; only the shade can carry on from an
    // earlier value.
    activation.fade->setStartValue(0.0);
    mShown = false;
    mActivationStartedLast = true;
}

void ScreenAnimationManager::deactivationStarted(const Pair& deactivation, const Pair& activation)
{
    // Shown is tested first here, the reverse of activationStarted(), so with both flags still
    // true a deactivation starts from the full values, 1.0 and 166.
    if (mShown) {
        deactivation.fade->setStartValue(1.0);
        deactivation.shade->setStartValue(kShadeOpacity);
        mShown = false;
    } else if (mHidden) {
        deactivation.fade->setStartValue(0.0);
        deactivation.shade->setStartValue(0);
    } else {
        // A fade was cut short: turn round from where it stopped.
        deactivation.fade->setStartValue(mFadeWhenStopped);
        deactivation.shade->setStartValue(mShadeWhenStopped);
        if (mActivationStartedLast) {
            stopInterrupted(activation.fade, activation.shade);
            mShown = true;
        }
    }
    mHidden = false;
    mActivationStartedLast = false;
}

void ScreenAnimationManager::groupStateChanged(const Pair& pair, QAbstractAnimation::State newState,
                                               QAbstractAnimation::State oldState)
{
    // All four groups write to the same two values, which hold the position of whichever stopped
    // last. A run that reaches its end is recorded just like one cut short.
    if (oldState == QAbstractAnimation::Running && newState == QAbstractAnimation::Stopped) {
        mFadeWhenStopped = pair.fade->currentValue();
        mShadeWhenStopped = pair.shade->currentValue();
    }
}

void ScreenAnimationManager::dialogActivationAnimationStateChanged(QAbstractAnimation::State newState,
                                                                   QAbstractAnimation::State oldState)
{
    groupStateChanged(mDialogActivation, newState, oldState);
    if (!isStart(newState, oldState)) {
        return;
    }
    activationStarted(mDialogActivation, mDialogDeactivation);
    if (mSwooshStack && mShade) {
        mSwooshStack->setCurrentWidget(mShade);
    }
}

void ScreenAnimationManager::dialogDeactivationAnimationStateChanged(QAbstractAnimation::State newState,
                                                                     QAbstractAnimation::State oldState)
{
    groupStateChanged(mDialogDeactivation, newState, oldState);
    if (isStart(newState, oldState)) {
        deactivationStarted(mDialogDeactivation, mDialogActivation);
    }
}

void ScreenAnimationManager::dialogActivationAnimationFinished()
{
    // Qt emits finished() for a group that ran to its end, not for one stopped halfway, so an
    // interrupted fade-in does not get here.
    mShown = true;
}

void ScreenAnimationManager::dialogDeactivationAnimationFinished()
{
    mHidden = true;
    // The frame comes back only now, since switching earlier would take the shade away while it is
    // still fading. A fade-out cut short leaves the shade page up for the activation that follows.
    if (mSwooshStack && mSwooshFrame) {
        mSwooshStack->setCurrentWidget(mSwooshFrame);
    }
}

void ScreenAnimationManager::preSwooshDialogActivationAnimationStateChanged(
    QAbstractAnimation::State newState, QAbstractAnimation::State oldState)
{
    groupStateChanged(mPreSwooshActivation, newState, oldState);
    if (!isStart(newState, oldState)) {
        return;
    }
    activationStarted(mPreSwooshActivation, mPreSwooshDeactivation);
    if (mMainStack && mPreSwooshShade) {
        // Remember the page only once, so a second start does not save the shade itself.
        if (mMainStack->currentWidget() != mPreSwooshShade) {
            mSavedWidget = mMainStack->currentWidget();
        }
        mMainStack->setCurrentWidget(mPreSwooshShade);
    }
}

void ScreenAnimationManager::preSwooshDialogDeactivationAnimationStateChanged(
    QAbstractAnimation::State newState, QAbstractAnimation::State oldState)
{
    groupStateChanged(mPreSwooshDeactivation, newState, oldState);
    if (isStart(newState, oldState)) {
        deactivationStarted(mPreSwooshDeactivation, mPreSwooshActivation);
    }
}

void ScreenAnimationManager::preSwooshDialogActivationAnimationFinished()
{
    mShown = true;
}

void ScreenAnimationManager::preSwooshDialogDeactivationAnimationFinished()
{
    mHidden = true;
    // The saved page is held by a QPointer: if it has been destroyed meanwhile, it reads as null
    // and the stack is left as it is.
    if (mMainStack && mSavedWidget) {
        mMainStack->setCurrentWidget(mSavedWidget);
    }
}
