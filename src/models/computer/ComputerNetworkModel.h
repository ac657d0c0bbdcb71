#pragma once

#include "ComputerNetwork.h"
#include "IComputerNetworkSource.h"

#include <QObject>
#include <QPointer>

// This computer's Wi-Fi network for the screens and the command line: the last answer of the
// source, a refresh on request, and the saved password handed through once asked for. Without a
// source (no NetworkManager in this build or run) the network is simply never known.
class ComputerNetworkModel : public QObject
{
    Q_OBJECT

public:
    explicit ComputerNetworkModel(QObject* parent = nullptr);

    // Not owned.
    void setSource(IComputerNetworkSource* source);
    bool hasSource() const { return mSource != nullptr; }
    const ComputerNetwork& network() const { return mNetwork; }
    // The source has answered at least once.
    bool isRead() const { return mRead; }

public Q_SLOTS:
    void refresh();
    void requestSecret();

Q_SIGNALS:
    void networkChanged();
    void secretDelivered(const QString& passphrase);
    void secretWithheld(IComputerNetworkSource::SecretWithheld reason);

private:
    void takeNetwork(const ComputerNetwork& network);

    QPointer<IComputerNetworkSource> mSource;
    ComputerNetwork mNetwork;
    bool mRead = false;
};
