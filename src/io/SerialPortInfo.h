#pragma once

#include <QMetaType>
#include <QString>

// One serial port as the system describes it.
struct SerialPortInfo
{
    // What opens the port: the device path ("/dev/ttyACM0") or an explicit path.
    QString portName;
    // Where the device sits (the USB path, e.g. "1-1.4:1.0").
    QString physicalName;
    // A readable name ("Tavrin Air", "Keyspan USA-19H").
    QString friendlyName;
    quint16 vendorId = 0;
    quint16 productId = 0;
    // Named on the command line: taken as a speaker whatever its USB identity.
    bool explicitPort = false;

    bool operator==(const SerialPortInfo&) const = default;
};

Q_DECLARE_METATYPE(SerialPortInfo)
