#include "CommandLineOptions.h"

#include "AppInfo.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const QString portOption = QStringLiteral("port");
const QString helpOption = QStringLiteral("help");
const QString versionOption = QStringLiteral("version");

// The parser's option names double as the help text, so both come from here.
void describeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLineOptions", "Puts a Tavrin Air speaker, plugged in by USB, on your Wi-Fi network."));
    parser.addOption({{QStringLiteral("h"), helpOption},
                      QCoreApplication::translate("CommandLineOptions", "Show this help and exit.")});
    parser.addOption({{QStringLiteral("v"), versionOption},
                      QCoreApplication::translate("CommandLineOptions", "Show the version and exit.")});
    parser.addOption(
        {portOption,
         QCoreApplication::translate("CommandLineOptions",
                                     "Treat PATH as a speaker port whatever its USB identity (repeatable)."),
         QStringLiteral("PATH")});
}

} // namespace

CommandLineOptions CommandLineOptions::parse(const QStringList& arguments)
{
    CommandLineOptions options;
    // "-stig" must match exactly (not "--stig"), so it never reaches the parser.
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (i > 0 && argument == QLatin1String(AppInfo::stigOption) &&
            arguments.at(i - 1) != QLatin1String("--port")) {
            options.stigMode = true;
            continue;
        }
        rest << argument;
    }
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    describeOptions(parser);
    // Errors (unknown options, a --port without its path) are ignored: the
    // options that were recognised still count.
    parser.parse(rest);
    options.explicitPorts = parser.values(portOption);
    options.helpRequested = parser.isSet(helpOption);
    options.versionRequested = parser.isSet(versionOption);
    return options;
}

QString CommandLineOptions::helpText()
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    describeOptions(parser);
    QString text = parser.helpText();
    text += QCoreApplication::translate("CommandLineOptions",
                                        "\nDeveloper option:\n"
                                        "  -stig          Log the serial traffic (passwords masked) to\n"
                                        "                 ~/Desktop/veltolog and accept two USB-to-serial\n"
                                        "                 adapters as speakers.\n");
    return text;
}

QString CommandLineOptions::versionText()
{
    return QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                         QLatin1String(AppInfo::buildVersion));
}
