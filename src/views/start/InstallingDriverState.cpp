/*
 * Runs the driver installation while its state is active. Entering the state starts the animation
 * and the installer, which is built on first need through createInstaller and kept for later
 * entries. The installer's DriverInstallComplete signal leads to driverInstallComplete, which
 * turns the result into driverInstalled or installerFailed. Leaving the state stops the animation.
 */
#include "InstallingDriverState.h"

#include "DriverCheck.h"
#include "ILogger.h"
#include "IUsbDriverInstaller.h"
#include "InstallingDriverWidget.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcInstalling, "tavrin.views.installingdriver", QtWarningMsg)
}

InstallingDriverState::InstallingDriverState(InstallingDriverWidget* widget, QState* parent,
                                             HalvexCommon::ILogger* logger)
    : WidgetState(QStringLiteral("InstallingDriverState"), widget, parent)
    , mWidget(widget)
    , mLogger(logger)
{}

InstallingDriverState::~InstallingDriverState() = default;

HalvexCommon::IUsbDriverInstaller* InstallingDriverState::createInstaller()
{
    QString problem;
    std::unique_ptr<HalvexCommon::IUsbDriverInstaller> installer = DriverCheck::createInstaller(&problem);
    if (!installer)
        mLogger->logError(problem);
    // Ownership passes to the caller as a raw pointer; setUpInstaller puts it straight into
    // mInstaller.
    return installer.release();
}

void InstallingDriverState::setUpInstaller()
{
    mInstaller.reset(createInstaller());
    if (mInstaller) {
        connect(mInstaller.get(), &HalvexCommon::IUsbDriverInstaller::DriverInstallComplete, this,
                &InstallingDriverState::driverInstallComplete);
    }
}

void InstallingDriverState::onEntry(QEvent* event)
{
    mWidget->startAnimation();
    WidgetState::onEntry(event);
    // The exchange sets the flag back to true, so skipInstallOnEntry holds for a single entry.
    if (!std::exchange(mInstallOnEntry, true))
        return;
    // Made when first needed: the factory may come later than the screens.
    if (!mInstaller)
        setUpInstaller();
    // Cleared before the installer is tested, so that installerFailedToStart never comes with the
    // text of an earlier run.
    mFailureText.clear();
    if (!mInstaller) {
        qCDebug(lcInstalling) << "InstallingDriverState::onEntry mUsbDriverInstaller is 0!";
        Q_EMIT installerFailedToStart();
        return;
    }
    mInstaller->installDriver(QString());
}

void InstallingDriverState::onExit(QEvent* event)
{
    mWidget->stopAnimation();
    WidgetState::onExit(event);
}

void InstallingDriverState::driverInstallComplete(const QString& error)
{
    if (error == QLatin1String(HalvexCommon::IUsbDriverInstaller::resultSuccessful) ||
        error == QLatin1String(HalvexCommon::IUsbDriverInstaller::resultNeedsReboot)) {
        Q_EMIT driverInstalled();
        return;
    }
    mLogger->logError(QStringLiteral("Driver installation failed: ") + error);
    // Stored before the signal goes out, because a receiver may read failureText() at once.
    mFailureText = mInstaller ? mInstaller->lastFailureText() : QString();
    Q_EMIT installerFailed();
}
