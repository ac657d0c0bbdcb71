#pragma once

#include "CliExitCode.h"
#include "CliOptions.h"
#include "CliReport.h"
#include "ComputerNetwork.h"
#include "IoBuilder.h"
#include "JoinSession.h"
#include "ModelBuilder.h"
#include "NetworkSetupScreenManager.h"
#include "SpeakerRun.h"
#include "UpdateSession.h"
#include "WifiProfile.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSharedPointer>
#include <QTimer>

#include <functional>
#include <memory>

class CliBramletManager;
class UsbBramletStateMonitor;

// One run of the command line: finds the speakers, picks one, carries out
// the command with the wizard's models, controllers and pollers, reports,
// and says goodbye to the speaker.
class CliSession : public QObject
{
    Q_OBJECT

public:
    CliSession(const CliOptions& options, const QString& secret, QObject* parent = nullptr);
    ~CliSession() override;

    // This computer's network, for the same-network verdict of a setup's report.
    void setComputerNetwork(const ComputerNetwork& network) { mComputerNetwork = network; }
    // Product timers are divided by this (tests only; 1 in use).
    void setTimerDivisor(int divisor) { mDivisor = qMax(1, divisor); }

public Q_SLOTS:
    void start();
    // SIGINT or SIGTERM: cancels what is in flight and ends with 128 + the signal.
    void interrupt(int signalNumber);

Q_SIGNALS:
    void finished(int exitCode);
    // Once, when start() has made them: for observers of the speaker's work, such as the sleep guard.
    void flowsReady(JoinSession* join, UpdateSession* update);

private:
    enum class Stage
    {
        Discovering,
        Identifying,
        Working,
        Cancelling,
        WaitingForUnplug,
        Ending,
    };
    enum class Work
    {
        None,
        List,
        Scan,
        SetupScan,
        SetupSend,
        SetupJoin,
        UpdateWaiting,
        Update,
    };

    int scaled(int ms) const { return qMax(1, ms / mDivisor); }
    void tick();
    void discover();
    void select(const QStringList& ready);
    void identifyNext();
    void checkIdentified();
    bool hasInfo(bool full) const;
    QJsonObject speakerInfo(const QString& port) const;
    void startWork();
    void checkScan();
    void startSetup();
    void sendProfile(const QString& security, const QString& cipher);
    void profileAcknowledged();
    void joinOutcome(JoinSession::Outcome outcome);
    // After a join: next() once the speaker's address is known, or after a short wait.
    void whenAddressKnown(const std::function<void()>& next);
    // NetCfgStop, then next() on its answer or after a short wait.
    void cancelProfileThen(const std::function<void()>& next);
    void startUpdate();
    void updateOutcome(UpdateSession::Outcome outcome);
    // The speaker gave up its update for want of a network.
    bool updateFailedForWantOfWifi() const;
    // The update's result line and document.
    void reportUpdate(CliExitCode code, const QString& word);
    // No power, or no answer for the needs-reboot time: true when that ended the work.
    bool speakerOutOfReach();
    void speakerRemoved();
    // Reports and ends, or in --repeat mode waits for the next speaker.
    void fail(CliExitCode code, const QString& word, const QString& text);
    void setupDone(CliExitCode code, const QString& outcome);
    void end(CliExitCode code);
    // --repeat: the speakers of this run, as the wizard lists them at its end.
    void reportRun();
    void sayGoodbye();

    CliOptions mOptions;
    QString mSecret;
    CliReport mReport;
    int mDivisor = 1;
    IoBuilder mIo;
    ModelBuilder mModels;
    std::unique_ptr<UsbBramletStateMonitor> mUsbMonitor;
    CliBramletManager* mManager = nullptr;
    // The assembly's; set once the models are built.
    NetworkSetupScreenManager* mSetup = nullptr;
    JoinSession* mJoin = nullptr;
    UpdateSession* mUpdate = nullptr;

    Stage mStage = Stage::Discovering;
    Work mWork = Work::None;
    QTimer mTick;
    QElapsedTimer mSince; // the current stage's start
    QElapsedTimer mSpeakerSeen;
    QElapsedTimer mSetupClock;
    QHash<QString, QString> mOpenFailures;
    QStringList mIdentifyQueue;
    QHash<QString, QJsonObject> mInfos;
    QStringList mDonePorts; // --repeat: set up, still plugged in
    SpeakerRun mRun;
    int mSpeakerCount = 0;
    int mExitCode = 0;
    int mInterruptCode = 0;
    int mRepeatCode = 0;
    bool mUpdateReported = false;
    QString mName;
    QString mSerial;
    QString mSsid;
    ComputerNetwork mComputerNetwork;
};
