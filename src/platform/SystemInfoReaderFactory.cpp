/*
 * Tracks the current factory in a plain pointer without locking, so use from several threads needs
 * outside synchronisation.
 */
#include "SystemInfoReaderFactory.h"

namespace HalvexCommon {

namespace {
SystemInfoReaderFactory* gSystemInfoReaderFactory = nullptr;
}

SystemInfoReaderFactory::SystemInfoReaderFactory()
{
    gSystemInfoReaderFactory = this;
}

SystemInfoReaderFactory::~SystemInfoReaderFactory()
{
    // False once a newer factory has taken over.
    if (gSystemInfoReaderFactory == this)
        gSystemInfoReaderFactory = nullptr;
}

SystemInfoReaderFactory* SystemInfoReaderFactory::instance()
{
    return gSystemInfoReaderFactory;
}

} // namespace HalvexCommon
