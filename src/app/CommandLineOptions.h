#pragma once

#include <QStringList>

// What the command line asks for. Unknown arguments are ignored.
class CommandLineOptions
{
public:
    static CommandLineOptions parse(const QStringList& arguments);

    // "-stig", exactly, anywhere after the program name.
    bool stigMode = false;
    // "--port PATH" (repeatable): a port to treat as a speaker whatever its USB identity.
    QStringList explicitPorts;
};
