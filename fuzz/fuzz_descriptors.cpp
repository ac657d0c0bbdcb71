// Arbitrary bytes as a USB device's "descriptors" file in sysfs: a device with
// the speaker's ids can hold anything there.

#include "ILogger.h"
#include "LinuxCsrDevice.h"

#include <QByteArray>
#include <QStringList>

#include <cstdint>
#include <cstdlib>

namespace {

class SilentLogger : public HalvexCommon::ILogger
{
public:
    void enable() override {}
    void disable() override {}
    void setLogFileName(const QString&, bool) override {}
    void setLogFilePath(const QString&, bool) override {}
    void setLevelMask(int) override {}
    void logError(const QString&) override {}
    void logException(const HalvexCommon::HalvexException&) override {}
    void logWarning(const QString&) override {}
    void logInfo(const QString&) override {}
    QStringList readErrorLines() override { return {}; }
    void close() override {}
};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SilentLogger logger;
    const HalvexCommon::LinuxCsrDevice device(bytes, &logger);
    // Opened only with a whole device descriptor and a configuration behind it.
    check(!device.isOpen() || bytes.size() >= 18 + 9);
    (void)device.isInDfuMode();
    return 0;
}
