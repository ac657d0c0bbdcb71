#pragma once

#include <umockdev.h>

#include <unistd.h>

// Whether umockdev's preload library redirects /sys: umockdev_in_mock_environment() says no even
// under the preload here, so look for a device that only exists in a test bed.
inline bool umockdevIsPreloaded()
{
    UMockdevTestbed* probe = umockdev_testbed_new();
    gchar* path = umockdev_testbed_add_device(probe, "platform", "tavrinprobe", nullptr, nullptr, nullptr);
    const bool mocked = ::access(path, F_OK) == 0;
    g_free(path);
    g_object_unref(probe);
    return mocked;
}
