#include "SpeakerRun.h"

#include "IpAddressModel.h"
#include "SecretWipe.h"
#include "SerialNumberModel.h"
#include "SoftwareVersionModel.h"
#include "VeltoValueModel.h"
#include "VeltoWifiGatedModel.h"

#include <QLoggingCategory>

#include <utility>

namespace {
Q_LOGGING_CATEGORY(lcSpeakerRun, "tavrin.models.speakerrun", QtWarningMsg)

template <typename Model> QString heldValue(Model* model)
{
    return model && model->hasValue() ? model->value() : QString();
}
} // namespace

SpeakerRun::SpeakerRun(QObject* parent)
    : QObject(parent)
{}

SpeakerRun::~SpeakerRun()
{
    wipe();
}

void SpeakerRun::setModels(const QSharedPointer<SerialNumberModel>& serial,
                           const QSharedPointer<IpAddressModel>& address,
                           const QSharedPointer<SoftwareVersionModel>& version)
{
    for (QObject* old :
         std::initializer_list<QObject*>{mSerialModel.data(), mAddressModel.data(), mVersionModel.data()}) {
        if (old)
            disconnect(old, nullptr, this, nullptr);
    }
    mSerialModel = serial;
    mAddressModel = address;
    mVersionModel = version;
    // The address is read after the join; it belongs to the speaker just set up.
    if (mAddressModel) {
        connect(mAddressModel.data(), &IpAddressModel::sigNewIpAddress, this, [this] {
            if (Entry* entry = speakerNow()) {
                const QString address = heldValue(mAddressModel.data());
                if (!address.isEmpty() && address != entry->address) {
                    entry->address = address;
                    Q_EMIT changed();
                }
            }
        });
    }
    if (mVersionModel) {
        connect(mVersionModel.data(), &SoftwareVersionModel::sigNewSoftwareVersion, this,
                [this](QString& version) {
                    if (Entry* entry = current();
                        entry && !version.isEmpty() && version != entry->softwareVersion) {
                        entry->softwareVersion = version;
                        Q_EMIT changed();
                    }
                });
    }
}

SpeakerRun::Entry* SpeakerRun::current()
{
    return mCurrent >= 0 && mCurrent < mEntries.size() ? &mEntries[mCurrent] : nullptr;
}

SpeakerRun::Entry* SpeakerRun::speakerNow()
{
    // An answer that comes after "Add another speaker" is still the last speaker's, until the
    // next one reports its own serial number.
    const QString serial = heldValue(mSerialModel.data());
    for (qsizetype i = 0; !serial.isEmpty() && i < mEntries.size(); ++i) {
        if (mEntries.at(i).serialNumber == serial)
            return &mEntries[i];
    }
    return current();
}

void SpeakerRun::noteSending(const QString& name, const WifiProfile& profile)
{
    SecretWipe::wipe(mSending.key);
    mSending = profile;
    mSendingName = name;
}

void SpeakerRun::readDetails(Entry& entry)
{
    const QString serial = heldValue(mSerialModel.data());
    if (!serial.isEmpty())
        entry.serialNumber = serial;
    const QString address = heldValue(mAddressModel.data());
    if (!address.isEmpty())
        entry.address = address;
    const QString version = heldValue(mVersionModel.data());
    if (!version.isEmpty())
        entry.softwareVersion = version;
}

void SpeakerRun::addCurrent(Outcome outcome)
{
    Entry entry;
    entry.name = mSendingName;
    entry.network = mSending.ssid;
    entry.outcome = outcome;
    readDetails(entry);
    // The same speaker tried again is one line, with its last outcome.
    int index = mCurrent;
    for (qsizetype i = 0; index < 0 && !entry.serialNumber.isEmpty() && i < mEntries.size(); ++i) {
        if (mEntries.at(i).serialNumber == entry.serialNumber)
            index = int(i);
    }
    if (index >= 0) {
        // Details already known stay until the speaker reports new ones.
        const Entry& before = mEntries.at(index);
        for (auto [now, then] : {std::pair{&entry.serialNumber, &before.serialNumber},
                                 std::pair{&entry.address, &before.address},
                                 std::pair{&entry.softwareVersion, &before.softwareVersion}}) {
            if (now->isEmpty())
                *now = *then;
        }
        mEntries[index] = entry;
    } else {
        mEntries.append(entry);
        index = int(mEntries.size() - 1);
    }
    mCurrent = index;
    qCDebug(lcSpeakerRun) << "speaker" << index + 1 << outcome;
}

void SpeakerRun::noteJoined()
{
    addCurrent(Outcome::Joined);
    // The joined network is the one offered next; the one it replaces goes.
    std::swap(mLast, mSending);
    SecretWipe::wipe(mSending.key);
    mSending = WifiProfile();
    mLastJoinedName = mSendingName;
    mNextArmed = false;
    Q_EMIT changed();
}

void SpeakerRun::noteFailed()
{
    addCurrent(Outcome::Failed);
    SecretWipe::wipe(mSending.key);
    mSending = WifiProfile();
    Q_EMIT changed();
}

void SpeakerRun::noteCancelled()
{
    SecretWipe::wipe(mSending.key);
    mSending = WifiProfile();
}

void SpeakerRun::noteUpdated(const QString& softwareVersion)
{
    Entry* entry = current();
    if (!entry)
        return;
    entry->outcome = Outcome::Updated;
    if (!softwareVersion.isEmpty())
        entry->softwareVersion = softwareVersion;
    Q_EMIT changed();
}

void SpeakerRun::setCurrentDetails(const QString& serialNumber, const QString& address,
                                   const QString& version)
{
    Entry* entry = current();
    if (!entry)
        return;
    if (!serialNumber.isEmpty())
        entry->serialNumber = serialNumber;
    if (!address.isEmpty())
        entry->address = address;
    if (!version.isEmpty())
        entry->softwareVersion = version;
    Q_EMIT changed();
}

void SpeakerRun::nextSpeaker()
{
    mCurrent = -1;
    mNextArmed = true;
    Q_EMIT changed();
}

int SpeakerRun::previousNetworkIndex(const QList<BramletAccessPointInfo>& points) const
{
    if (!hasPrevious())
        return -1;
    const QByteArray wanted = mLast.ssidBytes.isEmpty() ? mLast.ssid.toUtf8() : mLast.ssidBytes;
    for (qsizetype i = 0; i < points.size(); ++i) {
        const BramletAccessPointInfo& point = points.at(i);
        // The same name with another kind of security is another network: the password would not fit.
        if (point.ssidWireBytes() == wanted && point.securityType == mLast.securityType)
            return int(i);
    }
    return -1;
}

QString SpeakerRun::numberedName(const QString& name, const QStringList& taken)
{
    QString base = name.trimmed();
    int number = 2;
    const qsizetype space = base.lastIndexOf(u' ');
    bool isNumber = false;
    const int last = space > 0 ? base.mid(space + 1).toInt(&isNumber) : 0;
    if (isNumber && last > 0) {
        base = base.left(space);
        number = last + 1;
    }
    QString candidate = QStringLiteral("%1 %2").arg(base).arg(number);
    while (taken.contains(candidate))
        candidate = QStringLiteral("%1 %2").arg(base).arg(++number);
    return candidate;
}

QString SpeakerRun::proposedName(const QString& speakerName, const QString& factoryName) const
{
    if (!speakerName.isEmpty() && speakerName != factoryName)
        return speakerName;
    if (!hasPrevious())
        return {};
    QStringList taken;
    for (const Entry& entry : mEntries)
        taken << entry.name;
    return numberedName(mLastJoinedName, taken);
}

QString SpeakerRun::englishWord(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Joined:
        return QStringLiteral("joined");
    case Outcome::Updated:
        return QStringLiteral("updated");
    case Outcome::Failed:
        break;
    }
    return QStringLiteral("failed");
}

QString SpeakerRun::plainText(const std::function<QString(Outcome)>& outcomeWord) const
{
    QStringList lines;
    for (const Entry& entry : mEntries) {
        lines << QStringList{entry.name,
                             entry.serialNumber,
                             entry.network,
                             entry.address,
                             entry.softwareVersion,
                             outcomeWord ? outcomeWord(entry.outcome) : englishWord(entry.outcome)}
                     .join(u'\t');
    }
    return lines.join(u'\n');
}

void SpeakerRun::wipe()
{
    SecretWipe::wipe(mSending.key);
    SecretWipe::wipe(mLast.key);
    mSending = WifiProfile();
    mLast = WifiProfile();
    mSendingName.clear();
}
