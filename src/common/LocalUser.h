#pragma once

#include <sys/types.h>

// Who "this user" is when a file's owner is judged (ports, links the user saves through). Tests
// running as root set another id to see what an ordinary user would meet.
class LocalUser
{
public:
    static uid_t id();
    // An owner this user may trust: this user or root.
    static bool trusts(uid_t owner);
    // Tests only; resetForTesting() goes back to the process's real user.
    static void setIdForTesting(uid_t id);
    static void resetForTesting();
};
