#pragma once

#include "VeltoModel.h"

#include <QString>

// Family of the plain value models (MAC address, product id, serial number,
// software and protocol version): asked once when wanted, held until reset,
// announced on every answer.
class VeltoValueModel : public VeltoModel
{
    Q_OBJECT

public:
    // What a change of the active speaker does to the held value.
    enum class OnNewActiveBramlet
    {
        Reset,
        ResetAndAsk
    };

    // Copies value() into the argument; true when a value is held.
    virtual bool getValue(QString& value);
    // The held value; when there is none the speaker is asked and the value
    // is announced by the model's signal once it arrives.
    virtual QString value();
    void reset() override;

    bool hasValue() const { return mHasValue; }
    OnNewActiveBramlet onNewActiveBramlet() const { return mOnNewActiveBramlet; }

public Q_SLOTS:
    void newActiveBramlet() override;
    void tryAskingBramlet() override;

protected:
    explicit VeltoValueModel(OnNewActiveBramlet onNewActiveBramlet, QObject* parent = nullptr);

    // The model's own request on the proxy, with the model as handler.
    virtual int sendRequest(BramletProxy& proxy) = 0;
    // Emits the model's signal with (a copy of) the held value.
    virtual void announceValue(QString& value) = 0;
    virtual void handleBadStatus(BramletResponseStatus status, const char* methodText);
    // The part of every answer callback that the family shares.
    void takeAnswer(BramletResponseStatus status, const QString& answer, const char* methodText);

private:
    QString mValue;
    bool mHasValue = false;
    const OnNewActiveBramlet mOnNewActiveBramlet;
};
