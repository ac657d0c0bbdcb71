#pragma once

#include <QObject>
#include <QPointer>

class ISleepInhibitor;
class SessionActivity;

// Holds the computer awake exactly while the speaker joins or updates: a computer that sleeps
// then cuts the USB link, and the wizard would report a failure for a speaker that may carry on.
class SleepGuard : public QObject
{
    Q_OBJECT

public:
    // The guard owns neither.
    SleepGuard(SessionActivity* activity, ISleepInhibitor* inhibitor, QObject* parent = nullptr);
    ~SleepGuard() override;

    // The reason the desktop shows, in the user's language.
    static QString reason();

private:
    void follow(bool busy);

    QPointer<ISleepInhibitor> mInhibitor;
};
