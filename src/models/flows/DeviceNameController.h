/*
 * Guards the model's name requests with the inherited fail-safe: the two completion slots stop it
 * and emit the matching signals.
 */
#pragma once

#include "FailSafeController.h"

#include <QSharedPointer>
#include <QString>

class DeviceNameModel;

// Gets or sets the speaker's name within a bounded time.
class DeviceNameController : public FailSafeController
{
    Q_OBJECT

public:
    explicit DeviceNameController(QObject* parent = nullptr);

    virtual void setModel(const QSharedPointer<DeviceNameModel>& model);
    virtual void getDeviceName();
    virtual void setDeviceName(const QString& deviceName);
    void resetController() override;

public Q_SLOTS:
    void getDeviceNameComplete(QString& deviceName);
    void setDeviceNameComplete();

Q_SIGNALS:
    // The reference is passed through, so with a direct connection a slot that edits the name
    // edits the sender's string.
    void sigGetDeviceNameComplete(QString& deviceName);
    void sigSetDeviceNameComplete();

private:
    QSharedPointer<DeviceNameModel> mModel;
};
