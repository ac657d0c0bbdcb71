#pragma once

// Creates the device models and hands out shared references to them.
class ModelBuilder
{
public:
    ModelBuilder() = default;
    ModelBuilder(const ModelBuilder&) = delete;
    ModelBuilder& operator=(const ModelBuilder&) = delete;
    ~ModelBuilder();

    // Runs once per process; a second call is a programming error.
    bool buildModels();
};
