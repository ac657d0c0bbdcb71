#pragma once

#include <QString>

#include <sys/stat.h>

// A passphrase file is used only when it is this user's and nobody else may read it, the way
// ssh treats a private key: anything else may already have given the passphrase away.
class PassphraseFile
{
public:
    enum class Verdict
    {
        Private,
        NotOurs,
        OpenToOthers,
    };

    static Verdict judge(const struct stat& info);
    // Why the file was refused, and what to do about it.
    static QString refusalText(const QString& path);
};
