// CPU time of the idle wizard beside an empty Qt Widgets window, all at once on one X display:
//   (a) an empty Qt Widgets window,
//   (b) the wizard with no speaker,
//   (c) the wizard with one virtual speaker in setup mode (only the status heartbeat runs).
// Each runs in its own process with its own home and runtime folder; CPU time is the sum of the
// scheduler's run time of every thread, read from /proc before and after the idle window.
//
//   xvfb-run -a build-bench/bin/bench_idle [--seconds 60] [--settle 10]

#include "VirtualSpeakerProcess.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWidget>

#include <memory>

namespace {

constexpr double targetRatio = 1.2;
constexpr double targetSlackMs = 10.0;
constexpr double targetMsPerExchange = 1.0;
constexpr qint64 quietNs = 2000000;
constexpr qint64 maxExtraSettleMs = 60000;

// Nanoseconds this process's threads have spent on a CPU, or -1 when it is gone.
qint64 cpuNanoseconds(qint64 pid)
{
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    if (!tasks.exists())
        return -1;
    qint64 total = 0;
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& thread : threads) {
        QFile stat(tasks.filePath(thread + QStringLiteral("/schedstat")));
        if (stat.open(QIODevice::ReadOnly))
            total += stat.readAll().split(' ').value(0).toLongLong();
    }
    return total;
}

// One program under measurement, in its own home and runtime folder so the wizard's
// single-instance guard sees each run alone.
struct Subject
{
    QString label;
    QTemporaryDir home;
    QTemporaryDir runtime{QStringLiteral("/tmp/tavrin-bench-XXXXXX")};
    QProcess process;
    qint64 startNs = -1;
    qint64 endNs = -1;

    explicit Subject(QString name)
        : label(std::move(name))
    {}

    bool start(const QString& program, const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(env);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.start(program, arguments);
        return process.waitForStarted(10000);
    }
    double cpuMs() const { return startNs < 0 || endNs < 0 ? -1.0 : double(endNs - startNs) / 1e6; }
    void stop()
    {
        process.terminate();
        if (!process.waitForFinished(10000))
            process.kill();
        process.waitForFinished(5000);
    }
};

void spin(qint64 ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents,
                                        int(qMin<qint64>(100, ms - clock.elapsed())));
}

int emptyWindow(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    return QApplication::exec();
}

const char* verdict(bool pass)
{
    return pass ? "PASS" : "FAIL";
}

} // namespace

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--empty-window") == 0)
            return emptyWindow(argc, argv);
    }

    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Idle CPU time of the wizard beside an empty window."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Idle window length."),
                                           QStringLiteral("s"), QStringLiteral("60"));
    const QCommandLineOption settleOption(QStringLiteral("settle"),
                                          QStringLiteral("Seconds to wait for start-up to end first."),
                                          QStringLiteral("s"), QStringLiteral("10"));
    parser.addOptions({secondsOption, settleOption});
    parser.process(app);
    const qint64 seconds = qMax(1, parser.value(secondsOption).toInt());
    const qint64 settle = qMax(0, parser.value(settleOption).toInt());

    QTextStream out(stdout);
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        out << "No X display: run it under Xvfb, e.g. xvfb-run -a " << QCoreApplication::arguments().first()
            << "\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("VIRTUAL_SPEAKER"))
        qputenv("VIRTUAL_SPEAKER", VIRTUAL_SPEAKER_BINARY);
    const QString wizard = qEnvironmentVariableIsEmpty("TAVRIN_APP") ? QStringLiteral(TAVRIN_APP_BINARY)
                                                                     : qEnvironmentVariable("TAVRIN_APP");

    VirtualSpeakerProcess speaker;
    if (!speaker.start()) {
        out << "The virtual speaker did not start: " << speaker.lastError() << "\n";
        return 1;
    }

    Subject empty(QStringLiteral("(a) empty Qt Widgets window"));
    Subject alone(QStringLiteral("(b) wizard, no speaker"));
    Subject withSpeaker(QStringLiteral("(c) wizard, one virtual speaker"));
    const bool started =
        empty.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--empty-window")}) &&
        alone.start(wizard, {}) && withSpeaker.start(wizard, {QStringLiteral("--port"), speaker.linkPath()});
    if (!started) {
        out << "A program did not start (wizard: " << wizard << ")\n";
        return 1;
    }
    out << "Start-up: at least " << settle << " s to settle, then " << seconds << " s idle...\n";
    out.flush();
    spin(settle * 1000);

    // A loaded machine can stretch the start-up well past the splash: wait until no program has
    // used more than a heartbeat's worth of CPU over the last two seconds.
    const QList<Subject*> subjects{&empty, &alone, &withSpeaker};
    QElapsedTimer settling;
    settling.start();
    for (bool quiet = false; !quiet && settling.elapsed() < maxExtraSettleMs;) {
        QList<qint64> before;
        for (const Subject* subject : subjects)
            before << cpuNanoseconds(subject->process.processId());
        spin(2000);
        quiet = true;
        for (qsizetype i = 0; i < subjects.size(); ++i)
            quiet = quiet && cpuNanoseconds(subjects[i]->process.processId()) - before[i] < quietNs;
    }
    out << "Settled after " << settle + settling.elapsed() / 1000 << " s.\n";
    out.flush();

    const qsizetype requestsBefore = speaker.requests().size();
    for (Subject* subject : subjects)
        subject->startNs = cpuNanoseconds(subject->process.processId());
    spin(seconds * 1000);
    for (Subject* subject : subjects)
        subject->endNs = cpuNanoseconds(subject->process.processId());
    const qsizetype exchanges = speaker.requests().size() - requestsBefore;
    for (Subject* subject : subjects)
        subject->stop();
    speaker.stop();

    const double a = empty.cpuMs();
    const double b = alone.cpuMs();
    const double c = withSpeaker.cpuMs();
    if (a < 0 || b < 0 || c < 0) {
        out << "A program ended during the measurement.\n";
        return 1;
    }
    const double budget = targetRatio * a + targetSlackMs;
    const double perExchange = exchanges > 0 ? c / double(exchanges) : -1.0;
    const double perExchangeAboveAlone = exchanges > 0 ? (c - b) / double(exchanges) : -1.0;
    const bool idlePass = b <= budget;
    // What the exchanges cost: (c) less the same wizard waiting without a speaker.
    const bool speakerPass = exchanges > 0 && perExchangeAboveAlone <= targetMsPerExchange;

    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(2);
    out << "\nCPU time over " << seconds << " s idle (all three at once, one X display)\n\n";
    out << "| program | CPU ms | ratio to (a) |\n|---|---|---|\n";
    for (const Subject* subject : subjects) {
        out << "| " << subject->label << " | " << subject->cpuMs() << " | ";
        if (a > 0)
            out << subject->cpuMs() / a;
        else
            out << "-";
        out << " |\n";
    }
    out << "\n(b) no speaker: " << b << " ms, target <= 1.2 x (a) + 10 ms = " << budget
        << " ms: " << verdict(idlePass) << "\n";
    out << "(c) one speaker: " << exchanges << " request/answer exchanges, " << perExchangeAboveAlone
        << " ms of CPU per exchange above (b), target <= 1 ms: " << verdict(speakerPass) << " ("
        << perExchange << " ms per exchange counting all of (c))\n";
    return idlePass && speakerPass ? 0 : 1;
}
