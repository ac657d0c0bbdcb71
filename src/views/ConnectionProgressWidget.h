#pragma once

#include "ScreenWidget.h"

#include <QSharedPointer>
#include <QTimer>

#include <memory>

class ConnectionStatusModel;
class ConnectionStatusPoller;
class QMovie;
class WifiProfileModel;

namespace Ui {
class ConnectionProgressWidget;
}

// The dialog shown while the speaker tries to join the chosen network. It follows the speaker's
// Wi-Fi state through its own poller and ends with success, failure or cancellation. Cancel is
// held back until the speaker reports that it is connecting: cancelling earlier would reach a
// speaker that has not started yet.
class ConnectionProgressWidget : public ScreenWidget
{
    Q_OBJECT

public:
    enum ProgressState
    {
        Idle = 0,
        Started = 1,
        Connecting = 2,
        Cancelling = 3,
    };

    explicit ConnectionProgressWidget(QWidget* parent = nullptr);
    ~ConnectionProgressWidget() override;

    void setWifiProfileModel(const QSharedPointer<WifiProfileModel>& model) { mWifiProfileModel = model; }
    void setConnectionStatusModel(const QSharedPointer<ConnectionStatusModel>& model);
    // Entry of the dialog state: continues an attempt under way, or starts one.
    void resumeProgress();

    ConnectionStatusPoller* poller() const { return mPoller.data(); }
    // How long to wait before asking again after an early "disconnected" (tests shorten it).
    void setRepollDelay(int ms) { mRepollTimer.setInterval(ms); }
    // Reports of the old state tolerated before the speaker starts joining.
    static constexpr int kEarlyDisconnectsTolerated = 3;
    ProgressState progressState() const { return mProgressState; }
    bool isCancelRequested() const { return mCancelRequested; }

public Q_SLOTS:
    void disableConnectionToDevice();
    void enableConnectionToDevice();
    void stateEntered() override;
    void stateExited() override;

Q_SIGNALS:
    void sigConnectionCancelled();
    void sigConnectionFailed();
    void sigConnectionSuccessful();

protected:
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void on_CP_PushButton_Cancel_clicked();
    void onDeviceDisconnected();
    void onDeviceConnected();
    void onDeviceReconnecting();
    void onDeviceConnecting();
    void onDeviceCancelling();
    void onFailSafeExpired();

private:
    void showMessage(const QString& id);
    void stopAttempt();
    // Failed, or cancelled when the user asked for it.
    void endUnsuccessfully();
    void retranslate();

    std::unique_ptr<Ui::ConnectionProgressWidget> mUi;
    QSharedPointer<ConnectionStatusPoller> mPoller;
    QSharedPointer<WifiProfileModel> mWifiProfileModel;
    QSharedPointer<ConnectionStatusModel> mStatusModel;
    QMovie* mMovie = nullptr;
    qreal mMovieRatio = 1.0;
    QString mCurrentTextId;
    QString mCancelTextId;
    ProgressState mProgressState = Idle;
    bool mCancelRequested = false;
    bool mConnectionToDeviceDisabled = false;
    int mEarlyDisconnects = 0;
    QTimer mRepollTimer;
};
