#pragma once

#include "LanguageSupportFactory.h"

#include <memory>

namespace HalvexCommon {

class LinuxLanguageSupport;

class LinuxLanguageSupportFactory : public LanguageSupportFactory
{
public:
    LinuxLanguageSupportFactory();
    ~LinuxLanguageSupportFactory() override;

    // The same instance on every call, made on the first.
    ILanguageSupport* create() override;

private:
    std::unique_ptr<LinuxLanguageSupport> mProduct;
};

} // namespace HalvexCommon
