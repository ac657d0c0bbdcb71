#pragma once

#include "VeltoModel.h"
#include "WifiProfileModel.h"

#include <QPointer>
#include <QTimer>

// Says goodbye to the speaker when the application ends: the active proxy
// stops prompting the other models, "Bye" goes out once, and byeDone()
// follows the answer or a short wait, whichever comes first.
class ByeModel : public VeltoModel
{
    Q_OBJECT

public:
    enum ByeState
    {
        ByeIdle = 0,
        ShuttingDown = 1, // proxy in shutdown mode, the goodbye is wanted
        ByeSent = 2,      // waiting for the answer or the timer
        ByeFinished = 3,
    };
    Q_ENUM(ByeState)

    static constexpr int defaultByeTimeoutMs = 100;
    // How long the goodbye waits for the answer to a request still in flight.
    static constexpr int defaultBusyWaitMs = 300;

    explicit ByeModel(QObject* parent = nullptr);

    void reset() override {}
    virtual void startByeTimer();
    virtual void finishBye();
    void setByeTimeout(int ms) { mByeTimer.setInterval(ms); }
    int byeTimeout() const { return mByeTimer.interval(); }
    void setBusyWait(int ms) { mBusyTimer.setInterval(ms); }
    // Settings the speaker has not acknowledged when the goodbye is asked for are cancelled first.
    void setWifiProfileModel(WifiProfileModel* model) { mProfileModel = model; }
    ByeState byeState() const { return mByeState; }

    void byeResponse(BramletResponseStatus status) override;

public Q_SLOTS:
    void bramletAdded(BramletId bramletId) override;
    void newActiveBramlet() override;
    void tryAskingBramlet() override;
    void byeTimerTicked();
    void sendBye();

Q_SIGNALS:
    void byeDone();

private:
    void busyWaitOver();

    ByeState mByeState = ByeIdle;
    QTimer mByeTimer;
    QTimer mBusyTimer;
    QPointer<WifiProfileModel> mProfileModel;
};
