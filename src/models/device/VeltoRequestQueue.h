#pragma once

#include "BramletProxy.h"
#include "BramletResponseStatus.h"
#include "SecretWipe.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// How a model's queue differs from the plain one.
struct VeltoRequestQueueOptions
{
    // Class name that opens the queue's diagnostics.
    const char* owner = "VeltoModel";
    // BadMethod and BadArgument: back at the head of the queue (true) or dropped.
    bool retryRefusedRequests = true;
    // Say so in the debug channel when a send is asked for while an answer is awaited.
    bool reportRequestInProcess = true;
    // Name the request's data in the diagnostics.
    bool dataInDiagnostics = false;
};

// The diagnostics of VeltoRequestQueue, shared by every instantiation.
class VeltoRequestQueueDiagnostics
{
public:
    explicit VeltoRequestQueueDiagnostics(const VeltoRequestQueueOptions& options)
        : mOptions(options)
    {}

    const VeltoRequestQueueOptions& options() const { return mOptions; }
    void requestInProcess(const QString& data) const;
    void nullOperation() const;
    void nothingToSend() const;
    void unrecognisedSendResult(const QString& data, int result) const;
    void answerDoesNotMatch(const QString& data, BramletResponseStatus status) const;
    void refused(const QString& data, BramletResponseStatus status) const;
    void unrecognisedStatus(const QString& data, BramletResponseStatus status) const;

private:
    QString dataText(const QString& data) const;

    VeltoRequestQueueOptions mOptions;
};

// A model's series of requests, sent one after the other through the active
// speaker's proxy. Each entry names one ask operation of the owner (and the
// text it sends). An ask operation sends its request and hands the send
// result to processRequest(); every answer callback starts with
// processBramletResponse() for its own operation. A request answered with
// BadResponse or Timeout goes back to the head, so it keeps its place ahead of
// anything queued after it.
template <typename Owner> class VeltoRequestQueue
{
public:
    using AskOperation = int (Owner::*)(const QString& data);

    struct Request
    {
        AskOperation ask = nullptr;
        QString data;
        // A passphrase or key: never named in a diagnostic.
        bool secret = false;

        QString shownData() const { return secret ? QStringLiteral("******") : data; }
        // The last copy of a secret to go overwrites it.
        ~Request()
        {
            if (secret)
                SecretWipe::wipe(data);
        }
    };

    VeltoRequestQueue(Owner* owner, const VeltoRequestQueueOptions& options)
        : mOwner(owner)
        , mDiagnostics(options)
    {}

    // What the send result "no connection" does; without it, the head stays
    // queued with a warning.
    void setNoConnectionAction(std::function<void()> action) { mNoConnectionAction = std::move(action); }

    void append(AskOperation ask, const QString& data = QString(), bool secret = false)
    {
        mQueue.append(Request{ask, data, secret});
    }
    // The queue and the request in process are forgotten; an answer still on
    // its way then finds no current request.
    void clear()
    {
        mQueue.clear();
        mCurrent.reset();
    }
    bool isEmpty() const { return mQueue.isEmpty(); }
    qsizetype size() const { return mQueue.size(); }
    const QList<Request>& pending() const { return mQueue; }
    bool hasCurrentRequest() const { return mCurrent.has_value(); }
    const std::optional<Request>& currentRequest() const { return mCurrent; }

    void sendNextRequest()
    {
        if (mCurrent) {
            if (mDiagnostics.options().reportRequestInProcess)
                mDiagnostics.requestInProcess(mCurrent->shownData());
            return;
        }
        while (!mQueue.isEmpty() && !mQueue.constFirst().ask) {
            mDiagnostics.nullOperation();
            mQueue.removeFirst();
        }
        if (mQueue.isEmpty())
            return;
        // The head stays queued until the send result is known.
        const Request head = mQueue.constFirst();
        (mOwner->*head.ask)(head.data);
    }

    void processRequest(int sendResult)
    {
        if (mQueue.isEmpty()) {
            mDiagnostics.nothingToSend();
            return;
        }
        switch (sendResult) {
        case BramletProxy::Sent:
            mCurrent = mQueue.takeFirst();
            break;
        case BramletProxy::WriteFailed:
        case BramletProxy::ProxyBusy:
            // Goes out on the proxy's next ready().
            break;
        case BramletProxy::NoConnection:
            if (mNoConnectionAction) {
                mNoConnectionAction();
                break;
            }
            [[fallthrough]];
        default:
            mDiagnostics.unrecognisedSendResult(mQueue.constFirst().shownData(), sendResult);
            break;
        }
    }

    // For a request that expects no answer: once sent it leaves the queue
    // without becoming the current request.
    void dropHead()
    {
        if (!mQueue.isEmpty())
            mQueue.removeFirst();
    }

    // For an owner that judges the answers itself: whether this operation's
    // request is the one out, then either done with it or sent again at once.
    bool isCurrent(AskOperation ask) const { return mCurrent && mCurrent->ask == ask; }
    void finishCurrent()
    {
        mCurrent.reset();
        sendNextRequest();
    }
    void retryCurrent()
    {
        if (mCurrent)
            mQueue.prepend(*mCurrent);
        finishCurrent();
    }

    void processBramletResponse(AskOperation answered, BramletResponseStatus status)
    {
        if (mCurrent) {
            const Request current = *mCurrent;
            if (current.ask != answered) {
                mDiagnostics.answerDoesNotMatch(current.shownData(), status);
            } else {
                switch (status) {
                case BramletResponseStatus::Ok:
                    break;
                case BramletResponseStatus::BadResponse:
                case BramletResponseStatus::Timeout:
                    mQueue.prepend(current);
                    break;
                case BramletResponseStatus::BadMethod:
                case BramletResponseStatus::BadArgument:
                    mDiagnostics.refused(current.shownData(), status);
                    if (mDiagnostics.options().retryRefusedRequests)
                        mQueue.prepend(current);
                    break;
                default:
                    mDiagnostics.unrecognisedStatus(current.shownData(), status);
                    break;
                }
            }
        }
        mCurrent.reset();
        sendNextRequest();
    }

private:
    Owner* mOwner;
    VeltoRequestQueueDiagnostics mDiagnostics;
    std::function<void()> mNoConnectionAction;
    QList<Request> mQueue;
    std::optional<Request> mCurrent;
};
