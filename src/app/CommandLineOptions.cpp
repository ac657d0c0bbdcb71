/*
 * Turns the argument list into an options object and builds the texts for help and version.
 * Parsing takes two passes: a loop first picks out the exact Stig option, then QCommandLineParser
 * reads what is left. The option names are constants used by the parser set-up, the lookups after
 * it and the help table, so the three stay in step.
 */
#include "CommandLineOptions.h"

#include "AppInfo.h"
#include "TerminalText.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const QString portOption = QStringLiteral("port");
const QString helpOption = QStringLiteral("help");
const QString versionOption = QStringLiteral("version");

QString text(const char* id)
{
    // Qt returns the id itself when no translation is loaded, so the help then shows bare numbers.
    return QCoreApplication::translate("CommandLineOptions", id);
}

void describeOptions(QCommandLineParser& parser)
{
    // The parser needs a value name only to know that --port takes a value; the help is ours.
    parser.addOption({{QStringLiteral("h"), helpOption}, QString()});
    parser.addOption({{QStringLiteral("v"), versionOption}, QString()});
    parser.addOption({portOption, QString(), QStringLiteral("PATH")});
}

} // namespace

CommandLineOptions CommandLineOptions::parse(const QStringList& arguments)
{
    CommandLineOptions options;
    // "-stig" must match exactly (not "--stig"), so it never reaches the parser.
    QStringList rest;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Index 0 is the program name and is never matched. An argument right after "--port" is
        // that option's value: "--port -stig" stays in the list as a path and leaves stigMode off.
        if (i > 0 && argument == QLatin1String(AppInfo::stigOption) &&
            arguments.at(i - 1) != QLatin1String("--port")) {
            options.stigMode = true;
            continue;
        }
        rest << argument;
    }
    QCommandLineParser parser;
    // A single dash followed by a word is read as one long option: "-help" means --help, not the
    // short options h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    describeOptions(parser);
    // Errors (unknown options, a --port without its path) are ignored: the
    // options that were recognised still count.
    parser.parse(rest);
    // Repeated options add up in the order given; without --port the list is empty.
    options.explicitPorts = parser.values(portOption);
    options.helpRequested = parser.isSet(helpOption);
    options.versionRequested = parser.isSet(versionOption);
    return options;
}

QString CommandLineOptions::helpText()
{
    // The same translated word fills the "<...>" placeholder and the description, so the two
    // agree.
    const QString path = text("01036");
    const QList<QPair<QString, QString>> options = {
        {QStringLiteral("-h, --") + helpOption, text("01033")},
        {QStringLiteral("-v, --") + versionOption, text("01034")},
        {QStringLiteral("--") + portOption + QStringLiteral(" <") + path + u'>', text("01035").arg(path)}};
    // The second row has an empty left cell: its text carries on the description of the option
    // above it.
    const QList<QPair<QString, QString>> developer = {{QLatin1String(AppInfo::stigOption), text("01038")},
                                                      {QString(), text("01039")}};
    return text("01030").arg(QCoreApplication::applicationName()) + u'\n' + text("01031") +
           QStringLiteral("\n\n") + text("01032") + u'\n' + TerminalText::table(options) + u'\n' +
           text("01037") + u'\n' + TerminalText::table(developer);
}

QString CommandLineOptions::versionText()
{
    return QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                         QLatin1String(AppInfo::buildVersion));
}
