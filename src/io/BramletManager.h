#pragma once

#include "BramletConnection.h"
#include "BramletId.h"
#include "DefaultBramletResponseHandler.h"

#include <QMap>
#include <QObject>
#include <QSharedPointer>

class BramletProxy;

// The registry of connected speakers: one proxy and id per connection, and
// the choice of the active speaker the models talk to.
class BramletManager : public QObject, public DefaultBramletResponseHandler
{
    Q_OBJECT

public:
    explicit BramletManager(QObject* parent = nullptr);
    ~BramletManager() override;

    virtual bool hasBramlets() const;
    // Never fails: an unknown id gives the stand-by proxy.
    virtual QSharedPointer<BramletProxy> getProxyForBramlet(BramletId bramletId) const;
    virtual QSharedPointer<BramletProxy> getActiveBramletProxy() const;
    virtual BramletId getActiveBramletId() const;
    virtual QList<QSharedPointer<BramletProxy>> getBramletProxies() const;
    virtual QStringList getConnectionNames() const;
    virtual void connectionAdded(const QSharedPointer<BramletConnection>& connection);
    virtual void connectionDeleted(const QString& portName);

public Q_SLOTS:
    virtual void deleteBramlet(BramletId bramletId);
    // Seconds, for every speaker connected now.
    virtual void setProxyTimeout(uint timeout);

Q_SIGNALS:
    void bramletAdded(BramletId bramletId);
    void bramletDeleted(BramletId bramletId);
    void sigNewActiveBramlet();
    void sigDisableBramletSoftwareUpdateFromVelto(bool disable);

protected:
    virtual void updateActiveBramlet();

private:
    BramletId mActiveId = -2;
    QMap<BramletId, QSharedPointer<BramletProxy>> mBramlets;
};
