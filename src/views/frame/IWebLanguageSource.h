#pragma once

#include <QString>

// Answers the language code the maker's web pages use for the language shown now
// (the language selection screen implements it).
class IWebLanguageSource
{
public:
    virtual QString webLanguageCode() = 0;

protected:
    ~IWebLanguageSource() = default;
};
