#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// Asks the speaker at a fixed interval and turns each change of the reported status into one
// transition; a derived poller's fail-safes end in lostContact().
class StatusPoller : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultPollIntervalMs = 5000;

    virtual void startPolling() = 0;
    virtual void stopPolling() = 0;
    virtual void resetController() = 0;

    void setPollInterval(int ms) { mPollTimer.setInterval(ms); }
    int pollInterval() const { return mPollTimer.interval(); }
    bool isPolling() const { return mPollTimer.isActive(); }
    int lastStatus() const { return mLastStatus; }

Q_SIGNALS:
    void sigFailSafeTimerExpired();

protected:
    // noStatus: the last status before any answer, none of the model's.
    StatusPoller(int noStatus, QObject* parent);

    // One question to the model, on each tick of the poll timer.
    virtual void poll() = 0;
    // A running rhythm is kept with the last status; a new one forgets it.
    void startPollTimer();
    void stopPollTimer() { mPollTimer.stop(); }
    void setLastStatus(int status) { mLastStatus = status; }
    // Resets, logs the loss and reports it.
    void lostContact(const QString& logText);

private:
    const int mNoStatus;
    QTimer mPollTimer;
    int mLastStatus;
};
