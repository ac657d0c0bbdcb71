#pragma once

#include <QStringList>

// The lock file QSerialPort takes for a port ("LCK..<name>" in the first
// usable lock folder). Lock folders are writable by everyone: another user can
// plant a FIFO there, which would freeze QSerialPort::open for good, or a link.
class SerialPortLockFile
{
public:
    // Qt 6's lock folders, in the order it tries them.
    static QStringList qtLockFolders();

    // The lock file Qt uses for the port: in the first readable folder where
    // the file exists or that is writable. Empty when there is none.
    static QString path(const QString& portName, const QStringList& folders = qtLockFolders());

    // The lock file's name: the port's path without "/dev/", '/' made '_'.
    static QString fileName(const QString& portName);

    // True when nothing is at path or a regular file is (never follows a link).
    static bool isSafe(const QString& path);

    // Reads a lock file without blocking or following a link: at most 64
    // bytes of a regular file. False when it is absent or not a lock file.
    static bool read(const QString& path, QByteArray* contents);
};
