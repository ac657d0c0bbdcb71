#pragma once

#include "BramletNetworkConfiguration.h"
#include "VeltoModel.h"
#include "VeltoRequestQueue.h"
#include "WifiProfile.h"

#include <QElapsedTimer>
#include <QString>

// Everything written to or read from the speaker about its network: the
// chosen Wi-Fi profile (and an optional IP configuration) goes out as one
// ordered series of set requests ending with "NetCfgFin"; the speaker's IP
// configuration is read with eight get requests; "NetCfgStop" replaces
// whatever is pending. The passphrase and the WEP key are secret requests:
// no diagnostic names them, and the held key is overwritten once sent.
class WifiProfileModel : public VeltoModel
{
    Q_OBJECT

public:
    explicit WifiProfileModel(QObject* parent = nullptr);
    ~WifiProfileModel() override;

    // clearNetworkConfiguration, clearRequests, no cancel pending, the
    // profile wiped and emptied.
    void reset() override;

    virtual void clearNetworkConfiguration();
    // Also forgets a pending cancel: its "NetCfgStop" is no longer queued.
    virtual void clearRequests();
    virtual void startAttemptTimer();
    // Writes the attempt's outcome word and duration to the application log,
    // once per sent profile.
    virtual void logAttemptResult(const char* outcome);

    // Refused with a warning while requests are pending.
    virtual void saveNetworkConfiguration(const BramletNetworkConfiguration& netConfig);
    // Only stores the profile; refused with a warning while requests are pending.
    virtual void addWifiProfile(const WifiProfile& profile);
    // Queues the series and sends its first request. False (with a warning)
    // while requests are pending, or when the profile names no network or no
    // security type: an empty "SetSSID" would overwrite the speaker's settings.
    virtual bool sendSettingsToBramlet();
    // At once from the held configuration, otherwise read from the speaker.
    virtual void getNetworkConfiguration();
    virtual void cancelWifiProfile();

    // The ask operations, one per request, each taking the queued data.
    virtual int SetSSID(const QString& data);
    virtual int SetSecurity(const QString& data);
    virtual int SetCipher(const QString& data);
    virtual int SetKey(const QString& data);
    virtual int SetPassphrase(const QString& data);
    virtual int SetDHCP(const QString& data);
    virtual int SetIPAddr(const QString& data);
    virtual int SetIPMask(const QString& data);
    virtual int SetGateway(const QString& data);
    virtual int SetProxy(const QString& data);
    virtual int SetProxyPort(const QString& data);
    virtual int SetDNS1(const QString& data);
    virtual int SetDNS2(const QString& data);
    virtual int GetDHCP(const QString& data);
    virtual int GetIPAddr(const QString& data);
    virtual int GetIPMask(const QString& data);
    virtual int GetGateway(const QString& data);
    virtual int GetProxy(const QString& data);
    virtual int GetProxyPort(const QString& data);
    virtual int GetDNS1(const QString& data);
    virtual int GetDNS2(const QString& data);
    virtual int NetCfgFin(const QString& data);
    virtual int NetCfgStop(const QString& data);

    const WifiProfile& profile() const { return mProfile; }
    const BramletNetworkConfiguration& networkConfiguration() const { return mNetConfig; }
    bool hasNetworkConfiguration() const { return mHaveNetConfig; }
    bool hasNetworkConfigurationToSend() const { return mSendNetConfig; }
    bool isCancelPending() const { return mCancelPending; }
    bool isIdle() const { return mRequests.isEmpty() && !mRequests.hasCurrentRequest(); }
    // Settings went out and the speaker has acknowledged or cancelled none of them yet.
    bool hasUnacknowledgedProfile() const { return mProfileOut; }
    const VeltoRequestQueue<WifiProfileModel>& requestQueue() const { return mRequests; }

    void setWifiSsidResponse(BramletResponseStatus status) override;
    void setWifiSecurityTypeResponse(BramletResponseStatus status) override;
    void setWifiWpaCipherResponse(BramletResponseStatus status) override;
    void setWifiWepKeyResponse(BramletResponseStatus status) override;
    void setWifiWpaPassphraseResponse(BramletResponseStatus status) override;
    void setDhcpSettingResponse(BramletResponseStatus status) override;
    void setIpAddressResponse(BramletResponseStatus status) override;
    void setIpNetMaskResponse(BramletResponseStatus status) override;
    void setGatewayAddressResponse(BramletResponseStatus status) override;
    void setProxyServerAddressResponse(BramletResponseStatus status) override;
    void setProxyServerPortResponse(BramletResponseStatus status) override;
    void setDns1AddressResponse(BramletResponseStatus status) override;
    void setDns2AddressResponse(BramletResponseStatus status) override;
    void getDhcpSettingResponse(BramletResponseStatus status, bool dhcp) override;
    void getIpAddressResponse(BramletResponseStatus status, const QString& ipAddress) override;
    void getIpNetMaskResponse(BramletResponseStatus status, const QString& netMask) override;
    void getGatewayAddressResponse(BramletResponseStatus status, const QString& gateway) override;
    void getProxyServerAddressResponse(BramletResponseStatus status, const QString& proxyServer) override;
    void getProxyServerPortResponse(BramletResponseStatus status, int proxyPort) override;
    void getDns1AddressResponse(BramletResponseStatus status, const QString& dns1) override;
    void getDns2AddressResponse(BramletResponseStatus status, const QString& dns2) override;
    void addWifiProfileResponse(BramletResponseStatus status) override;
    void cancelWifiProfileResponse(BramletResponseStatus status) override;

public Q_SLOTS:
    void tryAskingBramlet() override;

Q_SIGNALS:
    // The speaker accepted the whole profile ("NetCfgFin" answered ok).
    void sigWifiProfileAdded(QString& ssid);
    // The speaker accepted "NetCfgStop".
    void sigWifiProfileCancelled(QString& ssid);
    void sigGetNetConfigComplete(BramletNetworkConfiguration& netConfig);
    // The last awaited answer has left the queue empty (a send refused as busy may go now);
    // queued, so the answer's own signal comes first.
    void sigQueueFree();

protected:
    virtual void sendNextRequest();
    virtual void processRequest(int sendResult);
    // True when the answer is the one awaited; a late answer to a request
    // forgotten by a cancel or a reset is not.
    virtual bool processBramletResponse(VeltoRequestQueue<WifiProfileModel>::AskOperation answered,
                                        BramletResponseStatus status);
    // Overwrites the held key before it is released.
    virtual void wipeKey();

private:
    bool refuseWhileBusy(const char* operation, const char* ignoring) const;
    int askedWith(int sendResult);

    BramletNetworkConfiguration mNetConfig;
    bool mHaveNetConfig = false;
    bool mSendNetConfig = false;
    bool mCancelPending = false;
    WifiProfile mProfile;
    VeltoRequestQueue<WifiProfileModel> mRequests;
    QElapsedTimer mAttemptClock;
    bool mAttemptTiming = false;
    bool mProfileOut = false;
};
