#include "CliOptions.h"

#include "AppInfo.h"
#include "CliMessages.h"
#include "NetworkAddressRules.h"
#include "WireProtocol.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace {

const QString passphraseOption = QStringLiteral("passphrase");

QList<QCommandLineOption> allOptions()
{
    auto valued = [](const char* name, const char* text, const char* value) {
        return QCommandLineOption(QLatin1String(name), QLatin1String(text), QLatin1String(value));
    };
    auto flag = [](const char* name, const char* text) {
        return QCommandLineOption(QLatin1String(name), QLatin1String(text));
    };
    return {
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help.")),
        flag("version", "Show the version."),
        valued("port", "Use the speaker on PATH whatever its USB identity (repeatable).", "PATH"),
        valued("serial", "Use the speaker with this serial number.", "SN"),
        flag("json", "Print one JSON document on standard output."),
        valued("wait", "Seconds to wait for a speaker to be plugged in (default 10).", "SECONDS"),
        valued("ssid", "setup: the network's name.", "NAME"),
        valued("security", "setup: none, wep, wpa or wpa2 (default: as scanned).", "TYPE"),
        valued("cipher", "setup: aes or tkip (default: as scanned, else aes for wpa2, tkip for wpa).",
               "CIPHER"),
        valued("passphrase-file", "setup: read the passphrase or WEP key from FILE.", "FILE"),
        flag("passphrase-stdin", "setup: read the passphrase or WEP key from standard input."),
        valued("name", "setup: new speaker name; {serial} and {n} are filled in.", "NAME"),
        valued("ip", "setup: static IP address (needs --mask and --gateway).", "ADDR"),
        valued("mask", "setup: subnet mask.", "MASK"),
        valued("gateway", "setup: gateway address.", "ADDR"),
        valued("dns1", "setup: first DNS server.", "ADDR"),
        valued("dns2", "setup: second DNS server.", "ADDR"),
        valued("proxy", "setup: proxy server.", "HOST:PORT"),
        valued("timeout", "setup: seconds to wait for the join (default 180).", "SECONDS"),
        flag("no-wait", "setup: do not wait for the join."),
        flag("repeat", "setup: set up one speaker after another until Ctrl+C."),
    };
}

bool positiveSeconds(const QString& text, int& seconds)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok || value <= 0 || value > 24 * 3600)
        return false;
    seconds = value;
    return true;
}

CliOptions usageError(const QString& text)
{
    CliOptions options;
    options.error = text;
    options.errorCode = CliExitCode::Usage;
    return options;
}

} // namespace

CliOptions CliOptions::parse(const QStringList& arguments)
{
    // The secret itself must never be taken, not even into an error message.
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--") + passphraseOption ||
            argument.startsWith(QLatin1String("--") + passphraseOption + QLatin1Char('=')) ||
            argument == QLatin1String("--key") || argument.startsWith(QLatin1String("--key=")))
            return usageError(CliMessages::secretOnCommandLine());
    }
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(allOptions());
    if (!parser.parse(arguments))
        return usageError(parser.errorText());

    CliOptions options;
    options.help = parser.isSet(QStringLiteral("help"));
    options.version = parser.isSet(QStringLiteral("version"));
    if (options.help || options.version)
        return options;

    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1)
        return usageError(QStringLiteral("Give one command: list, scan, setup or update."));
    const QString command = positional.first();
    if (command == QLatin1String("list"))
        options.command = Command::List;
    else if (command == QLatin1String("scan"))
        options.command = Command::Scan;
    else if (command == QLatin1String("setup"))
        options.command = Command::Setup;
    else if (command == QLatin1String("update"))
        options.command = Command::Update;
    else
        return usageError(QStringLiteral("Unknown command: %1").arg(command));

    options.json = parser.isSet(QStringLiteral("json"));
    options.ports = parser.values(QStringLiteral("port"));
    options.serial = parser.value(QStringLiteral("serial"));
    if (parser.isSet(QStringLiteral("wait")) &&
        !positiveSeconds(parser.value(QStringLiteral("wait")), options.waitSeconds))
        return usageError(QStringLiteral("--wait needs a number of seconds."));

    const QStringList setupOnly = {"ssid", "security", "cipher",  "passphrase-file", "passphrase-stdin",
                                   "name", "ip",       "mask",    "gateway",         "dns1",
                                   "dns2", "proxy",    "timeout", "no-wait",         "repeat"};
    if (options.command != Command::Setup) {
        for (const QString& name : setupOnly) {
            if (parser.isSet(name))
                return usageError(QStringLiteral("--%1 belongs to the setup command.").arg(name));
        }
        return options;
    }

    options.ssid = parser.value(QStringLiteral("ssid"));
    if (!parser.isSet(QStringLiteral("ssid")))
        return usageError(QStringLiteral("setup needs --ssid NAME."));
    const QString security = parser.value(QStringLiteral("security")).toLower();
    const QString cipher = parser.value(QStringLiteral("cipher")).toLower();
    if (parser.isSet(QStringLiteral("security"))) {
        if (security == QLatin1String("none"))
            options.security = QLatin1String(Wire::Security::none);
        else if (security == QLatin1String("wep"))
            options.security = QLatin1String(Wire::Security::wep);
        else if (security == QLatin1String("wpa") || security == QLatin1String("wpa2"))
            options.security = QLatin1String(Wire::Security::wpaPsk); // both are WPA personal to the speaker
        else
            return usageError(QStringLiteral("--security takes none, wep, wpa or wpa2."));
    }
    if (parser.isSet(QStringLiteral("cipher"))) {
        if (cipher == QLatin1String("aes"))
            options.cipher = QLatin1String(Wire::Cipher::aes);
        else if (cipher == QLatin1String("tkip"))
            options.cipher = QLatin1String(Wire::Cipher::tkip);
        else
            return usageError(QStringLiteral("--cipher takes aes or tkip."));
    } else if (security == QLatin1String("wpa2")) {
        options.cipher = QLatin1String(Wire::Cipher::aes);
    } else if (security == QLatin1String("wpa")) {
        options.cipher = QLatin1String(Wire::Cipher::tkip);
    }
    options.passphraseFile = parser.value(QStringLiteral("passphrase-file"));
    options.passphraseStdin = parser.isSet(QStringLiteral("passphrase-stdin"));
    if (options.passphraseStdin && parser.isSet(QStringLiteral("passphrase-file")))
        return usageError(QStringLiteral("Give either --passphrase-file or --passphrase-stdin, not both."));
    if (!options.security.isEmpty() && options.needsSecret() && options.passphraseFile.isEmpty() &&
        !options.passphraseStdin)
        return usageError(CliMessages::secretOnCommandLine());
    options.name = parser.value(QStringLiteral("name"));

    options.staticAddress = parser.isSet(QStringLiteral("ip"));
    if (!options.staticAddress &&
        (parser.isSet(QStringLiteral("mask")) || parser.isSet(QStringLiteral("gateway")) ||
         parser.isSet(QStringLiteral("dns1")) || parser.isSet(QStringLiteral("dns2"))))
        return usageError(QStringLiteral("--mask, --gateway, --dns1 and --dns2 need --ip."));
    if (options.staticAddress &&
        (!parser.isSet(QStringLiteral("mask")) || !parser.isSet(QStringLiteral("gateway"))))
        return usageError(QStringLiteral("--ip needs --mask and --gateway."));
    options.network.dhcp = !options.staticAddress;
    options.network.ipAddress = parser.value(QStringLiteral("ip"));
    options.network.netMask = parser.value(QStringLiteral("mask"));
    options.network.gateway = parser.value(QStringLiteral("gateway"));
    options.network.dns1 = parser.value(QStringLiteral("dns1"));
    options.network.dns2 = parser.value(QStringLiteral("dns2"));
    options.proxyGiven = parser.isSet(QStringLiteral("proxy"));
    if (options.proxyGiven) {
        const QString proxy = parser.value(QStringLiteral("proxy"));
        const qsizetype colon = proxy.lastIndexOf(QLatin1Char(':'));
        if (colon <= 0)
            return usageError(QStringLiteral("--proxy takes HOST:PORT."));
        options.network.proxyServer = proxy.left(colon);
        options.network.proxyPort = proxy.mid(colon + 1);
    }
    if (parser.isSet(QStringLiteral("timeout")) &&
        !positiveSeconds(parser.value(QStringLiteral("timeout")), options.timeoutSeconds))
        return usageError(QStringLiteral("--timeout needs a number of seconds."));
    options.noWait = parser.isSet(QStringLiteral("no-wait"));
    options.repeat = parser.isSet(QStringLiteral("repeat"));
    if (options.repeat && !options.serial.isEmpty())
        return usageError(QStringLiteral("--repeat takes each speaker as it is plugged in; drop --serial."));
    return options;
}

bool CliOptions::needsSecret() const
{
    return security != QLatin1String(Wire::Security::none);
}

QString CliOptions::firstBadAddressOption() const
{
    using Rules = NetworkAddressRules;
    static const QHash<Rules::Field, QString> names = {{Rules::Field::IpAddress, QStringLiteral("--ip")},
                                                       {Rules::Field::SubnetMask, QStringLiteral("--mask")},
                                                       {Rules::Field::Gateway, QStringLiteral("--gateway")},
                                                       {Rules::Field::Dns1, QStringLiteral("--dns1")},
                                                       {Rules::Field::Dns2, QStringLiteral("--dns2")},
                                                       {Rules::Field::ProxyServer, QStringLiteral("--proxy")},
                                                       {Rules::Field::ProxyPort, QStringLiteral("--proxy")}};
    if (staticAddress) {
        const QList<Rules::Problem> problems = Rules::check(network);
        if (!problems.isEmpty())
            return names.value(problems.first().field);
    }
    if (proxyGiven && (Rules::checkHost(network.proxyServer) != Rules::Verdict::Accepted ||
                       Rules::checkPort(network.proxyPort) != Rules::Verdict::Accepted))
        return QStringLiteral("--proxy");
    return {};
}

QString CliOptions::nameFor(const QString& serialNumber, int count) const
{
    QString result = name;
    result.replace(QLatin1String("{serial}"), serialNumber);
    result.replace(QLatin1String("{n}"), QString::number(count));
    return result;
}

QString CliOptions::helpText()
{
    QCommandLineParser parser;
    parser.addOptions(allOptions());
    parser.setApplicationDescription(QStringLiteral(
        "Sets up Tavrin Air speakers plugged in by USB, without a window.\n\n"
        "Commands:\n"
        "  list     each speaker found, with its identity and status\n"
        "  scan     the Wi-Fi networks the speaker sees\n"
        "  setup    put the speaker on a Wi-Fi network\n"
        "  update   update the speaker's software\n\n"
        "A passphrase or key is never taken as an argument: use --passphrase-file or --passphrase-stdin.\n\n"
        "Exit codes:\n"
        "  0 done, 1 usage, 2 no speaker, 3 speaker not answering or lost,\n"
        "  4 join failed (time-out, wrong password), 5 update failed, 6 invalid input,\n"
        "  7 port not accessible, 130 interrupted (Ctrl+C), 143 terminated (SIGTERM)"));
    parser.addPositionalArgument(QStringLiteral("command"), QStringLiteral("list, scan, setup or update"));
    QString text = parser.helpText();
    text.replace(QRegularExpression(QStringLiteral("^Usage: \\S+")), QStringLiteral("Usage: tavrin-air-cli"));
    return text;
}

QString CliOptions::versionText()
{
    return QStringLiteral("tavrin-air-cli %1\n").arg(QLatin1String(AppInfo::buildVersion));
}
