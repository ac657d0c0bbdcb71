#pragma once

#include "BramletNetworkConfiguration.h"
#include "WifiProfile.h"

#include "FailSafeController.h"

#include <QSharedPointer>
#include <QString>

class WifiProfileModel;

// Sends a Wi-Fi profile (after an optionally saved IP configuration) within
// a bounded time: the fail-safe covers the whole request series up to the
// acknowledgement of "NetCfgFin"; on expiry the queue is dropped.
class WifiProfileController : public FailSafeController
{
    Q_OBJECT

public:
    explicit WifiProfileController(QObject* parent = nullptr);

    virtual void setModel(const QSharedPointer<WifiProfileModel>& model);
    // Stored to go out with the next profile; nothing is sent yet.
    virtual void saveNetworkConfiguration(const BramletNetworkConfiguration& netConfig);
    virtual void addWifiProfile(const WifiProfile& profile);
    void resetController() override;

public Q_SLOTS:
    void addWifiProfileComplete(QString& ssid);

Q_SIGNALS:
    void sigAddWifiProfileComplete(QString& ssid);
    // The profile cannot be sent (it names no network or no security); nothing was asked.
    void sigWifiProfileRefused();

private Q_SLOTS:
    void trySend();

private:
    QSharedPointer<WifiProfileModel> mModel;
    // Kept until the model is free to store and send it.
    WifiProfile mProfile;
    bool mWaitingToSend = false;
};
