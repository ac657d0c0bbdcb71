/*
 * Turns the raw bytes of a USB device's descriptors into ids, interface numbers and DFU values.
 * Both constructors lead to parseDescriptors, whose result becomes mOpen: it takes the device
 * descriptor first, then walks the first configuration one descriptor at a time. The ids are
 * stored before the configuration is checked, so they can be set on a device that is not open. The
 * transfer methods just log and return false. The logger is not owned: it must not be null and
 * must outlive the device.
 */
#include "LinuxCsrDevice.h"

#include "ILogger.h"

#include <QDir>
#include <QFile>

namespace HalvexCommon {

namespace {

constexpr int deviceDescriptorLength = 18;
constexpr int configDescriptorLength = 9;
constexpr qsizetype hexTextLimit = 30;

quint16 word(const QByteArray& bytes, qsizetype at)
{
    // Low byte first: 0x12 0x0A gives 0x0A12. Going through quint8 keeps a char of 0x80 or more
    // from spreading its sign bits over the high byte. The caller makes sure that at + 1 is inside
    // the array.
    return quint16(quint8(bytes.at(at)) | quint8(bytes.at(at + 1)) << 8);
}

} // namespace

LinuxCsrDevice::LinuxCsrDevice(const QByteArray& descriptors, ILogger* logger)
    : mLogger(logger)
{
    // Assigned in the body, not the initialiser list: mOpen is declared before the values
    // parseDescriptors stores, so their default initialisers would otherwise run afterwards and
    // wipe them.
    mOpen = parseDescriptors(descriptors);
}

LinuxCsrDevice::LinuxCsrDevice(const QString& sysPath, ILogger* logger)
    : mSysPath(sysPath)
    , mLogger(logger)
{
    mLogger->logInfo(QStringLiteral("Opening CSR device"));
    QFile file(QDir(sysPath).filePath(QStringLiteral("descriptors")));
    if (!file.open(QIODevice::ReadOnly)) {
        mLogger->logError(QStringLiteral("Unable to open device %1").arg(sysPath));
        return;
    }
    // A device descriptor and all configurations stay far below this.
    mOpen = parseDescriptors(file.read(1 << 16));
}

bool LinuxCsrDevice::parseDescriptors(const QByteArray& descriptors)
{
    mLogger->logInfo(QStringLiteral("Reading CSR device descriptor"));
    if (descriptors.size() < deviceDescriptorLength || quint8(descriptors.at(0)) != deviceDescriptorLength ||
        descriptors.at(1) != 1) {
        mLogger->logError(QStringLiteral("Unable to read device descriptor"));
        return false;
    }
    const QByteArray device = descriptors.left(deviceDescriptorLength);
    mLogger->logInfo(QStringLiteral("CSR device descriptor - %1").arg(hexText(device)));
    mVendorId = word(device, 8);
    mProductId = word(device, 10);
    mDeviceRelease = word(device, 12);

    mLogger->logInfo(QStringLiteral("Reading CSR config descriptor"));
    // The first configuration follows the device descriptor; its total length covers the interface,
    // endpoint and class descriptors beneath it.
    const QByteArray rest = descriptors.mid(deviceDescriptorLength);
    if (rest.size() < configDescriptorLength || quint8(rest.at(0)) < configDescriptorLength ||
        rest.at(1) != 2) {
        mLogger->logError(QStringLiteral("Unable to read configuration and other descriptors"));
        return false;
    }
    // wTotalLength comes from the device: one shorter than the configuration descriptor itself
    // (zero, say) leaves nothing to walk.
    const qsizetype totalLength = qMin<qsizetype>(word(rest, 2), rest.size());
    // A total of 32 with 25 bytes left is cut to 25 and still walked. Passing this test also means
    // that config holds its whole first descriptor.
    if (totalLength < quint8(rest.at(0))) {
        mLogger->logError(QStringLiteral("Unable to read configuration and other descriptors"));
        return false;
    }
    const QByteArray config = rest.left(totalLength);
    mLogger->logInfo(QStringLiteral("CSR config descriptor - %1").arg(hexText(config)));

    bool dfuFound = false;
    // Starts behind the configuration descriptor and steps by each length byte: with descriptors
    // of 9, 9 and 7 bytes in a total of 25, at goes 9, 18, 25 and the loop ends. The + 2 keeps the
    // length and type bytes readable.
    for (qsizetype at = quint8(config.at(0)); at + 2 <= config.size();) {
        const int length = quint8(config.at(at));
        // A zero length would loop here forever, and one reaching past the end would let the reads
        // below leave the array. What was found up to then is kept.
        if (length == 0 || at + length > config.size())
            break;
        const int type = quint8(config.at(at + 1));
        if (type == 4 && length >= 9) {
            const int number = quint8(config.at(at + 2));
            const int cls = quint8(config.at(at + 5));
            const int subclass = quint8(config.at(at + 6));
            const int protocol = quint8(config.at(at + 7));
            // 0xFF stands for not found yet, so the first matching interface keeps its number and
            // later ones are ignored.
            if (cls == 0xE0 && subclass == 1 && protocol == 1 && mBluetoothInterface == 0xFF)
                mBluetoothInterface = quint8(number);
            if (cls == 0xFE && subclass == 1 && mDfuInterface == 0xFF)
                mDfuInterface = quint8(number);
        } else if (type == 0x21 && length >= 7 && !dfuFound) {
            dfuFound = true;
            mDfuAttributes = quint8(config.at(at + 2));
            mDfuTransferSize = word(config, at + 5);
        }
        at += length;
    }
    // The speaker's serial function may come without a firmware-update function; the device is
    // still followed, with the DFU values left at none.
    if (!dfuFound)
        mLogger->logInfo(QStringLiteral("CSR device has no DFU functional descriptor"));
    return true;
}

bool LinuxCsrDevice::isInDfuMode() const
{
    // A device that shows both interfaces does not count as being in DFU mode; one whose
    // descriptors could not be read has both at 0xFF and gives false too.
    return mBluetoothInterface == 0xFF && mDfuInterface != 0xFF;
}

QString LinuxCsrDevice::identity() const
{
    return QStringLiteral("0x%1/0x%2")
        .arg(mVendorId, 4, 16, QLatin1Char('0'))
        .arg(mProductId, 4, 16, QLatin1Char('0'));
}

bool LinuxCsrDevice::resetAndClose()
{
    mLogger->logError(
        QStringLiteral("Reset failed for %1: needs the chip maker's USB driver").arg(identity()));
    return false;
}

bool LinuxCsrDevice::controlRead(quint8, quint8, quint16, quint16, quint16, QByteArray& data)
{
    data.clear();
    mLogger->logError(
        QStringLiteral("Control read failed for %1: needs the chip maker's USB driver").arg(identity()));
    return false;
}

bool LinuxCsrDevice::controlWrite(quint8 requestType, quint8 request, quint16 value, quint16 index,
                                  const QByteArray& data)
{
    QByteArray sent;
    // Value and index go low byte first, so 0x0102 is logged as 02 01. These six bytes count
    // towards hexText's limit of 30, which leaves 24 for the data.
    sent.append(char(requestType)).append(char(request));
    sent.append(char(value & 0xFF))
        .append(char(value >> 8))
        .append(char(index & 0xFF))
        .append(char(index >> 8));
    sent.append(data);
    mLogger->logError(QStringLiteral("Control write failed to %1 - %2: needs the chip maker's USB driver")
                          .arg(identity(), hexText(sent)));
    return false;
}

bool LinuxCsrDevice::waitForHciEvent(int, QByteArray& event)
{
    event.clear();
    mLogger->logError(QStringLiteral("Block for HCI event failed for %1: needs the chip maker's USB driver")
                          .arg(identity()));
    return false;
}

QString LinuxCsrDevice::hexText(const QByteArray& bytes)
{
    QString text = QString::fromLatin1(bytes.left(hexTextLimit).toHex(' '));
    if (bytes.size() > hexTextLimit)
        text += QLatin1String("...");
    return text;
}

} // namespace HalvexCommon
