#pragma once

#include "ICsrDevice.h"

#include <QString>

namespace HalvexCommon {

class ILogger;

// One present USB device with the speaker's vendor id, known by its sysfs path, with the values of
// the descriptors the kernel keeps in sysfs ("descriptors"). Reading them needs no driver and no
// rights, so the device counts as open when they could be read.
//
// Control transfers, HCI event reads and the reset go to the chip maker's own USB driver, which
// Linux does not have; no part of this program uses them. They stay in the interface, log an
// error line and fail.
class LinuxCsrDevice : public ICsrDevice
{
public:
    LinuxCsrDevice(const QString& sysPath, ILogger* logger);
    // From the bytes of a "descriptors" file alone, whatever they hold (tests, fuzzing).
    LinuxCsrDevice(const QByteArray& descriptors, ILogger* logger);

    QString sysPath() const { return mSysPath; }

    quint16 vendorId() const override { return mVendorId; }
    quint16 productId() const override { return mProductId; }
    bool isOpen() const override { return mOpen; }
    quint16 dfuTransferSize() const override { return mDfuTransferSize; }
    quint16 deviceRelease() const override { return mDeviceRelease; }
    quint8 bluetoothInterface() const override { return mBluetoothInterface; }
    quint8 dfuInterface() const override { return mDfuInterface; }
    int dfuAttributes() const override { return mDfuAttributes; }
    bool isInDfuMode() const override;
    bool resetAndClose() override;
    bool controlRead(quint8 requestType, quint8 request, quint16 value, quint16 index, quint16 length,
                     QByteArray& data) override;
    bool controlWrite(quint8 requestType, quint8 request, quint16 value, quint16 index,
                      const QByteArray& data) override;
    bool waitForHciEvent(int timeoutMs, QByteArray& event) override;

    // Two lower-case hexadecimal digits per byte, blanks between; only the first 30 bytes, then
    // "..." when there were more.
    static QString hexText(const QByteArray& bytes);

private:
    bool parseDescriptors(const QByteArray& descriptors);
    QString identity() const;

    QString mSysPath;
    ILogger* mLogger;
    bool mOpen = false;
    quint16 mVendorId = 0;
    quint16 mProductId = 0;
    quint16 mDeviceRelease = 0;
    quint16 mDfuTransferSize = 0;
    quint8 mBluetoothInterface = 0xFF;
    quint8 mDfuInterface = 0xFF;
    int mDfuAttributes = 0;
};

} // namespace HalvexCommon
