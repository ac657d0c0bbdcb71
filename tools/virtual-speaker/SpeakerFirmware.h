#pragma once

#include "FaultTable.h"
#include "ScanList.h"
#include "SpeakerSettings.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class PseudoTerminal;
class QTimer;
class Transcript;

// The speaker's firmware as the wizard meets it on the serial line: it cuts requests at "\r",
// answers one request at a time in its current mode (setup, command shell, no power, silent),
// keeps the state the setup methods read and write, runs the Wi-Fi join and the software
// update over time, and lets the fault table spoil answers on request.
class SpeakerFirmware : public QObject
{
    Q_OBJECT

public:
    SpeakerFirmware(PseudoTerminal* port, Transcript* transcript, QObject* parent = nullptr);

    SpeakerSettings& settings() { return mSettings; }
    ScanList& scanList() { return mScanList; }
    FaultTable& faults() { return mFaults; }

    // Checked change of a setting; side effects such as a mode switch are announced.
    bool setSetting(const QString& key, const QString& value, QString* error);

    bool plugIn(QString* error);
    void unplug();
    // Unplugged for restart-ms, then back in restart-mode.
    void restart(const QString& reason);
    bool isPlugged() const;

    QJsonObject state() const;

signals:
    // Something worth a line for the watcher: "plugged /dev/pts/4", "wifi connected", ...
    void eventOccurred(const QString& text);
    // Traffic, for a person watching with --verbose.
    void traffic(const QString& direction, const QByteArray& bytes);

private:
    struct Profile
    {
        QString ssid;
        QString security;
        QString cipher;
        QString key;
    };

    enum class UpdatePhase
    {
        Idle,
        Checking,
        Loading,
        Installing,
        Restarting,
        Done
    };

    // One piece of output (or an action) after a pause.
    struct Step
    {
        int delayMs = 0;
        QByteArray bytes;
        QByteArray record;
        std::function<void()> action;
    };

    struct Answer
    {
        bool hasLine = false;
        QByteArray line;
        std::function<void()> after; // a restart, run once the answer is out
    };

    void note(const QString& text);
    void bytesReceived(const QByteArray& bytes);
    void processRequests();
    void runNextStep();
    QList<Step> stepsFor(const QByteArray& request);

    QString methodOf(const QByteArray& request) const;
    Answer answerShell(const QString& request);
    Answer answerSetup(const QByteArray& request);
    Answer answerMethod(const QString& method, const QString& val, bool hasVal);

    // Pure: the answer the speaker would give now, changing nothing.
    QByteArray replyFor(const QString& method, const QString& val = QString()) const;
    static QByteArray response(const QString& method, const QString& body, const char* ret);
    static QByteArray response(const QString& method, const QByteArray& body, const char* ret);
    static QString element(const char* tag, const QString& text);
    static bool isKnownMethod(const QString& method);
    QString statusBody() const;
    QByteArray scanBody() const;
    QByteArray networkBody(const ScanList::Network& network) const;
    QString updateBody() const;
    void currentUpdate(QString* word, int* percent) const;

    void setMode(const QString& mode);
    void setWifi(const QString& word);
    void startJoin(const Profile& profile);
    void cancelJoin();
    bool joinSucceeds(const Profile& profile) const;
    void startUpdate();
    void setUpdatePhase(UpdatePhase phase, const QString& word = QString(), int percent = 0);
    int phasePercent(int lengthMs) const;
    void unplugFor(int ms, std::function<void()> beforePlug);
    void afterWifi(int ms, std::function<void()> fn);
    void afterUpdate(int ms, std::function<void()> fn);

    PseudoTerminal* mPort;
    Transcript* mTranscript;
    SpeakerSettings mSettings;
    ScanList mScanList;
    FaultTable mFaults;

    QByteArray mInput;
    QList<QByteArray> mRequests;
    QList<Step> mSteps;
    QTimer* mStepTimer;
    bool mAnswering = false;

    int mBootRepliesGiven = 0;
    Profile mStaged;
    QHash<QString, Profile> mProfiles;

    QTimer* mWifiTimer;
    std::function<void()> mWifiNext;
    // A join that ends after a number of status questions (join-polls).
    int mJoinPollsLeft = 0;
    std::function<void()> mJoinOutcome;

    QTimer* mUpdateTimer;
    std::function<void()> mUpdateNext;
    UpdatePhase mUpdatePhase = UpdatePhase::Idle;
    QElapsedTimer mPhaseClock;
    QString mUpdateResult;
    QString mUpdateWord;
    int mUpdatePercent = 0;

    QTimer* mPlugTimer;
    std::function<void()> mBeforePlug;
};
