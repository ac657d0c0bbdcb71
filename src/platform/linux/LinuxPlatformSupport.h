#pragma once

#include "IPlatformSupport.h"

#include <QUrl>

namespace HalvexCommon {

// Hands web addresses and local documents to the desktop's default handler (xdg-open and friends).
class LinuxPlatformSupport : public IPlatformSupport
{
public:
    void openWithDefaultHandler(const QString& target) override;

    // The address that may be opened for the target, or an empty QUrl when the target is refused:
    // only http/https addresses with a host, and existing local files or folders that cannot be
    // executed. Anything else could make the desktop run a program chosen by whoever wrote the text.
    static QUrl allowedTarget(const QString& target);
};

} // namespace HalvexCommon
