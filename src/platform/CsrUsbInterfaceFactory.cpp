/*
 * Keeps one non-owning pointer that construction sets, destruction clears and instance() reads
 * without creating a factory.
 */
#include "CsrUsbInterfaceFactory.h"

namespace HalvexCommon {

namespace {
CsrUsbInterfaceFactory* gCsrUsbInterfaceFactory = nullptr;
}

CsrUsbInterfaceFactory::CsrUsbInterfaceFactory()
{
    gCsrUsbInterfaceFactory = this;
}

CsrUsbInterfaceFactory::~CsrUsbInterfaceFactory()
{
    // A replaced factory must not unpublish its successor.
    if (gCsrUsbInterfaceFactory == this)
        gCsrUsbInterfaceFactory = nullptr;
}

CsrUsbInterfaceFactory* CsrUsbInterfaceFactory::instance()
{
    return gCsrUsbInterfaceFactory;
}

} // namespace HalvexCommon
