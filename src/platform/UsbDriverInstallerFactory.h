#pragma once

#include <QStringList>

namespace HalvexCommon {

class IUsbDriverInstaller;

// Publishes itself as the process-wide factory of its kind while it lives.
class UsbDriverInstallerFactory
{
public:
    // A new installer on every call, owned by the caller; null when none can be made.
    virtual IUsbDriverInstaller* create() = 0;
    virtual ~UsbDriverInstallerFactory();

    // The factory constructed last and not yet destroyed, or null.
    static UsbDriverInstallerFactory* instance();

    // Ports named on the command line: installers count them among the speaker's ports.
    static void setExplicitPorts(const QStringList& ports);
    static QStringList explicitPorts();

protected:
    UsbDriverInstallerFactory();

    UsbDriverInstallerFactory(const UsbDriverInstallerFactory&) = delete;
    UsbDriverInstallerFactory& operator=(const UsbDriverInstallerFactory&) = delete;
};

} // namespace HalvexCommon
