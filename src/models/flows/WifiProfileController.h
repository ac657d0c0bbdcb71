#pragma once

#include "BramletNetworkConfiguration.h"
#include "WifiProfile.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

class WifiProfileModel;

// Sends a Wi-Fi profile (after an optionally saved IP configuration) within
// a bounded time: the fail-safe covers the whole request series up to the
// acknowledgement of "NetCfgFin"; on expiry the queue is dropped, the loss is
// logged and reported.
class WifiProfileController : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultFailSafeIntervalMs = 60000;

    explicit WifiProfileController(QObject* parent = nullptr);

    virtual void setModel(const QSharedPointer<WifiProfileModel>& model);
    // Stored to go out with the next profile; nothing is sent yet.
    virtual void saveNetworkConfiguration(const BramletNetworkConfiguration& netConfig);
    virtual void addWifiProfile(const WifiProfile& profile);
    virtual void resetController();

    void setFailSafeInterval(int ms) { mFailSafeTimer.setInterval(ms); }
    bool isGuarding() const { return mFailSafeTimer.isActive(); }

public Q_SLOTS:
    void addWifiProfileComplete(QString& ssid);
    void failSafeTimeout();

Q_SIGNALS:
    void sigAddWifiProfileComplete(QString& ssid);
    void sigFailSafeTimerExpired();
    // The profile cannot be sent (it names no network or no security); nothing was asked.
    void sigWifiProfileRefused();

private Q_SLOTS:
    void trySend();

private:
    QSharedPointer<WifiProfileModel> mModel;
    QTimer mFailSafeTimer;
    // Kept until the model is free to store and send it.
    WifiProfile mProfile;
    bool mWaitingToSend = false;
};
