#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QTimer>
#include <QWeakPointer>

class BramletProxy;

// The link to one speaker. The base offers do-nothing defaults; the serial
// port connection fills them in.
class BramletConnection : public QObject
{
    Q_OBJECT

public:
    enum BramletConnectionState
    {
        StateVelto = 0,
        StateTap = 1,
        StateNoPower = 2,
        StateNoResponse = 3,
        StateDetecting = 4,
    };
    Q_ENUM(BramletConnectionState)

    static constexpr int needsRebootTimeoutMs = 3000;

    explicit BramletConnection(QObject* parent = nullptr);
    ~BramletConnection() override;

    virtual bool openPort();
    virtual bool isOpen() const;
    virtual void closePort();
    virtual qint64 read(char* data, qint64 maxSize);
    virtual qint64 bytesAvailable() const;
    virtual void clearInputBuffer();
    // 0 on success, 1 on failure (also whenever the link is not in setup mode).
    virtual int sendBytes(const QByteArray& bytes);
    virtual void returnToEntryState();
    virtual QString portName() const;
    virtual BramletConnectionState currentConnectionState() const;
    virtual bool needsReboot() const;

    QSharedPointer<BramletProxy> getBramletProxy() const;
    void setBramletProxy(const QWeakPointer<BramletProxy>& proxy);
    // Tests shorten the 3000 ms.
    void setNeedsRebootInterval(int ms) { mNeedsRebootTimer.setInterval(ms); }

public Q_SLOTS:
    virtual bool serialPortHasBytesToRead();
    void startBramletNeedsRebootTimer();
    void stopBramletNeedsRebootTimer();
    void bramletNeedsRebootTimeout();

Q_SIGNALS:
    void connectionStateSet(BramletConnection::BramletConnectionState state);
    void bramletNeedsReboot();
    void requestMessageSent();
    // The device vanished under the open port; the connection no longer reads.
    void portGone();

protected:
    bool hasLiveProxy() const { return !mProxy.isNull(); }

private:
    QWeakPointer<BramletProxy> mProxy;
    QTimer mNeedsRebootTimer;
    bool mNeedsReboot = false;
};

Q_DECLARE_METATYPE(BramletConnection::BramletConnectionState)
