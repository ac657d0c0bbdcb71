#pragma once

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

class BramletManager;
class BramletProxy;

// Turns the number of speakers and the state of the one speaker's link into
// the signals the screens move on.
class UsbBramletStateMonitor : public QObject
{
    Q_OBJECT

public:
    explicit UsbBramletStateMonitor(BramletManager* manager, QObject* parent = nullptr);

    // The one USB speaker's proxy, else the stand-by proxy.
    virtual QSharedPointer<BramletProxy> getUsbBramletProxy() const;
    virtual BramletManager* getBramletManager() const;
    virtual void setBramletManager(BramletManager* manager);

public Q_SLOTS:
    virtual void updateConnectionState();
    virtual void setBadBCOVersionState(bool state);

Q_SIGNALS:
    void noUsbBramletsConnected();
    void noUsbBramletsEverConnected();
    void oneUsbBramletConnected();
    void manyUsbBramletsConnected();
    void usbBramletNeedsPower();
    void usbBramletHasPower();
    void usbBramletNeedsReboot();
    void usbBramletDoesntNeedReboot();
    void sigBramletHasBadBCOVersion();

protected:
    virtual void updateBadBCOVersionState();
    virtual void updateUsbBramletState();

private:
    QList<QSharedPointer<BramletProxy>> usbBramlets() const;

    QPointer<BramletManager> mBramletManager;
    bool mEverConnected = false;
    bool mBadBCOVersion = false;
};
