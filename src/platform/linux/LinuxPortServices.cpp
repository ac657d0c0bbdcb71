/*
 * Creates the concrete Linux classes behind the serial port interfaces. The enumerators are raw
 * pointers constructed with the caller's QObject parent, while the diagnoser belongs to the caller
 * through its unique_ptr.
 */
#include "LinuxPortServices.h"

#include "ExplicitPortEnumerator.h"
#include "LinuxPortAccessDiagnoser.h"
#include "UdevSerialPortEnumerator.h"

namespace HalvexCommon {

ISerialPortEnumerator* LinuxPortServices::createSystemEnumerator(QObject* parent)
{
    return new UdevSerialPortEnumerator(parent);
}

ISerialPortEnumerator* LinuxPortServices::createExplicitEnumerator(const QStringList& paths, QObject* parent)
{
    return new ExplicitPortEnumerator(paths, parent);
}

std::unique_ptr<IPortAccessDiagnoser> LinuxPortServices::createAccessDiagnoser()
{
    return std::make_unique<LinuxPortAccessDiagnoser>();
}

} // namespace HalvexCommon
