/*
 * Holds the user on a page of steps only while the driver check returns StepsNeeded. On entry
 * mayPass() runs the check; if it passes, next() is emitted at once and the page is skipped.
 * Otherwise the page is shown, and each request from it repeats the check through checkAgain().
 */
#include "AdminNeededState.h"

#include "AdminNeededWidget.h"
#include "DriverCheck.h"
#include "ILogger.h"
#include "IUsbDriverInstaller.h"
#include "LoggerFactory.h"

AdminNeededState::AdminNeededState(QWidget* widget, QState* parent, HalvexCommon::ILogger* logger)
    : WidgetState(QStringLiteral("AdminNeededState"), widget, parent)
    , mLogger(logger ? logger : HalvexCommon::LoggerFactory::instance().getLogger())
    , mStepsWidget(qobject_cast<AdminNeededWidget*>(widget))
{
    if (mStepsWidget)
        connect(mStepsWidget, &AdminNeededWidget::checkAgainRequested, this, &AdminNeededState::checkAgain);
}

bool AdminNeededState::mayPass()
{
    QString problem;
    const std::unique_ptr<HalvexCommon::IUsbDriverInstaller> installer =
        DriverCheck::createInstaller(&problem);
    if (!installer) {
        // Nothing here can tell; the driver check after the licence shows the failure instead
        // of leaving the user on an empty screen.
        mLogger->logInfo(problem);
        return true;
    }
    return DriverCheck::run(installer.get(), *mLogger) != DriverCheck::StepsNeeded;
}

void AdminNeededState::onEntry(QEvent* event)
{
    if (mayPass()) {
        // Calls QState directly to bypass WidgetState, whose entry would show the page.
        QState::onEntry(event);
        Q_EMIT next();
        return;
    }
    // Clears the mark of an earlier refusal before the page is shown again.
    if (mStepsWidget)
        mStepsWidget->setStillRefused(false);
    WidgetState::onEntry(event);
}

void AdminNeededState::checkAgain()
{
    // A request that arrives after the state was left must not emit next().
    if (!isActive())
        return;
    if (mayPass()) {
        Q_EMIT next();
        return;
    }
    if (mStepsWidget)
        mStepsWidget->setStillRefused(true);
}
