/*
 * Keeps one atomic flag, so threads can read it without a lock.
 */
#include "StigMode.h"

#include <atomic>

namespace {
std::atomic_bool stigMode{false};
}

bool StigMode::isOn()
{
    return stigMode.load();
}

void StigMode::setOn(bool on)
{
    stigMode.store(on);
}
