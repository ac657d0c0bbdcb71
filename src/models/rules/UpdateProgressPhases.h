#pragma once

#include <QObject>
#include <QTimer>

// What the update progress screen shows, from the poller's transitions: when a
// phase reaches 100 %, that 100 % stays on screen for a moment before the next
// phase (with the latest percent it reported meanwhile) or the end is shown.
// The screen only displays what this announces.
class UpdateProgressPhases : public QObject
{
    Q_OBJECT

public:
    enum Phase
    {
        Checking = 0,
        Loading = 1,
        Installing = 2,
    };
    Q_ENUM(Phase)

    static constexpr int defaultHoldIntervalMs = 2000;

    explicit UpdateProgressPhases(QObject* parent = nullptr);

    void setHoldInterval(int ms) { mPhaseTimer.setInterval(ms); }
    int holdInterval() const { return mPhaseTimer.interval(); }
    bool isHolding() const { return mPhaseTimer.isActive(); }
    Phase phase() const { return mPhase; }
    uint storedPercent() const { return mStoredPercent; }

public Q_SLOTS:
    void onUpdateChecking();
    void onUpdateLoading(uint percent);
    void onUpdateInstalling(uint percent);
    // The held loading phase is over: installing with the percent stored meanwhile.
    void showStoredInstalling();
    void onUpdateUpdated();
    // Drops a held phase: the run ended some other way.
    void stop();

Q_SIGNALS:
    void sigShowChecking();
    void sigShowPercent(UpdateProgressPhases::Phase phase, uint percent);
    void sigUpdated();

private:
    // The timer leads to one slot at a time; a unique connection keeps a
    // repeated 100 % from calling it twice.
    void holdThen(void (UpdateProgressPhases::*next)());

    QTimer mPhaseTimer;
    Phase mPhase = Checking;
    uint mStoredPercent = 0;
};

Q_DECLARE_METATYPE(UpdateProgressPhases::Phase)
