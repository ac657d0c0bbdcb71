#pragma once

#include <QString>

namespace HalvexCommon {

// The per-user folder (mode 0700) that holds the default log file, the
// temporary-files list and the single-instance socket. A shared temporary
// folder would let another user plant the list or a symlink in our way.
class PrivateFolder
{
public:
    // Created on first use: under $XDG_RUNTIME_DIR when that is a private
    // folder of ours, else "halvex-<uid>" under the temporary location.
    static QString path();

    // Joins a file name to path().
    static QString filePath(const QString& name);

    // True when path is a real folder (not a link) owned by us with no
    // access for group or others; tightens the mode of our own folder.
    static bool isPrivateFolder(const QString& path);
};

} // namespace HalvexCommon
