/*
 * Creates the system information reader on first use and returns that same object afterwards; the
 * factory owns it, so callers must not delete it.
 */
#include "LinuxSystemInfoReaderFactory.h"

#include "LinuxSystemInfoReader.h"

namespace HalvexCommon {

LinuxSystemInfoReaderFactory::LinuxSystemInfoReaderFactory() = default;

LinuxSystemInfoReaderFactory::~LinuxSystemInfoReaderFactory() = default;

ISystemInfoReader* LinuxSystemInfoReaderFactory::create()
{
    if (!mProduct)
        mProduct = std::make_unique<LinuxSystemInfoReader>();
    return mProduct.get();
}

} // namespace HalvexCommon
