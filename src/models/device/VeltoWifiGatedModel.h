#pragma once

#include "BramletStatusTypes.h"
#include "VeltoModel.h"

#include <QSharedPointer>
#include <QString>

class BramletStatusModel;

// Family of the values that exist only while the speaker is on a network (IP
// address, SSID, signal strength): asked only while the status model reports
// Wi-Fi connected and no software update running, cleared when the
// connection goes, read afresh on every reconnection.
class VeltoWifiGatedModel : public VeltoModel
{
    Q_OBJECT

public:
    // When the model's signal follows an answer.
    enum class Announce
    {
        WhenChanged,
        OnEveryAnswer
    };

    virtual bool getValue(QString& value);
    virtual QString value();
    // Clears the value (announcing it if there was one) and the request.
    void reset() override;

    bool hasValue() const { return mHasValue; }
    Announce announce() const { return mAnnounce; }

public Q_SLOTS:
    void tryAskingBramlet() override;
    virtual void bramletWifiConnectedStatusChanged(BramletWifiConnectedStatus newWifiConnectedStatus);

protected:
    VeltoWifiGatedModel(const QSharedPointer<BramletStatusModel>& statusModel, Announce announce,
                        QObject* parent = nullptr);

    virtual int sendRequest(BramletProxy& proxy) = 0;
    // Emits the model's signal; consumers call getValue() again.
    virtual void announceValue() = 0;
    virtual void clearValue();
    virtual void handleBadStatus(BramletResponseStatus status, const char* methodText);
    void takeAnswer(BramletResponseStatus status, const QString& answer, const char* methodText);

private:
    bool mayAsk() const;

    QSharedPointer<BramletStatusModel> mStatusModel;
    QString mValue;
    bool mHasValue = false;
    const Announce mAnnounce;
};
