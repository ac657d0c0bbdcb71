/*
 * Stands in for the USB driver installer and its factory, so that code using them can be tested
 * without installing anything. The test sets public fields, which the overrides return as they
 * are, and the factory hands out whatever its make function builds.
 */
#pragma once

#include "IUsbDriverInstaller.h"
#include "UsbDriverInstallerFactory.h"

#include <QStringList>
#include <QTimer>

#include <functional>

// Answers as told; an installation ends, from the event loop, with the given word.
class FakeUsbDriverInstaller : public HalvexCommon::IUsbDriverInstaller
{
public:
    int admin = 1;
    int installed = 1;
    PortAccess access = PortOpenable;
    bool helper = true;
    bool root = false;
    QString result = QString::fromLatin1(resultSuccessful);
    QString failureText;
    // Points to a counter owned by the test, which must outlive this object; null means no
    // counting.
    int* installs = nullptr;

    QStringList driverFiles() const override { return {QStringLiteral("rule")}; }
    int isDriverInstalled(const QString&) override { return installed; }
    int isNewerWindows() override { return 1; }
    int isUserAdmin() override { return admin; }
    PortAccess speakerPortAccess() override { return access; }
    bool isHelperInstalled() override { return helper; }
    bool isRoot() override { return root; }
    int is64BitWindows() override { return 1; }
    void installDriver(const QString&) override
    {
        if (installs)
            ++*installs;
        // The result is read when the timer fires, so a change made after installDriver() returns
        // still counts. With this as context, destroying the installer cancels the signal.
        QTimer::singleShot(0, this, [this] { Q_EMIT DriverInstallComplete(result); });
    }
    void stopInstall() override {}
    QString lastFailureText() const override { return failureText; }
};

// The process-wide installer factory while it lives; makes nothing unless told how.
class FakeUsbDriverInstallerFactory : public HalvexCommon::UsbDriverInstallerFactory
{
public:
    std::function<HalvexCommon::IUsbDriverInstaller*()> make;
    // Calling an empty std::function would throw, hence the check.
    HalvexCommon::IUsbDriverInstaller* create() override { return make ? make() : nullptr; }
};
