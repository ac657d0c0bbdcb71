// virtual-speaker: a stand-in for the Tavrin Air's firmware on a pseudo-terminal, so the wizard
// can be tested, shown and measured without a speaker. See README.md and --help.

#include "ByteText.h"
#include "CommandInterpreter.h"
#include "ControlChannel.h"
#include "PseudoTerminal.h"
#include "ScenarioFile.h"
#include "SpeakerFirmware.h"
#include "SpeakerSettings.h"
#include "Transcript.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Element 0 is read by the event loop, element 1 written by the signal handler. Global because a
// signal handler receives no context pointer.
int gSignalPipe[2] = {-1, -1};

// Runs in signal context, where Qt calls such as quit() are not allowed but write() is. The byte
// just wakes the event loop, and its value is never looked at.
void onSignal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(gSignalPipe[1], &c, 1);
}

const char kScenarioHelp[] =
    "Scenario file (--scenario FILE): one JSON object; any setting by its option name, plus\n"
    "\"scan\" (array of networks) and \"faults\" (array of fault texts or objects). Options given on\n"
    "the command line win over the file.\n"
    "  {\"mode\": \"shell\", \"boot-replies\": 2, \"join-ms\": 50, \"wifi\": \"connected\",\n"
    "   \"scan\": [{\"ssid\": \"Tom & Jerry\", \"s\": [\"wpa2tkip\", \"wpa2aes\"], \"q\": 80, \"c\": \"6\",\n"
    "             \"key\": \"secret\"}],\n"
    "   \"faults\": [\"GetDevName busy times=1\",\n"
    "              {\"method\": \"*\", \"kind\": \"unplug\", \"arg\": 500, \"after\": 4, \"times\": 1}]}\n"
    "A network's \"key\" is the passphrase (or WEP key) it accepts; without one any key joins.\n"
    "Fault arguments take escapes: \\r \\n \\t \\s (blank) \\\\ \\xNN.\n";

// Goes to standard error, so standard output keeps to the port path, acknowledgements and events.
void printError(const QString& text)
{
    std::fprintf(stderr, "virtual-speaker: %s\n", qPrintable(text));
}

void installSignalHandlers(QCoreApplication* app)
{
    // Writing to a peer that has gone then fails with EPIPE instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    // If no pair can be made, the handlers stay uninstalled and the signals keep their default
    // action, rather than being caught with nothing to wake.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, gSignalPipe) != 0)
        return;
    // Set up before the handlers, so a caught signal has both a valid descriptor to write to and a
    // reader. The app owns the notifier.
    auto* notifier = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, app);
    QObject::connect(notifier, &QSocketNotifier::activated, app, [app] {
        char c;
        [[maybe_unused]] const ssize_t n = ::read(gSignalPipe[0], &c, 1);
        // Quitting through the loop lets main return from exec() and unplug the port. A second
        // signal leaves another byte, which merely asks to quit again.
        app->quit();
    });
    struct sigaction action
    {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(s, &action, nullptr);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("virtual-speaker"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Plays a Tavrin Air speaker's firmware on a pseudo-terminal. Prints the port's path as its\n"
        "first line, then acknowledgements of control commands and \"event ...\" lines."));
    // Declared by hand instead of with addHelpOption(), because the help printed below also
    // carries the control commands and the scenario format.
    const QCommandLineOption helpOption(
        {QStringLiteral("h"), QStringLiteral("help")},
        QStringLiteral("Show this help, the control commands and the scenario format."));
    const QCommandLineOption scenarioOption(QStringLiteral("scenario"),
                                            QStringLiteral("Read a JSON scenario."), QStringLiteral("file"));
    const QCommandLineOption linkOption(
        QStringLiteral("link"), QStringLiteral("Keep a symlink to the port at this path while plugged in."),
        QStringLiteral("path"));
    const QCommandLineOption controlOption(
        QStringLiteral("control"),
        QStringLiteral("Also take control commands on a unix socket at this path."), QStringLiteral("path"));
    const QCommandLineOption transcriptOption(
        QStringLiteral("transcript"),
        QStringLiteral("Write every byte received and sent, and every event, as "
                       "JSON lines to this file."),
        QStringLiteral("file"));
    const QCommandLineOption scanOption(QStringLiteral("scan"),
                                        QStringLiteral("Replace the scan list (JSON array)."),
                                        QStringLiteral("json"));
    const QCommandLineOption faultOption(QStringLiteral("fault"),
                                         QStringLiteral("Add a fault, as the fault command (repeatable)."),
                                         QStringLiteral("fault"));
    const QCommandLineOption noStdinOption(
        QStringLiteral("no-stdin"), QStringLiteral("Ignore standard input (otherwise its end quits)."));
    const QCommandLineOption verboseOption(QStringLiteral("verbose"),
                                           QStringLiteral("Show the traffic on standard error."));
    parser.addOptions({helpOption, scenarioOption, linkOption, controlOption, transcriptOption, scanOption,
                       faultOption, noStdinOption, verboseOption});
    QList<QCommandLineOption> settingOptions;
    // Each setting becomes an option named by its key, so a new descriptor needs no change here. A
    // key such as "join-ms" gets ", in milliseconds" added to its help.
    for (const SpeakerSettings::Descriptor& d : SpeakerSettings::descriptors()) {
        QString help = d.help;
        // The choices are listed unless the help already mentions the first one. A Choice
        // descriptor must have at least one choice, as constFirst() needs a non-empty list.
        if (d.kind == SpeakerSettings::Kind::Choice && !d.help.contains(d.choices.constFirst()))
            help += QStringLiteral(", one of: %1").arg(d.choices.join(QStringLiteral(", ")));
        if (d.key.endsWith(QLatin1String("-ms")))
            help += QStringLiteral(", in milliseconds");
        help += QStringLiteral(" [default: \"%1\"]").arg(d.defaultValue);
        settingOptions << QCommandLineOption(d.key, help, QStringLiteral("value"));
    }
    parser.addOptions(settingOptions);

    // parse() reports errors instead of exiting as process() would. It comes before the help test,
    // so an unknown option beside --help still ends with 2.
    if (!parser.parse(QCoreApplication::arguments())) {
        printError(parser.errorText());
        return 2;
    }
    if (parser.isSet(helpOption)) {
        const QString text = parser.helpText() + QLatin1Char('\n') + CommandInterpreter::helpText() +
                             QLatin1Char('\n') + QLatin1String(kScenarioHelp);
        std::fputs(qPrintable(text), stdout);
        return 0;
    }
    if (!parser.positionalArguments().isEmpty()) {
        printError(QStringLiteral("unexpected argument \"%1\" (see --help)")
                       .arg(parser.positionalArguments().first()));
        return 2;
    }

    // Order matters: locals are destroyed in reverse, so the interpreter goes before the firmware
    // and channel it points to, and the firmware before its port and transcript.
    Transcript transcript;
    PseudoTerminal port;
    SpeakerFirmware firmware(&port, &transcript);
    ControlChannel channel;
    CommandInterpreter interpreter(&firmware, &channel);

    QString error;
    const auto fail = [&](const QString& text) {
        printError(text);
        return 2;
    };
    // The file is loaded first so that the options below overwrite it: "join-ms" 50 in the file
    // and --join-ms 200 on the command line end up as 200.
    if (parser.isSet(scenarioOption) && !ScenarioFile::load(parser.value(scenarioOption), &firmware, &error))
        return fail(error);
    // Applied in descriptor order, whatever the order on the command line. The option's first name
    // is the setting's key, and for a repeated option value() gives the last one.
    for (const QCommandLineOption& o : settingOptions) {
        if (parser.isSet(o) && !firmware.setSetting(o.names().first(), parser.value(o), &error))
            return fail(error);
    }
    if (parser.isSet(scanOption)) {
        const QJsonDocument doc = QJsonDocument::fromJson(parser.value(scanOption).toUtf8());
        // Malformed text yields a null document, so it gets the same message as valid JSON of
        // another shape, such as an object.
        if (!doc.isArray())
            return fail(QStringLiteral("--scan needs a JSON array"));
        if (!firmware.scanList().setFromJson(doc.array(), &error))
            return fail(error);
    }
    // Each --fault is added in command-line order, after the scenario has been loaded. One bad
    // text ends the start before the port is plugged in.
    for (const QString& faultText : parser.values(faultOption)) {
        FaultTable::Rule rule;
        if (!FaultTable::parse(faultText, &rule, &error))
            return fail(error);
        firmware.faults().add(rule);
    }
    // Opened before plugging in, because entries written while the transcript is closed are
    // dropped silently.
    if (parser.isSet(transcriptOption) && !transcript.open(parser.value(transcriptOption), &error))
        return fail(error);
    if (parser.isSet(controlOption) && !channel.listenOnSocket(parser.value(controlOption), &error))
        return fail(error);
    // Without --link the value is an empty string. The path is set before plugIn(), since the link
    // is to exist while the port is plugged in.
    port.setLinkPath(parser.value(linkOption));
    if (!firmware.plugIn(&error))
        return fail(error);

    // Printed before events are connected to standard output, so an event raised during plugIn()
    // can't come ahead of the path, which readers expect as the first line.
    ControlChannel::print(port.portPath());
    QObject::connect(&firmware, &SpeakerFirmware::eventOccurred, &channel, [](const QString& text) {
        ControlChannel::print(QStringLiteral("event %1").arg(text));
    });
    if (parser.isSet(verboseOption)) {
        QObject::connect(&firmware, &SpeakerFirmware::traffic, &channel,
                         [](const QString& direction, const QByteArray& bytes) {
                             std::fprintf(stderr, "%s %s\n", qPrintable(direction),
                                          qPrintable(ByteText::printable(bytes)));
                         });
    }
    // Queued, because quit() called before exec() has no effect; a queued call waits until the
    // loop runs. It also lets the emitting code finish first.
    QObject::connect(&interpreter, &CommandInterpreter::quitRequested, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (!parser.isSet(noStdinOption)) {
        // The test that started us is gone when our input ends: do not linger.
        QObject::connect(&channel, &ControlChannel::stdinClosed, &app, &QCoreApplication::quit,
                         Qt::QueuedConnection);
        // Called after the connection above, so an input that is already at its end is not missed.
        channel.listenOnStdin();
    }
    // A signal arriving between here and exec() is kept as a byte in the socket and ends the loop
    // once it starts.
    installSignalHandlers(&app);

    const int result = QCoreApplication::exec();
    // Reached by each way of quitting the loop, and done while the port, transcript and channel
    // still exist.
    firmware.unplug();
    return result;
}
