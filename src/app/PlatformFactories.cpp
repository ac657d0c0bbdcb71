#include "PlatformFactories.h"

PlatformFactories::PlatformFactories() = default;

PlatformFactories::~PlatformFactories() = default;
