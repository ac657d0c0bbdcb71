// The network screen left open beside a crowded neighbourhood: the wizard's own models, screen
// and message view against a virtual speaker whose scan changes every time, rescanned as fast as
// the link allows. Prints, every so many rescans, the heap in use (malloc's count) and the
// resident memory; after the warm-up neither may keep growing with the rescans.
//
//   QT_QPA_PLATFORM=offscreen build/bin/bench_rescan [--networks 300] [--rescans 400] [--warmup 100]

#include "BramletManager.h"
#include "DeviceNameModel.h"
#include "NetworkSetupScreenManager.h"
#include "NetworkSetupWidget.h"
#include "SerialPortConnection.h"
#include "SsidListModel.h"
#include "StigMessageEmitter.h"
#include "VeltoMessagesWidget.h"
#include "VirtualSpeakerProcess.h"
#include "WifiProfileModel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QTextStream>

#include <malloc.h>

namespace {

// A speaker's scan grows the heap by less than this over all rescans after the warm-up.
constexpr qint64 targetHeapGrowthBytes = 2 * 1024 * 1024;

// Counts the bytes in chunks malloc has handed out, not the free memory it keeps for reuse, so
// this can stay level while resident memory stays high. The result is signed, so a heap that
// shrank gives a negative difference in main() rather than a huge one.
qint64 heapInUse()
{
    return qint64(mallinfo2().uordblks);
}

qint64 residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // An unreadable status file gives -1; a text without a VmRSS line gives 0, because an empty
    // capture converts to zero.
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression rss(QStringLiteral("VmRSS:\\s+(\\d+)"));
    return rss.match(QString::fromLatin1(status.readAll())).captured(1).toLongLong();
}

// The id alone makes the name, so a later call with the same id and another quality describes the
// same network again.
QJsonObject network(int id, int quality)
{
    return QJsonObject{
        {QStringLiteral("ssid"), QStringLiteral("Neighbour & <%1>").arg(id)},
        {QStringLiteral("s"), QJsonArray{QStringLiteral("wpa2tkip"), QStringLiteral("wpa2aes")}},
        {QStringLiteral("q"), quality},
        {QStringLiteral("c"), QStringLiteral("11")}};
}

} // namespace

int main(int argc, char** argv)
{
    // Has to come before QApplication is constructed, which is when Qt picks its platform plugin.
    // A platform or display that is already set is left alone.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false"));
    if (VirtualSpeakerProcess::program().isEmpty())
        qputenv("VIRTUAL_SPEAKER", VIRTUAL_SPEAKER_BINARY);

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption networksOption(QStringLiteral("networks"),
                                            QStringLiteral("Networks in the scan."), QStringLiteral("N"),
                                            QStringLiteral("300"));
    const QCommandLineOption rescansOption(QStringLiteral("rescans"), QStringLiteral("Rescans to run."),
                                           QStringLiteral("N"), QStringLiteral("400"));
    const QCommandLineOption warmupOption(QStringLiteral("warmup"),
                                          QStringLiteral("Rescans before the heap is compared."),
                                          QStringLiteral("N"), QStringLiteral("100"));
    parser.addOptions({networksOption, rescansOption, warmupOption});
    parser.process(app);
    const int networks = parser.value(networksOption).toInt();
    const int rescans = parser.value(rescansOption).toInt();
    // Keeps the baseline inside the run: 100 warm-up rescans with only 50 to run become 50, and
    // the growth is then measured from the last rescan.
    const int warmup = qBound(1, parser.value(warmupOption).toInt(), rescans);

    QJsonArray scan;
    // Qualities run from 20 to 99 and then repeat: network 85 gets 20 + 5 = 25.
    for (int i = 0; i < networks; ++i)
        scan.append(network(i, 20 + i % 80));
    VirtualSpeakerProcess speaker;
    speaker.setScenario(QJsonDocument(QJsonObject{{QStringLiteral("scan"), scan}}).toJson());
    QTextStream out(stdout);
    if (!speaker.start()) {
        out << "virtual speaker: " << speaker.lastError() << Qt::endl;
        return 2;
    }

    // Wired as the wizard wires them, the message view included.
    BramletManager bramlets;
    // The models are given a plain pointer to bramlets, which is declared before them and so is
    // destroyed after these locals.
    auto names = QSharedPointer<DeviceNameModel>::create();
    auto list = QSharedPointer<SsidListModel>::create();
    auto profiles = QSharedPointer<WifiProfileModel>::create();
    // The list type is spelled out because three pointers to different classes give no common type
    // to deduce.
    for (VeltoModel* model : std::initializer_list<VeltoModel*>{names.data(), list.data(), profiles.data()})
        model->setBramletManager(&bramlets);
    auto manager = QSharedPointer<NetworkSetupScreenManager>::create();
    manager->setModels(names, list, profiles);
    VeltoMessagesWidget messages;
    // This view is never shown, but whatever it keeps for the messages it receives counts towards
    // the measured heap.
    QObject::connect(StigMessageEmitter::instance(), &StigMessageEmitter::signalLogVeltoMessage, &messages,
                     &VeltoMessagesWidget::addVeltoMessage);
    NetworkSetupWidget screen;
    screen.setScreenManager(manager);
    screen.resize(742, 550);
    screen.show();

    QSharedPointer<SerialPortConnection> link(new SerialPortConnection(speaker.portPath()));
    if (!link->openPort()) {
        out << "cannot open " << speaker.portPath() << Qt::endl;
        return 2;
    }
    bramlets.connectionAdded(link);
    screen.stateEntered();
    list->setPollInterval(20);

    out << "networks " << networks << ", answer line about "
        << QJsonDocument(scan).toJson(QJsonDocument::Compact).size() * 3 / 4 / 1024 << " KB\n";
    out << "rescans  model  heap MB  RSS MB  ms/rescan\n";
    qint64 heapAfterWarmup = 0;
    int seen = 0;
    QElapsedTimer clock;
    clock.start();
    QElapsedTimer stuck;
    stuck.start();
    // Nothing in this loop asks for a scan; it runs the event loop and watches the model's answer
    // count.
    while (seen < rescans) {
        // Returns as soon as no event is pending, so the 50 ms only limits a busy pass.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (list->answerCount() == seen) {
            // Time since the last new answer, not since the start, so a long run does not trip it.
            if (stuck.elapsed() > 30000) {
                out << "no answer for 30 s after " << seen << " rescans" << Qt::endl;
                return 2;
            }
            continue;
        }
        // The count also picks the next change: at 350 with 300 networks, network 50 gets quality
        // 50, where it began with 70.
        seen = list->answerCount();
        stuck.restart();
        // A neighbourhood on the move: one network's signal changes, so the list is refilled.
        speaker.command(
            QStringLiteral("scan add ") +
            QString::fromUtf8(
                QJsonDocument(network(seen % networks, seen % 100)).toJson(QJsonDocument::Compact)));
        if (seen == warmup)
            heapAfterWarmup = heapInUse();
        // With 120 rescans counted one at a time, rows appear at 50, 100 and 120.
        if (seen % 50 == 0 || seen == rescans) {
            // A field width stays in force until changed, so it goes back to 0 before the line
            // end, which would otherwise be padded. The ms/rescan figure is the average since the
            // loop began, warm-up included.
            out << qSetFieldWidth(7) << seen << qSetFieldWidth(7) << list->count() << qSetFieldWidth(9)
                << QString::number(heapInUse() / 1048576.0, 'f', 1) << qSetFieldWidth(8)
                << QString::number(residentKiB() / 1024.0, 'f', 1) << qSetFieldWidth(11)
                << QString::number(double(clock.elapsed()) / seen, 'f', 1) << qSetFieldWidth(0) << Qt::endl;
        }
    }
    list->stopPolling();
    // Read while the models, screen and message view still exist, so what they hold is counted.
    const qint64 growth = heapInUse() - heapAfterWarmup;
    // Only heap growth decides the result; resident memory is just printed. Growth of exactly 2
    // MiB already fails.
    const bool ok = growth < targetHeapGrowthBytes;
    out << "heap growth after " << warmup << " rescans: " << growth / 1024 << " KB (target < "
        << targetHeapGrowthBytes / 1024 << " KB): " << (ok ? "ok" : "OVER") << Qt::endl;
    // 1 means too much growth, while 2 above means the run could not be completed.
    return ok ? 0 : 1;
}
