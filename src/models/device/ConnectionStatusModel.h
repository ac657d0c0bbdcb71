#pragma once

#include "VeltoModel.h"
#include "VeltoRequestQueue.h"

#include <QString>

// How the speaker's attempt to join a Wi-Fi network is going, asked on demand
// (by the connection status poller) through the request queue.
class ConnectionStatusModel : public VeltoModel
{
    Q_OBJECT

public:
    enum ConnectionStatus
    {
        Reconnecting = 0,
        Connecting = 1,
        Connected = 2,
        Cancelling = 3,
        Disconnecting = 4,
        Disconnected = 5,
    };
    Q_ENUM(ConnectionStatus)

    explicit ConnectionStatusModel(QObject* parent = nullptr);

    // Nothing survives a change of speaker anyway: the poller clears the queue.
    void reset() override {}
    virtual void clearRequests();
    virtual int askBramletGetWifiConnectionStatus(const QString& data = QString());
    // Queues one status request; ignored while one is still unanswered.
    virtual void getWifiConnectionStatus();

    bool isStatusRequestOutstanding() const { return mStatusRequestOutstanding; }
    const VeltoRequestQueue<ConnectionStatusModel>& requestQueue() const { return mRequests; }

    void getWifiConnectionStatusResponse(BramletResponseStatus status,
                                         const QString& connectionStatus) override;

public Q_SLOTS:
    void newActiveBramlet() override {}
    // Sends the next queued request.
    void tryAskingBramlet() override;

Q_SIGNALS:
    void sigConnectionStatus(ConnectionStatusModel::ConnectionStatus connectionStatus);

private:
    bool mStatusRequestOutstanding = false;
    VeltoRequestQueue<ConnectionStatusModel> mRequests;
};
