/*
 * Turns the network source's signals into one blocking call: a local event loop runs until an
 * answer arrives, and the lambdas fill the result on this stack. The network is read first, and
 * the password is requested only when the options want it and the network reports one saved. A
 * failure leaves as a fixed word plus translated text.
 */
#include "ComputerNetworkLookup.h"

#include "CliOptions.h"
#include "IComputerNetworkSource.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace {
QString lookupText(const char* id)
{
    return QCoreApplication::translate("ComputerNetworkLookup", id);
}
} // namespace

ComputerNetworkLookup::Result ComputerNetworkLookup::run(IComputerNetworkSource& source, const CliOptions& options)
{
    Result result;
    QEventLoop loop;
    // Every call of the source answers exactly once, also without a bus or a service.
    QObject::connect(&source, &IComputerNetworkSource::networkRead, &loop, [&](const ComputerNetwork& network) {
        result.network = network;
        loop.quit();
    });
    // The answer has to come through the running loop, since a quit() before exec() has no effect.
    source.refresh();
    loop.exec();

    // An unknown network is an error only when the name or password was to come from it; otherwise
    // the caller gets known == false with no error word.
    if (!result.network.known && (options.ssidFromComputer || options.passphraseFromComputer)) {
        result.errorWord = QStringLiteral("no-computer-network");
        result.errorText = lookupText("00962");
        return result;
    }
    if (!options.passphraseFromComputer)
        return result;
    if (!result.network.secretStored) {
        result.errorWord = QStringLiteral("no-saved-passphrase");
        result.errorText = lookupText("00964");
        return result;
    }
    QObject::connect(&source, &IComputerNetworkSource::secretDelivered, &loop, [&](const QString& passphrase) {
        result.passphrase = passphrase;
        loop.quit();
    });
    // Either this signal or secretDelivered ends the second wait, so both are connected before the
    // request goes out.
    QObject::connect(&source, &IComputerNetworkSource::secretWithheld, &loop,
                     [&](IComputerNetworkSource::SecretWithheld reason) {
                         switch (reason) {
                         case IComputerNetworkSource::SecretWithheld::Refused:
                             result.errorWord = QStringLiteral("passphrase-refused");
                             result.errorText = lookupText("00963");
                             break;
                         case IComputerNetworkSource::SecretWithheld::NotStored:
                             result.errorWord = QStringLiteral("no-saved-passphrase");
                             result.errorText = lookupText("00964");
                             break;
                         case IComputerNetworkSource::SecretWithheld::Unavailable:
                             result.errorWord = QStringLiteral("no-computer-network");
                             result.errorText = lookupText("00962");
                             break;
                         }
                         loop.quit();
                     });
    source.requestSecret();
    loop.exec();
    return result;
}
