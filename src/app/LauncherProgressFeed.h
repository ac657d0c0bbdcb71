#pragma once

#include "UpdateProgressPhases.h"

#include <QObject>
#include <QPointer>

class ILauncherProgress;
class UpdateSession;

// An update's progress on the desktop's launcher entry: from 0 when it starts, loading as the
// first half and installing as the second, never going back within a run, and hidden once the
// run ends.
class LauncherProgressFeed : public QObject
{
    Q_OBJECT

public:
    // The feed owns neither.
    LauncherProgressFeed(ILauncherProgress* launcher, QObject* parent = nullptr);
    ~LauncherProgressFeed() override;

    void watchUpdate(UpdateSession* session);

    // The share of the whole update a phase's percent stands for.
    static double fractionOf(UpdateProgressPhases::Phase phase, uint percent);

private:
    void begin();
    void advance(UpdateProgressPhases::Phase phase, uint percent);
    void end();

    QPointer<ILauncherProgress> mLauncher;
    bool mRunning = false;
    // Ended, not hidden yet.
    bool mEnding = false;
    quint64 mRun = 0;
    double mShown = 0.0;
};
