/*
 * Drives the application's own screens through speaker updates against a virtual speaker process,
 * and checks which dialog each run ends on. UpdateFlow builds the screens, starts discovery,
 * connects the models to the update session and walks past language and licence to the network
 * screen. From there a test emits the button's signal, which takes the state machine into the
 * update, and the session's poller follows the speaker. Tests shape a run through the speaker's
 * arguments or through commands while it is under way, wait for its events, and read the outcome
 * from the active states, the widgets and the speaker's own settings.
 */
#include "BramletManager.h"
#include "BramletStatusModel.h"
#include "DeviceNameModel.h"
#include "EulaWidget.h"
#include "GraphObject.h"
#include "LoggerFactory.h"
#include "MainWindow.h"
#include "ScreenBuilder.h"
#include "ScreenGraphInputs.h"
#include "SelectLanguage.h"
#include "SoftwareVersionModel.h"
#include "SpeakerDiscovery.h"
#include "UpdateDeviceModel.h"
#include "UpdateProgressWidget.h"
#include "UpdateStatusPoller.h"
#include "UpdateSuccessfulWidget.h"
#include "UpdateUnsuccessfulWidget.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QtStateMachine/QSignalTransition>
#include <QtStateMachine/QState>
#include <QtStateMachine/QStateMachine>

// Stands in for the confirmation screen's update button, which lands with that screen.
class UpdateButton : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    // Connected by its text, SIGNAL(clicked()), in start(). A changed name or parameter would
    // still compile but the transition would never fire.
    void clicked();
};

// The real screens, I/O objects and update models against one virtual speaker, with the update
// timers shortened.
class UpdateFlow
{
public:
    explicit UpdateFlow(const QStringList& arguments)
        : discovery(arguments)
    {}
    ~UpdateFlow()
    {
        // Users go before what they use: the screens, then the inputs handed to them, then the I/O
        // objects. The members follow in reverse order of declaration, so discovery, which holds
        // the speaker and the I/O builder, goes last.
        screens.destroyScreens();
        inputs.release();
        io.destroyIoObjects();
    }

    // Returns true once the network screen is up and the speaker reports Wi-Fi, the point from
    // which the tests begin. Call it once, before anything else; on false, the callers print the
    // speaker's last error.
    bool start()
    {
        inputs.handTo(screens);
        // The order of the two calls counts: discovery is given the USB state monitor, which is
        // looked up among the screens just built.
        if (!screens.buildScreens() ||
            !discovery.start(graphObject<UsbBramletStateMonitor>(screens, "UsbBramletStateMonitor")))
            return false;
        // The dialogs are part of the main window: usable once it is, as after startScreens().
        screens.mainWindow()->setEnabled(true);
        // The manager is taken from discovery once that has started, and everything below that
        // needs it is set up afterwards.
        BramletManager* manager = discovery.manager();
        status->setBramletManager(manager);
        update->setBramletManager(manager);
        names->setBramletManager(manager);
        status->setHeartbeatInterval(300);
        versions->setBramletManager(manager);
        UpdateSession* session = inputs.updateSession.get();
        session->setUpdateDeviceModel(update);
        session->setStatusModel(status);
        session->setDeviceNameModel(names);
        session->setSoftwareVersionModel(versions);
        screens.connectUpdateModels(update, status);
        session->poller()->setPollInterval(300);
        session->setPhaseHoldInterval(300);
        // Comes after the models and the session are connected, so that they do not miss the first
        // speaker found.
        discovery.startDiscovery(200);

        // The transition belongs to the "Swoosh" state and fires only while that state is active,
        // so a click outside it has no effect.
        auto* toUpdate = new QSignalTransition(&button, SIGNAL(clicked()),
                                               static_cast<QState*>(screens.state(QStringLiteral("Swoosh"))));
        toUpdate->setTargetState(screens.state(QStringLiteral("UpdateProgressMain")));
        // A state machine starts through the event loop and takes no signals before it runs. The
        // language and licence signals below would be lost without this wait.
        if (!QTest::qWaitFor([this] { return screens.screenMachine()->isRunning(); }))
            return false;
        // Past the licence with error dialogs still off, as the confirmation screen leaves them.
        Q_EMIT graphObject<SelectLanguage>(screens, "SelectLanguage")->languageSelected();
        Q_EMIT graphObject<EulaWidget>(screens, "EulaWidget")->acceptEula();
        // The screen alone is not enough: the status model has to have heard of the Wi-Fi
        // connection too.
        return QTest::qWaitFor([this] { return isIn("NetworkSetup") && status->isWifiConnected(); }, 15000);
    }

    // The configuration holds every active state, parents included, so a dialog's state and
    // "UpdateProgressMain" can be active together. An unknown name gives false.
    bool isIn(const char* name)
    {
        QAbstractState* state = screens.state(QString::fromLatin1(name));
        return state && state->machine()->configuration().contains(state);
    }
    // Asks the speaker process itself rather than the models, so a test sees what really arrived
    // there. A missing key gives an empty string.
    QString speakerSetting(const char* key)
    {
        return speaker.state()
            .value(QLatin1String("settings"))
            .toObject()
            .value(QLatin1String(key))
            .toString();
    }

    // Must stay ahead of the two references below, which are bound to its members.
    SpeakerDiscovery discovery;
    VirtualSpeakerProcess& speaker = discovery.speaker;
    IoBuilder& io = discovery.io;
    ScreenGraphInputs inputs;
    ScreenBuilder screens;
    QSharedPointer<BramletStatusModel> status{new BramletStatusModel};
    QSharedPointer<UpdateDeviceModel> update{new UpdateDeviceModel};
    QSharedPointer<DeviceNameModel> names{new DeviceNameModel};
    QSharedPointer<SoftwareVersionModel> versions{new SoftwareVersionModel};
    UpdateButton button;
};

namespace {
// Options and their values in pairs; tests append more pairs. Checking, loading, installing and
// restarting take 400 + 2500 + 2500 + 2000 = 7400 ms, far inside kUpdateTimeout.
const QStringList quickUpdate{"--wifi",    "connected", "--reboot-time", "10",   "--check-ms",   "400",
                              "--load-ms", "2500",      "--install-ms",  "2500", "--restart-ms", "2000"};
constexpr int kUpdateTimeout = 90000;
} // namespace

class TestUpdateFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // A skip in initTestCase() skips all tests of the class, so none of them starts without
        // the virtual speaker.
        if (VirtualSpeakerProcess::program().isEmpty())
            QSKIP("VIRTUAL_SPEAKER is not set");
        HalvexCommon::LoggerFactory::instance().getLogger()->disable();
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false"));
    }

    // An accented name is swapped for the default while the speaker updates and restarts, and is back
    // when the success dialog shows.
    void updateThroughTheRestartToSuccess()
    {
        const QString accented = QStringLiteral("Café Tavrin");
        UpdateFlow flow(quickUpdate + QStringList{"--name", accented});
        QVERIFY2(flow.start(), qPrintable(flow.speaker.lastError()));
        UpdateProgressWidget* progress =
            graphObject<UpdateProgressWidget>(flow.screens, "UpdateProgressWidget");
        // Collected from before the click, so the list holds the whole run and its last entry can
        // be compared with 100.
        QList<int> percents;
        QObject::connect(progress->session()->poller(), &UpdateStatusPoller::sigTransitionToLoading,
                         [&](uint percent) { percents << int(percent); });
        Q_EMIT flow.button.clicked();
        QTRY_VERIFY(flow.isIn("UpdateProgress"));
        // A percentage on show means that the update is under way, and by then the speaker must
        // already carry the default name.
        QTRY_VERIFY_WITH_TIMEOUT(progress->isShowingPercent(), 20000);
        QCOMPARE(flow.speakerSetting("name"), UpdateSession::kDefaultDeviceName);

        // Waits for the progress state to be left, not for success. A run that ends in another
        // dialog then fails on the next line at once instead of using up the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(!flow.isIn("UpdateProgress"), kUpdateTimeout);
        QVERIFY(flow.isIn("UpdateSuccess"));
        // The active state and the widget on top of the stack are separate things, so both are
        // checked.
        QCOMPARE(graphObject<QStackedWidget>(flow.screens, "DialogStack")->currentWidget(),
                 graphObject<UpdateSuccessfulWidget>(flow.screens, "UpdateSuccessfulWidget"));
        QVERIFY(flow.speaker.events().contains(QStringLiteral("restart update")));
        QCOMPARE(flow.speakerSetting("sw-version"), QStringLiteral("2.5.3"));
        QVERIFY(!percents.isEmpty());
        QCOMPARE(percents.constLast(), 100);
        QTRY_COMPARE_WITH_TIMEOUT(flow.speakerSetting("name"), accented, 15000);
    }

    // Try again after a download failure restarts the speaker, then runs the update again.
    void tryAgainRestartsTheSpeakerFirst()
    {
        UpdateFlow flow(quickUpdate + QStringList{"--update-result", "dl failed"});
        QVERIFY2(flow.start(), qPrintable(flow.speaker.lastError()));
        // Counts entries because the same dialog is reached twice: isIn() could not tell the
        // second failure from the first.
        QSignalSpy failedShown(flow.screens.state(QStringLiteral("UpdateUnsuccess")), &QState::entered);
        QSignalSpy wifiUp(flow.update.data(), &UpdateDeviceModel::sigUpdateDeviceStarted);
        Q_EMIT flow.button.clicked();
        QTRY_COMPARE_WITH_TIMEOUT(failedShown.size(), 1, kUpdateTimeout);
        UpdateUnsuccessfulWidget* failed =
            graphObject<UpdateUnsuccessfulWidget>(flow.screens, "UpdateUnsuccessfulWidget");
        QCOMPARE(failed->failureCode(), 3);
        QCOMPARE(failed->failureMessageId(), QStringLiteral("00101"));
        // The click goes through the real button, found by its object name.
        failed->findChild<QPushButton*>(QStringLiteral("UU_PushButton_TryAgain"))->click();
        QTRY_VERIFY(flow.isIn("UpdateProgress"));
        QVERIFY(flow.speaker.waitForEvent(QStringLiteral("restart"), 15000));
        // The speaker takes the second update up once it is back, and it fails the same way.
        QTRY_COMPARE_WITH_TIMEOUT(failedShown.size(), 2, kUpdateTimeout);
        // One start for the first update and one for the retry. A retry that only restarted the
        // speaker would leave this at 1.
        QCOMPARE(wifiUp.size(), 2);
    }

    // Faults at points of the update, each with the dialog it must end on: every one offers a way
    // on, and what the speaker ended up running decides between success and another try.
    void faultTable_data()
    {
        QTest::addColumn<QStringList>("arguments");
        // Not just a label: faultTable() compares this text to choose its steps, so both places
        // have to change together. A text it does not know would run without a fault.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("endsIn");
        QTest::addRow("power lost while loading, back once the speaker has updated")
            << quickUpdate << "power lost while loading"
            << "UpdateSuccess";
        // The speaker comes back but still runs its old software, so the run must not pass as a
        // success.
        QTest::addRow("power lost while loading, back on the old software")
            << quickUpdate + QStringList{"--restart-result", "old"} << "power lost while loading"
            << "UpdateUnsuccess";
        // The four stages take 100 + 200 + 200 + 300 = 800 ms, while "slow polls" sets 2500 ms
        // between polls. The whole update can pass unseen, and success has to be recognised from
        // what the speaker runs afterwards.
        QTest::addRow("checked, loaded, installed and restarted between two polls")
            << QStringList{"--wifi",       "connected", "--check-ms",   "100", "--load-ms",     "200",
                           "--install-ms", "200",       "--restart-ms", "300", "--reboot-time", "2"}
            << "slow polls"
            << "UpdateSuccess";
        QTest::addRow("Check for updates with the cable out, then plugged in")
            << quickUpdate << "unplugged before the check"
            << "UpdateSuccess";
        QTest::addRow("power lost over the success dialog") << quickUpdate << "power lost after the end"
                                                            << "UpdateSuccess";
    }
    void faultTable()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, fault);
        QFETCH(QString, endsIn);
        UpdateFlow flow(arguments);
        QVERIFY2(flow.start(), qPrintable(flow.speaker.lastError()));
        UpdateProgressWidget* progress =
            graphObject<UpdateProgressWidget>(flow.screens, "UpdateProgressWidget");
        // Long enough for the restarts here; a run that never ends fails within the test's wait.
        progress->session()->poller()->setLongFailSafeInterval(20000);
        // The spies are in place before the click, so a dialog that only flashes up between two
        // waits is counted as well.
        QSignalSpy noUsb(flow.screens.state(QStringLiteral("NoUSB")), &QState::entered);
        QSignalSpy noPower(flow.screens.state(QStringLiteral("NoPower")), &QState::entered);
        QSignalSpy needsReboot(flow.screens.state(QStringLiteral("BramletNeedsReboot")), &QState::entered);

        if (fault == QLatin1String("slow polls")) {
            // Replaces the 300 ms that start() has set.
            progress->session()->poller()->setPollInterval(2500);
        } else if (fault == QLatin1String("unplugged before the check")) {
            QVERIFY(flow.speaker.command(QStringLiteral("unplug")));
            // The click has to wait until the application has noticed the missing speaker, or the
            // check would still begin with it present.
            QTRY_VERIFY_WITH_TIMEOUT(!flow.io.getBramletManager()->hasBramlets(), 15000);
        }
        Q_EMIT flow.button.clicked();

        if (fault == QLatin1String("power lost while loading")) {
            // The fault is timed by the speaker's own event rather than by a delay, so it hits the
            // loading stage on slow machines too.
            QVERIFY(flow.speaker.waitForEvent(QStringLiteral("update loading"), 20000));
            // Out of power through the speaker's own restart, back only when it is over.
            QVERIFY(flow.speaker.command(QStringLiteral("set restart-mode nopower")));
            QVERIFY(flow.speaker.command(QStringLiteral("mode nopower")));
            QTRY_VERIFY_WITH_TIMEOUT(flow.isIn("NoPower"), 20000);
            QVERIFY(flow.speaker.waitForEvent(QStringLiteral("restart update"), 20000));
            QVERIFY(flow.speaker.waitForEvent(QStringLiteral("plugged"), 20000));
            // The speaker is back by now but still without power. It stays that way for a second
            // before power returns.
            QTest::qWait(1000);
            QVERIFY(flow.speaker.command(QStringLiteral("mode setup")));
        } else if (fault == QLatin1String("power lost after the end")) {
            // The fault strikes after a complete run, so this case reaches success twice: here,
            // and again in the common check below once the speaker has been asked anew.
            QTRY_VERIFY_WITH_TIMEOUT(flow.isIn("UpdateSuccess"), kUpdateTimeout);
            QVERIFY(flow.speaker.command(QStringLiteral("mode nopower")));
            QTRY_VERIFY_WITH_TIMEOUT(flow.isIn("NoPower"), 20000);
            QVERIFY(flow.speaker.command(QStringLiteral("mode setup")));
            // Not the bare screen behind: the speaker is asked again where it stands.
            QTRY_VERIFY_WITH_TIMEOUT(flow.isIn("UpdateProgress"), 20000);
        } else if (fault == QLatin1String("unplugged before the check")) {
            // The speaker is asked for, not a restart.
            QTRY_VERIFY_WITH_TIMEOUT(flow.isIn("NoUSB"), 20000);
            QVERIFY(needsReboot.isEmpty());
            QVERIFY(flow.speaker.command(QStringLiteral("plug")));
        }

        // From here on the checks are common to all rows: the expected dialog, no request to
        // reboot along the way, and the surrounding update state still active.
        QTRY_VERIFY_WITH_TIMEOUT(flow.isIn(endsIn.toLatin1().constData()), kUpdateTimeout);
        QVERIFY(needsReboot.isEmpty());
        QVERIFY(flow.isIn("UpdateProgressMain"));
        if (fault == QLatin1String("power lost while loading"))
            QVERIFY(!noPower.isEmpty());
        // Asked for once: the dialog must not come back after the cable is plugged in.
        if (fault == QLatin1String("unplugged before the check"))
            QCOMPARE(noUsb.size(), 1);
        // The way on: the dialog's own button.
        if (endsIn == QLatin1String("UpdateSuccess")) {
            auto* done = graphObject<UpdateSuccessfulWidget>(flow.screens, "UpdateSuccessfulWidget")
                             ->findChild<QPushButton*>(QStringLiteral("US_PushButton_OK"));
            // The pointer is tested first, so a renamed button gives a failed check and not a
            // crash.
            QVERIFY(done && done->isEnabled());
            QCOMPARE(flow.speakerSetting("sw-version"), QStringLiteral("2.5.3"));
        } else {
            auto* tryAgain = graphObject<UpdateUnsuccessfulWidget>(flow.screens, "UpdateUnsuccessfulWidget")
                                 ->findChild<QPushButton*>(QStringLiteral("UU_PushButton_TryAgain"));
            QVERIFY(tryAgain && tryAgain->isEnabled());
            // Being enabled does not prove that the button works, so it is pressed and has to lead
            // back into the update.
            tryAgain->click();
            QTRY_VERIFY(flow.isIn("UpdateProgress"));
        }
    }

    void speakerThatNeverReturnsEndsUnsuccessful()
    {
        UpdateFlow flow(quickUpdate + QStringList{"--restart-result", "never"});
        QVERIFY2(flow.start(), qPrintable(flow.speaker.lastError()));
        UpdateProgressWidget* progress =
            graphObject<UpdateProgressWidget>(flow.screens, "UpdateProgressWidget");
        // The restart time sizes the dark timer when the update is accepted; shortened here.
        QObject::connect(flow.update.data(), &UpdateDeviceModel::sigUpdateDeviceStarted,
                         [&flow] { flow.update->setDarkTimerInterval(3000); });
        // This limit can be set before the click, unlike the dark timer above, which is sized anew
        // when an update is accepted.
        progress->session()->poller()->setInstallingFailSafeInterval(4000);
        Q_EMIT flow.button.clicked();
        QTRY_VERIFY(flow.isIn("UpdateProgress"));
        QTRY_VERIFY_WITH_TIMEOUT(flow.isIn("UpdateUnsuccess"), kUpdateTimeout);
        UpdateUnsuccessfulWidget* failed =
            graphObject<UpdateUnsuccessfulWidget>(flow.screens, "UpdateUnsuccessfulWidget");
        QCOMPARE(graphObject<QStackedWidget>(flow.screens, "DialogStack")->currentWidget(), failed);
        // Which message appears is left open here; the dialog just must not come up without one.
        QVERIFY(!failed->failureMessageId().isEmpty());
        auto* tryAgain = failed->findChild<QPushButton*>(QStringLiteral("UU_PushButton_TryAgain"));
        QVERIFY(tryAgain && tryAgain->isEnabled());
        // Another try is offered and starts a new run.
        tryAgain->click();
        QTRY_VERIFY(flow.isIn("UpdateProgress"));
        // The state could be entered without any work behind it, so the widget also has to report
        // a run in progress.
        QVERIFY(progress->isActive());
    }
};

// The real screens are widgets, so this needs a full application object with a GUI platform.
QTEST_MAIN(TestUpdateFlow)
#include "tst_updateflow.moc"
