/*
 * Construction points a shared variable at the new factory, and instance() returns it without
 * taking ownership.
 */
#include "LanguageSupportFactory.h"

namespace HalvexCommon {

namespace {
LanguageSupportFactory* gLanguageSupportFactory = nullptr;
}

LanguageSupportFactory::LanguageSupportFactory()
{
    gLanguageSupportFactory = this;
}

LanguageSupportFactory::~LanguageSupportFactory()
{
    // If A is built, then B, destroying A leaves B published.
    if (gLanguageSupportFactory == this)
        gLanguageSupportFactory = nullptr;
}

LanguageSupportFactory* LanguageSupportFactory::instance()
{
    return gLanguageSupportFactory;
}

} // namespace HalvexCommon
