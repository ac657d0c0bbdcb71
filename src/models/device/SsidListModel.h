#pragma once

#include "BramletAccessPointInfo.h"
#include "VeltoModel.h"

#include <QList>
#include <QTimer>

// The Wi-Fi networks the speaker can see. While polling, the scan list is
// asked for every few seconds and merged into the held list: networks that
// stop appearing fade out after twelve answers, the list is kept sorted by
// signal bars and name, and a change is announced only when what the user
// sees really changed.
class SsidListModel : public VeltoModel
{
    Q_OBJECT

public:
    static constexpr int defaultPollIntervalMs = 9000;
    // Answers a network survives without being seen again.
    static constexpr int freshAnswers = 12;
    // The speaker's placeholder for a slot without a network.
    static constexpr char ignoredSsid[] = "0x00000";

    explicit SsidListModel(QObject* parent = nullptr);

    // clearRequestState, then clearList.
    void reset() override;

    virtual void clearList();
    virtual void clearRequestState();
    // False, with an empty list, until the first scan answer has arrived.
    virtual bool getList(QList<BramletAccessPointInfo>& list) const;
    virtual QList<BramletAccessPointInfo> list() const;
    // Successful scan answers taken since start; never reset.
    virtual int answerCount() const { return mAnswerCount; }
    virtual int count() const { return int(mEntries.size()); }
    // True when the speaker plugged in now has itself reported this network, not only the one
    // before it (whose networks stay listed while they fade out).
    bool isSeenByThisSpeaker(const BramletAccessPointInfo& point) const;
    virtual void startPolling();
    virtual void setPollInterval(int ms);
    virtual void stopPolling();
    bool isPolling() const { return mPollTimer.isActive(); }
    int pollInterval() const { return mPollTimer.interval(); }

    // 0 to 3 bars for a signal quality in percent.
    static int signalBars(qint32 quality);

    void getSsidListResponse(BramletResponseStatus status,
                             const QList<BramletAccessPointInfo>& received) override;

public Q_SLOTS:
    void newActiveBramlet() override;
    void tryAskingBramlet() override;
    void pollBramlet();

Q_SIGNALS:
    void sigSsidListChanged();

protected:
    struct Entry
    {
        BramletAccessPointInfo info;
        int freshness = freshAnswers;
        bool seenByThisSpeaker = true;
    };

    virtual void requestList();
    virtual void handleBadStatus(BramletResponseStatus status, const char* methodText);
    virtual void mergeList(const QList<BramletAccessPointInfo>& received);
    // Compares what the user sees: names, security, cipher and quality, in order.
    virtual bool sameList(const QList<Entry>& before, const QList<Entry>& after) const;
    virtual void ageList();
    virtual void sortList();
    qsizetype seenByThisSpeakerCount() const;

private:
    QList<Entry> mEntries;
    QTimer mPollTimer;
    int mAnswerCount = 0;
};
