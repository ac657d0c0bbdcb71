#include "ModelBuilder.h"

#include <QtGlobal>

#include <atomic>

namespace {
std::atomic_bool modelsBuilt{false};
}

ModelBuilder::~ModelBuilder() = default;

bool ModelBuilder::buildModels()
{
    if (modelsBuilt.exchange(true))
        qFatal("ModelBuilder::buildModels called more than once.");
    return true;
}
