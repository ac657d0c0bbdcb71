#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

// One speaker operation within a bounded time: the fail-safe timer runs with the operation; when
// it expires the model's pending work is dropped, the loss is logged and sigFailSafeTimerExpired()
// reports it.
class FailSafeController : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultFailSafeIntervalMs = 60000;

    void setFailSafeInterval(int ms) { mFailSafeTimer.setInterval(ms); }
    int failSafeInterval() const { return mFailSafeTimer.interval(); }
    bool isGuarding() const { return mFailSafeTimer.isActive(); }
    bool isFailSafeRunning() const { return mFailSafeTimer.isActive(); }

    // Stops the fail-safe and drops the model's pending work.
    virtual void resetController() = 0;

public Q_SLOTS:
    void failSafeTimeout();

Q_SIGNALS:
    void sigFailSafeTimerExpired();

protected:
    FailSafeController(const QString& lostContactText, QObject* parent);

    void startFailSafe() { mFailSafeTimer.start(); }
    void stopFailSafe() { mFailSafeTimer.stop(); }
    // Runs before the reset, while the state at expiry is still there.
    virtual void failSafeExpiring() {}

private:
    QString mLostContactText;
    QTimer mFailSafeTimer;
};
