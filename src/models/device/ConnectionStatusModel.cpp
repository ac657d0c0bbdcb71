/*
 * Asks the speaker for its Wi-Fi connection state and announces the answer as an enum value.
 * getWifiConnectionStatus() puts a request in a queue, the queue calls
 * askBramletGetWifiConnectionStatus() to send it, and the response handler reports the outcome to
 * the queue before translating the word. A flag beside the queue allows one outstanding request at
 * a time, so the two must be cleared together.
 */
#include "ConnectionStatusModel.h"

#include "BramletProxy.h"
#include "WireProtocol.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcConnectionStatus, "tavrin.models.connectionstatus", QtWarningMsg)

namespace {

struct StatusWord
{
    const char* word;
    ConnectionStatusModel::ConnectionStatus status;
};

// Each wire word with its enum value. A word without a row here is only logged and raises no
// signal.
constexpr StatusWord statusWords[] = {
    {Wire::WifiState::reconnecting, ConnectionStatusModel::Reconnecting},
    {Wire::WifiState::connecting, ConnectionStatusModel::Connecting},
    {Wire::WifiState::connected, ConnectionStatusModel::Connected},
    {Wire::WifiState::cancelling, ConnectionStatusModel::Cancelling},
    {Wire::WifiState::disconnecting, ConnectionStatusModel::Disconnecting},
    {Wire::WifiState::disconnected, ConnectionStatusModel::Disconnected},
};

VeltoRequestQueueOptions statusQueueOptions()
{
    VeltoRequestQueueOptions options;
    options.owner = "ConnectionStatusModel";
    return options;
}

} // namespace

ConnectionStatusModel::ConnectionStatusModel(QObject* parent)
    : VeltoModel(parent)
    , mRequests(this, statusQueueOptions())
{}

void ConnectionStatusModel::clearRequests()
{
    mRequests.clear();
    // Left set, it would make getWifiConnectionStatus() ignore every later call, since the dropped
    // request gets no answer.
    mStatusRequestOutstanding = false;
}

void ConnectionStatusModel::tryAskingBramlet()
{
    mRequests.sendNextRequest();
}

void ConnectionStatusModel::getWifiConnectionStatus()
{
    if (mStatusRequestOutstanding) {
        qCWarning(lcConnectionStatus).noquote()
            << QLatin1String("ConnectionStatusModel::getWifiConnectionStatus") +
                   QLatin1String(" called before have sent previous connection status. Ignoring request.");
        return;
    }
    // Set before sending, so an answer arriving during sendNextRequest() clears it and is not
    // overwritten afterwards.
    mStatusRequestOutstanding = true;
    mRequests.append(&ConnectionStatusModel::askBramletGetWifiConnectionStatus);
    mRequests.sendNextRequest();
}

int ConnectionStatusModel::askBramletGetWifiConnectionStatus(const QString&)
{
    // The manager is checked first because activeProxy() is null without one. The queue then hears
    // WriteFailed, as for a write that did not go out.
    const int result = hasBramletManager("ConnectionStatusModel::askBramletGetWifiConnectionStatus")
                           ? activeProxy()->getWifiConnectionStatus(this)
                           : int(BramletProxy::WriteFailed);
    mRequests.processRequest(result);
    return result;
}

void ConnectionStatusModel::getWifiConnectionStatusResponse(BramletResponseStatus status,
                                                            const QString& connectionStatus)
{
    // The queue hears of every answer, failed ones too, and knows the request by the same member
    // pointer that was appended. A status other than Ok leaves the flag set, so new calls stay
    // ignored until an Ok answer or clearRequests().
    mRequests.processBramletResponse(&ConnectionStatusModel::askBramletGetWifiConnectionStatus, status);
    if (status != BramletResponseStatus::Ok)
        return;
    // Cleared before the signal so that a listener may ask again at once.
    mStatusRequestOutstanding = false;
    for (const StatusWord& entry : statusWords) {
        // The match is exact, case included.
        if (connectionStatus == QLatin1String(entry.word)) {
            Q_EMIT sigConnectionStatus(entry.status);
            return;
        }
    }
    // The flag is already cleared here, so an unknown word does not block the next request.
    qCDebug(lcConnectionStatus).noquote()
        << QLatin1String("ConnectionStatusModel::") +
               QLatin1String("ConnectionStatusModel::getWifiConnectionStatusResponse") +
               QLatin1String(" called with UNKNOWN connection status (") + connectionStatus +
               QLatin1Char(')');
}
