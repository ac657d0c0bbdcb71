#pragma once

#include "ConnectionStatusModel.h"

#include <QObject>
#include <QSharedPointer>
#include <QTimer>

// Follows the speaker's attempt to join a network: asks its Wi-Fi state at a
// fixed interval and turns each change of state into one transition signal.
// A fail-safe bounds the whole attempt (counted again from the last
// cancelling or disconnecting report); on expiry the pending question is
// dropped, the loss is logged and reported.
class ConnectionStatusPoller : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultPollIntervalMs = 5000;
    static constexpr int defaultFailSafeIntervalMs = 180000;
    // The last status before any answer: none of ConnectionStatusModel's.
    static constexpr int noStatus = 6;

    explicit ConnectionStatusPoller(QObject* parent = nullptr);

    virtual void setStatusModel(const QSharedPointer<ConnectionStatusModel>& model);
    // Keeps a running poll rhythm and the last status; restarts the
    // fail-safe and asks at once.
    virtual void startPolling();
    virtual void stopPolling();
    virtual void resetController();

    void setPollInterval(int ms) { mPollTimer.setInterval(ms); }
    void setFailSafeInterval(int ms) { mFailSafeTimer.setInterval(ms); }
    int failSafeInterval() const { return mFailSafeTimer.interval(); }
    bool isPolling() const { return mPollTimer.isActive(); }
    bool isFailSafeRunning() const { return mFailSafeTimer.isActive(); }
    int lastStatus() const { return mLastStatus; }

public Q_SLOTS:
    void connectionStatus(ConnectionStatusModel::ConnectionStatus connectionStatus);
    void pollConnectionStatus();
    void failSafeTimeout();

Q_SIGNALS:
    void sigTransitionToConnecting();
    void sigTransitionToReconnecting();
    void sigTransitionToConnected();
    void sigTransitionToCanceling();
    void sigTransitionToDisconnected();
    void sigFailSafeTimerExpired();

private:
    QSharedPointer<ConnectionStatusModel> mModel;
    QTimer mPollTimer;
    QTimer mFailSafeTimer;
    int mLastStatus = noStatus;
};
