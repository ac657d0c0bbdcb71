/*
 * Keeps a dialog's fade and the shade behind it continuous when they are started, interrupted or
 * turned round. The constructor connects the activation and deactivation groups to state slots and
 * finished slots; on a start, the state slot picks start values from two flags, mShown and
 * mHidden, and from an opposite animation that is still running. The finished slots set those
 * flags and, after a fade-out, bring the covered page back to the front. Both pairs of groups
 * share the one set of flags.
 */
#include "ScreenAnimationManager.h"

#include "ShadingWidget.h"

#include <QAnimationGroup>
#include <QPropertyAnimation>
#include <QStackedLayout>

namespace {
// Only the step from Stopped to Running counts as a start; resuming from a pause or stopping must
// not reset the start values.
bool isStart(QAbstractAnimation::State newState, QAbstractAnimation::State oldState)
{
    return oldState == QAbstractAnimation::Stopped && newState == QAbstractAnimation::Running;
}

bool isRunning(const QAbstractAnimation* animation)
{
    return animation && animation->state() == QAbstractAnimation::Running;
}

// Stopping only the two animations would leave their group running to its end, and the group's
// finished() would then dismiss the dialog that is just being shown (or show a stale flag).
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
    connectGroup(mPreSwooshActivation, &ScreenAnimationManager::preSwooshDialogActivationAnimationStateChanged,
                 &ScreenAnimationManager::preSwooshDialogActivationAnimationFinished);
    connectGroup(mPreSwooshDeactivation, &ScreenAnimationManager::preSwooshDialogDeactivationAnimationStateChanged,
                 &ScreenAnimationManager::preSwooshDialogDeactivationAnimationFinished);
}

void ScreenAnimationManager::connectGroup(
    const Pair& pair, void (ScreenAnimationManager::*stateSlot)(QAbstractAnimation::State, QAbstractAnimation::State),
    void (ScreenAnimationManager::*finishedSlot)())
{
    // The slots hang on the group and not on its two animations, so one start gives one call.
    // Either animation can lead to the group; a pair without one is left unconnected.
    QAbstractAnimation* group = pair.fade ? pair.fade->group() : nullptr;
    if (!group && pair.shade) {
        group = pair.shade->group();
    }
    if (!group) {
        return;
    }
    // A second connection would run the slot twice for one start, and the second run would find
    // the flags already changed by the first.
    connect(group, &QAbstractAnimation::stateChanged, this, stateSlot, Qt::UniqueConnection);
    connect(group, &QAbstractAnimation::finished, this, finishedSlot, Qt::UniqueConnection);
}

// Chooses where the shade begins: at 0 after a complete fade-out, at kShadeOpacity when a dialog
// is fully shown, otherwise at its present value. With the linear 300 ms fades of ScreenBuilder, a
// fade-out cut off after 100 ms hands on about two thirds of kShadeOpacity.
void ScreenAnimationManager::activationStarted(const Pair& activation, const Pair& deactivation)
{
    if (mHidden) {
        activation.shade->setStartValue(0);
        mHidden = false;
    } else if (mShown) {
        activation.shade->setStartValue(kShadeOpacity);
    } else if (isRunning(deactivation.shade) || isRunning(deactivation.fade)) {
        // A fade-out is playing: turn round from where it is.
        activation.shade->setStartValue(deactivation.shade->currentValue());
        stopInterrupted(deactivation.fade, deactivation.shade);
        mHidden = true;
    } else {
        // The activation restarted itself (one dialog replaced another mid-way): the shade goes on
        // from where it is rather than jumping back.
        if (auto* target = qobject_cast<ShadingWidget*>(activation.shade->targetObject())) {
            activation.shade->setStartValue(target->shadeOpacity());
        }
    }
    // Only the shade carries on from its present value; the dialog's contents start from 0.0 in
    // all four cases above.
    activation.fade->setStartValue(0.0);
    mShown = false;
}

// Mirrors activationStarted(), but here the contents are continued as well: a linear fade-in cut
// off at 150 of 300 ms leaves them at 0.5 and the shade at half, and the fade-out runs down from
// there.
void ScreenAnimationManager::deactivationStarted(const Pair& deactivation, const Pair& activation)
{
    if (mShown) {
        deactivation.fade->setStartValue(1.0);
        deactivation.shade->setStartValue(kShadeOpacity);
        mShown = false;
    } else if (mHidden) {
        deactivation.fade->setStartValue(0.0);
        deactivation.shade->setStartValue(0);
    } else {
        // A fade-in is playing: turn round from where it is.
        deactivation.fade->setStartValue(activation.fade->currentValue());
        deactivation.shade->setStartValue(activation.shade->currentValue());
        // The present values are read before this; stopping the fade-in keeps the two groups from
        // writing the same properties at once.
        stopInterrupted(activation.fade, activation.shade);
        mShown = true;
    }
    mHidden = false;
}

void ScreenAnimationManager::dialogActivationAnimationStateChanged(QAbstractAnimation::State newState,
                                                                   QAbstractAnimation::State oldState)
{
    if (!isStart(newState, oldState)) {
        return;
    }
    activationStarted(mDialogActivation, mDialogDeactivation);
    if (mSwooshStack && mShade) {
        // The stack shows all its pages at once, so this only raises the shade above the page,
        // which stays visible beneath it.
        mSwooshStack->setCurrentWidget(mShade);
    }
}

void ScreenAnimationManager::dialogDeactivationAnimationStateChanged(QAbstractAnimation::State newState,
                                                                     QAbstractAnimation::State oldState)
{
    if (isStart(newState, oldState)) {
        deactivationStarted(mDialogDeactivation, mDialogActivation);
    }
}

void ScreenAnimationManager::dialogActivationAnimationFinished()
{
    mShown = true;
}

void ScreenAnimationManager::dialogDeactivationAnimationFinished()
{
    mHidden = true;
    if (mSwooshStack && mSwooshFrame) {
        // The page is raised only at the end, so that the shade can be seen fading away over it.
        mSwooshStack->setCurrentWidget(mSwooshFrame);
    }
}

void ScreenAnimationManager::preSwooshDialogActivationAnimationStateChanged(QAbstractAnimation::State newState,
                                                                            QAbstractAnimation::State oldState)
{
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

void ScreenAnimationManager::preSwooshDialogDeactivationAnimationStateChanged(QAbstractAnimation::State newState,
                                                                              QAbstractAnimation::State oldState)
{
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
    // mSavedWidget is the page that was in front when the shade came up; if none was saved, the
    // stack is left as it is.
    if (mMainStack && mSavedWidget) {
        mMainStack->setCurrentWidget(mSavedWidget);
    }
}
