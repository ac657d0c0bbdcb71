#pragma once

#include <QString>

namespace HalvexCommon {

// The per-user folder (mode 0700) that holds the default log file, the
// temporary-files list and the single-instance socket. A shared temporary
// folder would let another user plant the list or a symlink in our way.
class PrivateFolder
{
public:
    // Chosen on first use: "halvex" under $XDG_RUNTIME_DIR when that is a
    // folder of ours that others may not write, else "halvex-<uid>" under the
    // temporary location. Empty (with a diagnostic) when neither can be had.
    static QString path();

    // Joins a file name to path(); empty when there is no private folder.
    static QString filePath(const QString& name);

    // The choice behind path(), for a given runtime and temporary folder. When
    // another user holds "halvex-<uid>", an earlier folder of ours named
    // "halvex-<uid>-*" is reused before a new one is made.
    static QString choose(const QString& runtimeFolder, const QString& tempFolder);

    // True when path is a real folder (not a link) owned by us with no access
    // for group or others.
    static bool isPrivateFolder(const QString& path);
};

} // namespace HalvexCommon
