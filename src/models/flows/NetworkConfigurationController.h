#pragma once

#include "BramletNetworkConfiguration.h"

#include "FailSafeController.h"

#include <QSharedPointer>

class WifiProfileModel;

// Reads the speaker's IP configuration within a bounded time; on expiry the
// queued get requests are dropped.
class NetworkConfigurationController : public FailSafeController
{
    Q_OBJECT

public:
    explicit NetworkConfigurationController(QObject* parent = nullptr);

    virtual void setModel(const QSharedPointer<WifiProfileModel>& model);
    virtual void getNetworkConfiguration();
    void resetController() override;

public Q_SLOTS:
    void getNetConfigComplete(BramletNetworkConfiguration& netConfig);

Q_SIGNALS:
    void sigGetNetConfigComplete(BramletNetworkConfiguration& netConfig);

private:
    QSharedPointer<WifiProfileModel> mModel;
};
