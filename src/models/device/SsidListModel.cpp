#include "SsidListModel.h"

#include "BramletProxy.h"

#include <QHash>

#include <algorithm>

SsidListModel::SsidListModel(QObject* parent)
    : VeltoModel(parent)
    , mPollTimer(this)
{
    mPollTimer.setInterval(defaultPollIntervalMs);
    connect(&mPollTimer, &QTimer::timeout, this, &SsidListModel::pollBramlet);
}

void SsidListModel::reset()
{
    clearRequestState();
    clearList();
}

void SsidListModel::clearList()
{
    mEntries.clear();
}

void SsidListModel::clearRequestState()
{
    forgetRequest();
}

bool SsidListModel::getList(QList<BramletAccessPointInfo>& list) const
{
    list.clear();
    if (mAnswerCount == 0)
        return false;
    list = this->list();
    return true;
}

QList<BramletAccessPointInfo> SsidListModel::list() const
{
    QList<BramletAccessPointInfo> infos;
    infos.reserve(mEntries.size());
    for (const Entry& entry : mEntries)
        infos.append(entry.info);
    return infos;
}

void SsidListModel::startPolling()
{
    requestList();
    mPollTimer.start();
}

void SsidListModel::setPollInterval(int ms)
{
    const bool wasPolling = mPollTimer.isActive();
    mPollTimer.stop();
    mPollTimer.setInterval(ms);
    if (wasPolling)
        startPolling();
}

void SsidListModel::stopPolling()
{
    mPollTimer.stop();
    // An answer already on its way is then ignored.
    forgetRequest();
}

void SsidListModel::pollBramlet()
{
    requestList();
}

void SsidListModel::requestList()
{
    wantRequest();
    tryAskingBramlet();
}

void SsidListModel::newActiveBramlet()
{
    // The held list stays: networks of the previous speaker fade out by
    // ageing unless the new one sees them too.
    for (Entry& entry : mEntries)
        entry.seenByThisSpeaker = false;
    clearRequestState();
    requestList();
}

void SsidListModel::tryAskingBramlet()
{
    if (!hasBramletManager("SsidListModel::tryAskingBramlet"))
        return;
    const int result = sendIfWanted([this](BramletProxy& proxy) { return proxy.getSsidList(this); });
    if (result == BramletProxy::NoConnection) {
        forgetRequest();
        stopPolling();
    }
}

void SsidListModel::handleBadStatus(BramletResponseStatus status, const char* methodText)
{
    // A request given up on is asked again on the next poll tick.
    if (judgeBadStatus(status, methodText) == BadStatusVerdict::Retry)
        requestList();
}

void SsidListModel::getSsidListResponse(BramletResponseStatus status,
                                        const QList<BramletAccessPointInfo>& received)
{
    if (!takeOwnAnswer())
        return;
    if (status != BramletResponseStatus::Ok) {
        handleBadStatus(status, "SsidListModel::getSsidListResponse");
        return;
    }
    ++mAnswerCount;
    const QList<Entry> before = mEntries;
    const qsizetype seenBefore = seenByThisSpeakerCount();
    mergeList(received);
    // A network the speaker now sees itself is news too, though the list may look the same.
    if (!sameList(before, mEntries) || seenByThisSpeakerCount() != seenBefore)
        Q_EMIT sigSsidListChanged();
}

bool SsidListModel::isSeenByThisSpeaker(const BramletAccessPointInfo& point) const
{
    const QByteArray name = point.ssidWireBytes();
    for (const Entry& entry : mEntries) {
        if (entry.info.ssidWireBytes() == name)
            return entry.seenByThisSpeaker;
    }
    return false;
}

qsizetype SsidListModel::seenByThisSpeakerCount() const
{
    return std::count_if(mEntries.cbegin(), mEntries.cend(),
                         [](const Entry& entry) { return entry.seenByThisSpeaker; });
}

void SsidListModel::mergeList(const QList<BramletAccessPointInfo>& received)
{
    ageList();
    // By bytes: names that differ only in bytes that are not UTF-8 read the same as text.
    QHash<QByteArray, qsizetype> held;
    held.reserve(mEntries.size() + received.size());
    for (qsizetype i = 0; i < mEntries.size(); ++i)
        held.insert(mEntries.at(i).info.ssidWireBytes(), i);
    for (const BramletAccessPointInfo& info : received) {
        if (info.ssid == QLatin1String(ignoredSsid))
            continue;
        const QByteArray name = info.ssidWireBytes();
        const auto found = held.constFind(name);
        if (found != held.constEnd()) {
            mEntries[*found] = Entry{info, freshAnswers, true};
        } else {
            held.insert(name, mEntries.size());
            mEntries.append(Entry{info, freshAnswers, true});
        }
    }
    sortList();
}

void SsidListModel::ageList()
{
    for (auto entry = mEntries.begin(); entry != mEntries.end();) {
        if (--entry->freshness <= 0)
            entry = mEntries.erase(entry);
        else
            ++entry;
    }
}

int SsidListModel::signalBars(qint32 quality)
{
    // A negative reading is no signal, not a wrapped-around strong one.
    if (quality <= 0)
        return 0;
    return int(std::min<qint64>(qint64(quality) * 4 / 100, 3));
}

void SsidListModel::sortList()
{
    std::sort(mEntries.begin(), mEntries.end(), [](const Entry& a, const Entry& b) {
        const int barsA = signalBars(a.info.quality);
        const int barsB = signalBars(b.info.quality);
        if (barsA != barsB)
            return barsA > barsB;
        return QString::localeAwareCompare(a.info.ssid, b.info.ssid) < 0;
    });
}

bool SsidListModel::sameList(const QList<Entry>& before, const QList<Entry>& after) const
{
    if (before.size() != after.size())
        return false;
    for (qsizetype i = 0; i < before.size(); ++i) {
        const BramletAccessPointInfo& a = before.at(i).info;
        const BramletAccessPointInfo& b = after.at(i).info;
        if (a.ssidWireBytes() != b.ssidWireBytes() || a.securityType != b.securityType ||
            a.cipher != b.cipher || a.quality != b.quality)
            return false;
    }
    return true;
}
