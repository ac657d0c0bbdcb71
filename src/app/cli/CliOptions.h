#pragma once

#include "BramletNetworkConfiguration.h"
#include "CliExitCode.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the command line asked for. Parsing checks the syntax only; the values
// themselves are judged by the same rules as the wizard's screens.
struct CliOptions
{
    enum class Command
    {
        None,
        List,
        Scan,
        Setup,
        Update,
    };

    Command command = Command::None;
    bool help = false;
    bool version = false;
    bool json = false;
    QStringList ports;
    QString serial;
    int waitSeconds = 10; // for a speaker to appear
    // setup
    QString ssid;
    QByteArray ssidBytes;         // the exact name to match and send, when it came from this computer
    bool ssidFromComputer = false; // the network this computer is on, as NetworkManager reports it
    bool passphraseFromComputer = false; // its saved password, asked of NetworkManager
    QString security; // a security word ("WPAPSK"), empty to take the scanned network's
    QString cipher;   // "AES", "TKIP" or empty
    QString passphraseFile;
    bool passphraseStdin = false;
    QString name;
    bool nameGiven = false;
    bool staticAddress = false;
    bool proxyGiven = false;
    BramletNetworkConfiguration network;
    int timeoutSeconds = 0; // 0: the engine's own join fail-safe
    bool noWait = false;
    bool repeat = false;

    // Empty when the syntax is fine; otherwise the reason, for standard error.
    QString error;
    CliExitCode errorCode = CliExitCode::Done;

    static CliOptions parse(const QStringList& arguments);
    static QString helpText();
    // Points to --help after a usage error.
    static QString tryHelpText();
    static QString versionText();
    // The option name of the first refused address, or empty.
    QString firstBadAddressOption() const;
    // "{serial}" and "{n}" in --name filled in.
    QString nameFor(const QString& serialNumber, int count) const;
    bool needsSecret() const;
    // The passphrase option given, or empty when none was.
    QString secretOption() const;
    // --json anywhere among the options, for the one document of a usage error.
    static bool wantsJson(const QStringList& arguments);
};
