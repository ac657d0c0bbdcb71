/*
 * Zeroes the characters with explicit_bzero, which the compiler may not optimise away as it could
 * a plain memset.
 */
#include "SecretWipe.h"

#include <string.h>

void SecretWipe::wipe(QByteArray& bytes)
{
    if (bytes.isDetached() && !bytes.isEmpty())
        ::explicit_bzero(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

void SecretWipe::wipe(QString& text)
{
    if (text.isDetached() && !text.isEmpty())
        ::explicit_bzero(text.data(), size_t(text.size()) * sizeof(QChar));
    text.clear();
}
