#pragma once

#include <QString>

// Whether a port path may be trusted with what the wizard sends (the Wi-Fi
// passphrase included). Another user could put a link in a shared folder, or
// hand over a pseudo-terminal of theirs, and read every request.
class PortOwnership
{
public:
    // Empty when every link on the way and the final node belong to this user
    // or root; else why the path is refused, for the diagnostics.
    static QString refusal(const QString& portName);
    // The same for what was actually opened: a character device of this user or root. The path
    // can be swapped between its check and the open.
    static QString descriptorRefusal(int descriptor);
};
