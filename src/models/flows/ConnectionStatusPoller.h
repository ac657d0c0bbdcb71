#pragma once

#include "ConnectionStatusModel.h"
#include "StatusPoller.h"

#include <QSharedPointer>
#include <QTimer>

// Follows the speaker's attempt to join a network: asks its Wi-Fi state at a
// fixed interval and turns each change of state into one transition signal.
// A fail-safe bounds the whole attempt (counted again from the last
// cancelling or disconnecting report); on expiry the pending question is
// dropped.
class ConnectionStatusPoller : public StatusPoller
{
    Q_OBJECT

public:
    static constexpr int defaultFailSafeIntervalMs = 180000;
    // The last status before any answer: none of ConnectionStatusModel's.
    static constexpr int noStatus = 6;

    explicit ConnectionStatusPoller(QObject* parent = nullptr);

    virtual void setStatusModel(const QSharedPointer<ConnectionStatusModel>& model);
    // Keeps a running poll rhythm and the last status; restarts the
    // fail-safe and asks at once.
    void startPolling() override;
    void stopPolling() override;
    void resetController() override;

    void setFailSafeInterval(int ms) { mFailSafeTimer.setInterval(ms); }
    int failSafeInterval() const { return mFailSafeTimer.interval(); }
    bool isFailSafeRunning() const { return mFailSafeTimer.isActive(); }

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

protected:
    void poll() override { pollConnectionStatus(); }

private:
    QSharedPointer<ConnectionStatusModel> mModel;
    QTimer mFailSafeTimer;
};
