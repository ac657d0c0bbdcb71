#pragma once

// The process holds the Wi-Fi passphrase in memory: no core file, and no other
// process of the same user (a debugger, /proc/<pid>/mem), may read it.
class DumpGuard
{
public:
    // Marks the process not dumpable; true when the system took it.
    static bool holdUndumpable();
};
