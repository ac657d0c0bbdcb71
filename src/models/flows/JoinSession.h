#pragma once

#include "WifiProfile.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QTimer>

class ConnectionStatusModel;
class ConnectionStatusPoller;
class DeviceNameController;
class DeviceNameModel;
class NetworkSetupScreenManager;
class WifiProfileModel;

// One join of a network, from Connect to its end: the speaker name first, then the Wi-Fi profile
// up to its acknowledgement (send), then the speaker's attempt followed by polling (follow), which
// ends once as joined, failed, timed out or cancelled. The wizard's screens and the command line
// drive it and only show what it reports.
//
// The settings go out through the network setup manager handed in (it also holds the scan back);
// the session's own name controller only reads the speaker's name for the manual screen.
class JoinSession : public QObject
{
    Q_OBJECT

public:
    enum class Stage
    {
        Idle,
        Sending,
        Acknowledged,
        // Polling; the speaker has not reported that it is connecting yet.
        Started,
        Connecting,
        Cancelling,
    };
    Q_ENUM(Stage)
    enum class Outcome
    {
        Joined,
        Failed,
        TimedOut,
        Cancelled,
    };
    Q_ENUM(Outcome)

    // Reports of the old state tolerated before the speaker starts joining (-1: until the time-out).
    static constexpr int defaultEarlyDisconnectsTolerated = 3;
    static constexpr int defaultCancelWaitMs = 3000;
    // Right after the settings the speaker still reports its old state: the first look again comes
    // soon, not a whole poll interval later.
    static constexpr int firstRepollDelayMs = 1000;

    explicit JoinSession(QObject* parent = nullptr);
    ~JoinSession() override;

    void setDeviceNameModel(const QSharedPointer<DeviceNameModel>& model);
    void setWifiProfileModel(const QSharedPointer<WifiProfileModel>& model);
    void setConnectionStatusModel(const QSharedPointer<ConnectionStatusModel>& model);
    void setScreenManager(NetworkSetupScreenManager* manager);

    // Name, then profile; the name is acknowledged at once when unchanged.
    void send(const QString& name, const WifiProfile& profile);
    // The profile alone: the speaker keeps its name.
    void send(const WifiProfile& profile);
    // Drops a send under way: nothing more goes out.
    void resetSending();
    // Starts following the attempt, or carries on with one under way.
    void follow();
    // The user's cancel: held back until the speaker reports that it is connecting, since a
    // speaker that has not started yet would not take it.
    void cancel();
    // Stops the speaker trying at once (a wrong password keeps it trying), then abandoned().
    void abandon();
    // Leaves without an outcome.
    void stop();
    // While the speaker is away its reports end nothing.
    void setSuspended(bool suspended) { mSuspended = suspended; }

    void setRepollDelay(int ms) { mRepollDelayMs = ms; }
    void setEarlyDisconnectsTolerated(int count) { mEarlyDisconnectsTolerated = count; }
    // The whole attempt's bound; the poller's fail-safe.
    void setTimeout(int ms);
    // The default bound, divided as the other timers.
    void useDefaultTimeout();
    // Every timer of the join at its default divided by this: the poll and its fail-safe, the
    // look again, the name reading's fail-safe and the manager's send fail-safe (tests only; 1 in
    // use).
    void setTimerDivisor(int divisor);
    void setCancelWait(int ms) { mCancelWaitMs = ms; }

    ConnectionStatusPoller* poller() const { return mPoller; }
    // Reads the speaker's name; its fail-safe reports notAnswering().
    DeviceNameController* nameController() const { return mNameController; }
    Stage stage() const { return mStage; }
    bool isCancelRequested() const { return mCancelRequested; }

Q_SIGNALS:
    // The settings are going out (the name empty when the speaker keeps its own).
    void sending(const QString& name, const WifiProfile& profile);
    void profileAcknowledged();
    // Nothing was sent: the profile names no network or no security.
    void refused();
    // The speaker stopped answering while the settings went out.
    void notAnswering();
    void started();
    void connecting();
    void finished(JoinSession::Outcome outcome);
    void abandoned();
    // Left by stop(), or a send dropped by resetSending(): no outcome follows.
    void stopped();

private:
    bool canSend();
    void onConnecting();
    void onDisconnected();
    void onConnected();
    void endUnsuccessfully(Outcome outcome);
    void stopAttempt();

    QSharedPointer<WifiProfileModel> mProfileModel;
    QPointer<NetworkSetupScreenManager> mManager;
    DeviceNameController* mNameController;
    ConnectionStatusPoller* mPoller;
    QTimer mRepollTimer;
    QElapsedTimer mAttemptClock;
    Stage mStage = Stage::Idle;
    bool mCancelRequested = false;
    bool mSeenConnecting = false;
    bool mSuspended = false;
    bool mQuickRepollDone = false;
    int mEarlyDisconnects = 0;
    int mEarlyDisconnectsTolerated = defaultEarlyDisconnectsTolerated;
    int mCancelWaitMs = defaultCancelWaitMs;
    int mRepollDelayMs;
    int mAbandonRound = 0;
    int mDivisor = 1;
};
