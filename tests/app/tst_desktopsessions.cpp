/*
 * Runs update and join sessions against the virtual speaker while logind and the notification
 * service are mocked on private buses, and checks what the desktop is told. Each session test
 * starts a Desktop first, then the speaker rig, then hands the session to SessionActivity, which
 * the sleep guard and the ending notifier are built on; the launcher feed watches the update
 * session directly. Results are read back from the buses: inhibitors held, Notify calls made,
 * launcher signals received. They arrive asynchronously, so the checks for a change poll with a
 * timeout.
 */
#include "ConnectionStatusPoller.h"
#include "DbusMockService.h"
#include "EndingNotifier.h"
#include "FreedesktopNotifier.h"
#include "JoinSession.h"
#include "LauncherProgressFeed.h"
#include "LoggerFactory.h"
#include "LogindInhibitor.h"
#include "SessionActivity.h"
#include "SleepGuard.h"
#include "SpeakerModelsRig.h"
#include "UnityLauncherEntry.h"
#include "UpdateDeviceController.h"
#include "UpdateSession.h"
#include "UpdateStatusPoller.h"
#include "WifiCredentialRules.h"
#include "WireProtocol.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QLoggingCategory>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

namespace {
const QString kLogindName = QStringLiteral("org.freedesktop.login1");
const QString kLogindObject = QStringLiteral("/org/freedesktop/login1");
const QString kNotifyName = QStringLiteral("org.freedesktop.Notifications");
const QString kNotifyObject = QStringLiteral("/org/freedesktop/Notifications");
const QString kAppId = QStringLiteral("com.halvex.tavrin_air_setup");

// Receives the launcher-entry signals.
class LauncherSignals : public QObject
{
    Q_OBJECT

public:
    explicit LauncherSignals(QDBusConnection bus)
    {
        // The empty service and path match every sender and object on this bus, so the test need
        // not know the launcher entry's object path.
        bus.connect(QString(), QString(), QStringLiteral("com.canonical.Unity.LauncherEntry"),
                    QStringLiteral("Update"), this, SLOT(onUpdate(QDBusMessage)));
    }
    QList<QVariantMap> updates;

public Q_SLOTS:
    void onUpdate(const QDBusMessage& message)
    {
        // Argument 1 is the property map. value(1) yields an invalid variant when the argument is
        // missing, which turns into an empty map instead of an out-of-range access.
        updates << qdbus_cast<QVariantMap>(message.arguments().value(1));
    }
};

// The desktop as the wizard sees it: logind on a private system bus, the notification service on a
// private session bus, and the observers of the sessions wired as the assembly wires them.
struct Desktop
{
    // Returns false with the reason in why, which the tests turn into a skip. Both buses have to
    // be up before the observers are made, because the inhibitor, launcher entry and notifier are
    // given their connections here.
    bool start(QString* why)
    {
        if (!DbusMockService::available(why))
            return false;
        if (!logind.startBus() || !logind.startTemplate(QStringLiteral("logind"), kLogindName)) {
            *why = logind.lastError();
            return false;
        }
        if (!session.startBus() ||
            !session.startTemplate(QStringLiteral("notification_daemon"), kNotifyName)) {
            *why = session.lastError();
            return false;
        }
        inhibitor.reset(new HalvexCommon::LogindInhibitor(logind.bus()));
        launcher.reset(new HalvexCommon::UnityLauncherEntry(session.bus(), kAppId));
        notifier.reset(new HalvexCommon::FreedesktopNotifier(session.bus(), QStringLiteral("app"), kAppId));
        listener.reset(new LauncherSignals(session.bus()));
        guard.reset(new SleepGuard(&activity, inhibitor.data()));
        feed.reset(new LauncherProgressFeed(launcher.data()));
        ending.reset(new EndingNotifier(&activity, notifier.data()));
        // The lambda reads windowActive on each call, so a test may set the flag after start(). It
        // holds a pointer to this Desktop, which therefore has to outlive the notifier.
        ending->setWindowActiveCheck([this] { return windowActive; });
        return true;
    }

    // Ours, exactly, or nothing.
    int inhibitorsHeld(bool* onlyOurs)
    {
        const QVariantList reply =
            logind.call(kLogindObject, QStringLiteral("org.freedesktop.login1.Manager"),
                        QStringLiteral("ListInhibitors"));
        int count = 0;
        *onlyOurs = true;
        // An empty reply gives -1 rather than 0, so a failed call satisfies neither holdsOurs()
        // nor holdsNone() and cannot pass for "nothing held".
        if (reply.isEmpty())
            return -1;
        // The reply's one argument is an array of structures. QDBusArgument is read as a stream,
        // so the four strings and two unsigned numbers must be taken in exactly this order,
        // between matching begin and end calls.
        const QDBusArgument list = reply.constFirst().value<QDBusArgument>();
        list.beginArray();
        while (!list.atEnd()) {
            QString what, who, why, mode;
            uint uid = 0, pid = 0;
            list.beginStructure();
            list >> what >> who >> why >> mode >> uid >> pid;
            list.endStructure();
            // With no entries onlyOurs stays true, so callers have to look at the count too. Two
            // inhibitors of ours give 2 and fail holdsOurs() as well.
            ++count;
            *onlyOurs = *onlyOurs && what == u"sleep:idle" && who == u"Tavrin Air Wi-Fi Setup" &&
                        why == SleepGuard::reason() && mode == u"block";
        }
        list.endArray();
        return count;
    }
    bool holdsOurs()
    {
        bool ours = false;
        // The call stands left of && so that ours is filled in before it is read.
        return inhibitorsHeld(&ours) == 1 && ours;
    }
    bool holdsNone()
    {
        bool ours = false;
        return inhibitorsHeld(&ours) == 0;
    }
    QStringList notified()
    {
        QStringList summaries;
        // Argument 3 of Notify is the summary, after the application name, the replaced id and the
        // icon. The calls accumulate, so a repeated notification shows up as a longer list.
        for (const QVariantList& call : session.methodCalls(kNotifyObject, QStringLiteral("Notify")))
            summaries << call.value(3).toString();
        return summaries;
    }

    // Members are destroyed in reverse order: the guard, feed and ending notifier go before the
    // activity, inhibitor, launcher and notifier they point to, and the buses go last. Keep this
    // order when adding a member.
    DbusMockService logind{DbusMockService::Bus::System};
    DbusMockService session{DbusMockService::Bus::Session};
    SessionActivity activity;
    QScopedPointer<HalvexCommon::LogindInhibitor> inhibitor;
    QScopedPointer<HalvexCommon::UnityLauncherEntry> launcher;
    QScopedPointer<HalvexCommon::FreedesktopNotifier> notifier;
    QScopedPointer<LauncherSignals> listener;
    QScopedPointer<SleepGuard> guard;
    QScopedPointer<LauncherProgressFeed> feed;
    QScopedPointer<EndingNotifier> ending;
    bool windowActive = false;
};

// The 3000 ms load is ten times the 300 ms poll interval set in the test, which leaves room for
// several progress steps to be seen.
const QStringList kSlowUpdate{"--wifi",    "connected", "--reboot-time", "2",    "--check-ms",   "200",
                              "--load-ms", "3000",      "--install-ms",  "1000", "--restart-ms", "500"};
} // namespace

// The join and the update against the virtual speaker, with the desktop's services on private buses.
class TestDesktopSessions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A skip here skips every test of the class.
        if (VirtualSpeakerProcess::program().isEmpty())
            QSKIP("VIRTUAL_SPEAKER is not set");
        HalvexCommon::LoggerFactory::instance().getLogger()->disable();
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false"));
    }

    void updateKeepsAwakeShowsProgressAndTellsItsEnd_data()
    {
        QTest::addColumn<QStringList>("speaker");
        QTest::addColumn<bool>("windowActive");
        QTest::addColumn<UpdateSession::Outcome>("outcome");
        QTest::addColumn<QString>("told");
        QTest::addColumn<bool>("leavesOnEnd");
        const QString updated = EndingNotifier::textFor(UpdateSession::Outcome::Updated);
        const QString failed = EndingNotifier::textFor(UpdateSession::Outcome::Failed);
        QTest::addRow("updated, window elsewhere")
            << kSlowUpdate << false << UpdateSession::Outcome::Updated << updated << false;
        // As the wizard's update screen does: its state leaves the run on the outcome, before the
        // observers hear of it.
        QTest::addRow("updated, screen leaves at once")
            << kSlowUpdate << false << UpdateSession::Outcome::Updated << updated << true;
        // An empty told means that no notification may appear.
        QTest::addRow("updated, window active")
            << kSlowUpdate << true << UpdateSession::Outcome::Updated << QString() << true;
        QTest::addRow("download fails, window elsewhere")
            << kSlowUpdate + QStringList{"--update-result", "dl failed", "--fail-at-pct", "40"} << false
            << UpdateSession::Outcome::Failed << failed << true;
    }
    void updateKeepsAwakeShowsProgressAndTellsItsEnd()
    {
        QFETCH(QStringList, speaker);
        QFETCH(bool, windowActive);
        QFETCH(UpdateSession::Outcome, outcome);
        QFETCH(QString, told);
        QFETCH(bool, leavesOnEnd);
        Desktop desktop;
        QString why;
        if (!desktop.start(&why))
            QSKIP(qPrintable(why));
        desktop.windowActive = windowActive;
        SpeakerModelsRig rig(speaker);
        QVERIFY2(rig.start(), qPrintable(rig.speaker.lastError()));
        UpdateSession session;
        session.setUpdateDeviceModel(rig.update);
        session.setStatusModel(rig.status);
        session.setDeviceNameModel(rig.names);
        session.setUpdateDeviceController(QSharedPointer<UpdateDeviceController>::create());
        session.poller()->setPollInterval(300);
        session.setPhaseHoldInterval(100);
        // Directly connected slots run in the order they were connected. This connection is made
        // before the watchers attach, so leave() has already run when they hear of the outcome;
        // moving it below them would make the two "updated" rows with the window elsewhere test
        // the same thing.
        if (leavesOnEnd)
            connect(&session, &UpdateSession::finished, &session, &UpdateSession::leave);
        desktop.activity.watchUpdate(&session);
        desktop.feed->watchUpdate(&session);
        QSignalSpy finished(&session, &UpdateSession::finished);
        // The baseline: watching a session that has not started must not keep the computer awake.
        QVERIFY(desktop.holdsNone());

        session.start();
        QTRY_VERIFY_WITH_TIMEOUT(desktop.holdsOurs(), 10000);
        // Proves that the inhibitor was seen during the run and not only at its end.
        QCOMPARE(finished.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        QCOMPARE(finished.constFirst().constFirst().value<UpdateSession::Outcome>(), outcome);
        QTRY_VERIFY_WITH_TIMEOUT(desktop.holdsNone(), 10000);

        // The launcher entry: from 0, never back, at the end hidden; an update that went through reaches 1.
        QTRY_VERIFY_WITH_TIMEOUT(
            !desktop.listener->updates.isEmpty() &&
                !desktop.listener->updates.constLast().value("progress-visible").toBool(),
            5000);
        // A copy, so a signal arriving later cannot change the list while it is checked.
        const QList<QVariantMap> updates = desktop.listener->updates;
        // Three is the least that can show the whole course: the first entry at 0, at least one
        // further step and the final hidden one.
        QVERIFY2(updates.size() >= 3, qPrintable(QString::number(updates.size())));
        QCOMPARE(updates.constFirst().value("progress").toDouble(), 0.0);
        double last = 0.0;
        // The last entry is the one that hides the bar, so it is left out here. For example 0,
        // 0.2, 0.4 and then hidden passes and leaves last at 0.4, while 0.2 after 0.4 fails. Equal
        // neighbours are allowed.
        for (qsizetype i = 0; i + 1 < updates.size(); ++i) {
            QVERIFY(updates.at(i).value("progress-visible").toBool());
            const double progress = updates.at(i).value("progress").toDouble();
            QVERIFY2(progress >= last, qPrintable(QStringLiteral("%1 after %2").arg(progress).arg(last)));
            last = progress;
        }
        // The failing row stops the download at 40 percent, so the bar must have moved but stay
        // below one half.
        if (outcome == UpdateSession::Outcome::Updated)
            QCOMPARE(last, 1.0);
        else
            QVERIFY(last > 0.0 && last < 0.5);

        // Polling for an empty list would succeed at once, before a late notification could
        // arrive. A fixed wait comes first for that reason.
        if (told.isEmpty()) {
            QTest::qWait(500);
            QCOMPARE(desktop.notified(), QStringList());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(desktop.notified(), QStringList{told}, 5000);
        }
        // In the rows with leavesOnEnd this is a second leave(). Either way it must not take the
        // inhibitor again or send a second notification.
        session.leave();
        QTest::qWait(300);
        QVERIFY(desktop.holdsNone());
        QCOMPARE(desktop.notified().size(), told.isEmpty() ? 0 : 1);
    }

    void joinKeepsAwakeUntilItEnds_data()
    {
        QTest::addColumn<QString>("joinResult");
        QTest::addColumn<bool>("cancel");
        QTest::addColumn<bool>("leavesOnEnd");
        QTest::addColumn<JoinSession::Outcome>("outcome");
        QTest::addColumn<QString>("told");
        QTest::addRow("joins, screen leaves at once")
            << "connected" << false << true << JoinSession::Outcome::Joined
            << EndingNotifier::textFor(JoinSession::Outcome::Joined);
        QTest::addRow("joins") << "connected" << false << false << JoinSession::Outcome::Joined
                               << EndingNotifier::textFor(JoinSession::Outcome::Joined);
        QTest::addRow("wrong password") << "failed" << false << false << JoinSession::Outcome::Failed
                                        << EndingNotifier::textFor(JoinSession::Outcome::Failed);
        // With "never" the speaker brings no result, so the outcome comes from cancel(). The user
        // ended it, hence no notification.
        QTest::addRow("cancelled") << "never" << true << false << JoinSession::Outcome::Cancelled
                                   << QString();
    }
    void joinKeepsAwakeUntilItEnds()
    {
        QFETCH(QString, joinResult);
        QFETCH(bool, cancel);
        QFETCH(bool, leavesOnEnd);
        QFETCH(JoinSession::Outcome, outcome);
        QFETCH(QString, told);
        Desktop desktop;
        QString why;
        if (!desktop.start(&why))
            QSKIP(qPrintable(why));
        // The join takes 2500 ms against a poll every 200 ms, so the connecting stage lasts long
        // enough to be observed and cancelled.
        SpeakerModelsRig rig({"--join-result", joinResult, "--join-ms", "2500", "--connecting-ms", "300"});
        QVERIFY2(rig.start(), qPrintable(rig.speaker.lastError()));
        JoinSession join;
        join.setDeviceNameModel(rig.names);
        join.setWifiProfileModel(rig.profiles);
        join.setConnectionStatusModel(rig.wifi);
        join.setScreenManager(&rig.setup);
        join.poller()->setPollInterval(200);
        join.setRepollDelay(200);
        // Far longer than the 2500 ms join, so in the rows that are not cancelled the outcome
        // comes from the speaker and not from this timeout.
        join.setTimeout(20000);
        // As the wizard's progress screen does: its state stops the session on the outcome.
        if (leavesOnEnd)
            connect(&join, &JoinSession::finished, &join, &JoinSession::stop);
        desktop.activity.watchJoin(&join);
        QSignalSpy acknowledged(&join, &JoinSession::profileAcknowledged);
        QSignalSpy connecting(&join, &JoinSession::connecting);
        QSignalSpy finished(&join, &JoinSession::finished);
        join.send(QStringLiteral("Den"), WifiCredentialRules::makeProfile(QStringLiteral("Open"),
                                                                          QLatin1String(Wire::Security::none),
                                                                          QString(), QString()));
        // The inhibitor is expected from send() on, before the speaker has acknowledged the
        // profile and before follow().
        QTRY_VERIFY_WITH_TIMEOUT(desktop.holdsOurs(), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(acknowledged.size(), 1, 20000);
        // Called only once the profile is acknowledged; the connecting signal is awaited after it.
        join.follow();
        QTRY_COMPARE_WITH_TIMEOUT(connecting.size(), 1, 20000);
        QVERIFY(desktop.holdsOurs());
        // Cancelling waits for the connecting signal, so it hits a join that is really being
        // followed.
        if (cancel)
            join.cancel();
        // Longer than the session's own 20000 ms timeout, which therefore runs out before this
        // wait does.
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
        QCOMPARE(finished.constFirst().constFirst().value<JoinSession::Outcome>(), outcome);
        QTRY_VERIFY_WITH_TIMEOUT(desktop.holdsNone(), 10000);
        if (told.isEmpty()) {
            QTest::qWait(500);
            QCOMPARE(desktop.notified(), QStringList());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(desktop.notified(), QStringList{told}, 5000);
        }
        // The progress screen leaving afterwards changes nothing.
        join.stop();
        // Gives a wrongly taken inhibitor or a second notification time to reach the buses before
        // the checks.
        QTest::qWait(300);
        QVERIFY(desktop.holdsNone());
        QCOMPARE(desktop.notified().size(), told.isEmpty() ? 0 : 1);
    }

    // A send the user walks away from (the manual screen left before the answer) holds nothing.
    void droppedSendLetsTheComputerSleep()
    {
        Desktop desktop;
        QString why;
        if (!desktop.start(&why))
            QSKIP(qPrintable(why));
        // The answer is held back for 1500 ms, so that resetSending() can come while the send is
        // still open.
        SpeakerModelsRig rig({"--reply-ms", "1500"});
        QVERIFY2(rig.start(), qPrintable(rig.speaker.lastError()));
        JoinSession join;
        join.setDeviceNameModel(rig.names);
        join.setWifiProfileModel(rig.profiles);
        join.setConnectionStatusModel(rig.wifi);
        join.setScreenManager(&rig.setup);
        desktop.activity.watchJoin(&join);
        join.send(WifiCredentialRules::makeProfile(
            QStringLiteral("Open"), QLatin1String(Wire::Security::none), QString(), QString()));
        QTRY_VERIFY_WITH_TIMEOUT(desktop.holdsOurs(), 10000);
        join.resetSending();
        // follow() was never called and no outcome was reached, so the release has to come from
        // the reset itself, and there is nothing to notify about.
        QTRY_VERIFY_WITH_TIMEOUT(desktop.holdsNone(), 10000);
        QCOMPARE(desktop.notified(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestDesktopSessions)
#include "tst_desktopsessions.moc"
