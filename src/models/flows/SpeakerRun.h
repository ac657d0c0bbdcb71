#pragma once

#include "BramletAccessPointInfo.h"
#include "WifiProfile.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

#include <functional>

class IpAddressModel;
class SerialNumberModel;
class SoftwareVersionModel;

// The speakers set up one after another in this run, and the network the last one joined, so the
// next speaker can join it without the password being typed again. The password is held here
// alone, for this run only: wiped when another replaces it, on wipe() and when the run ends.
// Static addresses are never part of it. Screens and the command line only show what it holds.
class SpeakerRun : public QObject
{
    Q_OBJECT

public:
    enum class Outcome
    {
        Joined,
        Updated,
        Failed,
    };
    Q_ENUM(Outcome)

    struct Entry
    {
        QString name;
        QString serialNumber;
        QString network;
        QString address;
        QString softwareVersion;
        Outcome outcome = Outcome::Failed;
    };

    explicit SpeakerRun(QObject* parent = nullptr);
    ~SpeakerRun() override;

    // Where the current speaker's serial number, address and version are read; each optional.
    void setModels(const QSharedPointer<SerialNumberModel>& serial,
                   const QSharedPointer<IpAddressModel>& address,
                   const QSharedPointer<SoftwareVersionModel>& version);

    // The settings going out for the current speaker: held until the join's outcome.
    void noteSending(const QString& name, const WifiProfile& profile);
    // The join ended; a cancelled one leaves no entry.
    void noteJoined();
    void noteFailed();
    void noteCancelled();
    // The current speaker took a new software version.
    void noteUpdated(const QString& softwareVersion = {});
    // Fills in what the command line knows of the current speaker.
    void setCurrentDetails(const QString& serialNumber, const QString& address, const QString& version);
    // "Add another speaker": what comes next is another speaker, and the offer may be made.
    void nextSpeaker();

    const QList<Entry>& entries() const { return mEntries; }
    // True once a speaker has joined and the user asked for another one.
    bool hasPrevious() const { return mNextArmed && !mLast.ssid.isEmpty() && mLastJoinedName.size() > 0; }
    QString previousName() const { return mLastJoinedName; }
    const WifiProfile& previousProfile() const { return mLast; }
    // The entry of the list with the previous speaker's network and security, or -1.
    int previousNetworkIndex(const QList<BramletAccessPointInfo>& points) const;
    // The name the next speaker is offered: its own when it has one other than the factory name,
    // otherwise the previous name with the next number ("Kitchen" → "Kitchen 2").
    QString proposedName(const QString& speakerName, const QString& factoryName) const;
    static QString numberedName(const QString& name, const QStringList& taken);

    // One line per speaker, tab-separated columns; outcome words from outcomeWord().
    QString plainText(const std::function<QString(Outcome)>& outcomeWord) const;
    static QString englishWord(Outcome outcome);

    // Overwrites and forgets the held password.
    void wipe();

Q_SIGNALS:
    void changed();

private:
    Entry* current();
    // The entry of the speaker the models speak for now.
    Entry* speakerNow();
    void addCurrent(Outcome outcome);
    void readDetails(Entry& entry);

    QSharedPointer<SerialNumberModel> mSerialModel;
    QSharedPointer<IpAddressModel> mAddressModel;
    QSharedPointer<SoftwareVersionModel> mVersionModel;
    QList<Entry> mEntries;
    int mCurrent = -1;
    WifiProfile mSending;
    QString mSendingName;
    WifiProfile mLast;
    QString mLastJoinedName;
    bool mNextArmed = false;
};
