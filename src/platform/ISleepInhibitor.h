#pragma once

#include <QObject>
#include <QString>

// Keeps the computer from sleeping while the speaker is busy. Every call returns at once; a
// computer without the service simply sleeps as it would anyway, and nothing is reported.
class ISleepInhibitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Once held, further calls change nothing until release().
    virtual void hold(const QString& who, const QString& why) = 0;
    virtual void release() = 0;
    virtual bool isHeld() const = 0;
};
