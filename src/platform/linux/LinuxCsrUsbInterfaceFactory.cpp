/*
 * Builds one USB interface on the first successful request and hands that same object to every
 * later caller, under a mutex; the factory keeps ownership, so callers must not delete it.
 */
#include "LinuxCsrUsbInterfaceFactory.h"

#include "HalvexException.h"
#include "LinuxCsrUsbInterface.h"

#include <QLoggingCategory>

namespace HalvexCommon {

LinuxCsrUsbInterfaceFactory::LinuxCsrUsbInterfaceFactory() = default;

LinuxCsrUsbInterfaceFactory::~LinuxCsrUsbInterfaceFactory() = default;

ICsrUsbInterface* LinuxCsrUsbInterfaceFactory::create()
{
    const QMutexLocker locker(&mLock);
    if (!mInterface) {
        try {
            mInterface = std::make_unique<LinuxCsrUsbInterface>();
        } catch (const HalvexException& exception) {
            qWarning() << "LinuxCsrUsbInterfaceFactory:" << exception.message();
            // mInterface is still empty here, so the next call tries again.
            return nullptr;
        }
    }
    return mInterface.get();
}

} // namespace HalvexCommon
