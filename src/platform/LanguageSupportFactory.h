#pragma once

namespace HalvexCommon {

class ILanguageSupport;

// Publishes itself as the process-wide factory of its kind while it lives.
class LanguageSupportFactory
{
public:
    // The same service on every call, kept by the factory; null when none can be made.
    virtual ILanguageSupport* create() = 0;
    virtual ~LanguageSupportFactory();

    // The factory constructed last and not yet destroyed, or null.
    static LanguageSupportFactory* instance();

protected:
    LanguageSupportFactory();

    LanguageSupportFactory(const LanguageSupportFactory&) = delete;
    LanguageSupportFactory& operator=(const LanguageSupportFactory&) = delete;
};

} // namespace HalvexCommon
