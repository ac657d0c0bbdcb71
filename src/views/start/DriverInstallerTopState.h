#pragma once

#include <QtStateMachine/QState>

class CheckInstallDriverState;
class DriverInstallationFailedWidget;
class DriverInstalledWidget;
class InstallingDriverState;
class InstallingDriverWidget;
class QAbstractAnimation;
class QFinalState;
class QStackedWidget;
class WidgetState;
namespace HalvexCommon {
class ILogger;
}

// The dialog machine's check of the serial-port access rule, entered when the licence is
// accepted: checks again and finishes at once when the rule is in place; otherwise installs it
// with a progress dialog and ends on the success dialog (replug hint) or the failure dialog,
// whose "Try again" runs the check again.
// The computer never needs a restart for it, so no restart dialog exists.
class DriverInstallerTopState : public QState
{
    Q_OBJECT

public:
    // The three dialogs become pages of the stack; activation and deactivation fade the dialog
    // window in and out. logger: the application log when null.
    DriverInstallerTopState(QStackedWidget* dialogStack, QAbstractAnimation* activation,
                            QAbstractAnimation* deactivation, QState* parent,
                            HalvexCommon::ILogger* logger = nullptr);

    InstallingDriverWidget* installingWidget() const { return mInstallingWidget; }
    DriverInstalledWidget* installedWidget() const { return mInstalledWidget; }
    DriverInstallationFailedWidget* failedWidget() const { return mFailedWidget; }

public Q_SLOTS:
    // Developer window: show a dialog of the flow (the installing one without installing).
    void forceInstallingDriverState();
    void forceDriverInstalledState();
    void forceDriverInstallationFailedState();

Q_SIGNALS:
    void userRequestedQuitProgram();
    void activateDialog();
    void deactivateDialog();
    void goToInstallingDriverState();
    void goToDriverInstalledState();
    void goToDriverInstallationFailedState();

protected:
    void onExit(QEvent* event) override;

private Q_SLOTS:
    void revealDialog();
    void hideDialog();

private:
    CheckInstallDriverState* mCheck = nullptr;
    InstallingDriverState* mInstalling = nullptr;
    WidgetState* mInstalled = nullptr;
    WidgetState* mFailed = nullptr;
    QFinalState* mFinal = nullptr;
    InstallingDriverWidget* mInstallingWidget = nullptr;
    DriverInstalledWidget* mInstalledWidget = nullptr;
    DriverInstallationFailedWidget* mFailedWidget = nullptr;
};
