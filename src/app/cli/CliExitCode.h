#pragma once

// What the command-line program's exit status means; scripts rely on these numbers.
enum class CliExitCode : int
{
    Done = 0,
    Usage = 1,
    NoSpeaker = 2,
    SpeakerLost = 3, // not answering, or unplugged while working
    JoinFailed = 4,  // time-out or wrong password
    UpdateFailed = 5,
    InvalidInput = 6,
    PortNotAccessible = 7,
    Interrupted = 130, // SIGINT
    Terminated = 143,  // SIGTERM
};
