#pragma once

#include <QDir>
#include <QProcess>
#include <QStringList>

#include <csignal>
#include <sys/resource.h>
#include <sys/types.h>

// Whether a process left a core file, for the checks that a program holding a passphrase never
// does. Core files are written to the process's working folder (a kernel core pattern of "core");
// probe() says whether this system writes them there at all, so the check can stand down.
namespace CoreDumpProbe {

// For QProcess::setChildProcessModifier: core files as large as the hard limit allows.
inline void allowCores()
{
    rlimit core{};
    ::getrlimit(RLIMIT_CORE, &core);
    core.rlim_cur = core.rlim_max;
    ::setrlimit(RLIMIT_CORE, &core);
}

inline bool hasCoreFile(const QString& folder)
{
    return !QDir(folder).entryList({QStringLiteral("core*")}, QDir::Files).isEmpty();
}

// Ends an ordinary program with SIGQUIT in folder; true when it left a core file (removed again).
inline bool probe(const QString& folder)
{
    QProcess sleeper;
    sleeper.setWorkingDirectory(folder);
    sleeper.setChildProcessModifier(allowCores);
    sleeper.start(QStringLiteral("sleep"), {QStringLiteral("60")});
    if (!sleeper.waitForStarted())
        return false;
    ::kill(pid_t(sleeper.processId()), SIGQUIT);
    sleeper.waitForFinished();
    const bool written = hasCoreFile(folder);
    for (const QString& name : QDir(folder).entryList({QStringLiteral("core*")}, QDir::Files))
        QFile::remove(QDir(folder).filePath(name));
    return written;
}

} // namespace CoreDumpProbe
