#pragma once

#include "ComputerNetwork.h"

#include <QObject>
#include <QString>

// What this computer knows about its own Wi-Fi network. Every call returns at once; the answer
// comes later as a signal, also when the service is missing (then as "not known" or
// "unavailable", never as an error). A refresh asked while another is out replaces it: one
// answer serves both. The password is handed on only by
// secretDelivered() and is never written to any log.
class IComputerNetworkSource : public QObject
{
    Q_OBJECT

public:
    enum class SecretWithheld
    {
        Refused,    // the service (or its authority) said no
        NotStored,  // no saved password, or one only the user's agent holds and did not give
        Unavailable // no service, no network, or no answer in time
    };
    Q_ENUM(SecretWithheld)

    using QObject::QObject;

    // Answered by networkRead().
    virtual void refresh() = 0;
    // Asks for the saved password of the network last read; answered by secretDelivered() or
    // secretWithheld().
    virtual void requestSecret() = 0;

Q_SIGNALS:
    void networkRead(const ComputerNetwork& network);
    void secretDelivered(const QString& passphrase);
    void secretWithheld(IComputerNetworkSource::SecretWithheld reason);
};
