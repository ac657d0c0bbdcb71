#pragma once

#include "CsrUsbInterfaceFactory.h"

#include <QMutex>

#include <memory>

namespace HalvexCommon {

class LinuxCsrUsbInterface;

class LinuxCsrUsbInterfaceFactory : public CsrUsbInterfaceFactory
{
public:
    LinuxCsrUsbInterfaceFactory();
    ~LinuxCsrUsbInterfaceFactory() override;

    // The same interface on every call, made on the first; null when it cannot be made.
    ICsrUsbInterface* create() override;

private:
    QMutex mLock;
    std::unique_ptr<LinuxCsrUsbInterface> mInterface;
};

} // namespace HalvexCommon
