#include "CliExitCode.h"
#include "CliMessages.h"
#include "CliOptions.h"
#include "CliReport.h"
#include "CliSession.h"
#include "ComputerNetworkLookup.h"
#include "DumpGuard.h"
#include "LoggerFactory.h"
#include "LogindInhibitor.h"
#include "NetworkManagerClient.h"
#include "PassphraseFile.h"
#include "SecretMask.h"
#include "SecretWipe.h"
#include "SessionActivity.h"
#include "SleepGuard.h"
#include "TerminalCatalogue.h"
#include "UnixSignalWatcher.h"
#include "WifiCredentialRules.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonObject>
#include <QLoggingCategory>

#include <csignal>
#include <cstdio>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <utility>

namespace {

void printError(const QString& text)
{
    std::fprintf(stderr, "tavrin-air-cli: %s\n", text.toLocal8Bit().constData());
}

// The terminal's settings while the passphrase is typed unseen: a signal that
// ends the program then (Ctrl+C, Ctrl+\, a hang-up) must not leave echo off.
termios gTypedTerminal{};
constexpr int promptSignals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// Runs as a signal handler, so it keeps to calls that POSIX allows there. The raised signal stays
// blocked until the handler returns; then the default action ends the process, and the parent sees
// a death by that signal.
void restoreTerminalAndRaise(int signalNumber)
{
    ::tcsetattr(STDIN_FILENO, TCSANOW, &gTypedTerminal);
    ::signal(signalNumber, SIG_DFL);
    ::raise(signalNumber);
}

// Installs restoreTerminalAndRaise for the prompt's time; the old handlers come back on destruction.
class PromptSignalGuard
{
public:
    explicit PromptSignalGuard(const termios& saved)
    {
        // Stored before the first handler is installed, because a signal may arrive straight after
        // that and the handler reads these settings.
        gTypedTerminal = saved;
        struct sigaction action
        {};
        action.sa_handler = restoreTerminalAndRaise;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(promptSignals); ++i)
            ::sigaction(promptSignals[i], &action, &mPrevious[i]);
    }
    ~PromptSignalGuard()
    {
        for (std::size_t i = 0; i < std::size(promptSignals); ++i)
            ::sigaction(promptSignals[i], &mPrevious[i], nullptr);
    }
    // A copy would put the old handlers back a second time, perhaps over newer ones.
    PromptSignalGuard(const PromptSignalGuard&) = delete;
    PromptSignalGuard& operator=(const PromptSignalGuard&) = delete;

private:
    // Slot i holds the old action of promptSignals[i]; constructor and destructor depend on that
    // shared index.
    struct sigaction mPrevious[std::size(promptSignals)]{};
};

// The whole file or input, less one line end; nothing else is trimmed, so
// blanks and quotes at either end stay part of the secret. A file others may read is refused
// (refusal says why) before a byte of it is read.
bool readSecret(const CliOptions& options, QString& secret, QString* refusal)
{
    if (options.passphraseStdin && ::isatty(STDIN_FILENO) == 1) {
        // Typed at a terminal: one line, not shown.
        termios saved{};
        const bool quiet = ::tcgetattr(STDIN_FILENO, &saved) == 0;
        std::optional<PromptSignalGuard> guard;
        if (quiet) {
            guard.emplace(saved);
            termios silent = saved;
            silent.c_lflag &= ~tcflag_t(ECHO);
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent);
        }
        QByteArray line;
        for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar())
            line.append(char(c));
        if (quiet)
            ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        guard.reset();
        std::fputc('\n', stderr);
        if (line.endsWith('\r'))
            line.chop(1);
        secret = QString::fromUtf8(line);
        SecretWipe::wipe(line);
        return true;
    }
    QFile source;
    bool opened = false;
    if (options.passphraseStdin)
        opened = source.open(stdin, QIODevice::ReadOnly);
    else if (!options.passphraseFile.isEmpty())
        opened = (source.setFileName(options.passphraseFile), source.open(QIODevice::ReadOnly));
    else
        return true;
    if (!opened)
        return false;
    struct stat info
    {};
    if (!options.passphraseStdin && (::fstat(source.handle(), &info) != 0 ||
                                     PassphraseFile::judge(info) != PassphraseFile::Verdict::Private)) {
        *refusal = PassphraseFile::refusalText(options.passphraseFile);
        return false;
    }
    QByteArray bytes = source.readAll();
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    secret = QString::fromUtf8(bytes);
    SecretWipe::wipe(bytes);
    return true;
}

int exitWith(CliExitCode code)
{
    return int(code);
}

// Ends before any speaker is touched: the message, and with --json the one document.
int refuse(bool json, CliExitCode code, const QString& text, const QJsonObject& document)
{
    printError(text);
    if (code == CliExitCode::Usage)
        std::fprintf(stderr, "%s\n", CliOptions::tryHelpText().toLocal8Bit().constData());
    QJsonObject object = document;
    object.insert(QLatin1String("exitCode"), int(code));
    CliReport(json).document(object);
    return exitWith(code);
}

int refuseValue(bool json, const QString& option)
{
    return refuse(json, CliExitCode::InvalidInput, CliMessages::invalidValue(option),
                  {{"error", "invalid-value"}, {"option", option}});
}

} // namespace

int main(int argc, char* argv[])
{
    DumpGuard::holdUndumpable();
    // Nothing of a run stays in the runtime folder: no log file, no temporary-files list.
    HalvexCommon::LoggerFactory::keepNoFiles();
    // A speaker may say a passphrase back in any answer a diagnostic quotes.
    SecretMask::maskDiagnostics();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tavrin-air-cli"));
    // The engine's own chatter is for developers (QT_LOGGING_RULES brings it back).
    QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*.debug=false\ntavrin.*.info=false\n"
                                                    "tavrin.*.warning=false\ntavrin.*.critical=false"));

    const TerminalCatalogue catalogue;

    CliOptions options = CliOptions::parse(QCoreApplication::arguments());
    if (!options.error.isEmpty())
        return refuse(CliOptions::wantsJson(QCoreApplication::arguments()), options.errorCode, options.error,
                      {{"error", "usage"}});
    if (options.help || options.version) {
        const QString text = options.help ? CliOptions::helpText() : CliOptions::versionText();
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return exitWith(CliExitCode::Done);
    }

    QString secret;
    ComputerNetwork computerNetwork;
    if (options.command == CliOptions::Command::Setup) {
        // This computer's network: for the report, and the name or password when asked to take them.
        HalvexCommon::NetworkManagerClient networkManager;
        ComputerNetworkLookup::Result lookup = ComputerNetworkLookup::run(networkManager, options);
        if (!lookup.errorWord.isEmpty())
            return refuse(options.json, CliExitCode::InvalidInput, lookup.errorText,
                          {{"error", lookup.errorWord}});
        computerNetwork = lookup.network;
        if (options.ssidFromComputer) {
            options.ssid = QString::fromUtf8(computerNetwork.ssid);
            options.ssidBytes = computerNetwork.ssid;
        }
        if (options.passphraseFromComputer) {
            secret = std::exchange(lookup.passphrase, QString());
        }
        // Every value is judged before a speaker is touched.
        if (WifiCredentialRules::checkSsid(options.ssid) != WifiCredentialRules::Verdict::Accepted)
            return refuseValue(options.json, QStringLiteral("--ssid"));
        // "{serial}" as short as a serial number can be; the whole name is judged again before it is sent.
        if (options.nameGiven && WifiCredentialRules::checkDeviceName(options.nameFor(
                                     QStringLiteral("S"), 1)) != WifiCredentialRules::Verdict::Accepted)
            return refuseValue(options.json, QStringLiteral("--name"));
        const QString badAddress = options.firstBadAddressOption();
        if (!badAddress.isEmpty())
            return refuseValue(options.json, badAddress);
        QString refusal;
        if (!readSecret(options, secret, &refusal)) {
            if (refusal.isEmpty())
                return refuseValue(options.json, options.secretOption());
            return refuse(options.json, CliExitCode::InvalidInput, refusal,
                          {{"error", "invalid-value"}, {"option", options.secretOption()}});
        }
        if (!options.security.isEmpty() &&
            WifiCredentialRules::checkKey(options.security, secret) != WifiCredentialRules::Verdict::Accepted)
            return refuseValue(options.json, options.secretOption());
    }

    UnixSignalWatcher signalWatcher;
    CliSession session(options, secret);
    // The session holds its own copy; this one is let go (and overwritten if it was the last).
    SecretWipe::wipe(secret);
    session.setComputerNetwork(computerNetwork);
    bool divisorOk = false;
    const int divisor = qEnvironmentVariableIntValue("TAVRIN_CLI_TIMER_DIVISOR", &divisorOk);
    if (divisorOk && divisor > 1)
        session.setTimerDivisor(divisor);
    QObject::connect(&signalWatcher, &UnixSignalWatcher::terminationRequested, &session,
                     &CliSession::interrupt);
    // The computer stays awake while the speaker joins or updates, as under the wizard.
    SessionActivity activity;
    QObject::connect(&session, &CliSession::flowsReady, &activity,
                     [&activity](JoinSession* join, UpdateSession* update) {
                         activity.watchJoin(join);
                         activity.watchUpdate(update);
                     });
    HalvexCommon::LogindInhibitor inhibitor;
    const SleepGuard sleepGuard(&activity, &inhibitor);
    QObject::connect(&session, &CliSession::finished, &application,
                     [](int code) { QCoreApplication::exit(code); });
    QMetaObject::invokeMethod(&session, &CliSession::start, Qt::QueuedConnection);
    return QCoreApplication::exec();
}
