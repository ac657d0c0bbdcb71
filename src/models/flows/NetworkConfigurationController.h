#pragma once

#include "BramletNetworkConfiguration.h"

#include <QObject>
#include <QSharedPointer>
#include <QTimer>

class WifiProfileModel;

// Reads the speaker's IP configuration within a bounded time; on expiry the
// queued get requests are dropped, the loss is logged and reported.
class NetworkConfigurationController : public QObject
{
    Q_OBJECT

public:
    static constexpr int defaultFailSafeIntervalMs = 60000;

    explicit NetworkConfigurationController(QObject* parent = nullptr);

    virtual void setModel(const QSharedPointer<WifiProfileModel>& model);
    virtual void getNetworkConfiguration();
    virtual void resetController();

    void setFailSafeInterval(int ms) { mFailSafeTimer.setInterval(ms); }
    bool isGuarding() const { return mFailSafeTimer.isActive(); }

public Q_SLOTS:
    void getNetConfigComplete(BramletNetworkConfiguration& netConfig);
    void failSafeTimeout();

Q_SIGNALS:
    void sigGetNetConfigComplete(BramletNetworkConfiguration& netConfig);
    void sigFailSafeTimerExpired();

private:
    QSharedPointer<WifiProfileModel> mModel;
    QTimer mFailSafeTimer;
};
