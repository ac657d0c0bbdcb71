#include "BramletConnection.h"
#include "BramletManager.h"
#include "BramletNoPower.h"
#include "BramletProxy.h"
#include "BramletWithBadBCOVersionDiscovered.h"
#include "ByeModel.h"
#include "ConfirmationScreen.h"
#include "ConfirmedConnectionNoUpdateWidget.h"
#include "ConfirmedConnectionWidget.h"
#include "ConnectionProgressWidget.h"
#include "ConnectionStatusPoller.h"
#include "ConnectionTimedOutWidget.h"
#include "EulaWidget.h"
#include "IoBuilder.h"
#include "MainWindow.h"
#include "ModalDialog.h"
#include "NetworkSetupScreenManager.h"
#include "NetworkSetupWidget.h"
#include "ProtocolVersionMonitor.h"
#include "ScreenBuilder.h"
#include "SelectLanguage.h"
#include "SwooshWidget.h"
#include "UsbBramletStateMonitor.h"
#include "UsbSerialMonitor.h"
#include "VirtualSpeakerProcess.h"

#include <QAbstractAnimation>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTimer>
#include <QtStateMachine/QAbstractState>
#include <QtStateMachine/QHistoryState>
#include <QtStateMachine/QState>
#include <QtStateMachine/QStateMachine>
#include <QtTest>

#include <memory>
#include <vector>

// A screen that counts how often the graph made it idle and live again.
class ProbeScreen : public QObject
{
    Q_OBJECT
public:
    int deactivated = 0;
    int activated = 0;
public Q_SLOTS:
    void deactivateWidget() { ++deactivated; }
    void activateWidget() { ++activated; }
};

// The screen graph with the application's I/O objects, pointed at virtual speakers.
class GraphFixture
{
public:
    ~GraphFixture()
    {
        screens.destroyScreens();
        io.destroyIoObjects();
    }

    // Starts the speakers (each with the arguments); false with the reason in a warning.
    bool startSpeakers(int count, const QStringList& arguments = {})
    {
        for (int i = 0; i < count; ++i) {
            speakers.push_back(std::make_unique<VirtualSpeakerProcess>());
            speakers.back()->setArguments(arguments);
            if (!speakers.back()->start()) {
                qWarning("speaker: %s", qPrintable(speakers.back()->lastError()));
                return false;
            }
        }
        return true;
    }
    VirtualSpeakerProcess& speaker(int index) { return *speakers.at(index); }

    // Builds the screens and the I/O objects as the application does, and starts both.
    bool build()
    {
        if (!screens.buildScreens()) {
            return false;
        }
        // No device models here: without a manager the network screen asks for no busy overlay.
        screens.networkSetupWidget()->setScreenManager({});
        QStringList ports;
        for (const auto& speaker : speakers) {
            ports << speaker->linkPath();
        }
        io.setExplicitPorts(ports);
        io.buildIoObjects();
        io.getUsbSerialMonitor()->setPollInterval(200);
        io.connectUsbBramletStateMonitor(screens.usbBramletStateMonitor());
        bye.setBramletManager(io.getBramletManager());
        screens.buildShutdownSequence(&bye);
        io.startMonitoring();
        // Both machines start from the event loop.
        return QTest::qWaitFor(
            [this] { return screens.screenMachine()->isRunning() && screens.dialogMachine()->isRunning(); });
    }
    // The first speaker's link has reached setup mode.
    bool speakerReady() const
    {
        const QSharedPointer<BramletProxy> proxy = io.getBramletManager()->getActiveBramletProxy();
        return proxy && proxy->getConnection() &&
               proxy->getConnection()->currentConnectionState() == BramletConnection::StateVelto;
    }

    bool isIn(const char* stateName) const
    {
        QAbstractState* state = screens.state(QString::fromLatin1(stateName));
        if (!state) {
            qWarning("no state %s", stateName);
            return false;
        }
        return state->machine()->configuration().contains(state);
    }
    // Language confirmed, licence accepted: error dialogs are on from here.
    void acceptLicence()
    {
        Q_EMIT screens.selectLanguage()->languageSelected();
        QTRY_VERIFY(isIn("EULA"));
        Q_EMIT screens.eulaWidget()->sigEnableErrorDialogs();
        Q_EMIT screens.eulaWidget()->acceptEula();
    }
    // Runs the event loop until the application is asked to quit; false after 20 s.
    bool runUntilQuit()
    {
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        guard.start(20000);
        return QApplication::exec() == 0;
    }

    std::vector<std::unique_ptr<VirtualSpeakerProcess>> speakers;
    ScreenBuilder screens;
    IoBuilder io;
    ByeModel bye;
};

constexpr int kSpeakerTimeout = 15000;

class TestScreenGraph : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // A misspelt signal or slot in the graph only warns; here it fails.
        QTest::failOnWarning(QRegularExpression(
            QStringLiteral("No matching signal|no such signal|no such slot|has no slot|entered:")));
    }

    void mainWindowPlacement_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<bool>("scroller");
        QTest::addRow("room to spare: centred")
            << QRect(0, 30, 1024, 738) << QSize(10, 30) << QRect(107, 74, 810, 650) << false;
        QTest::addRow("exactly enough")
            << QRect(0, 0, 810, 650) << QSize(10, 30) << QRect(0, 0, 810, 650) << false;
        QTest::addRow("too low: vertical bar")
            << QRect(0, 24, 1024, 576) << QSize(0, 0) << QRect(0, 24, 811, 576) << true;
        QTest::addRow("too narrow and low: both bars")
            << QRect(5, 0, 800, 600) << QSize(0, 0) << QRect(5, 0, 800, 600) << true;
        QTest::addRow("too narrow only: horizontal bar")
            << QRect(0, 0, 700, 900) << QSize(0, 0) << QRect(0, 0, 700, 631) << true;
    }
    void mainWindowPlacement()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, frame);
        QFETCH(QRect, outer);
        QFETCH(bool, scroller);
        const ScreenBuilder::WindowPlacement placement = ScreenBuilder::placeMainWindow(available, frame);
        QCOMPARE(QRect(placement.position, placement.outerSize), outer);
        QCOMPARE(placement.scroller, scroller);
    }

    void transitionTablesReachEveryStateOnce()
    {
        GraphFixture graph;
        QVERIFY(graph.build());
        QSet<QString> seen;
        QHash<QString, QStringList> targets;
        for (const ScreenBuilder::TransitionRecord& record : graph.screens.transitions()) {
            const QString key = record.machine + u'|' + record.from + u'|' + record.trigger;
            QVERIFY2(!seen.contains(key), qPrintable(QStringLiteral("duplicate ") + key));
            seen.insert(key);
            targets[record.from].append(record.to);
        }
        // Walk from the initial states; entering a compound state enters its initial child, a
        // history state its default, and a child's transitions apply from its ancestors too.
        QSet<QString> reached;
        QStringList queue = {QStringLiteral("SelectLanguage"), QStringLiteral("DialogsDisabled")};
        while (!queue.isEmpty()) {
            const QString name = queue.takeFirst();
            if (reached.contains(name)) {
                continue;
            }
            QAbstractState* state = graph.screens.state(name);
            QVERIFY2(state, qPrintable(name));
            for (QObject* up = state; up && up != state->machine(); up = up->parent()) {
                reached.insert(up->objectName());
            }
            if (auto* compound = qobject_cast<QState*>(state); compound && compound->initialState()) {
                queue.append(compound->initialState()->objectName());
            }
            if (auto* history = qobject_cast<QHistoryState*>(state)) {
                QVERIFY2(history->defaultState(), qPrintable(name + QStringLiteral(" has no default")));
                queue.append(history->defaultState()->objectName());
            }
            for (QObject* up = state; up && up != state->machine(); up = up->parent()) {
                queue += targets.value(up->objectName());
            }
        }
        // Entered from screens of later setup steps, which are not built yet.
        const QSet<QString> enteredLater = {QStringLiteral("ConfirmedConnectionNoUpdate"),
                                            QStringLiteral("SwooshFinal")};
        for (QStateMachine* machine : {graph.screens.screenMachine(), graph.screens.dialogMachine()}) {
            QVERIFY(machine->errorState());
            for (QAbstractState* state : machine->findChildren<QAbstractState*>()) {
                const QString name = state->objectName();
                QVERIFY2(!name.isEmpty(), "every state has a name");
                if (machine->errorState() == state || enteredLater.contains(name)) {
                    continue;
                }
                QVERIFY2(reached.contains(name), qPrintable(name + QStringLiteral(" is not reachable")));
            }
        }
    }

    void networkSetupRows_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("to");
        const auto row = [](const char* machine, const char* from, const char* trigger, const char* to) {
            QTest::addRow("%s %s %s", machine, from, trigger) << machine << from << trigger << to;
        };
        row("screen", "Swoosh", "NetworkSetupWidget::previous()", "EULA");
        row("screen", "Swoosh", "ConfirmedConnectionWidget::sigClose()", "ScreenFinal");
        row("screen", "Swoosh", "ConfirmedConnectionNoUpdateWidget::sigClose()", "ScreenFinal");
        row("screen", "Swoosh", "ConnectionProgressWidget::sigConnectionSuccessful()", "ConfirmedConnection");
        row("screen", "SwooshEntryState", "SwooshEntryState::zeroBramletsSetup()", "NetworkSetup");
        row("screen", "SwooshEntryState", "SwooshEntryState::usbFactoryDefaultConnected()", "NetworkSetup");
        row("screen", "SwooshEntryState", "SwooshEntryState::notFirstRunNorUsbFactoryDefaultConnected()",
            "NetworkSetup");
        row("screen", "ConfirmedConnection", "ConfirmedConnectionWidget::sigNextDevice()", "NetworkSetup");
        row("screen", "ConfirmedConnectionNoUpdate", "ConfirmedConnectionNoUpdateWidget::sigNextDevice()",
            "NetworkSetup");
        for (const char* from : {"NoDialog", "BatteryLow"}) {
            row("dialog", from, "NetworkSetupWidget::connectNetwork()", "ConnectionProgressState");
            row("dialog", from, "NetworkSetupScreenManager::sigFailSafeTimeout()", "BramletNeedsReboot");
            row("dialog", from, "NetworkSetupWidget::previous()", "DialogsDisabled");
            row("dialog", from, "ConfirmedConnectionWidget::sigDisableErrorDialogs()", "DialogsDisabled");
            row("dialog", from, "ConfirmedConnectionNoUpdateWidget::sigDisableErrorDialogs()",
                "DialogsDisabled");
            row("dialog", from, "NetworkSetupWidget::busyFetchingData()", "VeltoUiBusyState");
            row("dialog", from, "ConfirmedConnectionWidget::sigCantTalkToDevice()", "BramletNeedsReboot");
            row("dialog", from, "ConfirmedConnectionNoUpdateWidget::sigCantTalkToDevice()",
                "BramletNeedsReboot");
        }
        row("dialog", "DialogsDisabled", "ConfirmedConnectionWidget::sigEnableErrorDialogs()", "NoDialog");
        row("dialog", "DialogsDisabled", "ConfirmedConnectionNoUpdateWidget::sigEnableErrorDialogs()",
            "NoDialog");
        row("dialog", "ConnectionProgressState", "ConnectionProgressWidget::sigConnectionCancelled()",
            "NoDialog");
        row("dialog", "ConnectionProgressState", "ConnectionProgressWidget::sigConnectionSuccessful()",
            "NoDialog");
        row("dialog", "ConnectionProgressState", "ConnectionProgressWidget::sigConnectionFailed()",
            "ConnectionTimedOut");
        row("dialog", "ConnectionProgressState", "UsbBramletStateMonitor::noUsbBramletsConnected()",
            "NoDialog");
        row("dialog", "ConnectionProgressState", "UsbBramletStateMonitor::sigBramletHasBadBCOVersion()",
            "NoDialog");
        row("dialog", "VeltoUiBusyState", "NetworkSetup::exited()", "NoDialog");
        row("dialog", "VeltoUiBusyState", "NetworkSetupScreenManager::sigFailSafeTimeout()",
            "BramletNeedsReboot");
    }
    void networkSetupRows()
    {
        QFETCH(QString, machine);
        QFETCH(QString, from);
        QFETCH(QString, trigger);
        QFETCH(QString, to);
        GraphFixture graph;
        QVERIFY(graph.build());
        bool found = false;
        for (const ScreenBuilder::TransitionRecord& record : graph.screens.transitions()) {
            if (record.machine == machine && record.from == from && record.trigger == trigger) {
                QCOMPARE(record.to, to);
                found = true;
            }
        }
        QVERIFY(found);
    }

    // Connect, fail, go back to the screen, connect again, succeed, and set up the next speaker.
    void connectionRoundTrip()
    {
        GraphFixture graph;
        QVERIFY(graph.startSpeakers(1));
        QVERIFY(graph.build());
        graph.acceptLicence();
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);
        QTRY_VERIFY(graph.isIn("NetworkSetup"));
        NetworkSetupWidget* network = graph.screens.networkSetupWidget();
        ConnectionProgressWidget* progress = graph.screens.connectionProgressWidget();
        QCOMPARE(graph.screens.swooshWidget()->titleId(), QStringLiteral("00017"));

        Q_EMIT network->connectNetwork();
        QTRY_VERIFY(graph.isIn("ConnectionProgressState"));
        QCOMPARE(graph.screens.dialogStack()->currentWidget(), progress);
        Q_EMIT progress->sigConnectionFailed();
        QTRY_VERIFY(graph.isIn("ConnectionTimedOut"));
        QSignalSpy reentered(graph.screens.state(QStringLiteral("NetworkSetup")), &QState::entered);
        Q_EMIT graph.screens.connectionTimedOutWidget()->sigConnectionTimedOut();
        QTRY_VERIFY(graph.isIn("NoDialog"));
        QTRY_COMPARE(reentered.size(), 1);

        Q_EMIT network->connectNetwork();
        QTRY_VERIFY(graph.isIn("ConnectionProgressState"));
        Q_EMIT progress->sigConnectionSuccessful();
        QTRY_VERIFY(graph.isIn("ConfirmedConnection"));
        // The confirmation keeps error dialogs off until the next speaker.
        QTRY_VERIFY(graph.isIn("DialogsDisabled"));
        QCOMPARE(graph.screens.swooshWidget()->titleId(), QStringLiteral("00041"));
        // What "Add another speaker" sends (the fixture's main window is never shown, so takes no clicks).
        Q_EMIT graph.screens.confirmedConnectionWidget()->sigNextDevice();
        Q_EMIT graph.screens.confirmedConnectionWidget()->sigEnableErrorDialogs();
        QTRY_VERIFY(graph.isIn("NetworkSetup"));
        QTRY_VERIFY(graph.isIn("NoDialog"));
    }

    void unpluggedWhileJoiningShowsTheUsbDialog()
    {
        GraphFixture graph;
        QVERIFY(graph.startSpeakers(1));
        QVERIFY(graph.build());
        graph.acceptLicence();
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);
        Q_EMIT graph.screens.networkSetupWidget()->connectNetwork();
        QTRY_VERIFY(graph.isIn("ConnectionProgressState"));
        QVERIFY(graph.speaker(0).command("unplug"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoUSB"), kSpeakerTimeout);
        QVERIFY(!graph.screens.connectionProgressWidget()->poller()->isPolling());
        QVERIFY(graph.isIn("NetworkSetup"));
    }

    void noUsbDialogBeforeTheLicence()
    {
        GraphFixture graph;
        QVERIFY(graph.build());
        QTRY_VERIFY(graph.isIn("SelectLanguage"));
        Q_EMIT graph.screens.usbBramletStateMonitor()->noUsbBramletsConnected();
        Q_EMIT graph.screens.selectLanguage()->languageSelected();
        QTRY_VERIFY(graph.isIn("EULA"));
        Q_EMIT graph.screens.usbBramletStateMonitor()->usbBramletNeedsPower();
        QTest::qWait(50);
        QVERIFY(graph.isIn("DialogsDisabled"));
        QVERIFY(!graph.screens.dialogWindow()->isVisible());
        // Accepted: "NoDialog" asks for the present situation, and no speaker was ever seen.
        Q_EMIT graph.screens.eulaWidget()->sigEnableErrorDialogs();
        Q_EMIT graph.screens.eulaWidget()->acceptEula();
        QTRY_VERIFY(graph.isIn("PlugInBramlet"));
        QVERIFY(graph.isIn("NetworkSetup"));
        QVERIFY(graph.screens.mainWindow()->systemInformationAction()->isEnabled());
    }

    void blockingDialogIdlesTheScreens_data()
    {
        QTest::addColumn<bool>("blocking");
        QTest::addRow("no power") << true;
        QTest::addRow("protocol version") << false;
    }
    void blockingDialogIdlesTheScreens()
    {
        QFETCH(bool, blocking);
        GraphFixture graph;
        QVERIFY(graph.startSpeakers(1));
        QVERIFY(graph.build());
        ProbeScreen probe;
        graph.screens.addScreenCoveredByDialogs(&probe);
        graph.acceptLicence();
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);
        UsbBramletStateMonitor* monitor = graph.screens.usbBramletStateMonitor();
        if (blocking) {
            Q_EMIT monitor->usbBramletNeedsPower();
            QTRY_VERIFY(graph.isIn("NoPower"));
            QCOMPARE(probe.deactivated, 1);
            QCOMPARE(probe.activated, 0);
            Q_EMIT monitor->usbBramletHasPower();
        } else {
            Q_EMIT graph.screens.protocolVersionMonitor()->sigBramletObsolete();
            QTRY_VERIFY(graph.isIn("VeltoProtocolVersion"));
            Q_EMIT monitor->noUsbBramletsConnected();
        }
        QTRY_VERIFY(graph.isIn("NoDialog"));
        QCOMPARE(probe.deactivated, blocking ? 1 : 0);
        QCOMPARE(probe.activated, blocking ? 1 : 0);
    }

    void batteryLowSharesTheNoPowerDialog()
    {
        GraphFixture graph;
        QVERIFY(graph.startSpeakers(1));
        QVERIFY(graph.build());
        graph.acceptLicence();
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);
        Q_EMIT graph.screens.bramletNoPower()->bramletLowBattery();
        QTRY_VERIFY(graph.isIn("BatteryLow"));
        QCOMPARE(graph.screens.dialogStack()->currentWidget(), graph.screens.bramletNoPower());
        // Whatever opens a dialog from "NoDialog" opens it over the low battery too.
        Q_EMIT graph.screens.usbBramletStateMonitor()->manyUsbBramletsConnected();
        QTRY_VERIFY(graph.isIn("ManyUsbConnections"));
    }

    void quittingSaysGoodbyeThenQuits_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addRow("language") << 0;
        QTest::addRow("licence") << 1;
        QTest::addRow("swoosh with a dialog") << 2;
        QTest::addRow("continue on the bad module dialog") << 3;
    }
    void quittingSaysGoodbyeThenQuits()
    {
        QFETCH(int, stage);
        GraphFixture graph;
        QVERIFY(graph.startSpeakers(1));
        QVERIFY(graph.build());
        QTRY_VERIFY_WITH_TIMEOUT(graph.speakerReady(), kSpeakerTimeout);
        if (stage >= 1) {
            Q_EMIT graph.screens.selectLanguage()->languageSelected();
            QTRY_VERIFY(graph.isIn("EULA"));
        }
        if (stage >= 2) {
            graph.acceptLicence();
            QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);
            Q_EMIT graph.screens.usbBramletStateMonitor()->usbBramletNeedsReboot();
            QTRY_VERIFY(graph.isIn("BramletNeedsReboot"));
        }
        QSignalSpy finished(graph.screens.screenMachine(), &QStateMachine::finished);
        QSignalSpy byeDone(&graph.bye, &ByeModel::byeDone);
        QTimer::singleShot(0, &graph.screens, [&] {
            if (stage == 3) {
                Q_EMIT graph.screens.usbBramletStateMonitor()->usbBramletDoesntNeedReboot();
                Q_EMIT graph.screens.usbBramletStateMonitor()->sigBramletHasBadBCOVersion();
                QTimer::singleShot(200, &graph.screens, [&] {
                    QVERIFY(graph.isIn("BadBCOVersionDiscovered"));
                    auto* button =
                        graph.screens.badBcoVersionWidget()->findChild<QPushButton*>("WB_PushButton_Quit");
                    QTest::keyClick(button, Qt::Key_Return);
                });
            } else {
                graph.screens.mainWindow()->close();
            }
        });
        QVERIFY(graph.runUntilQuit());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(byeDone.size(), 1);
        QTRY_COMPARE(graph.speaker(0).requests().last(),
                     QByteArray("<methodCall><name>Bye</name></methodCall>\r"));
    }

    // The speaker's USB situation as the virtual speaker changes it.
    void dialogsFollowTheSpeaker()
    {
        GraphFixture graph;
        QVERIFY(graph.startSpeakers(2));
        VirtualSpeakerProcess& first = graph.speaker(0);
        VirtualSpeakerProcess& second = graph.speaker(1);
        QVERIFY(second.command("unplug"));
        QVERIFY(graph.build());
        graph.acceptLicence();
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);

        QVERIFY(first.command("unplug"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoUSB"), kSpeakerTimeout);
        QVERIFY(first.command("plug"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);

        // Plugged in without mains power.
        QVERIFY(first.command("unplug"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoUSB"), kSpeakerTimeout);
        QVERIFY(first.command("mode nopower"));
        QVERIFY(first.command("plug"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoPower"), kSpeakerTimeout);
        QCOMPARE(graph.screens.dialogStack()->currentWidget(), graph.screens.bramletNoPower());
        QVERIFY(first.command("mode setup"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);

        QVERIFY(second.command("plug"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("ManyUsbConnections"), kSpeakerTimeout);
        QVERIFY(second.command("unplug"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);
    }

    void badModuleIsReported()
    {
        GraphFixture graph;
        QVERIFY(graph.startSpeakers(1, {"--mode", "shell", "--bco-version", "I2013031318219423"}));
        QVERIFY(graph.build());
        graph.acceptLicence();
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("BadBCOVersionDiscovered"), kSpeakerTimeout);
        QCOMPARE(graph.screens.dialogStack()->currentWidget(), graph.screens.badBcoVersionWidget());
    }
};

QTEST_MAIN(TestScreenGraph)
#include "tst_screengraph.moc"
