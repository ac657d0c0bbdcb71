/*
 * Runs three D-Bus clients (a logind inhibitor, a desktop notifier and a launcher progress entry)
 * against a mock on a bus of its own, and compares what arrives there with what was asked for. A
 * test builds a DbusMockService, starts it through START_DESKTOP_MOCK, which skips or fails the
 * test when that is impossible, and then gives the mock's bus to the client. Answers and signals
 * need the event loop, so results are polled for with QTRY macros, and a fixed wait stands where
 * nothing is expected to happen. A message handler installed around each test collects what Qt
 * prints, and the tests for a missing service require that list to be empty.
 */
#include "DbusMockService.h"
#include "FreedesktopNotifier.h"
#include "LogindInhibitor.h"
#include "UnityLauncherEntry.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

using HalvexCommon::FreedesktopNotifier;
using HalvexCommon::LogindInhibitor;
using HalvexCommon::UnityLauncherEntry;

namespace {
const QString kLogind = QStringLiteral("org.freedesktop.login1");
const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kLogindManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kDesktopId = QStringLiteral("com.halvex.tavrin_air_setup");

// Everything any message handler would see while the test runs.
QStringList gDesktopMessages;
// Set by init() and put back by cleanup(), so recordDesktopMessage can pass messages on to the
// handler that was there before.
QtMessageHandler gDesktopPrevious = nullptr;
void recordDesktopMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Messages are recorded whatever their type, so even a debug line makes a silence check fail.
    gDesktopMessages << message;
    if (gDesktopPrevious)
        gDesktopPrevious(type, context, message);
}

// ListInhibitors as (what, who, why, mode) rows.
QList<QStringList> inhibitors(DbusMockService& logind)
{
    // An empty reply gives the same empty list as a logind that has no inhibitors.
    QList<QStringList> rows;
    const QVariantList reply = logind.call(kLogindPath, kLogindManager, QStringLiteral("ListInhibitors"));
    if (reply.isEmpty())
        return rows;
    // Qt has no ready C++ type for an array of structures, so the reply arrives as a raw
    // QDBusArgument and is unpacked by hand, field by field.
    const QDBusArgument list = reply.constFirst().value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString what, who, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        // Extraction follows the order on the wire, so uid and pid have to be read even though
        // they are dropped. Leaving them out of the rows lets a test compare with fixed text, as
        // the pid differs from run to run.
        list >> what >> who >> why >> mode >> uid >> pid;
        list.endStructure();
        rows << QStringList{what, who, why, mode};
    }
    list.endArray();
    return rows;
}

// Receives the launcher-entry signals on a bus.
class LauncherListener : public QObject
{
    Q_OBJECT

public:
    // Must exist before the first signal is sent, as a bus does not keep signals for later
    // listeners.
    explicit LauncherListener(QDBusConnection bus)
    {
        // The empty service and path match any sender and any object, so the listener does not
        // depend on the object path the launcher entry picks.
        bus.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                    QStringLiteral("Update"), this, SLOT(onUpdate(QDBusMessage)));
    }
    // Grows together with updates: entry i of both lists comes from the same signal.
    QStringList uris;
    QList<QVariantMap> updates;

public Q_SLOTS:
    void onUpdate(const QDBusMessage& message)
    {
        const QVariantList arguments = message.arguments();
        // value() gives an invalid variant for a missing argument, so a malformed signal is
        // recorded as an empty text and fails the comparison instead of crashing the test.
        uris << arguments.value(0).toString();
        // The nested map travels as a QDBusArgument, which a plain toMap() would not unpack.
        updates << qdbus_cast<QVariantMap>(arguments.value(1));
    }
};
} // namespace

// The desktop's services as the wizard and the command line use them, against python3-dbusmock's
// templates on private buses.
class TestDesktopServices : public QObject
{
    Q_OBJECT

private:
    // Returns false for two different reasons and leaves the text in a different member for each:
    // mSkip when the mock cannot run on this machine, mFailure when it should have run but did not
    // start. An empty templateName starts a bare bus with no service on it.
    bool startMock(DbusMockService& mock, const QString& templateName, const QString& service)
    {
        QString why;
        if (!DbusMockService::available(&why)) {
            mSkip = why;
            return false;
        }
        // The bus has to run before a template can be put on it, and the short-circuit keeps
        // startTemplate from being called when the bus failed.
        if (!mock.startBus() || (!templateName.isEmpty() && !mock.startTemplate(templateName, service))) {
            mFailure = mock.lastError();
            return false;
        }
        return true;
    }
    QString mSkip;
    QString mFailure;

// A macro because QSKIP and QFAIL return from the function they are written in: inside a helper
// they would end the helper and let the test run on without a mock. mSkip is looked at first, so a
// machine without the mock skips rather than fails.
#define START_DESKTOP_MOCK(mock, ...)                                                                        \
    if (!startMock(mock, __VA_ARGS__)) {                                                                     \
        if (!mSkip.isEmpty())                                                                                \
            QSKIP(qPrintable(mSkip));                                                                        \
        QFAIL(qPrintable(mFailure));                                                                         \
    }

private Q_SLOTS:
    void init()
    {
        gDesktopPrevious = qInstallMessageHandler(recordDesktopMessage);
    }
    void cleanup()
    {
        // The list is cleared after the old handler is back, so that messages of one test are not
        // counted against the next.
        qInstallMessageHandler(gDesktopPrevious);
        gDesktopMessages.clear();
    }

    void inhibitorHeldUntilReleased()
    {
        DbusMockService logind(DbusMockService::Bus::System);
        START_DESKTOP_MOCK(logind, QStringLiteral("logind"), kLogind);
        LogindInhibitor inhibitor(logind.bus());
        inhibitor.hold(QStringLiteral("Tavrin Air Wi-Fi Setup"), QStringLiteral("The speaker is busy."));
        const QList<QStringList> ours{{QStringLiteral("sleep:idle"), QStringLiteral("Tavrin Air Wi-Fi Setup"),
                                       QStringLiteral("The speaker is busy."), QStringLiteral("block")}};
        // The whole list is compared, so this also proves that there is exactly one inhibitor,
        // with these four fields.
        QTRY_COMPARE_WITH_TIMEOUT(inhibitors(logind), ours, 10000);
        // Polled separately, because the list shows the mock's side and isHeld() the client's,
        // which has to receive the answer first.
        QTRY_VERIFY(inhibitor.isHeld());
        // A second hold while held asks for nothing more.
        inhibitor.hold(QStringLiteral("Tavrin Air Wi-Fi Setup"), QStringLiteral("The speaker is busy."));
        // The absence of a second row cannot be polled for, so a request that should not be made
        // gets time to show up.
        QTest::qWait(300);
        QCOMPARE(inhibitors(logind), ours);
        inhibitor.release();
        // The client's state has to change within release() itself. The mock's list follows later,
        // once it notices that the descriptor is closed, and so it is polled.
        QVERIFY(!inhibitor.isHeld());
        QTRY_VERIFY_WITH_TIMEOUT(inhibitors(logind).isEmpty(), 10000);
        // And again, as for the next join.
        inhibitor.hold(QStringLiteral("Tavrin Air Wi-Fi Setup"), QStringLiteral("The speaker is busy."));
        QTRY_COMPARE_WITH_TIMEOUT(inhibitors(logind), ours, 10000);
    }

    // The descriptor of an answer that comes after the release is closed at once.
    void releaseBeforeTheAnswerHoldsNothing()
    {
        DbusMockService logind(DbusMockService::Bus::System);
        START_DESKTOP_MOCK(logind, QStringLiteral("logind"), kLogind);
        LogindInhibitor inhibitor(logind.bus());
        inhibitor.hold(QStringLiteral("who"), QStringLiteral("why"));
        // Released without returning to the event loop in the test, so the answer to hold() is
        // still to be handled when the wait below begins.
        inhibitor.release();
        QTest::qWait(800);
        QVERIFY(!inhibitor.isHeld());
        QTRY_VERIFY_WITH_TIMEOUT(inhibitors(logind).isEmpty(), 10000);
    }

    // The end of the object (as of the process) ends the inhibitor.
    void destructionReleases()
    {
        DbusMockService logind(DbusMockService::Bus::System);
        START_DESKTOP_MOCK(logind, QStringLiteral("logind"), kLogind);
        {
            // The inner scope ends the inhibitor while the mock still runs, so its list can be
            // asked afterwards.
            LogindInhibitor inhibitor(logind.bus());
            inhibitor.hold(QStringLiteral("who"), QStringLiteral("why"));
            QTRY_COMPARE_WITH_TIMEOUT(inhibitors(logind).size(), 1, 10000);
        }
        QTRY_VERIFY_WITH_TIMEOUT(inhibitors(logind).isEmpty(), 10000);
    }

    // A bus without logind, or no bus at all: nothing held, nothing said.
    void missingLogindIsSilent()
    {
        DbusMockService bus(DbusMockService::Bus::System);
        // The two empty names give a running bus on which nobody answers for logind.
        START_DESKTOP_MOCK(bus, QString(), QString());
        LogindInhibitor onBus(bus.bus());
        // A QDBusConnection made from a name that was never connected is a disconnected one, which
        // stands for a machine without a bus.
        LogindInhibitor noBus(QDBusConnection(QStringLiteral("tavrin-no-such-bus")));
        for (LogindInhibitor* inhibitor : {&onBus, &noBus}) {
            // Half of the wait below, so that a call that runs into its timeout has done so, and
            // has printed whatever it would print, before the messages are checked.
            inhibitor->setTimeout(500);
            inhibitor->hold(QStringLiteral("who"), QStringLiteral("why"));
        }
        QTest::qWait(1000);
        QVERIFY(!onBus.isHeld());
        QVERIFY(!noBus.isHeld());
        // Releasing what was never held has to be quiet too, so it comes before the look at the
        // messages.
        onBus.release();
        noBus.release();
        QVERIFY2(gDesktopMessages.isEmpty(), qPrintable(gDesktopMessages.join(QLatin1Char('\n'))));
    }

    void notificationCarriesTheIconAndTheDefaultAction()
    {
        DbusMockService daemon(DbusMockService::Bus::Session);
        START_DESKTOP_MOCK(daemon, QStringLiteral("notification_daemon"), kNotifications);
        FreedesktopNotifier notifier(daemon.bus(), QStringLiteral("Tavrin Air Wi-Fi Setup"), kDesktopId);
        notifier.notify(QStringLiteral("The speaker has joined the network."), QString(),
                        QStringLiteral("Show"));
        QTRY_COMPARE_WITH_TIMEOUT(daemon.methodCalls(kNotificationsPath, QStringLiteral("Notify")).size(), 1,
                                  10000);
        // The indexes follow the argument order of Notify: 0 is the application name, 1 the id to
        // replace, 2 the icon, 3 the summary, 5 the actions and 6 the hints. The body at 4 is not
        // compared.
        const QVariantList call =
            daemon.methodCalls(kNotificationsPath, QStringLiteral("Notify")).constFirst();
        QCOMPARE(call.value(0).toString(), QStringLiteral("Tavrin Air Wi-Fi Setup"));
        // Zero means that no earlier notification is replaced.
        QCOMPARE(call.value(1).toUInt(), 0u);
        QCOMPARE(call.value(2).toString(), kDesktopId);
        QCOMPARE(call.value(3).toString(), QStringLiteral("The speaker has joined the network."));
        // Actions are a flat list of key and label pairs. The key "default" is the one invoked by
        // a click on the notification itself.
        QCOMPARE(call.value(5).toStringList(),
                 (QStringList{QStringLiteral("default"), QStringLiteral("Show")}));
        QCOMPARE(qdbus_cast<QVariantMap>(call.value(6)).value(QStringLiteral("desktop-entry")).toString(),
                 kDesktopId);
        // A second one replaces the first while that is still shown (once its id has come back).
        QTest::qWait(300);
        notifier.notify(QStringLiteral("The speaker's software has been updated."), QString(),
                        QStringLiteral("Show"));
        QTRY_COMPARE_WITH_TIMEOUT(daemon.methodCalls(kNotificationsPath, QStringLiteral("Notify")).size(), 2,
                                  10000);
        // Call 1 is the second one, and the id it replaces is the 1 that the mock gave to the
        // first notification.
        QCOMPARE(daemon.methodCalls(kNotificationsPath, QStringLiteral("Notify")).at(1).value(1).toUInt(),
                 1u);
    }

    // Only the default action of our own notification counts.
    void onlyOurDefaultActionActivates()
    {
        DbusMockService daemon(DbusMockService::Bus::Session);
        START_DESKTOP_MOCK(daemon, QStringLiteral("notification_daemon"), kNotifications);
        FreedesktopNotifier notifier(daemon.bus(), QStringLiteral("Tavrin Air Wi-Fi Setup"), kDesktopId);
        QSignalSpy activated(&notifier, &IDesktopNotifier::activated);
        notifier.notify(QStringLiteral("Done"), QString(), QStringLiteral("Show"));
        QTRY_COMPARE_WITH_TIMEOUT(daemon.methodCalls(kNotificationsPath, QStringLiteral("Notify")).size(), 1,
                                  10000);
        // The mock's first notification has id 1.
        QTest::qWait(200);
        // Sends ActionInvoked as the daemon would. The id is wrapped as a uint to fit the "u" of
        // the signature "us", and the action text fits the "s".
        const auto invoke = [&daemon](uint id, const QString& action) {
            return daemon.emitSignal(kNotificationsPath, kNotifications, QStringLiteral("ActionInvoked"),
                                     QStringLiteral("us"), {QVariant::fromValue(id), action});
        };
        // Each of the two wrong signals differs from the right one in a single field: first the id
        // (7 instead of 1), then the action. A notifier that checks just one of them is caught.
        QVERIFY2(invoke(7, QStringLiteral("default")), qPrintable(daemon.lastError()));
        QVERIFY(invoke(1, QStringLiteral("other")));
        QTest::qWait(300);
        QCOMPARE(activated.size(), 0);
        QVERIFY(invoke(1, QStringLiteral("default")));
        QTRY_COMPARE_WITH_TIMEOUT(activated.size(), 1, 5000);
    }

    void missingNotificationServiceIsSilent()
    {
        DbusMockService bus(DbusMockService::Bus::Session);
        START_DESKTOP_MOCK(bus, QString(), QString());
        FreedesktopNotifier notifier(bus.bus(), QStringLiteral("app"), kDesktopId);
        notifier.notify(QStringLiteral("Done"), QString(), QStringLiteral("Show"));
        // Leaves time for the bus to answer that nobody owns the notification name, an error that
        // must not be printed.
        QTest::qWait(500);
        QVERIFY2(gDesktopMessages.isEmpty(), qPrintable(gDesktopMessages.join(QLatin1Char('\n'))));
    }

    void launcherEntryNamesTheDesktopEntry()
    {
        DbusMockService bus(DbusMockService::Bus::Session);
        START_DESKTOP_MOCK(bus, QString(), QString());
        LauncherListener listener(bus.bus());
        UnityLauncherEntry entry(bus.bus(), kDesktopId);
        // Five calls have to make three signals: 0.25, then 1.0 for the clamped 1.5, then the
        // hiding. The repeated 0.25 and the second hideProgress() add none.
        entry.showProgress(0.25);
        entry.showProgress(0.25); // the same value is not sent again
        entry.showProgress(1.5);  // beyond the end is the end
        entry.hideProgress();
        entry.hideProgress();
        QTRY_COMPARE_WITH_TIMEOUT(listener.updates.size(), 3, 5000);
        // The poll above ends as soon as the third signal is in, so this wait gives a surplus
        // fourth one time to arrive before the count is checked again.
        QTest::qWait(200);
        QCOMPARE(listener.updates.size(), 3);
        for (const QString& uri : listener.uris)
            QCOMPARE(uri, QStringLiteral("application://com.halvex.tavrin_air_setup.desktop"));
        QCOMPARE(listener.updates.at(0).value(QStringLiteral("progress")).toDouble(), 0.25);
        QCOMPARE(listener.updates.at(0).value(QStringLiteral("progress-visible")).toBool(), true);
        QCOMPARE(listener.updates.at(1).value(QStringLiteral("progress")).toDouble(), 1.0);
        QCOMPARE(listener.updates.at(2).value(QStringLiteral("progress-visible")).toBool(), false);
    }
};

// Makes a QCoreApplication, so no display is needed, yet there is an event loop for the D-Bus
// traffic.
QTEST_GUILESS_MAIN(TestDesktopServices)
#include "tst_desktopservices.moc"
