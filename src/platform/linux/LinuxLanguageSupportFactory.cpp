/*
 * Creates the language support on first use and returns that same object afterwards; the factory
 * owns it, so callers must not delete it.
 */
#include "LinuxLanguageSupportFactory.h"

#include "LinuxLanguageSupport.h"

namespace HalvexCommon {

LinuxLanguageSupportFactory::LinuxLanguageSupportFactory() = default;

LinuxLanguageSupportFactory::~LinuxLanguageSupportFactory() = default;

ILanguageSupport* LinuxLanguageSupportFactory::create()
{
    if (!mProduct)
        mProduct = std::make_unique<LinuxLanguageSupport>();
    return mProduct.get();
}

} // namespace HalvexCommon
