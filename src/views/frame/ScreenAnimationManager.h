#pragma once

#include <QAbstractAnimation>
#include <QObject>
#include <QPointer>
#include <QVariant>

class QPropertyAnimation;
class QStackedLayout;
class QWidget;
class ShadingWidget;

// Keeps the dialog window's fade and the shade behind it continuous when a dialog is shown,
// changed or hidden, also when one animation interrupts the other. It reacts to the groups of
// the animations it is given (each animation must already sit in its parallel group); the
// groups themselves are started by the dialog machine's transitions.
class ScreenAnimationManager : public QObject
{
    Q_OBJECT

public:
    ScreenAnimationManager(
        QStackedLayout* mainStack, QStackedLayout* swooshStack, QWidget* swooshFrame, ShadingWidget* shade,
        ShadingWidget* preSwooshShade, QPropertyAnimation* dialogActivationFade,
        QPropertyAnimation* dialogActivationShade, QPropertyAnimation* dialogDeactivationFade,
        QPropertyAnimation* dialogDeactivationShade, QPropertyAnimation* preSwooshActivationFade,
        QPropertyAnimation* preSwooshActivationShade, QPropertyAnimation* preSwooshDeactivationFade,
        QPropertyAnimation* preSwooshDeactivationShade, QObject* parent = nullptr);

    bool isShown() const { return mShown; }
    bool isHidden() const { return mHidden; }

    static constexpr int kShadeOpacity = 166;

private Q_SLOTS:
    void dialogActivationAnimationStateChanged(QAbstractAnimation::State newState,
                                               QAbstractAnimation::State oldState);
    void dialogDeactivationAnimationStateChanged(QAbstractAnimation::State newState,
                                                 QAbstractAnimation::State oldState);
    void dialogActivationAnimationFinished();
    void dialogDeactivationAnimationFinished();
    void preSwooshDialogActivationAnimationStateChanged(QAbstractAnimation::State newState,
                                                        QAbstractAnimation::State oldState);
    void preSwooshDialogDeactivationAnimationStateChanged(QAbstractAnimation::State newState,
                                                          QAbstractAnimation::State oldState);
    void preSwooshDialogActivationAnimationFinished();
    void preSwooshDialogDeactivationAnimationFinished();

private:
    struct Pair
    {
        QPropertyAnimation* fade;
        QPropertyAnimation* shade;
    };

    void connectGroup(const Pair& pair,
                      void (ScreenAnimationManager::*stateSlot)(QAbstractAnimation::State,
                                                                QAbstractAnimation::State),
                      void (ScreenAnimationManager::*finishedSlot)());
    void groupStateChanged(const Pair& pair, QAbstractAnimation::State newState,
                           QAbstractAnimation::State oldState);
    void activationStarted(const Pair& activation, const Pair& deactivation);
    void deactivationStarted(const Pair& deactivation, const Pair& activation);

    QStackedLayout* mMainStack;
    QStackedLayout* mSwooshStack;
    QWidget* mSwooshFrame;
    ShadingWidget* mShade;
    ShadingWidget* mPreSwooshShade;
    Pair mDialogActivation;
    Pair mDialogDeactivation;
    Pair mPreSwooshActivation;
    Pair mPreSwooshDeactivation;
    QPointer<QWidget> mSavedWidget;
    bool mShown = true;
    bool mHidden = true;
    // Which kind of group started last, to tell an interrupted fade-out from a restarted fade-in.
    bool mActivationStartedLast = false;
    // Where the last group to stop left the window and the shade.
    QVariant mFadeWhenStopped{0.0};
    QVariant mShadeWhenStopped{0};
};
