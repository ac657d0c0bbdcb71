#pragma once

#include "BramletId.h"
#include "BramletManager.h"
#include "BramletResponseStatus.h"
#include "DefaultBramletResponseHandler.h"
#include "VeltoRequestQueue.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <functional>

class BramletProxy;

// Base of every device model: an object with signals and slots that is also
// the response handler it hands to the proxy, coupled to the registry so that
// it hears of new speakers and gets a turn whenever a proxy becomes free.
class VeltoModel : public QObject, public DefaultBramletResponseHandler
{
    Q_OBJECT

public:
    enum RequestState
    {
        Idle = 0,   // nobody wants a fresh value
        Wanted = 1, // a request must go out as soon as the proxy takes it
        Asked = 2,  // a request is out; its answer is awaited
    };
    Q_ENUM(RequestState)

    explicit VeltoModel(QObject* parent = nullptr);
    ~VeltoModel() override;

    virtual void setBramletManager(BramletManager* bramletManager);
    // Forgets the held value and any request state.
    virtual void reset();
    // Warns with the caller's text when the registry is missing.
    virtual bool hasBramletManager(const char* caller) const;

    // The one request of a single-request model, held on a request queue like
    // every other model's requests: Idle while none is queued, Wanted while it
    // waits for the proxy, Asked while its answer is awaited.
    RequestState requestState() const;

    // Makes the types carried by the models' signals known to queued
    // connections; the constructor does it, so callers rarely need to.
    static void registerMetaTypes();

public Q_SLOTS:
    virtual void bramletAdded(BramletId bramletId);
    virtual void newActiveBramlet();
    virtual void tryAskingBramlet();

protected:
    enum class BadStatusVerdict
    {
        Retry,
        GiveUp
    };
    enum class GiveUpWording
    {
        WillNotRetry,
        NoRetry
    };

    BramletManager* bramletManager() const { return mBramletManager.data(); }
    // Never null while the registry is set: the registry falls back to its
    // stand-by proxy.
    QSharedPointer<BramletProxy> activeProxy() const;
    // "<ClassName>::<method>" of the most derived class, for diagnostics.
    QByteArray callerText(const char* method) const;

    // A bad response status: BadResponse and Timeout are worth asking again at
    // once (the speaker or the line hiccuped); everything else is final.
    static BadStatusVerdict judgeBadStatus(BramletResponseStatus status, const char* methodText,
                                           GiveUpWording wording = GiveUpWording::WillNotRetry);

    // Idle becomes Wanted; otherwise nothing changes.
    void wantRequest();
    // Back to Idle; an answer still on its way is then ignored.
    void forgetRequest();
    // Asked becomes Idle; false when no request was out (the answer is not the model's).
    bool takeOwnAnswer();
    // Sends the request of a model in state Wanted: the state becomes Asked,
    // or stays Wanted when the write failed or the proxy is busy (the next
    // ready() retries). Returns the send result, or -1 when the state was not
    // Wanted and nothing was sent. No connection makes it Idle; the rest is
    // left to the caller.
    int sendIfWanted(const std::function<int(BramletProxy&)>& send);

private:
    int askOwnRequest(const QString& data);

    QPointer<BramletManager> mBramletManager;
    VeltoRequestQueue<VeltoModel> mOwnRequest;
    std::function<int(BramletProxy&)> mSendOwnRequest;
    int mOwnSendResult = -1;
};
