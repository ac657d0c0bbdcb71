#pragma once

#include <QStringList>

#include <memory>

class IPortAccessDiagnoser;
class ISerialPortEnumerator;
class QObject;

namespace HalvexCommon {

// Makes the Linux serial port services, so the I/O builder needs no platform types.
class LinuxPortServices
{
public:
    // The system's serial ports with udev hot-plug notifications.
    static ISerialPortEnumerator* createSystemEnumerator(QObject* parent);
    // Just the given paths (the "--port" option), each taken as a speaker port.
    static ISerialPortEnumerator* createExplicitEnumerator(const QStringList& paths, QObject* parent);
    static std::unique_ptr<IPortAccessDiagnoser> createAccessDiagnoser();
};

} // namespace HalvexCommon
