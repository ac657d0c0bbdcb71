/*
 * Wires the driver check, the installation and the two result dialogs into one nested state
 * machine. The check is the initial state; its signals lead straight to the final state, to the
 * installation or to the failure dialog, and the installation leads on to success or failure. The
 * pages live in the dialog stack, and each screen state brings its page to the front through
 * showWidget. The force functions change the initial state and emit a signal, and onExit() puts
 * the check back as the initial state.
 */
#include "DriverInstallerTopState.h"

#include "CheckInstallDriverState.h"
#include "DriverInstallationFailedWidget.h"
#include "DriverInstalledWidget.h"
#include "InstallingDriverState.h"
#include "InstallingDriverWidget.h"
#include "LoggerFactory.h"
#include "TransitionAnimation.h"
#include "WidgetState.h"

#include <QLoggingCategory>
#include <QStackedWidget>
#include <QtStateMachine/QFinalState>
#include <QtStateMachine/QSignalTransition>

namespace {
Q_LOGGING_CATEGORY(lcDriverInstaller, "tavrin.views.driverinstaller", QtWarningMsg)

template <typename Sender, typename Signal>
QSignalTransition* link(QState* from, Sender* sender, Signal signal, QAbstractState* to,
                        QAbstractAnimation* animation = nullptr)
{
    // The from state owns the new transition, so callers may ignore the returned pointer.
    QSignalTransition* transition = from->addTransition(sender, signal, to);
    if (animation)
        TransitionAnimation::attach(transition, animation);
    return transition;
}
} // namespace

DriverInstallerTopState::DriverInstallerTopState(QStackedWidget* dialogStack, QAbstractAnimation* activation,
                                                 QAbstractAnimation* deactivation, QState* parent,
                                                 HalvexCommon::ILogger* logger)
    : QState(parent)
{
    setObjectName(QStringLiteral("DriverInstallerTopState"));
    // Without a stack nothing is built and the member pointers stay null, which is why onExit()
    // and the force functions test theirs before use.
    if (!dialogStack) {
        qCCritical(lcDriverInstaller)
            << "DriverInstallerTopState constructor called with null QStackedWidget!";
        return;
    }
    // Must come before the states are created: the check state dereferences its logger on entry.
    if (!logger)
        logger = HalvexCommon::LoggerFactory::instance().getLogger();

    // The stack is the parent of the pages, while the states further down are children of this
    // state.
    mInstallingWidget = new InstallingDriverWidget(dialogStack);
    mInstalledWidget = new DriverInstalledWidget(dialogStack);
    mFailedWidget = new DriverInstallationFailedWidget(dialogStack);
    for (QWidget* page : std::initializer_list<QWidget*>{mInstallingWidget, mInstalledWidget, mFailedWidget})
        dialogStack->addWidget(page);

    mCheck = new CheckInstallDriverState(this, logger);
    mInstalling = new InstallingDriverState(mInstallingWidget, this, logger);
    mInstalled = new WidgetState(QStringLiteral("DriverInstalledState"), mInstalledWidget, this);
    mFailed = new WidgetState(QStringLiteral("DriverInstallationFailedState"), mFailedWidget, this);
    mFinal = new QFinalState(this);
    mFinal->setObjectName(QStringLiteral("DriverInstallerFinal"));
    setInitialState(mCheck);

    // The two ways from the check to a dialog carry the activation animation, since the dialog
    // window has yet to appear. The moves between dialogs need none, and driverAlreadyInstalled
    // finishes without showing anything.
    link(mCheck, mCheck, &CheckInstallDriverState::testForDriverAlreadyInstalledFailed, mFailed, activation);
    link(mCheck, mCheck, &CheckInstallDriverState::needToInstallDriver, mInstalling, activation);
    link(mCheck, mCheck, &CheckInstallDriverState::driverAlreadyInstalled, mFinal);
    link(mInstalling, mInstalling, &InstallingDriverState::installerFailedToStart, mFailed);
    link(mInstalling, mInstalling, &InstallingDriverState::installerFailed, mFailed);
    link(mInstalling, mInstalling, &InstallingDriverState::driverInstalled, mInstalled);
    link(mInstalled, mInstalledWidget, &DriverInstalledWidget::sigContinue, mFinal, deactivation);
    link(mFailed, mFailedWidget, &DriverInstallationFailedWidget::quitProgram, mFinal);
    // A dismissed password prompt is no reason to end: the check and the installation run again.
    link(mFailed, mFailedWidget, &DriverInstallationFailedWidget::tryAgain, mCheck);
    // These transitions start from the three screens and not from the check or the final state, so
    // a goTo signal moves the flow only while one of the screens is active.
    for (QState* screen : {static_cast<QState*>(mInstalling), static_cast<QState*>(mInstalled),
                           static_cast<QState*>(mFailed)}) {
        link(screen, this, &DriverInstallerTopState::goToInstallingDriverState, mInstalling);
        link(screen, this, &DriverInstallerTopState::goToDriverInstalledState, mInstalled);
        link(screen, this, &DriverInstallerTopState::goToDriverInstallationFailedState, mFailed);
    }

    for (WidgetState* screen : {static_cast<WidgetState*>(mInstalling), mInstalled, mFailed})
        connect(screen, &WidgetState::showWidget, dialogStack, &QStackedWidget::setCurrentWidget);
    // The installer's own account of a failure goes on the failure dialog.
    connect(mFailed, &QState::entered, this, [this] { mFailedWidget->setCause(mInstalling->failureText()); });
    connect(mFailedWidget, &DriverInstallationFailedWidget::quitProgram, this,
            &DriverInstallerTopState::userRequestedQuitProgram);
    // The window is revealed for just the two outcomes of the check that lead to a dialog; when
    // access is already there, the user sees nothing.
    connect(mCheck, &CheckInstallDriverState::needToInstallDriver, this,
            &DriverInstallerTopState::revealDialog);
    connect(mCheck, &CheckInstallDriverState::testForDriverAlreadyInstalledFailed, this,
            &DriverInstallerTopState::revealDialog);
    // Quit has no deactivation animation on its transition, unlike Continue, so the request to
    // close the dialog window is sent from here.
    connect(mFailedWidget, &DriverInstallationFailedWidget::quitProgram, this,
            &DriverInstallerTopState::hideDialog);
}

void DriverInstallerTopState::revealDialog()
{
    Q_EMIT activateDialog();
}

void DriverInstallerTopState::hideDialog()
{
    Q_EMIT deactivateDialog();
}

// Undoes what a force function did to the initial state. Without this, the next entry would begin
// at the forced dialog and leave out the check.
void DriverInstallerTopState::onExit(QEvent* event)
{
    if (mCheck)
        setInitialState(mCheck);
    QState::onExit(event);
}

// Covers both situations: if the flow is not running, the new initial state decides where the next
// entry starts; if a dialog is on show, the signal moves straight to the installing one.
void DriverInstallerTopState::forceInstallingDriverState()
{
    if (!mInstalling)
        return;
    // Comes before the signal, because the state may be entered as soon as that is emitted and
    // would then start a real installation.
    mInstalling->skipInstallOnEntry();
    setInitialState(mInstalling);
    Q_EMIT goToInstallingDriverState();
}

void DriverInstallerTopState::forceDriverInstalledState()
{
    if (!mInstalled)
        return;
    setInitialState(mInstalled);
    Q_EMIT goToDriverInstalledState();
}

void DriverInstallerTopState::forceDriverInstallationFailedState()
{
    // Entering the failure state also fills in the cause from mInstalling->failureText(), so a
    // forced dialog shows whatever that returns at the time.
    if (!mFailed)
        return;
    setInitialState(mFailed);
    Q_EMIT goToDriverInstallationFailedState();
}
