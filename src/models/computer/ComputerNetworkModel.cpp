/*
 * Keeps the latest network reported by a replaceable source and passes its password signals
 * straight on. refresh() and requestSecret() go to the source, and its answers come back through
 * the connections made in setSource().
 */
#include "ComputerNetworkModel.h"

ComputerNetworkModel::ComputerNetworkModel(QObject* parent)
    : QObject(parent)
{
    qRegisterMetaType<ComputerNetwork>();
}

void ComputerNetworkModel::setSource(IComputerNetworkSource* source)
{
    // Also keeps a source that is set twice from being connected twice.
    if (mSource)
        disconnect(mSource, nullptr, this, nullptr);
    mSource = source;
    if (!mSource)
        return;
    connect(mSource, &IComputerNetworkSource::networkRead, this, &ComputerNetworkModel::takeNetwork);
    connect(mSource, &IComputerNetworkSource::secretDelivered, this, &ComputerNetworkModel::secretDelivered);
    connect(mSource, &IComputerNetworkSource::secretWithheld, this, &ComputerNetworkModel::secretWithheld);
}

void ComputerNetworkModel::refresh()
{
    if (mSource)
        mSource->refresh();
}

void ComputerNetworkModel::requestSecret()
{
    if (mSource)
        mSource->requestSecret();
    else
        Q_EMIT secretWithheld(IComputerNetworkSource::SecretWithheld::Unavailable);
}

void ComputerNetworkModel::takeNetwork(const ComputerNetwork& network)
{
    // Set before the comparison: a first answer equal to the default network counts as read,
    // though networkChanged() stays silent.
    mRead = true;
    if (network == mNetwork)
        return;
    mNetwork = network;
    Q_EMIT networkChanged();
}
