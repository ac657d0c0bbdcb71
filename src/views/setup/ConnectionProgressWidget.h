#pragma once

#include "JoinSession.h"
#include "ScreenWidget.h"

#include <QPointer>

#include <memory>

class QMovie;

namespace Ui {
class ConnectionProgressWidget;
}

// The dialog shown while the speaker tries to join the chosen network: a view of the join
// session, which follows the speaker's Wi-Fi state and ends with success, failure or cancellation.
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

    // The join the network screens send and this dialog follows; the assembly owns it.
    void setJoinSession(JoinSession* session);
    JoinSession* joinSession() const { return mSession; }
    // Entry of the dialog state: continues an attempt under way, or starts one.
    void resumeProgress();

    // Reports of the old state tolerated before the speaker starts joining.
    static constexpr int kEarlyDisconnectsTolerated = 3;
    ProgressState progressState() const;
    bool isCancelRequested() const;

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
    void onStarted();
    void onFinished(int outcome);

private:
    void showMessage(const QString& id);
    void retranslate();

    std::unique_ptr<Ui::ConnectionProgressWidget> mUi;
    QPointer<JoinSession> mSession;
    QMovie* mMovie = nullptr;
    QString mCurrentTextId;
    QString mCancelTextId;
    bool mConnectionToDeviceDisabled = false;
};
