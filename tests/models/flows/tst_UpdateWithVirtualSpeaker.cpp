/*
 * Runs whole updates over a serial link to the virtual speaker process, through the restart that
 * drops the port. The rig's start() brings up discovery, connects models, controller and poller,
 * and returns once the heartbeat has reported Wi-Fi. A test then starts the action on the
 * controller and, for an update, waits until ended() recognises a closing word in the log. Poller
 * transitions and the controller's fail-safe go into that one log. The speaker's own events and
 * stored state confirm what really happened on its side.
 */
#include "BramletStatusModel.h"
#include "LoggerFactory.h"
#include "SpeakerDiscovery.h"
#include "UpdateDeviceController.h"
#include "UpdateDeviceModel.h"
#include "UpdatePollerLog.h"
#include "UpdateStatusPoller.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

namespace {

// The update on a real serial link to the virtual speaker, with discovery as
// the application runs it, so the speaker's restart takes its port away and
// brings a new one.
struct UpdateRig
{
    explicit UpdateRig(const QStringList& arguments)
        : discovery(arguments)
    {}

    // Discovery has to start first, because the models take their manager from it. False means
    // that it failed or that no Wi-Fi status arrived within 15 s.
    bool start()
    {
        if (!discovery.start())
            return false;
        status->setBramletManager(discovery.manager());
        model->setBramletManager(discovery.manager());
        status->setHeartbeatInterval(300);
        status->startHeartbeat();
        controller.setModel(model);
        controller.setStatusModel(status);
        poller.setModel(model);
        poller.setStatusModel(status);
        poller.setPollInterval(300);
        QObject::connect(&controller, &UpdateDeviceController::sigUpdateDeviceStarted, &poller,
                         &UpdateStatusPoller::startPolling);
        // The controller has a fail-safe of its own. Writing it into the poller's log lets ended()
        // notice it too, so a test does not sit out its full timeout.
        QObject::connect(&controller, &UpdateDeviceController::sigFailSafeTimerExpired,
                         [this] { log << "fail-safe"; });
        // Only notifications may find the port in time.
        discovery.startDiscovery(60000);
        return QTest::qWaitFor([this] { return status->isWifiConnected(); }, 15000);
    }

    // Only the latest entry counts. The check for an empty log must come first, as constLast() may
    // not be called on an empty list.
    bool ended() const
    {
        static const QStringList endings{"updated", "failed", "noupdate", "fail-safe"};
        return !log.isEmpty() && endings.contains(log.constLast());
    }

    SpeakerDiscovery discovery;
    // The references and the poller log are bound to other members, so each must be declared after
    // the member it refers to.
    VirtualSpeakerProcess& speaker = discovery.speaker;
    QSharedPointer<BramletStatusModel> status{new BramletStatusModel};
    QSharedPointer<UpdateDeviceModel> model{new UpdateDeviceModel};
    UpdateDeviceController controller;
    UpdateStatusPoller poller;
    UpdatePollerLog pollerLog{poller};
    QStringList& log = pollerLog.log;
};

// Short stages that still span several polls: 2500 ms at one poll every 300 ms leaves room for
// about eight questions.
const QStringList quickUpdate{"--wifi",    "connected", "--reboot-time", "10",   "--check-ms",   "400",
                              "--load-ms", "2500",      "--install-ms",  "2500", "--restart-ms", "2000"};

} // namespace

class TestUpdateWithVirtualSpeaker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Skipping here skips every test of the class.
        if (VirtualSpeakerProcess::program().isEmpty())
            QSKIP("VIRTUAL_SPEAKER is not set");
        HalvexCommon::LoggerFactory::instance().getLogger()->disable();
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false"));
    }

    void fullUpdateThroughTheRestart()
    {
        UpdateRig rig(quickUpdate);
        QVERIFY2(rig.start(), qPrintable(rig.speaker.lastError()));
        rig.controller.updateDevice();
        QTRY_VERIFY_WITH_TIMEOUT(rig.ended(), 60000);

        // The entries in between depend on when the polls happen to fall, so only the first, the
        // last and the fixed neighbours are compared.
        QCOMPARE(rig.log.constFirst(), QStringLiteral("checking"));
        QCOMPARE(rig.log.constLast(), QStringLiteral("updated"));
        QCOMPARE(rig.log.at(rig.log.size() - 2), QStringLiteral("installing 100"));
        // Loading ends at 100 % right before installing is shown, never earlier.
        const qsizetype firstInstalling =
            rig.log.indexOf(QRegularExpression(QStringLiteral("installing \\d+")));
        // indexOf() gives -1 when nothing matches. Requiring more than 1 also leaves room for
        // checking and loading 100 ahead of it.
        QVERIFY2(firstInstalling > 1, qPrintable(rig.log.join(", ")));
        QCOMPARE(rig.log.at(firstInstalling - 1), QStringLiteral("loading 100"));
        QCOMPARE(rig.log.count(QStringLiteral("loading 100")), 1);
        QVERIFY(rig.speaker.events().contains(QStringLiteral("restart update")));
        QVERIFY(rig.speaker.events().contains(QStringLiteral("unplugged")));
        // The version in the speaker's own settings shows that the update took effect there, not
        // just in the log.
        QCOMPARE(
            rig.speaker.state().value(QLatin1String("settings")).toObject().value("sw-version").toString(),
            QStringLiteral("2.5.3"));
        // Polling is over: the heartbeat is back and the speaker no longer counts as updating.
        QVERIFY(!rig.poller.isPolling());
        QVERIFY(rig.status->isHeartbeatRunning());
        QCOMPARE(rig.status->getUpdatingStatus(), BramletUpdatingStatus::NotUpdating);
    }

    // The second column is a prefix, since the percentage reached before the end varies from run
    // to run.
    void endsInFailure_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("lastBeforeEnd");
        QTest::newRow("never comes back from the restart")
            << quickUpdate + QStringList{"--restart-result", "never"} << "installing";
        QTest::newRow("loading stalls")
            << quickUpdate + QStringList{"--update-result", "stall", "--fail-at-pct", "40"} << "loading";
        QTest::newRow("download fails")
            << quickUpdate + QStringList{"--update-result", "dl failed"} << "loading";
    }

    void endsInFailure()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, lastBeforeEnd);
        UpdateRig rig(arguments);
        QVERIFY2(rig.start(), qPrintable(rig.speaker.lastError()));
        // The restart time sizes the dark timer when the update is accepted;
        // shortened here, as is the time without any progress.
        QObject::connect(rig.model.data(), &UpdateDeviceModel::sigUpdateDeviceStarted,
                         [&rig] { rig.model->setDarkTimerInterval(3000); });
        // With 3 s allowed without progress, a stalled loading ends well inside the 60 s limit
        // below.
        rig.poller.setLongFailSafeInterval(3000);
        rig.controller.updateDevice();
        QTRY_VERIFY_WITH_TIMEOUT(rig.ended(), 60000);
        QVERIFY(rig.log.constLast() == QLatin1String("fail-safe") ||
                rig.log.constLast() == QLatin1String("failed"));
        QVERIFY(!rig.log.contains(QStringLiteral("updated")));
        // Guards the access to the last entry but one in the next check.
        QVERIFY(rig.log.size() >= 2);
        QVERIFY2(rig.log.at(rig.log.size() - 2).startsWith(lastBeforeEnd), qPrintable(rig.log.join(", ")));
        QVERIFY(!rig.poller.isPolling());
        // Longer than the 300 ms poll interval, so a poller that went on asking could log its
        // ending twice.
        QTest::qWait(500);
        QCOMPARE(rig.log.count(rig.log.constLast()), 1);
    }

    // The fault makes the speaker reject Reboot as unknown. Its own event then proves that the raw
    // request arrived and was acted on.
    void unknownRebootGetsTheRawRestart()
    {
        UpdateRig rig(quickUpdate + QStringList{"--fault", "Reboot unknownmethod"});
        QVERIFY2(rig.start(), qPrintable(rig.speaker.lastError()));
        rig.controller.rebootDevice();
        QVERIFY(rig.speaker.waitForEvent(QStringLiteral("restart rrr"), 15000));
    }
};

QTEST_GUILESS_MAIN(TestUpdateWithVirtualSpeaker)
#include "tst_UpdateWithVirtualSpeaker.moc"
