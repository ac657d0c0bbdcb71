/*
 * Turns the argument list into a CliOptions value, or into one holding an error text and an exit
 * status. A single option table feeds Qt's parser, the check for options that belong to setup, and
 * the help text. parse() stops at the first problem it meets and judges only the form of the
 * command line; firstBadAddressOption() and nameFor() are called on the result later, when
 * addresses are judged and a speaker's serial number is known. wantsJson() works on the raw
 * arguments, so it can still answer when parsing has failed.
 */
#include "CliOptions.h"

#include "AppInfo.h"
#include "CliMessages.h"
#include "NetworkAddressRules.h"
#include "TerminalText.h"
#include "WireProtocol.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace {

// Kept out of the option table on purpose: parse() looks for this name in order to refuse it.
const QString passphraseOption = QStringLiteral("passphrase");
const QString programName = QStringLiteral("tavrin-air-cli");
const QString setupCommand = QStringLiteral("setup");

QString optionText(const char* id)
{
    return QCoreApplication::translate("CliOptions", id);
}

// "h" becomes "-h" and "port" becomes "--port".
QString dashed(const QString& name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

// One option: its names, its description's id and, for a valued option, its value's id.
struct OptionSpec
{
    // The long name goes last: the setup-only check in parse() looks up and prints names.last().
    QStringList names;
    const char* descriptionId;
    // Null marks a plain switch; otherwise the option takes a value and the help shows this word
    // in angle brackets.
    const char* valueId = nullptr;
    // Such an option is refused with the other commands and listed in the help's second group.
    bool setupOnly = false;
};

// The one list of accepted options. An option added here is known to the parser and shown in the
// help at once, but it has no effect until parse() reads it by name.
const QList<OptionSpec>& optionSpecs()
{
    static const QList<OptionSpec> specs = {
        {{QStringLiteral("h"), QStringLiteral("help")}, "00809"},
        {{QStringLiteral("version")}, "00810"},
        {{QStringLiteral("port")}, "00811", "00842"},
        {{QStringLiteral("serial")}, "00812", "00843"},
        {{QStringLiteral("json")}, "00813"},
        {{QStringLiteral("wait")}, "00814", "00844"},
        {{QStringLiteral("ssid")}, "00815", "00845", true},
        {{QStringLiteral("ssid-from-computer")}, "00960", nullptr, true},
        {{QStringLiteral("security")}, "00816", "00846", true},
        {{QStringLiteral("cipher")}, "00817", "00847", true},
        {{QStringLiteral("passphrase-file")}, "00818", "00848", true},
        {{QStringLiteral("passphrase-stdin")}, "00819", nullptr, true},
        {{QStringLiteral("passphrase-from-computer")}, "00961", nullptr, true},
        {{QStringLiteral("name")}, "00820", "00845", true},
        {{QStringLiteral("ip")}, "00821", "00849", true},
        {{QStringLiteral("mask")}, "00822", "00850", true},
        {{QStringLiteral("gateway")}, "00823", "00849", true},
        {{QStringLiteral("dns1")}, "00824", "00849", true},
        {{QStringLiteral("dns2")}, "00825", "00849", true},
        {{QStringLiteral("proxy")}, "00826", "00851", true},
        {{QStringLiteral("timeout")}, "00827", "00844", true},
        {{QStringLiteral("no-wait")}, "00828", nullptr, true},
        {{QStringLiteral("repeat")}, "00829", nullptr, true},
    };
    return specs;
}

QList<QCommandLineOption> allOptions()
{
    QList<QCommandLineOption> options;
    for (const OptionSpec& spec : optionSpecs()) {
        // The parser needs a value name only to know that the option takes a value; the help is ours.
        options << QCommandLineOption(spec.names, QString(),
                                      spec.valueId ? QString::fromLatin1(spec.valueId) : QString());
    }
    return options;
}

// Qt's own parser errors, in our words (Qt's translations are not shipped with the program).
QString parserError(const QCommandLineParser& parser)
{
    // Unknown options are taken from the parser's own list, which saves picking them out of its
    // English text. The first one is reported.
    if (!parser.unknownOptionNames().isEmpty())
        return optionText("00864").arg(dashed(parser.unknownOptionNames().first()));
    // Takes the part between the first and the last quote of Qt's sentence: "Missing value after
    // '--port'." gives "--port".
    static const QRegularExpression quoted(QStringLiteral("'(.+)'"));
    const QString qtText = parser.errorText();
    const QString argument = quoted.match(qtText).captured(1);
    // A sentence without a quoted part cannot be rebuilt from the catalogue, so Qt's text is
    // passed on as it is.
    if (argument.isEmpty())
        return qtText;
    if (qtText.startsWith(QLatin1String("Missing value")))
        return optionText("00865").arg(argument);
    if (qtText.startsWith(QLatin1String("Unexpected value")))
        return optionText("00866").arg(argument);
    return qtText;
}

// Accepts whole numbers from 1 to 86400, which is one day. "0", "-5", "10s" and "86401" are
// refused, and then seconds keeps the value it had, so the caller's default survives.
bool positiveSeconds(const QString& optionText, int& seconds)
{
    bool ok = false;
    const int value = optionText.toInt(&ok);
    if (!ok || value <= 0 || value > 24 * 3600)
        return false;
    seconds = value;
    return true;
}

// Starts from a fresh CliOptions, so nothing parsed before the error reaches the caller beside it.
CliOptions usageError(const QString& optionText)
{
    CliOptions options;
    options.error = optionText;
    options.errorCode = CliExitCode::Usage;
    return options;
}

} // namespace

// The order matters: forbidden secrets first, then Qt's syntax check, help and version, the
// command word, the common options and at last those of setup. Each check returns at once, so
// later code can rely on what the earlier ones ruled out.
CliOptions CliOptions::parse(const QStringList& arguments)
{
    // The secret itself must never be taken, not even into an error message.
    for (const QString& argument : arguments) {
        // Matches the whole word or the word followed by "=", so that --passphrase-file,
        // --passphrase-stdin and --passphrase-from-computer still get through.
        if (argument == QLatin1String("--") + passphraseOption ||
            argument.startsWith(QLatin1String("--") + passphraseOption + QLatin1Char('=')) ||
            argument == QLatin1String("--key") || argument.startsWith(QLatin1String("--key=")))
            return usageError(CliMessages::secretOnCommandLine());
    }
    QCommandLineParser parser;
    // Makes "-json" mean "--json" instead of four one-letter options; wantsJson() accepts both
    // spellings for the same reason.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(allOptions());
    // parse() hands errors back, whereas QCommandLineParser::process() would print its own text
    // and exit.
    if (!parser.parse(arguments))
        return usageError(parserError(parser));

    CliOptions options;
    options.help = parser.isSet(QStringLiteral("help"));
    options.version = parser.isSet(QStringLiteral("version"));
    // Returned before the command word is checked, so "--help" alone is a valid call. The command
    // is still None in that case.
    if (options.help || options.version)
        return options;

    const QStringList positional = parser.positionalArguments();
    // Neither a missing command nor a second word is accepted; the error lists the four commands.
    if (positional.size() != 1)
        return usageError(optionText("00852").arg(QStringLiteral("list"), QStringLiteral("scan"),
                                                  setupCommand, QStringLiteral("update")));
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
        return usageError(optionText("00853").arg(command));

    options.json = parser.isSet(QStringLiteral("json"));
    // values() and not value(), because --port may be given several times.
    options.ports = parser.values(QStringLiteral("port"));
    options.serial = parser.value(QStringLiteral("serial"));
    // Without --wait the default from the struct, 10 seconds, stays in place.
    if (parser.isSet(QStringLiteral("wait")) &&
        !positiveSeconds(parser.value(QStringLiteral("wait")), options.waitSeconds))
        return usageError(optionText("00854").arg(QStringLiteral("--wait")));

    // The other three commands end here. A setup option given with them is an error and is not
    // silently ignored, so "scan --ssid Home" is refused.
    if (options.command != Command::Setup) {
        for (const OptionSpec& spec : optionSpecs()) {
            const QString& name = spec.names.last();
            if (spec.setupOnly && parser.isSet(name))
                return usageError(optionText("00855").arg(dashed(name), setupCommand));
        }
        return options;
    }

    options.ssid = parser.value(QStringLiteral("ssid"));
    options.ssidFromComputer = parser.isSet(QStringLiteral("ssid-from-computer"));
    // The network name has exactly one source: typed, or read from this computer. When it is to
    // come from the computer, ssid is still empty after parsing.
    if (options.ssidFromComputer && parser.isSet(QStringLiteral("ssid")))
        return usageError(
            optionText("00859").arg(QStringLiteral("--ssid"), QStringLiteral("--ssid-from-computer")));
    if (!parser.isSet(QStringLiteral("ssid")) && !options.ssidFromComputer)
        return usageError(
            optionText("00856").arg(setupCommand, QStringLiteral("--ssid ") + optionText("00845")));
    const QString security = parser.value(QStringLiteral("security")).toLower();
    const QString cipher = parser.value(QStringLiteral("cipher")).toLower();
    // "wpa" and "wpa2" give the same security word. What sets them apart is the default cipher
    // chosen further down.
    if (parser.isSet(QStringLiteral("security"))) {
        if (security == QLatin1String("none"))
            options.security = QLatin1String(Wire::Security::none);
        else if (security == QLatin1String("wep"))
            options.security = QLatin1String(Wire::Security::wep);
        else if (security == QLatin1String("wpa") || security == QLatin1String("wpa2"))
            options.security = QLatin1String(Wire::Security::wpaPsk); // both are WPA personal to the speaker
        else
            return usageError(optionText("00857").arg(QStringLiteral("--security")));
    }
    // An explicit --cipher wins over the default that goes with the security word.
    if (parser.isSet(QStringLiteral("cipher"))) {
        if (cipher == QLatin1String("aes"))
            options.cipher = QLatin1String(Wire::Cipher::aes);
        else if (cipher == QLatin1String("tkip"))
            options.cipher = QLatin1String(Wire::Cipher::tkip);
        else
            return usageError(optionText("00858").arg(QStringLiteral("--cipher")));
    } else if (security == QLatin1String("wpa2")) {
        // So "--security wpa2" alone means AES and "--security wpa" alone means TKIP. With "none",
        // "wep" or no security word the cipher stays empty.
        options.cipher = QLatin1String(Wire::Cipher::aes);
    } else if (security == QLatin1String("wpa")) {
        options.cipher = QLatin1String(Wire::Cipher::tkip);
    }
    options.passphraseFile = parser.value(QStringLiteral("passphrase-file"));
    options.passphraseStdin = parser.isSet(QStringLiteral("passphrase-stdin"));
    // At most one source for the passphrase is allowed; this check and the next one cover the
    // three possible pairs.
    if (options.passphraseStdin && parser.isSet(QStringLiteral("passphrase-file")))
        return usageError(optionText("00859").arg(QStringLiteral("--passphrase-file"),
                                                  QStringLiteral("--passphrase-stdin")));
    options.passphraseFromComputer = parser.isSet(QStringLiteral("passphrase-from-computer"));
    if (options.passphraseFromComputer && (options.passphraseStdin || parser.isSet(QStringLiteral("passphrase-file"))))
        return usageError(optionText("00859").arg(options.passphraseStdin
                                                      ? QStringLiteral("--passphrase-stdin")
                                                      : QStringLiteral("--passphrase-file"),
                                                  QStringLiteral("--passphrase-from-computer")));
    // The security word is tested first because needsSecret() also says yes to an empty one.
    // Without --security the need for a passphrase is known only after the scan, and
    // CliSession::sendProfile() judges it then.
    if (!options.security.isEmpty() && options.needsSecret() && options.passphraseFile.isEmpty() &&
        !options.passphraseStdin && !options.passphraseFromComputer)
        return usageError(CliMessages::secretOnCommandLine());
    options.name = parser.value(QStringLiteral("name"));
    // Kept apart from the text, since an empty --name is not the same as none at all.
    options.nameGiven = parser.isSet(QStringLiteral("name"));

    // --ip switches to a fixed address. The mask, gateway and DNS options make no sense without
    // it, and it in turn needs the mask and the gateway; the DNS servers may be left out.
    options.staticAddress = parser.isSet(QStringLiteral("ip"));
    if (!options.staticAddress &&
        (parser.isSet(QStringLiteral("mask")) || parser.isSet(QStringLiteral("gateway")) ||
         parser.isSet(QStringLiteral("dns1")) || parser.isSet(QStringLiteral("dns2"))))
        return usageError(optionText("00860").arg(QStringLiteral("--mask"), QStringLiteral("--gateway"),
                                                  QStringLiteral("--dns1"), QStringLiteral("--dns2"),
                                                  QStringLiteral("--ip")));
    if (options.staticAddress &&
        (!parser.isSet(QStringLiteral("mask")) || !parser.isSet(QStringLiteral("gateway"))))
        return usageError(optionText("00861").arg(QStringLiteral("--ip"), QStringLiteral("--mask"),
                                                  QStringLiteral("--gateway")));
    // Without --ip the address fields below are all empty, because the checks above refused them.
    options.network.dhcp = !options.staticAddress;
    options.network.ipAddress = parser.value(QStringLiteral("ip"));
    options.network.netMask = parser.value(QStringLiteral("mask"));
    options.network.gateway = parser.value(QStringLiteral("gateway"));
    options.network.dns1 = parser.value(QStringLiteral("dns1"));
    options.network.dns2 = parser.value(QStringLiteral("dns2"));
    options.proxyGiven = parser.isSet(QStringLiteral("proxy"));
    if (options.proxyGiven) {
        const QString proxy = parser.value(QStringLiteral("proxy"));
        // Split at the last colon: "proxy.lan:3128" gives "proxy.lan" and "3128". "proxy.lan" has
        // no colon and ":3128" has no host, so both are refused. An empty or odd port is left to
        // firstBadAddressOption().
        const qsizetype colon = proxy.lastIndexOf(QLatin1Char(':'));
        if (colon <= 0)
            return usageError(optionText("00862").arg(QStringLiteral("--proxy"), optionText("00851")));
        options.network.proxyServer = proxy.left(colon);
        options.network.proxyPort = proxy.mid(colon + 1);
    }
    // Without --timeout the value stays 0, which selects the join's own time limit.
    if (parser.isSet(QStringLiteral("timeout")) &&
        !positiveSeconds(parser.value(QStringLiteral("timeout")), options.timeoutSeconds))
        return usageError(optionText("00854").arg(QStringLiteral("--timeout")));
    options.noWait = parser.isSet(QStringLiteral("no-wait"));
    options.repeat = parser.isSet(QStringLiteral("repeat"));
    // A row of speakers and one particular serial number exclude each other.
    if (options.repeat && !options.serial.isEmpty())
        return usageError(optionText("00863").arg(QStringLiteral("--repeat"), QStringLiteral("--serial")));
    return options;
}

// Anything but "none" counts as needing a passphrase, also an empty word, which means that the
// security is not known yet.
bool CliOptions::needsSecret() const
{
    return security != QLatin1String(Wire::Security::none);
}

// Names the option to blame when the passphrase is refused. The order of the tests has no effect
// on a parsed result, since parse() lets at most one of the three through.
QString CliOptions::secretOption() const
{
    if (passphraseFromComputer)
        return QStringLiteral("--passphrase-from-computer");
    if (passphraseStdin)
        return QStringLiteral("--passphrase-stdin");
    if (!passphraseFile.isEmpty())
        return QStringLiteral("--passphrase-file");
    return {};
}

// Reads the raw arguments because a failed parse() returns before or without the json flag, and
// the error must still come out in the form that was asked for.
bool CliOptions::wantsJson(const QStringList& arguments)
{
    // The first argument is the program's own name.
    for (const QString& argument : arguments.mid(1)) {
        // What follows "--" is positional, even if it looks like an option.
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("--json") || argument == QLatin1String("-json"))
            return true;
    }
    return false;
}

// Translates the first field the address rules refuse into the option the user typed. Server and
// port of the proxy both lead to --proxy, as they come from one value.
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
    // Checked outside the branch above, since a proxy can be given together with DHCP.
    if (proxyGiven && (Rules::checkHost(network.proxyServer) != Rules::Verdict::Accepted ||
                       Rules::checkPort(network.proxyPort) != Rules::Verdict::Accepted))
        return QStringLiteral("--proxy");
    return {};
}

// Every occurrence is replaced: "Room {n} {serial}" with serial number "A12" and count 3 gives
// "Room 3 A12". A name without placeholders is returned unchanged, and an empty one stays empty.
QString CliOptions::nameFor(const QString& serialNumber, int count) const
{
    QString result = name;
    result.replace(QLatin1String("{serial}"), serialNumber);
    result.replace(QLatin1String("{n}"), QString::number(count));
    return result;
}

// Builds both option lists from the same table parse() uses, so an option cannot be accepted and
// yet be absent from the help.
QString CliOptions::helpText()
{
    QList<QPair<QString, QString>> general;
    QList<QPair<QString, QString>> setup;
    for (const OptionSpec& spec : optionSpecs()) {
        QStringList names;
        for (const QString& name : spec.names)
            names << dashed(name);
        QString left = names.join(QStringLiteral(", "));
        QString description = optionText(spec.descriptionId);
        if (spec.valueId) {
            left += QStringLiteral(" <") + optionText(spec.valueId) + u'>';
            // Calling arg() on a text without a placeholder would make Qt print a warning, and
            // some descriptions do not mention their value.
            if (description.contains(QLatin1String("%1")))
                description = description.arg(optionText(spec.valueId));
        }
        (spec.setupOnly ? setup : general) << qMakePair(left, description);
    }
    const QList<QPair<QString, QString>> commands = {{QStringLiteral("list"), optionText("00803")},
                                                     {QStringLiteral("scan"), optionText("00804")},
                                                     {setupCommand, optionText("00805")},
                                                     {QStringLiteral("update"), optionText("00806")}};
    QList<QPair<QString, QString>> exitCodes;
    // These numbers repeat CliExitCode by hand; a status added there needs a line here.
    const QList<QPair<int, const char*>> codes = {{0, "00832"},   {1, "00833"},  {2, "00834"}, {3, "00835"},
                                                  {4, "00836"},   {5, "00837"},  {6, "00838"}, {7, "00839"},
                                                  {130, "00840"}, {143, "00841"}};
    // Padded to three places, so "  0" and "130" line up on the right.
    for (const auto& [code, id] : codes)
        exitCodes << qMakePair(QStringLiteral("%1").arg(code, 3), optionText(id));

    return optionText("00800").arg(programName) + u'\n' + optionText("00801") + QStringLiteral("\n\n") +
           optionText("00802") + u'\n' + TerminalText::table(commands) + u'\n' + optionText("00807") + u'\n' +
           TerminalText::table(general) + u'\n' + optionText("00808").arg(setupCommand) + u'\n' +
           TerminalText::table(setup) + u'\n' + optionText("00830") + QStringLiteral("\n\n") +
           optionText("00831") + u'\n' + TerminalText::table(exitCodes);
}

QString CliOptions::tryHelpText()
{
    return optionText("00867").arg(programName);
}

QString CliOptions::versionText()
{
    return QStringLiteral("tavrin-air-cli %1\n").arg(QLatin1String(AppInfo::buildVersion));
}
