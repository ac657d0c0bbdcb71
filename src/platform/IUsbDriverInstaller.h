#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace HalvexCommon {

// Makes the speaker usable by this user: finds out whether that is already so, whether the user
// can get the rights to change it, and makes the change in a separate process.
class IUsbDriverInstaller : public QObject
{
    Q_OBJECT

public:
    // The words DriverInstallComplete carries.
    static constexpr char resultSuccessful[] = "usb-driver-install-successful";
    static constexpr char resultError[] = "usb-driver-install-error";
    static constexpr char resultNeedsReboot[] = "usb-driver-install-needs-reboot";

    // The speaker's serial ports present now, as this user can use them.
    enum PortAccess
    {
        NoSpeakerPort,
        PortOpenable, // every port opens (or fails for a reason an access rule cannot change)
        PortDenied,   // at least one port refuses this user
    };

    using QObject::QObject;
    ~IUsbDriverInstaller() override = default;

    virtual PortAccess speakerPortAccess() = 0;
    // Whether installDriver can work here without root: pkexec, the polkit action and the helper.
    virtual bool isHelperInstalled() = 0;
    virtual bool isRoot() = 0;

    // What isDriverInstalled is asked about, in order.
    virtual QStringList driverFiles() const { return {}; }
    // 1 installed, 0 not installed, -1 could not tell.
    virtual int isDriverInstalled(const QString& driverFile) = 0;
    // 1 on every system this program runs on; kept for the flow's sake.
    virtual int isNewerWindows() = 0;
    // 1 the user has or can get administrator rights, 0 not, -1 could not tell.
    virtual int isUserAdmin() = 0;
    // 1 64-bit system, 0 32-bit, -1 could not tell.
    virtual int is64BitWindows() = 0;
    // Starts the installation; its end comes once through DriverInstallComplete.
    virtual void installDriver(const QString& driverFolder) = 0;
    virtual void stopInstall() = 0;
    // What the user is told about the last failed installation (a catalogue text); empty when
    // there is nothing to add to the general failure message.
    virtual QString lastFailureText() const { return {}; }

Q_SIGNALS:
    void DriverInstallComplete(const QString& error);
};

} // namespace HalvexCommon
