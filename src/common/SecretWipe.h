#pragma once

#include <QByteArray>
#include <QString>

// Overwrites a secret's characters before letting it go. Only memory this copy owns alone is
// overwritten: a shared copy is left to its other holder, since detaching it would wipe a fresh
// copy and leave the original.
class SecretWipe
{
public:
    static void wipe(QByteArray& bytes);
    static void wipe(QString& text);
};
