/*
 * Compares file owners with one user id, the process's real one unless a test has set another.
 */
#include "LocalUser.h"

#include <optional>
#include <unistd.h>

namespace {
std::optional<uid_t>& testId()
{
    // Empty means "use the real id", so a test can set any id, 0 included.
    static std::optional<uid_t> id;
    return id;
}
} // namespace

uid_t LocalUser::id()
{
    return testId().value_or(::getuid());
}

bool LocalUser::trusts(uid_t owner)
{
    return owner == 0 || owner == id();
}

void LocalUser::setIdForTesting(uid_t id)
{
    testId() = id;
}

void LocalUser::resetForTesting()
{
    testId().reset();
}
