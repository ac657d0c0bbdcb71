// What the idle wizard costs beside an empty Qt Widgets window, all at once on one X display:
//   (a) an empty Qt Widgets window,
//   (b) the wizard with no speaker,
//   (c) the wizard with one virtual speaker in setup mode (only the status heartbeat runs).
// Each runs in its own process with its own home and runtime folder. Over the idle window it
// counts, from /proc, the CPU time (the scheduler's run time of every thread) and the wake-ups
// (voluntary context switches of every thread: each is one sleep that something ended), and
// at the end the peak resident memory (VmHWM). Then, one program at a time, the time from the
// event loop's start to the first paint: of the empty window, of the wizard's splash screen (its
// first window, which starts fading in before the screens are assembled, and the frame the
// first-frame target applies to) and of its language screen (and the assembly, createVelto(),
// inside it), and then the build of the screens after the language screen, which the wizard
// makes when that screen is left. It also prints where the resident memory of (b) goes beyond
// that of (a), by mapping.
//
//   xvfb-run -a -s '-screen 0 1024x768x24' build-bench/bin/bench_idle [--seconds 30] [--settle 10] [--runs 5]

#include "ApplicationStyle.h"
#include "MainWindow.h"
#include "ScreenBuilder.h"
#include "SelectLanguage.h"
#include "SplashScreen.h"
#include "VeltoBuilder.h"
#include "VirtualSpeakerProcess.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

constexpr double targetRatio = 1.2;
constexpr double targetSlackMs = 10.0;
constexpr double targetMsPerExchange = 1.0;
constexpr double targetRssRatio = 1.5;
constexpr double targetFirstFrameRatio = 2.0;
constexpr double targetAssemblyMs = 150.0;
constexpr qint64 quietNs = 2000000;
constexpr qint64 maxExtraSettleMs = 60000;

// One number per thread of the process, from each thread's file under /proc/<pid>/task; empty
// when the process is gone.
QHash<QString, qint64> perThread(qint64 pid, const QString& file,
                                 const std::function<qint64(const QByteArray&)>& read)
{
    QHash<QString, qint64> result;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    const QStringList threads = tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& thread : threads) {
        QFile stat(tasks.filePath(thread + QLatin1Char('/') + file));
        if (stat.open(QIODevice::ReadOnly))
            result.insert(thread, read(stat.readAll()));
    }
    return result;
}

// What the threads alive at the end did since the start (a thread born since counts from zero; one
// that ended in between is lost, so this never goes below zero); -1 when the process is gone.
qint64 growth(const QHash<QString, qint64>& before, const QHash<QString, qint64>& after)
{
    if (before.isEmpty() || after.isEmpty())
        return -1;
    qint64 total = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it)
        total += it.value() - before.value(it.key(), 0);
    return total;
}

qint64 statusField(const QByteArray& status, const char* name)
{
    for (const QByteArray& line : status.split('\n')) {
        if (line.startsWith(name))
            return line.mid(qsizetype(qstrlen(name))).trimmed().split(' ').value(0).toLongLong();
    }
    return 0;
}

// Nanoseconds each thread has spent on a CPU.
QHash<QString, qint64> cpuNanoseconds(qint64 pid)
{
    return perThread(pid, QStringLiteral("schedstat"),
                     [](const QByteArray& text) { return text.split(' ').value(0).toLongLong(); });
}

qint64 totalCpuNanoseconds(qint64 pid)
{
    const QHash<QString, qint64> threads = cpuNanoseconds(pid);
    qint64 total = 0;
    for (const qint64 value : threads)
        total += value;
    return threads.isEmpty() ? -1 : total;
}

// Times each thread went to sleep of its own accord, each ended by a wake-up.
QHash<QString, qint64> wakeUps(qint64 pid)
{
    return perThread(pid, QStringLiteral("status"),
                     [](const QByteArray& text) { return statusField(text, "voluntary_ctxt_switches:"); });
}

// Peak resident memory in kB.
qint64 peakRssKb(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    return status.open(QIODevice::ReadOnly) ? statusField(status.readAll(), "VmHWM:") : -1;
}

// Resident kB per mapping: a file's path, "[heap]", "[stack]" or "[anonymous]" (images, thread
// arenas and other large allocations).
QHash<QString, qint64> residentByMapping(qint64 pid)
{
    QHash<QString, qint64> result;
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return result;
    static const QRegularExpression header(QStringLiteral("^[0-9a-f]+-[0-9a-f]+ "));
    QString mapping;
    // A /proc file has no size, so it is read in one go rather than by atEnd().
    const QList<QByteArray> lines = smaps.readAll().split('\n');
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (header.match(line).hasMatch()) {
            const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            mapping =
                fields.size() > 5 ? fields.mid(5).join(QLatin1Char(' ')) : QStringLiteral("[anonymous]");
        } else if (line.startsWith(QLatin1String("Rss:"))) {
            result[mapping] += line.mid(4).trimmed().split(QLatin1Char(' ')).value(0).toLongLong();
        }
    }
    return result;
}

// One program under measurement, in its own home and runtime folder so the wizard's
// single-instance guard sees each run alone.
struct Subject
{
    QString label;
    QTemporaryDir home;
    QTemporaryDir runtime{QStringLiteral("/tmp/tavrin-bench-XXXXXX")};
    QProcess process;
    QHash<QString, qint64> startNs;
    QHash<QString, qint64> startWakeUps;
    qint64 cpuNs = -1;
    qint64 wakeUpCount = -1;
    qint64 peakKb = -1;
    QHash<QString, qint64> residentKb;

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
    void begin()
    {
        startNs = cpuNanoseconds(process.processId());
        startWakeUps = wakeUps(process.processId());
    }
    void end()
    {
        cpuNs = growth(startNs, cpuNanoseconds(process.processId()));
        wakeUpCount = growth(startWakeUps, wakeUps(process.processId()));
        peakKb = peakRssKb(process.processId());
        residentKb = residentByMapping(process.processId());
    }
    double cpuMs() const { return cpuNs < 0 ? -1.0 : double(cpuNs) / 1e6; }
    qint64 wakes() const { return wakeUpCount; }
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

// Notes the first paint of one widget.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<void()> painted)
        : mPainted(std::move(painted))
    {}
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && mPainted) {
            watched->removeEventFilter(this);
            std::exchange(mPainted, nullptr)();
        }
        return false;
    }

private:
    std::function<void()> mPainted;
};

enum class FirstFrameOf
{
    EmptyWindow,
    // The wizard's first window: the splash, shown while the screens are assembled behind it.
    Splash,
    LanguageScreen,
};

// One fresh process: from the start of the event loop to the first paint, printed as
// "first-frame <ms> assembly <ms> later <ms>" (later: the screens after the language screen).
int firstFrame(int argc, char* argv[], FirstFrameOf subject)
{
    const bool wizard = subject != FirstFrameOf::EmptyWindow;
    if (wizard)
        QApplication::setStyle(ApplicationStyle::create());
    QApplication app(argc, argv);
    QElapsedTimer clock;
    double assemblyMs = 0;
    std::unique_ptr<VeltoBuilder> builder;
    std::unique_ptr<QWidget> window;
    FirstPaint painted([&clock, &assemblyMs, &builder] {
        const double frameMs = double(clock.nsecsElapsed()) / 1e6;
        // Outside the paint event, as when the person leaves the language screen.
        QTimer::singleShot(0, qApp, [frameMs, &assemblyMs, &builder] {
            double laterMs = 0;
            if (builder) {
                QElapsedTimer later;
                later.start();
                builder->screenBuilder()->buildLaterScreens();
                laterMs = double(later.nsecsElapsed()) / 1e6;
            }
            QTextStream(stdout) << "first-frame " << frameMs << " assembly " << assemblyMs << " later "
                                << laterMs << "\n";
            QCoreApplication::quit();
        });
    });
    QTimer::singleShot(0, &app, [&] {
        clock.start();
        if (subject == FirstFrameOf::LanguageScreen) {
            builder = std::make_unique<VeltoBuilder>();
            QElapsedTimer assembly;
            assembly.start();
            if (!builder->createVelto())
                QCoreApplication::exit(1);
            assemblyMs = double(assembly.nsecsElapsed()) / 1e6;
            builder->screenBuilder()
                ->object<SelectLanguage>(QStringLiteral("SelectLanguage"))
                ->installEventFilter(&painted);
            builder->runVelto();
        } else if (subject == FirstFrameOf::Splash) {
            auto* splash = new SplashScreen;
            window.reset(splash);
            splash->installEventFilter(&painted);
            splash->showAndFadeIn();
        } else {
            window = std::make_unique<QWidget>();
            window->resize(800, 600);
            window->installEventFilter(&painted);
            window->show();
        }
    });
    // A screen that never paints gives no figure rather than a hang.
    QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(1); });
    const int result = QApplication::exec();
    if (builder)
        builder->destroyVelto();
    return result;
}

const char* verdict(bool pass)
{
    return pass ? "PASS" : "FAIL";
}

double median(QList<double> values)
{
    if (values.isEmpty())
        return -1.0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Runs the first-frame measurement in a fresh process; false when it gave no figure.
bool measureFirstFrame(const char* mode, double* firstFrameMs, double* assemblyMs, double* laterMs)
{
    QTemporaryDir home;
    QTemporaryDir runtime(QStringLiteral("/tmp/tavrin-bench-XXXXXX"));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(mode)});
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
        return false;
    }
    static const QRegularExpression line(
        QStringLiteral("first-frame ([0-9.]+) assembly ([0-9.]+) later ([0-9.]+)"));
    const QRegularExpressionMatch match = line.match(QString::fromUtf8(process.readAllStandardOutput()));
    if (!match.hasMatch())
        return false;
    *firstFrameMs = match.captured(1).toDouble();
    *assemblyMs = match.captured(2).toDouble();
    *laterMs = match.captured(3).toDouble();
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--empty-window") == 0)
            return emptyWindow(argc, argv);
        if (qstrcmp(argv[i], "--first-frame-empty") == 0)
            return firstFrame(argc, argv, FirstFrameOf::EmptyWindow);
        if (qstrcmp(argv[i], "--first-frame-splash") == 0)
            return firstFrame(argc, argv, FirstFrameOf::Splash);
        if (qstrcmp(argv[i], "--first-frame-wizard") == 0)
            return firstFrame(argc, argv, FirstFrameOf::LanguageScreen);
    }

    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("What the idle wizard costs beside an empty window."));
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"), QStringLiteral("Idle window length."),
                                           QStringLiteral("s"), QStringLiteral("30"));
    const QCommandLineOption settleOption(QStringLiteral("settle"),
                                          QStringLiteral("Seconds to wait for start-up to end first."),
                                          QStringLiteral("s"), QStringLiteral("10"));
    const QCommandLineOption runsOption(QStringLiteral("runs"),
                                        QStringLiteral("First-frame runs of each program (median)."),
                                        QStringLiteral("n"), QStringLiteral("5"));
    parser.addOptions({secondsOption, settleOption, runsOption});
    parser.process(app);
    const qint64 seconds = qMax(1, parser.value(secondsOption).toInt());
    const qint64 settle = qMax(0, parser.value(settleOption).toInt());
    const int runs = qMax(0, parser.value(runsOption).toInt());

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
            before << totalCpuNanoseconds(subject->process.processId());
        spin(2000);
        quiet = true;
        for (qsizetype i = 0; i < subjects.size(); ++i)
            quiet = quiet && totalCpuNanoseconds(subjects[i]->process.processId()) - before[i] < quietNs;
    }
    out << "Settled after " << settle + settling.elapsed() / 1000 << " s.\n";
    out.flush();

    const qsizetype requestsBefore = speaker.requests().size();
    for (Subject* subject : subjects)
        subject->begin();
    spin(seconds * 1000);
    for (Subject* subject : subjects)
        subject->end();
    const qsizetype exchanges = speaker.requests().size() - requestsBefore;
    for (Subject* subject : subjects)
        subject->stop();
    speaker.stop();

    const double a = empty.cpuMs();
    const double b = alone.cpuMs();
    const double c = withSpeaker.cpuMs();
    if (a < 0 || b < 0 || c < 0) {
        for (const Subject* subject : subjects) {
            if (subject->cpuMs() < 0)
                out << subject->label << " ended during the measurement (exit code "
                    << subject->process.exitCode() << ").\n";
        }
        return 1;
    }

    // One program at a time, so they do not slow each other down.
    QList<double> emptyFrames;
    QList<double> splashFrames;
    QList<double> wizardFrames;
    QList<double> assemblies;
    QList<double> laterBuilds;
    for (int run = 0; run < runs; ++run) {
        double frame = 0;
        double assembly = 0;
        double later = 0;
        if (measureFirstFrame("--first-frame-empty", &frame, &assembly, &later))
            emptyFrames << frame;
        if (measureFirstFrame("--first-frame-splash", &frame, &assembly, &later))
            splashFrames << frame;
        if (measureFirstFrame("--first-frame-wizard", &frame, &assembly, &later)) {
            wizardFrames << frame;
            assemblies << assembly;
            laterBuilds << later;
        }
    }

    const double budget = targetRatio * a + targetSlackMs;
    const double perExchangeAboveAlone = exchanges > 0 ? (c - b) / double(exchanges) : -1.0;
    const bool idlePass = b <= budget && alone.wakes() <= qMax<qint64>(empty.wakes(), 0);
    // What the exchanges cost: (c) less the same wizard waiting without a speaker.
    const bool speakerPass = exchanges > 0 && perExchangeAboveAlone <= targetMsPerExchange;
    const bool rssPass = alone.peakKb <= targetRssRatio * double(empty.peakKb) &&
                         withSpeaker.peakKb <= targetRssRatio * double(empty.peakKb);
    const double emptyFrame = median(emptyFrames);
    // The wizard's first frame is its splash screen's: the language screen follows it.
    const double splashFrame = median(splashFrames);
    const double wizardFrame = median(wizardFrames);
    const double assembly = median(assemblies);
    const bool framePass =
        runs == 0 || (splashFrame >= 0 && wizardFrame >= 0 && emptyFrame > 0 &&
                      splashFrame <= targetFirstFrameRatio * emptyFrame && assembly <= targetAssemblyMs);

    out.setRealNumberNotation(QTextStream::FixedNotation);
    out.setRealNumberPrecision(2);
    out << "\nOver " << seconds << " s idle (all three at once, one X display)\n\n";
    out << "| program | CPU ms | wake-ups | peak RSS MB |\n|---|---|---|---|\n";
    for (const Subject* subject : subjects) {
        out << "| " << subject->label << " | " << subject->cpuMs() << " | " << subject->wakes() << " | "
            << double(subject->peakKb) / 1024.0 << " |\n";
    }
    // Where the wizard's memory goes beyond the empty window's, largest first.
    QList<std::pair<qint64, QString>> extra;
    for (auto it = alone.residentKb.cbegin(); it != alone.residentKb.cend(); ++it)
        extra.append({it.value() - empty.residentKb.value(it.key()), it.key()});
    std::sort(extra.begin(), extra.end(), std::greater<>());
    out << "\nResident memory of (b) beyond (a), largest mappings, at the end of the idle window\n\n";
    out << "| mapping | (a) MB | (b) MB |\n|---|---|---|\n";
    for (qsizetype i = 0; i < qMin<qsizetype>(8, extra.size()); ++i) {
        const QString& mapping = extra.at(i).second;
        out << "| " << mapping << " | " << double(empty.residentKb.value(mapping)) / 1024.0 << " | "
            << double(alone.residentKb.value(mapping)) / 1024.0 << " |\n";
    }
    if (runs > 0) {
        out << "\nFirst frame, from the start of the event loop (median of " << runs
            << " runs, one at a time)\n\n";
        out << "| program | first paint ms | assembly ms |\n|---|---|---|\n";
        out << "| empty Qt Widgets window | " << emptyFrame << " | - |\n";
        out << "| wizard, splash screen (its first window) | " << splashFrame << " | - |\n";
        out << "| wizard, language screen | " << wizardFrame << " | " << assembly << " |\n";
        out << "\nThe screens after the language screen, built when it is left: " << median(laterBuilds)
            << " ms\n";
    }
    out << "\n(b) no speaker: " << b << " ms and " << alone.wakes()
        << " wake-ups, target <= 1.2 x (a) + 10 ms = " << budget << " ms and no more wake-ups than (a) ("
        << empty.wakes() << "): " << verdict(idlePass) << "\n";
    out << "(c) one speaker: " << exchanges << " request/answer exchanges, " << perExchangeAboveAlone
        << " ms of CPU per exchange above (b), target <= 1 ms: " << verdict(speakerPass) << "\n";
    out << "peak RSS of (b) and (c), target <= 1.5 x (a) = " << targetRssRatio * double(empty.peakKb) / 1024.0
        << " MB: " << verdict(rssPass) << "\n";
    if (runs > 0)
        out << "first frame (the splash screen), target <= 2 x the empty window's = "
            << targetFirstFrameRatio * emptyFrame << " ms, and assembly <= 150 ms: " << verdict(framePass)
            << "\n";
    return idlePass && speakerPass && rssPass && framePass ? 0 : 1;
}
