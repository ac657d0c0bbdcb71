#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

// Finds out why a speaker port that exists could not be opened: the serial
// library reports several causes as one permission error.
class IPortAccessDiagnoser
{
public:
    enum Cause
    {
        Unknown,
        Gone,     // the device node is not there (any more)
        NoAccess, // no read/write permission on the device node
        Locked,   // another process holds the port's lock (flock)
        InUse,    // another process has the device open
        BadLock,  // something that is not a lock file sits under the port's lock name (lock folders
                  // are not consulted on Linux: anyone can write there)
        Foreign,  // a link on the way or the node belongs to another user
        // For speakers whose port never appeared:
        NoSerialDriver, // no driver took on the speaker's serial function
        ForeignDriver,  // another driver (or a program through it) holds the speaker
    };

    struct Diagnosis
    {
        Diagnosis(Cause cause = Unknown, QString text = {}, QStringList holders = {})
            : cause(cause)
            , text(std::move(text))
            , holders(std::move(holders))
        {}

        Cause cause;
        // A sentence for the diagnostic channel naming the port and the cause
        // (the group to join, the process holding it, ...).
        QString text;
        // The programs that hold the port (Locked, InUse), as "name (PID n)".
        QStringList holders;
    };

    virtual ~IPortAccessDiagnoser() = default;
    virtual Diagnosis diagnose(const QString& portName) = 0;
    // Speakers plugged in whose serial port never appeared, one diagnosis each; none by default.
    virtual QList<Diagnosis> diagnoseSpeakersWithoutPort() { return {}; }
};
