#pragma once

#include "VeltoModel.h"

#include <QString>

// The speaker's name: read on demand and set on demand, one request at a
// time; a failed exchange that is worth repeating re-sends the same request.
class DeviceNameModel : public VeltoModel
{
    Q_OBJECT

public:
    explicit DeviceNameModel(QObject* parent = nullptr);

    // clearNames, then clearRequest.
    void reset() override;

    // Answers at once with a held name; otherwise asks, unless another
    // request is pending (its outcome is the answer).
    virtual void getDeviceName();
    // Done at once when the name is already held; dropped without a signal
    // while another request is pending.
    virtual void setDeviceName(const QString& deviceName);
    virtual void clearNames();
    virtual void clearRequest();
    // True when no request is pending.
    virtual bool isIdle() const { return mPendingRequest == nullptr; }
    virtual int askBramletGetDeviceName();
    virtual int askBramletSetDeviceName();

    QString deviceName() const { return mDeviceName; }
    bool isInFlight() const { return mInFlight; }

    void getDeviceNameResponse(BramletResponseStatus status, const QString& deviceName) override;
    void setDeviceNameResponse(BramletResponseStatus status) override;

public Q_SLOTS:
    void tryAskingBramlet() override;
    void newActiveBramlet() override;

Q_SIGNALS:
    void sigGetDeviceNameComplete(QString& deviceName);
    void sigSetDeviceNameComplete();

protected:
    virtual void handleBadStatus(BramletResponseStatus status, const char* methodText);

private:
    using AskOperation = int (DeviceNameModel::*)();

    AskOperation mPendingRequest = nullptr;
    bool mInFlight = false;
    QString mDeviceName;
    QString mNameToSet;
};
