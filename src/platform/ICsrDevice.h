#pragma once

#include <QByteArray>
#include <QtGlobal>

namespace HalvexCommon {

// One present USB device with the speaker's identity, with the values its descriptors give.
class ICsrDevice
{
public:
    virtual ~ICsrDevice() = default;
    virtual quint16 vendorId() const = 0;
    virtual quint16 productId() const = 0;
    virtual bool isOpen() const = 0;
    virtual quint16 dfuTransferSize() const = 0;
    virtual quint16 deviceRelease() const = 0;
    // 0xFF when there is none.
    virtual quint8 bluetoothInterface() const = 0;
    // 0xFF when there is none.
    virtual quint8 dfuInterface() const = 0;
    virtual int dfuAttributes() const = 0;
    virtual bool isInDfuMode() const = 0;
    virtual bool resetAndClose() = 0;
    virtual bool controlRead(quint8 requestType, quint8 request, quint16 value, quint16 index, quint16 length,
                             QByteArray& data) = 0;
    virtual bool controlWrite(quint8 requestType, quint8 request, quint16 value, quint16 index,
                              const QByteArray& data) = 0;
    virtual bool waitForHciEvent(int timeoutMs, QByteArray& event) = 0;
};

} // namespace HalvexCommon
