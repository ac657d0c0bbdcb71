/*
 * Turns the model's Wi-Fi status reports into transition signals and signals a repeated status
 * only once. startPolling() arms the poll timer and the fail-safe and asks at once; the answers
 * come back through connectionStatus(), which compares them with the last status kept. Connected
 * and Disconnected end the polling, and an expired fail-safe reports the contact as lost.
 */
#include "ConnectionStatusPoller.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcConnectionStatusPoller, "tavrin.models.connectionstatuspoller", QtWarningMsg)

ConnectionStatusPoller::ConnectionStatusPoller(QObject* parent)
    : StatusPoller(noStatus, parent)
    , mFailSafeTimer(this)
{
    mFailSafeTimer.setSingleShot(true);
    mFailSafeTimer.setInterval(defaultFailSafeIntervalMs);
    connect(&mFailSafeTimer, &QTimer::timeout, this, &ConnectionStatusPoller::failSafeTimeout);
}

void ConnectionStatusPoller::setStatusModel(const QSharedPointer<ConnectionStatusModel>& model)
{
    // A replaced model may live on through another shared pointer, so its reports are cut off
    // here. Null is accepted and leaves the poller with nothing to ask.
    if (mModel)
        disconnect(mModel.data(), nullptr, this, nullptr);
    mModel = model;
    if (mModel)
        connect(mModel.data(), &ConnectionStatusModel::sigConnectionStatus, this,
                &ConnectionStatusPoller::connectionStatus);
}

void ConnectionStatusPoller::startPolling()
{
    // Comes before the question, since pollConnectionStatus() asks nothing while isPolling() is
    // false.
    startPollTimer();
    mFailSafeTimer.start();
    pollConnectionStatus();
}

void ConnectionStatusPoller::stopPolling()
{
    stopPollTimer();
    mFailSafeTimer.stop();
}

void ConnectionStatusPoller::pollConnectionStatus()
{
    if (!isPolling() || !mModel)
        return;
    // A question still unanswered makes the model refuse this one.
    mModel->getWifiConnectionStatus();
}

void ConnectionStatusPoller::connectionStatus(ConnectionStatusModel::ConnectionStatus connectionStatus)
{
    const int status = int(connectionStatus);
    // An answer that arrives after the polling has stopped is dropped, and so is a repeat:
    // Connecting reported three times in a row gives one signal.
    if (!isPolling() || status == lastStatus())
        return;
    setLastStatus(status);
    switch (connectionStatus) {
    case ConnectionStatusModel::Reconnecting:
        Q_EMIT sigTransitionToReconnecting();
        break;
    case ConnectionStatusModel::Connecting:
        Q_EMIT sigTransitionToConnecting();
        break;
    case ConnectionStatusModel::Connected:
        Q_EMIT sigTransitionToConnected();
        stopPolling();
        break;
    case ConnectionStatusModel::Cancelling:
        // Counts the full interval again: a cancelling report 170 s into the default 180 s moves
        // the expiry to 350 s.
        mFailSafeTimer.start();
        Q_EMIT sigTransitionToCanceling();
        break;
    case ConnectionStatusModel::Disconnecting:
        mFailSafeTimer.start();
        break;
    case ConnectionStatusModel::Disconnected:
        // The stop follows the signal, so a slot that called startPolling() directly would have it
        // undone; JoinSession looks again through a timer instead.
        Q_EMIT sigTransitionToDisconnected();
        stopPolling();
        break;
    default:
        qCDebug(lcConnectionStatusPoller).noquote()
            << QLatin1String("ConnectionStatusPoller::") +
                   QLatin1String("ConnectionStatusPoller::connectionStatus") +
                   QLatin1String(" called with UNKNOWN connection status.");
        break;
    }
}

void ConnectionStatusPoller::resetController()
{
    stopPolling();
    if (!mModel) {
        qCWarning(lcConnectionStatusPoller)
            << "ConnectionStatusPoller::resetController called with null model!";
        return;
    }
    mModel->clearRequests();
}

void ConnectionStatusPoller::failSafeTimeout()
{
    lostContact(
        QStringLiteral("ConnectionStatusPoller fail-safe timer expired. lost contact with device during "
                       "connection."));
}
