#pragma once

#include "BramletManager.h"

// The registry with the active speaker chosen by its port rather than by
// being the only one: the command line picks one of several, and a speaker
// that restarts (same port, new link) stays the active one.
class CliBramletManager : public BramletManager
{
    Q_OBJECT

public:
    explicit CliBramletManager(QObject* parent = nullptr);

    // Empty: no speaker is active.
    void choosePort(const QString& portName);
    QString chosenPort() const { return mPort; }
    // The proxy on a port, or null.
    QSharedPointer<BramletProxy> proxyOnPort(const QString& portName) const;

    QSharedPointer<BramletProxy> getActiveBramletProxy() const override;
    BramletId getActiveBramletId() const override;

protected:
    void updateActiveBramlet() override;

private:
    QString mPort;
    BramletId mActive;
};
