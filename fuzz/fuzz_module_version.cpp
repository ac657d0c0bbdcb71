// Arbitrary bytes as the audio module's shell answer to the version request.

#include "BcoModuleVersion.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray line(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString version = BcoModuleVersion::fromLine(line);
    // Four characters at most: the About page has room for no more.
    if (version.isEmpty() || version.size() > 4)
        std::abort();
    return 0;
}
