#pragma once

#include "WidgetState.h"

#include <QString>

#include <memory>

namespace HalvexCommon {
class ILogger;
class IUsbDriverInstaller;
} // namespace HalvexCommon
class InstallingDriverWidget;

// Shows the installing dialog and runs the installation; its end leads on through one of the
// signals. Without an installer it fails at once instead of spinning forever.
class InstallingDriverState : public WidgetState
{
    Q_OBJECT

public:
    InstallingDriverState(InstallingDriverWidget* widget, QState* parent, HalvexCommon::ILogger* logger);
    ~InstallingDriverState() override;

    // The next entry shows the dialog without starting an installation (developer window).
    virtual void skipInstallOnEntry() { mInstallOnEntry = false; }
    // The installer's account of the last failure (a catalogue text), or empty.
    QString failureText() const { return mFailureText; }

Q_SIGNALS:
    void needsReboot(); // never emitted: replugging is enough on Linux
    void installerFailedToStart();
    void installerFailed();
    void driverInstalled();

protected:
    void onEntry(QEvent* event) override;
    void onExit(QEvent* event) override;
    virtual HalvexCommon::IUsbDriverInstaller* createInstaller();
    virtual void setUpInstaller();

private Q_SLOTS:
    void driverInstallComplete(const QString& error);

private:
    InstallingDriverWidget* mWidget;
    HalvexCommon::ILogger* mLogger;
    std::unique_ptr<HalvexCommon::IUsbDriverInstaller> mInstaller;
    bool mInstallOnEntry = true;
    QString mFailureText;
};
