#pragma once

namespace HalvexCommon {

class ICsrUsbInterface;

// Publishes itself as the process-wide factory of its kind while it lives.
class CsrUsbInterfaceFactory
{
public:
    // The one interface object of the process, kept by the factory; null when none can be made.
    virtual ICsrUsbInterface* create() = 0;
    virtual ~CsrUsbInterfaceFactory();

    // The factory constructed last and not yet destroyed, or null.
    static CsrUsbInterfaceFactory* instance();

protected:
    CsrUsbInterfaceFactory();

    CsrUsbInterfaceFactory(const CsrUsbInterfaceFactory&) = delete;
    CsrUsbInterfaceFactory& operator=(const CsrUsbInterfaceFactory&) = delete;
};

} // namespace HalvexCommon
