#pragma once

// The process-wide Stig mode flag: set once from the command line before
// anything is built, read by logging set-up and the port filter.
class StigMode
{
public:
    static bool isOn();
    static void setOn(bool on);
};
