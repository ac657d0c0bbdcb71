// How long from a speaker port appearing to its link reaching setup mode:
// with hot-plug notifications, and with the 5000 ms poll alone.
//
//   build/bench/bench_discovery [runs]

#include "BramletManager.h"
#include "BramletProxy.h"
#include "ConnectionManager.h"
#include "ExplicitPortEnumerator.h"
#include "SerialPortConnection.h"
#include "UsbBramletStateMonitor.h"
#include "UsbSerialMonitor.h"
#include "VirtualSpeakerProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTextStream>

#include <algorithm>

namespace {

// Lists the same ports but never notifies: only the poll finds changes.
class PollOnlyEnumerator : public ISerialPortEnumerator
{
public:
    // The inner enumerator is borrowed and not deleted here, so it must outlive this wrapper;
    // measureOnce() declares it first for that reason.
    explicit PollOnlyEnumerator(ISerialPortEnumerator* inner)
        : mInner(inner)
    {}
    QList<SerialPortInfo> ports() override { return mInner->ports(); }
    // The request stops here instead of going on to mInner.
    void setNotificationsEnabled(bool) override {}

private:
    ISerialPortEnumerator* mInner;
};

// Milliseconds from "plug" to setup mode, or -1.
qint64 measureOnce(bool notifications)
{
    VirtualSpeakerProcess speaker;
    // The port has to be absent before monitoring starts, so that the later "plug" is a real
    // appearance and not a port found at start-up.
    if (!speaker.start() || !speaker.command(QStringLiteral("unplug")))
        return -1;

    // Each object below is handed pointers to earlier ones, and reverse destruction takes the
    // users down before what they point to.
    HalvexCommon::ExplicitPortEnumerator explicitPorts({speaker.linkPath()});
    PollOnlyEnumerator pollOnly(&explicitPorts);
    BramletManager manager;
    UsbBramletStateMonitor stateMonitor(&manager);
    ConnectionManager connections;
    connections.setBramletManager(&manager);
    connections.setUsbBramletStateMonitor(&stateMonitor);
    UsbSerialMonitor monitor;
    monitor.setConnectionManager(&connections);
    // The two enumerator classes are unrelated types, so the cast gives both branches a common
    // base pointer.
    monitor.addEnumerator(notifications ? static_cast<ISerialPortEnumerator*>(&explicitPorts) : &pollOnly);
    monitor.start();

    QElapsedTimer clock;
    qint64 reached = -1;
    // Declared after clock and reached, so it is destroyed first and drops the connections whose
    // lambdas hold references to them.
    QObject context;
    QObject::connect(&manager, &BramletManager::bramletAdded, &context, [&](BramletId id) {
        QSharedPointer<BramletConnection> connection = manager.getProxyForBramlet(id)->getConnection();
        QObject::connect(connection.data(), &BramletConnection::connectionStateSet, &context,
                         [&](BramletConnection::BramletConnectionState state) {
                             // Only the first arrival counts; a later return to this state leaves
                             // the figure alone.
                             if (state == BramletConnection::StateVelto && reached < 0)
                                 reached = clock.elapsed();
                         });
    });
    clock.start();
    speaker.command(QStringLiteral("plug"));
    // No exec() is running, so events are delivered from this loop. The limit is three 5000 ms
    // poll periods, after which reached is still -1.
    while (reached < 0 && clock.elapsed() < 15000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return reached;
}

qint64 median(QList<qint64> values)
{
    std::sort(values.begin(), values.end());
    // An even count takes the upper middle value: 10, 20, 30, 40 gives index 2, so 30.
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
    if (qEnvironmentVariableIsEmpty("VIRTUAL_SPEAKER"))
        qputenv("VIRTUAL_SPEAKER", VIRTUAL_SPEAKER_BINARY);
    // Text that is not a number becomes 0 in atoi() and is raised to 1, as is -3. At least one run
    // keeps times non-empty, which dereferencing min_element and max_element below relies on.
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 5;

    QTextStream out(stdout);
    out << "Port appearing -> link in setup mode (" << runs << " runs each)\n\n";
    out << "| discovery | median ms | min ms | max ms |\n|---|---|---|---|\n";
    for (const bool notifications : {true, false}) {
        QList<qint64> times;
        for (int i = 0; i < runs; ++i)
            times << measureOnce(notifications);
        out << "| " << (notifications ? "notifications" : "poll alone (5000 ms)") << " | " << median(times)
            << " | " << *std::min_element(times.begin(), times.end()) << " | "
            << *std::max_element(times.begin(), times.end()) << " |\n";
        out.flush();
    }
    return 0;
}
