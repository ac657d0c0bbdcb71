#pragma once

#include "VeltoModel.h"
#include "VeltoRequestQueue.h"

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
    virtual bool isIdle() const { return mRequests.isEmpty() && !mRequests.hasCurrentRequest(); }
    // The ask operations of the queue; the data of a set is the name.
    virtual int askBramletGetDeviceName(const QString& data);
    virtual int askBramletSetDeviceName(const QString& deviceName);

    QString deviceName() const { return mDeviceName; }
    bool isInFlight() const { return mRequests.hasCurrentRequest(); }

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
    VeltoRequestQueue<DeviceNameModel> mRequests;
    QString mDeviceName;
};
