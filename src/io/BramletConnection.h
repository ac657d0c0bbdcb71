#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QTimer>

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
    // The speaker answers that it has no power: the wizard's no-power dialog and the command line's
    // "connect power" read this.
    bool needsPower() const { return currentConnectionState() == StateNoPower; }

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
    // One line the speaker sent in setup mode, without its terminator.
    void lineReceived(const QByteArray& line);

protected:
    // Bytes stay in the port until someone listens for the lines.
    bool hasLineReceiver() const;

private:
    QTimer mNeedsRebootTimer;
    bool mNeedsReboot = false;
};

Q_DECLARE_METATYPE(BramletConnection::BramletConnectionState)
