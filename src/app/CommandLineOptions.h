#pragma once

#include <QStringList>

// What the command line asks for. Unknown arguments are ignored, so options
// Qt itself takes (-platform, -style, ...) pass through.
class CommandLineOptions
{
public:
    static CommandLineOptions parse(const QStringList& arguments);

    // Printed for --help and --version; both need only a QCoreApplication, the help its translators.
    static QString helpText();
    static QString versionText();

    // "-stig", exactly, anywhere after the program name.
    bool stigMode = false;
    // "--port PATH" (repeatable): a port to treat as a speaker whatever its USB identity.
    QStringList explicitPorts;
    bool helpRequested = false;
    bool versionRequested = false;
};
