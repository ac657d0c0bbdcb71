#pragma once

#include "BramletConnection.h"
#include "BramletId.h"
#include "IBramletResponseHandler.h"
#include "VeltoMethodTable.h"
#include "VeltoRequestMessage.h"
#include "VeltoResponseMessage.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QTimer>

// The models' only way to a speaker: one request at a time, its answer
// matched, decoded and handed to the handler that sent it.
class BramletProxy : public QObject
{
    Q_OBJECT

public:
    enum SendResult
    {
        Sent = 0,
        WriteFailed = 1,
        NoConnection = 2,
        ProxyBusy = 3
    };

    static constexpr int defaultResponseTimeoutMs = 10000;
    static constexpr BramletId standbyId = -2;

    explicit BramletProxy(BramletId id, QObject* parent = nullptr);
    ~BramletProxy() override;

    // The proxy that stands in while no speaker is present; every request
    // through it ends with NoConnection.
    static QSharedPointer<BramletProxy> standbyProxy();
    static void releaseStandbyProxy();

    // Sends any method of the method table, with the argument when its row
    // takes one; the answer reaches the row's callback on the handler.
    // Returns a SendResult.
    int request(IBramletResponseHandler* handler, VeltoMethodId method, const QString& argument = QString());

    // Request operations, each a request() of its method: each returns a SendResult.
    int echo(IBramletResponseHandler* handler, const QString& value);
    int getMacAddress(IBramletResponseHandler* handler);
    int getMode(IBramletResponseHandler* handler);
    int getDhcpSetting(IBramletResponseHandler* handler);
    int getIpAddress(IBramletResponseHandler* handler);
    int getIpNetMask(IBramletResponseHandler* handler);
    int getGatewayAddress(IBramletResponseHandler* handler);
    int getDns1Address(IBramletResponseHandler* handler);
    int getDns2Address(IBramletResponseHandler* handler);
    int getProxyServerAddress(IBramletResponseHandler* handler);
    int getProxyServerPort(IBramletResponseHandler* handler);
    int setDhcpSetting(IBramletResponseHandler* handler, bool on);
    int setIpAddress(IBramletResponseHandler* handler, const QString& value);
    int setIpNetMask(IBramletResponseHandler* handler, const QString& value);
    int setGatewayAddress(IBramletResponseHandler* handler, const QString& value);
    int setDns1Address(IBramletResponseHandler* handler, const QString& value);
    int setDns2Address(IBramletResponseHandler* handler, const QString& value);
    int setProxyServerAddress(IBramletResponseHandler* handler, const QString& value);
    int setProxyServerPort(IBramletResponseHandler* handler, const QString& value);
    int setWifiSsid(IBramletResponseHandler* handler, const QString& value);
    // The name in the bytes the speaker reported it in, which need not be UTF-8.
    int setWifiSsid(IBramletResponseHandler* handler, const QByteArray& value);
    int getWifiSsid(IBramletResponseHandler* handler);
    int setWifiSecurityType(IBramletResponseHandler* handler, const QString& value);
    int setWifiWpaCipher(IBramletResponseHandler* handler, const QString& value);
    int setWifiWepKey(IBramletResponseHandler* handler, const QString& value);
    int setWifiWpaPassphrase(IBramletResponseHandler* handler, const QString& value);
    int addWifiProfile(IBramletResponseHandler* handler);
    int activateWifiProfile(IBramletResponseHandler* handler, const QString& value);
    int cancelWifiProfile(IBramletResponseHandler* handler);
    int getDeviceName(IBramletResponseHandler* handler);
    int setDeviceName(IBramletResponseHandler* handler, const QString& value);
    int getProductId(IBramletResponseHandler* handler);
    int getSoftwareVersion(IBramletResponseHandler* handler);
    int getSerialNumber(IBramletResponseHandler* handler);
    int getRssi(IBramletResponseHandler* handler);
    int getProtocolVersion(IBramletResponseHandler* handler);
    int getBramletStatus(IBramletResponseHandler* handler);
    int getWifiConnectionStatus(IBramletResponseHandler* handler);
    int getSsidList(IBramletResponseHandler* handler);
    int getSsidInfo(IBramletResponseHandler* handler, const QString& value);
    int softwareUpdateDevice(IBramletResponseHandler* handler);
    int getUpdateStatus(IBramletResponseHandler* handler);
    int getRebootTime(IBramletResponseHandler* handler);
    int bye(IBramletResponseHandler* handler);
    int netSetup(IBramletResponseHandler* handler);
    int rebootDevice(IBramletResponseHandler* handler);
    // Sends the raw "rrr"; nothing is expected back.
    int sendRrr();

    bool isBusy() const { return mHandler != nullptr; }
    bool hasConnection() const { return !mConnection.isNull(); }
    QSharedPointer<BramletConnection> getConnection() const;
    void setConnection(const QSharedPointer<BramletConnection>& connection);
    BramletId getId() const { return mId; }
    int responseTimeout() const { return mResponseTimer.interval(); }
    bool isInShutdownMode() const { return mShutdownMode; }

public Q_SLOTS:
    // One received line from the connection.
    void handleIncomingBytes(const QByteArray& bytes);
    void responseTimerTimedOut();
    void updateConnectionState(BramletConnection::BramletConnectionState state);
    void goToShutdownMode();
    // Stops waiting for the answer in flight, which is dropped should it still come: the next
    // request goes out at once. For an ending that cannot wait out the response time-out.
    void dropPendingRequest();
    void updateProxyTimeout(uint timeoutMs);

Q_SIGNALS:
    void ready();
    void readyInShutdownMode();

private:
    void initialiseResponseTimer();
    int send(IBramletResponseHandler* handler, const VeltoRequestMessagePtr& message);
    void dispatch();
    void announceReady();

    BramletId mId;
    QSharedPointer<BramletConnection> mConnection;
    IBramletResponseHandler* mHandler = nullptr;
    // Catches a handler object that dies while its request is outstanding.
    QPointer<QObject> mHandlerObject;
    bool mHandlerIsQObject = false;
    QString mExpectedName;
    VeltoResponseMessage mResponse;
    QTimer mResponseTimer;
    bool mShutdownMode = false;
};
