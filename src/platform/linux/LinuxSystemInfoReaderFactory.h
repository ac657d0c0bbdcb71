#pragma once

#include "SystemInfoReaderFactory.h"

#include <memory>

namespace HalvexCommon {

class LinuxSystemInfoReader;

class LinuxSystemInfoReaderFactory : public SystemInfoReaderFactory
{
public:
    LinuxSystemInfoReaderFactory();
    ~LinuxSystemInfoReaderFactory() override;

    // The same instance on every call, made on the first.
    ISystemInfoReader* create() override;

private:
    std::unique_ptr<LinuxSystemInfoReader> mProduct;
};

} // namespace HalvexCommon
