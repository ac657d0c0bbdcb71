/*
 * Runs the whole screen graph on real Qt state machines and checks which screen, dialog and widget
 * a signal leads to. GraphFixture builds the screens and the I/O objects, with virtual speaker
 * processes as serial ports where a test starts them; the test then emits widget signals or sends
 * speaker commands and polls isIn() until the expected state is active. One machine holds the
 * screens and another the dialogs, so a single signal can move both, and many tests check a state
 * in each. Speakers have to be started before build(), which collects their ports and starts the
 * monitoring. Two tests build the screens without the fixture, to look at the graph while its
 * later screens do not exist yet.
 */
#include "AboutWidget.h"
#include "AdminNeededState.h"
#include "AdminNeededWidget.h"
#include "AdvancedConfigurationWidget.h"
#include "BramletConnection.h"
#include "BramletManager.h"
#include "BramletNoPower.h"
#include "BramletProxy.h"
#include "BramletWithBadBCOVersionDiscovered.h"
#include "ByeModel.h"
#include "ConfirmationScreen.h"
#include "ConfirmedConnectionNoUpdateWidget.h"
#include "ConfirmedConnectionWidget.h"
#include "ConnectionManager.h"
#include "ConnectionProgressWidget.h"
#include "ConnectionStatusPoller.h"
#include "ConnectionTimedOutWidget.h"
#include "DefaultBramletResponseHandler.h"
#include "DriverInstalledWidget.h"
#include "DriverInstallerTopState.h"
#include "EulaWidget.h"
#include "FakeUsbDriverInstaller.h"
#include "GraphObject.h"
#include "IoBuilder.h"
#include "LinuxPortAccessDiagnoser.h"
#include "MainWindow.h"
#include "MainWindowPlacement.h"
#include "ManualNetworkSetupWidget.h"
#include "ModalDialog.h"
#include "NetworkSetupScreenManager.h"
#include "NetworkSetupWidget.h"
#include "PlatformWindowing.h"
#include "PortAccessProblemWidget.h"
#include "ProtocolVersionMonitor.h"
#include "ScreenBuilder.h"
#include "ScreenGraphInputs.h"
#include "ScriptedSerialPort.h"
#include "SelectLanguage.h"
#include "SerialPortConnection.h"
#include "StigBlackboard.h"
#include "StigMode.h"
#include "SwooshWidget.h"
#include "UpdateNotNeededWidget.h"
#include "UpdateProgressMainWidget.h"
#include "UpdateProgressWidget.h"
#include "UpdateSuccessfulWidget.h"
#include "UpdateUnsuccessfulWidget.h"
#include "UsbBramletStateMonitor.h"
#include "UsbSerialMonitor.h"
#include "VeltoMessagesWidget.h"
#include "VirtualSpeakerProcess.h"

#include <QAbstractAnimation>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QLineEdit>
#include <QMargins>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QtStateMachine/QAbstractState>
#include <QtStateMachine/QHistoryState>
#include <QtStateMachine/QSignalTransition>
#include <QtStateMachine/QState>
#include <QtStateMachine/QStateMachine>

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <vector>

// A screen that counts how often the graph made it idle and live again.
class ProbeScreen : public QObject
{
    Q_OBJECT
public:
    // Counters rather than flags: the tests compare with exactly 0 or 1, so a screen made idle
    // twice for one dialog would show as 2 and fail.
    int deactivated = 0;
    int activated = 0;
public Q_SLOTS:
    // The tests call neither slot themselves. The graph does, once the probe has been passed to
    // addScreenCoveredByDialogs().
    void deactivateWidget() { ++deactivated; }
    void activateWidget() { ++activated; }
};

// Stands in for the confirmation screen's update button, which lands with that screen.
class UpdateButton : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    // reachSwooshWithUpdateButton() finds this signal through the text form SIGNAL(clicked()), so
    // its name and empty parameter list must stay as they are; a mismatch would show at run time,
    // not when compiling.
    void clicked();
};

// Takes the answer to a passphrase request without comment.
class PassphraseHandler : public DefaultBramletResponseHandler
{
public:
    // Empty because the traffic test waits for the answer in the message view; the handler has
    // nothing to record.
    void setWifiWpaPassphraseResponse(BramletResponseStatus) override {}
};

// The screen graph with the application's I/O objects, pointed at virtual speakers.
// Runs a check as the watched widget is shown.
class WindowShowProbe : public QObject
{
public:
    // The probe has no parent and can live on the stack. Qt drops an event filter when the filter
    // object is destroyed, so the probe may go before the widget it watches.
    WindowShowProbe(QWidget* widget, std::function<void()> onShow)
        : mOnShow(std::move(onShow))
    {
        widget->installEventFilter(this);
    }
    // A filter sees an event before the watched widget handles it, so the check runs before the
    // widget's own show handling. Passing on the base result, which is false, lets the event
    // continue; returning true would swallow it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Show also arrives when the window system restores a window, so the callback can run more
        // than once. The callback in use assigns a flag, and the last run decides its value.
        if (event->type() == QEvent::Show)
            mOnShow();
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> mOnShow;
};

// Owns one complete application graph for one test. The order of use is: set the public fields,
// start speakers, call build(), then drive the graph. A new fixture is made for each data row, so
// no state of the machines carries over from row to row.
class GraphFixture
{
public:
    GraphFixture()
    {
        // The speaker's port opens unless a test says otherwise.
        installerFactory.make = [this] {
            // The lambda reads access and helper when an installer is made, not when the fixture
            // is. A test can therefore change access after build(), as portCauseDialog() does
            // before it clicks the button that starts the installation.
            auto* installer = new FakeUsbDriverInstaller;
            installer->access = access;
            installer->helper = helper;
            return installer;
        };
    }
    ~GraphFixture()
    {
        // Screens go first because build() connected them to the connection manager and the
        // Bramlet manager, which come from io. The inputs handed to the screens can be released
        // after that, and the I/O objects go last.
        screens.destroyScreens();
        inputs.release();
        io.destroyIoObjects();
    }

    // Starts the speakers (each with the arguments); false with the reason in a warning.
    bool startSpeakers(int count, const QStringList& arguments = {})
    {
        // Stops at the first speaker that does not start and leaves it in the list, so a caller
        // has to give up when the result is false. A second call adds speakers to the ones already
        // there.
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
    // at() throws on an index beyond the started speakers; a negative index turns into a huge
    // unsigned one and throws too.
    VirtualSpeakerProcess& speaker(int index) { return *speakers.at(index); }

    // Builds the screens and the I/O objects as the application does, and starts both.
    bool build()
    {
        // The inputs have to be in place before buildScreens(), and a failed build ends here,
        // before any I/O object exists.
        inputs.handTo(screens);
        if (!screens.buildScreens()) {
            return false;
        }
        // The dialogs are part of the main window: usable once it is, as after startScreens(),
        // though the window is not shown.
        screens.mainWindow()->setEnabled(true);
        // No device models here: without a manager the network screen asks for no busy overlay.
        graphObject<NetworkSetupWidget>(screens, "NetworkSetupWidget")->setScreenManager({});
        inputs.joinSession->setScreenManager(nullptr);
        // The extra ports come first, then the speakers' links in the order they were started.
        // With neither, the list is empty, which is how many of the dialog tests get their
        // situation without a speaker.
        QStringList ports = extraPorts;
        for (const auto& speaker : speakers) {
            ports << speaker->linkPath();
        }
        io.setExplicitPorts(ports);
        // The connection manager, the serial monitor and the Bramlet manager fetched below are
        // asked for after this call, which builds them.
        io.buildIoObjects();
        io.getUsbSerialMonitor()->setPollInterval(200);
        // As the application builder does.
        QObject::connect(io.getConnectionManager(), &ConnectionManager::portAccessBlocked,
                         graphObject<PortAccessProblemWidget>(screens, "PortAccessProblemWidget"),
                         &PortAccessProblemWidget::portAccessBlocked);
        QObject::connect(io.getConnectionManager(), &ConnectionManager::portAccessCleared,
                         graphObject<PortAccessProblemWidget>(screens, "PortAccessProblemWidget"),
                         &PortAccessProblemWidget::portAccessCleared);
        // The one moment when the I/O objects exist but no monitoring has begun. portCauseDialog()
        // uses it to replace the connection factory before the first port is opened; later would
        // let the first attempt use the ordinary one. An unset hook is skipped.
        if (beforeMonitoring) {
            beforeMonitoring();
        }
        // The monitor, the screens and the goodbye model are all connected before
        // startMonitoring(), since a signal sent without a receiver is lost and the first look at
        // the ports could already report something.
        io.connectUsbBramletStateMonitor(
            graphObject<UsbBramletStateMonitor>(screens, "UsbBramletStateMonitor"));
        screens.connectBramletManager(io.getBramletManager());
        bye.setBramletManager(io.getBramletManager());
        screens.buildShutdownSequence(&bye);
        // Comes last, when all receivers are connected. The wait below runs the event loop, so
        // reports about the speakers may arrive before build() returns. If a machine does not
        // start within the wait's time limit, the result is false.
        io.startMonitoring();
        // Both machines start from the event loop.
        return QTest::qWaitFor(
            [this] { return screens.screenMachine()->isRunning() && screens.dialogMachine()->isRunning(); });
    }
    // The first speaker's link has reached setup mode.
    bool speakerReady() const
    {
        // No proxy yet, or a proxy without a connection, counts as not ready. That lets a test
        // poll this from the moment build() returns, before any link has been found.
        const QSharedPointer<BramletProxy> proxy = io.getBramletManager()->getActiveBramletProxy();
        return proxy && proxy->getConnection() &&
               proxy->getConnection()->currentConnectionState() == BramletConnection::StateVelto;
    }

    // Tells whether a state is active, in whichever of the two machines holds it. The
    // configuration contains the active child and its ancestors, so a compound state counts as
    // active along with its child: in ruleIsInstalledAfterTheLicence() both "DriverInstalledState"
    // and "DriverInstallerTopState" give true.
    bool isIn(const char* stateName)
    {
        QAbstractState* state = screens.state(QString::fromLatin1(stateName));
        // An unknown name warns and counts as not active. Used inside a polling macro, the warning
        // is repeated at each try until the time runs out.
        if (!state) {
            qWarning("no state %s", stateName);
            return false;
        }
        return state->machine()->configuration().contains(state);
    }
    // Language confirmed, licence accepted: error dialogs are on from here.
    void acceptLicence()
    {
        // The wait for "EULA" is needed because the machines take signals through the event loop;
        // acceptEula() sent too early would find the language screen still active. A failed check
        // returns from this helper only, and the calling test goes on although it is already
        // marked as failed.
        Q_EMIT graphObject<SelectLanguage>(screens, "SelectLanguage")->languageSelected();
        QTRY_VERIFY(isIn("EULA"));
        Q_EMIT graphObject<EulaWidget>(screens, "EulaWidget")->sigEnableErrorDialogs();
        Q_EMIT graphObject<EulaWidget>(screens, "EulaWidget")->acceptEula();
    }
    // The swoosh screens with error dialogs still off, as the confirmation screen leaves them, and a
    // button that enters the update screen.
    void reachSwooshWithUpdateButton(UpdateButton* button)
    {
        // Giving the "Swoosh" state as the parent is what adds the transition to it and what frees
        // it later. As "Swoosh" is the enclosing state, the button works from whichever of its
        // child screens is active.
        auto* toUpdate = new QSignalTransition(button, SIGNAL(clicked()),
                                               static_cast<QState*>(screens.state(QStringLiteral("Swoosh"))));
        toUpdate->setTargetState(screens.state(QStringLiteral("UpdateProgressMain")));
        Q_EMIT graphObject<SelectLanguage>(screens, "SelectLanguage")->languageSelected();
        QTRY_VERIFY(isIn("EULA"));
        // Sends acceptEula() alone, where acceptLicence() sends sigEnableErrorDialogs() first. So
        // only the screen machine moves on, and the dialog machine stays in "DialogsDisabled", as
        // checked below.
        Q_EMIT graphObject<EulaWidget>(screens, "EulaWidget")->acceptEula();
        QTRY_VERIFY(isIn("NetworkSetup"));
        QVERIFY(isIn("DialogsDisabled"));
    }
    // Runs the event loop until the application is asked to quit; false after 20 s.
    bool runUntilQuit()
    {
        // The exit code tells the two endings apart: an ordinary quit gives 0 and true, the guard
        // gives 2 and false. The timer is local, so its connection goes when the function returns
        // and cannot end a later event loop.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(2); });
        guard.start(20000);
        return QApplication::exec() == 0;
    }

    // Declared first, so it is constructed before the screens and the I/O objects and destroyed
    // after them.
    FakeUsbDriverInstallerFactory installerFactory;
    // Together with helper this decides how the person gets past the language screen. PortOpenable
    // lets them straight on to the licence; PortDenied with a helper installs the rule after the
    // licence; PortDenied without one stops at "AdminNeededState".
    HalvexCommon::IUsbDriverInstaller::PortAccess access = HalvexCommon::IUsbDriverInstaller::PortOpenable;
    bool helper = true;
    QStringList extraPorts;
    std::function<void()> beforeMonitoring;
    // Held by pointer so that a reference from speaker() stays valid when the list grows. The
    // processes outlive the screens and I/O objects, which the destructor's body takes down before
    // any member is destroyed.
    std::vector<std::unique_ptr<VirtualSpeakerProcess>> speakers;
    ScreenGraphInputs inputs;
    ScreenBuilder screens;
    IoBuilder io;
    // Passed by address to the shutdown sequence, and itself given the Bramlet manager. It is
    // destroyed as the first member, but only after the destructor's body has taken the screens
    // down.
    ByeModel bye;
};

// In milliseconds, 15 seconds in place of the five that the polling macros wait by default. Used
// where a step depends on a speaker process or on the ports being looked at again, not just on the
// state machines.
constexpr int kSpeakerTimeout = 15000;

class TestScreenGraph : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row. It has to be here and not in
    // a one-time setup, because the patterns given to failOnWarning() hold for the current test
    // function only.
    void init()
    {
        // A misspelt signal or slot in the graph only warns; here it fails.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(
            "No matching signal|no such signal|no such slot|has no slot|entered:|window opacity")));
    }

    void mainWindowPlacement_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("frame");
        // The expected rectangle counts the window frame. The unframed window is 800 by 620, and
        // each scroll bar takes 11 more, so the other numbers can be worked out from the available
        // area and the frame.
        QTest::addColumn<QRect>("outer");
        QTest::addColumn<bool>("scroller");
        // With the frame the window is 800 + 10 = 810 wide and 620 + 30 = 650 high. Centred: x is
        // (1024 - 810) / 2 = 107 and y is 30 + (738 - 650) / 2 = 74.
        QTest::addRow("room to spare: centred")
            << QRect(0, 30, 1024, 738) << QSize(10, 30) << QRect(107, 74, 810, 650) << false;
        // The boundary case: an area of exactly 810 by 650 still counts as enough, so there is no
        // scroller.
        QTest::addRow("exactly enough")
            << QRect(0, 0, 810, 650) << QSize(10, 30) << QRect(0, 0, 810, 650) << false;
        // 576 is less than 620, so the height is cut to the area and a vertical bar widens the
        // window to 800 + 11 = 811. With a scroller the window sits at the top left of the area,
        // not centred, although 1024 would leave room.
        QTest::addRow("too low: vertical bar")
            << QRect(0, 24, 1024, 576) << QSize(0, 0) << QRect(0, 24, 811, 576) << true;
        // 800 would be just wide enough, but the missing height calls for a vertical bar, and 811
        // no longer fits. One bar brings on the other, and the window fills the area.
        QTest::addRow("too narrow and low: both bars")
            << QRect(5, 0, 800, 600) << QSize(0, 0) << QRect(5, 0, 800, 600) << true;
        // The mirror case: 700 is too narrow, the horizontal bar adds 11 to the height, and 631
        // fits well within 900.
        QTest::addRow("too narrow only: horizontal bar")
            << QRect(0, 0, 700, 900) << QSize(0, 0) << QRect(0, 0, 700, 631) << true;
        // Frame and bar add up: 800 + 11 + 10 = 821 wide, while the height is cut to the 600
        // available.
        QTest::addRow("framed, too low: vertical bar")
            << QRect(0, 24, 1024, 600) << QSize(10, 30) << QRect(0, 24, 821, 600) << true;
        // 805 would hold the bare 800 but not the framed 810, so a horizontal bar is needed and
        // the height becomes 620 + 11 + 30 = 661.
        QTest::addRow("framed, too narrow only: horizontal bar")
            << QRect(0, 0, 805, 900) << QSize(10, 30) << QRect(0, 0, 805, 661) << true;
        // The bare 800 by 620 fits into 800 by 640, the framed 810 by 650 does not in either
        // direction. A calculation that forgot the frame would find no need for a scroller here.
        QTest::addRow("framed, fits only without the frame: both bars")
            << QRect(3, 0, 800, 640) << QSize(10, 30) << QRect(3, 0, 800, 640) << true;
    }
    void mainWindowPlacement()
    {
        QFETCH(QRect, available);
        QFETCH(QSize, frame);
        QFETCH(QRect, outer);
        QFETCH(bool, scroller);
        const MainWindowPlacement::Placement placement = MainWindowPlacement::place(available, frame);
        QCOMPARE(QRect(placement.position, placement.outerSize), outer);
        QCOMPARE(placement.scroller, scroller);
    }

    // The frame is measured on the shown window: a window manager frames only what is shown.
    void mainWindowIsPlacedWithItsFrame()
    {
        // These margins add up to 10 in width and 30 in height, the same frame the test expects
        // below. A hidden window yields no margins, so a size worked out before the window is
        // shown would come out different.
        MainWindowPlacement::setFrameMarginsReader(
            [](const QWidget* window) { return window->isVisible() ? QMargins(5, 25, 5, 5) : QMargins(); });
        // The reader is shared by all windows, so it has to be reset even when a check returns
        // early. As the guard is declared before the graph, it runs after the graph is gone.
        const auto restore = qScopeGuard([] { MainWindowPlacement::setFrameMarginsReader({}); });
        GraphFixture graph;
        QVERIFY(graph.build());
        const QSize frame(10, 30);
        const MainWindowPlacement::Placement placement =
            MainWindowPlacement::place(QGuiApplication::primaryScreen()->availableGeometry(), frame);
        // A widget's size() leaves the frame out while outerSize includes it, hence the
        // subtraction.
        QCOMPARE(graph.screens.mainWindow()->size(), placement.outerSize - frame);
        QCOMPARE(graph.screens.mainWindow()->findChild<QWidget*>(QStringLiteral("MainScroller")) != nullptr,
                 placement.scroller);
    }

    void mainWindowIsMappedOnlyWhenAllowed_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<bool>("compositing");
        // Whether the main window is already visible after build(), before startScreens() is
        // called. Of the three rows only X11 with compositing expects that.
        QTest::addColumn<bool>("shownForMeasuring");
        QTest::addRow("X11 with compositing: measured, transparent") << QStringLiteral("xcb") << true << true;
        QTest::addRow("X11 without compositing") << QStringLiteral("xcb") << false << false;
        QTest::addRow("Wayland") << QStringLiteral("wayland") << true << false;
    }
    // The splash fades out meanwhile; a window shown beside it would be drawn half-built (X11
    // without compositing) or placed in the corner (Wayland).
    void mainWindowIsMappedOnlyWhenAllowed()
    {
        QFETCH(QString, platform);
        QFETCH(bool, compositing);
        QFETCH(bool, shownForMeasuring);
        // Set before the graph is built, because build() is where the window is shown for
        // measuring or kept hidden.
        PlatformWindowing::setPlatformName(platform);
        PlatformWindowing::setCompositing(compositing);
        MainWindowPlacement::setFrameMarginsReader(
            [](const QWidget* window) { return window->isVisible() ? QMargins(5, 25, 5, 5) : QMargins(); });
        const auto restore = qScopeGuard([] {
            PlatformWindowing::setPlatformName(QString());
            PlatformWindowing::setCompositing(std::nullopt);
            MainWindowPlacement::setFrameMarginsReader({});
        });
        GraphFixture graph;
        QVERIFY(graph.build());
        MainWindow* window = graph.screens.mainWindow();
        // startScreens() has not run yet, so a visible window here can only be one shown for its
        // frame to be measured.
        QCOMPARE(window->isVisible(), shownForMeasuring);

        bool completeWhenShown = false;
        // Looks at the menu bar at the moment of showing; two entries mean the window was finished
        // by then. Where the window was shown during build() that moment has passed, which is why
        // the flag is checked only for the other rows.
        WindowShowProbe probe(window, [window, &completeWhenShown] {
            completeWhenShown = window->menuBar()->actions().size() == 2;
        });
        graph.screens.startScreens();
        QVERIFY(window->isVisible());
        if (!shownForMeasuring)
            QVERIFY(completeWhenShown);
        const MainWindowPlacement::Placement placement =
            MainWindowPlacement::place(QGuiApplication::primaryScreen()->availableGeometry(), QSize(10, 30));
        // The position can be compared only where the platform lets a program place its own
        // windows; elsewhere the compositor decides.
        if (PlatformWindowing::honoursPlacement())
            QCOMPARE(window->pos(), placement.position);
    }

    void transitionTablesReachEveryStateOnce()
    {
        GraphFixture graph;
        QVERIFY(graph.build());
        // Without this the rows the developer window uses would be missing, and neither the
        // duplicate check nor the walk would cover them.
        QVERIFY(graph.screens.wireDeveloperJumps());
        QSet<QString> seen;
        QHash<QString, QStringList> targets;
        for (const ScreenGraphRow& record : graph.screens.rows()) {
            // The target is left out of the key on purpose: two rows with the same machine, state,
            // sender and signal are a duplicate even if they lead to different states, since only
            // one of them could be followed.
            const QString key =
                record.machine + u'|' + record.from + u'|' + record.sender + u'|' + record.signal;
            QVERIFY2(!seen.contains(key), qPrintable(QStringLiteral("duplicate ") + key));
            seen.insert(key);
            // Grouped by the source state's name alone. This, like the lookup by name further
            // down, relies on state names being distinct across the two machines.
            targets[record.from].append(record.to);
        }
        // Walk from the initial states; entering a compound state enters its initial child, a
        // history state its default, and a child's transitions apply from its ancestors too.
        QSet<QString> reached;
        // One initial state for each machine, so a single walk covers both.
        QStringList queue = {QStringLiteral("SelectLanguage"), QStringLiteral("DialogsDisabled")};
        while (!queue.isEmpty()) {
            const QString name = queue.takeFirst();
            if (reached.contains(name)) {
                continue;
            }
            QAbstractState* state = graph.screens.state(name);
            QVERIFY2(state, qPrintable(name));
            // Being in a child means being in its ancestors, so they are marked as reached too.
            // The loop ends at the machine, which is the outermost parent and not a state of
            // interest.
            for (QObject* up = state; up && up != state->machine(); up = up->parent()) {
                reached.insert(up->objectName());
            }
            // A history state is not a QState, so this cast gives null for it and the next block
            // deals with it. Leaf states have no initial child and add nothing here.
            if (auto* compound = qobject_cast<QState*>(state); compound && compound->initialState()) {
                queue.append(compound->initialState()->objectName());
            }
            if (auto* history = qobject_cast<QHistoryState*>(state)) {
                QVERIFY2(history->defaultState(), qPrintable(name + QStringLiteral(" has no default")));
                queue.append(history->defaultState()->objectName());
            }
            // A transition on an ancestor can fire while the child is active. The targets of the
            // state and of all its ancestors are therefore queued; a state without rows adds an
            // empty list.
            for (QObject* up = state; up && up != state->machine(); up = up->parent()) {
                queue += targets.value(up->objectName());
            }
        }
        // Only entered by the developer window or never, by design.
        const QSet<QString> enteredLater = {QStringLiteral("SwooshFinal")};
        for (QStateMachine* machine : {graph.screens.screenMachine(), graph.screens.dialogMachine()}) {
            QVERIFY(machine->errorState());
            for (QAbstractState* state : machine->findChildren<QAbstractState*>()) {
                const QString name = state->objectName();
                QVERIFY2(!name.isEmpty(), "every state has a name");
                // The error state is entered by the machine itself when something goes wrong, not
                // through a row, so the walk cannot be expected to find it.
                if (machine->errorState() == state || enteredLater.contains(name)) {
                    continue;
                }
                QVERIFY2(reached.contains(name), qPrintable(name + QStringLiteral(" is not reachable")));
            }
        }
    }

    // The builder's own rows are the transitions the machines hold, as recorded in data/.
    void builtRowsAreTheRecordedRows()
    {
        QFile file(QFINDTESTDATA("data/screengraph-rows.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList recorded;
        for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
            // Empty lines and lines beginning with # are not rows. They can be used in the data
            // file for spacing and remarks.
            if (!line.isEmpty() && !line.startsWith(u'#'))
                recorded << line;
        }
        GraphFixture graph;
        QVERIFY(graph.build());
        QVERIFY(graph.screens.wireDeveloperJumps());
        QStringList built;
        for (const ScreenGraphRow& row : graph.screens.rows()) {
            // One row becomes "machine | from | sender | signal | to | animation", with "-" where
            // there is no animation. The data file has to use the same form to the space.
            built << QStringList{row.machine, row.from,
                                 row.sender,  row.signal,
                                 row.to,      row.animation.isEmpty() ? QStringLiteral("-") : row.animation}
                         .join(QStringLiteral(" | "));
        }
        // Only the built rows are sorted. The recorded file has to be in the same plain string
        // order already, so a new line put in the wrong place fails the comparison even if its
        // text is right.
        built.sort();
        QCOMPARE(built, recorded);
    }

    void networkSetupRows_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("to");
        // The row's title and its data come from the same arguments. The trigger is the sender's
        // name, two colons and the signal with its parentheses, which is the form
        // networkSetupRows() puts together from a record.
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
        // "BatteryLow" has to answer these triggers just as "NoDialog" does: a warning about the
        // battery must not keep another dialog from opening. A row added to one of them belongs in
        // both.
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
        // The way back on after the confirmation screen switched the dialogs off. It leads to
        // "NoDialog", from where the present situation is looked at afresh.
        row("dialog", "DialogsDisabled", "ConfirmedConnectionWidget::sigEnableErrorDialogs()", "NoDialog");
        row("dialog", "DialogsDisabled", "ConfirmedConnectionNoUpdateWidget::sigEnableErrorDialogs()",
            "NoDialog");
        row("dialog", "ConnectionProgressState", "ConnectionProgressWidget::sigConnectionCancelled()",
            "NoDialog");
        row("dialog", "ConnectionProgressState", "ConnectionProgressWidget::sigConnectionSuccessful()",
            "NoDialog");
        row("dialog", "ConnectionProgressState", "ConnectionProgressWidget::sigConnectionFailed()",
            "ConnectionTimedOut");
        // Losing the speaker closes the progress dialog by way of "NoDialog" and not straight into
        // a USB dialog; unpluggedWhileJoiningShowsTheUsbDialog() shows "NoUSB" opening from there.
        row("dialog", "ConnectionProgressState", "UsbBramletStateMonitor::noUsbBramletsConnected()",
            "NoDialog");
        row("dialog", "ConnectionProgressState", "UsbBramletStateMonitor::sigBramletHasBadBCOVersion()",
            "NoDialog");
        // The sender here is a state and not a widget: leaving the network screen ends the busy
        // overlay, so it cannot stay behind over another screen.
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
        for (const ScreenGraphRow& record : graph.screens.rows()) {
            // Each record that matches must have the expected target, and at least one has to
            // match; without the flag, a missing row would pass unnoticed.
            if (record.machine == machine && record.from == from &&
                record.sender + QStringLiteral("::") + record.signal == trigger) {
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
        NetworkSetupWidget* network = graphObject<NetworkSetupWidget>(graph.screens, "NetworkSetupWidget");
        ConnectionProgressWidget* progress =
            graphObject<ConnectionProgressWidget>(graph.screens, "ConnectionProgressWidget");
        QCOMPARE(graphObject<SwooshWidget>(graph.screens, "SwooshWidget")->titleId(),
                 QStringLiteral("00017"));

        Q_EMIT network->connectNetwork();
        QTRY_VERIFY(graph.isIn("ConnectionProgressState"));
        QCOMPARE(graphObject<QStackedWidget>(graph.screens, "DialogStack")->currentWidget(), progress);
        Q_EMIT progress->sigConnectionFailed();
        QTRY_VERIFY(graph.isIn("ConnectionTimedOut"));
        // Set up only now, after the screen's first entry, so that it counts the return alone. The
        // network screen was active underneath all the time and has to be entered again to start
        // afresh.
        QSignalSpy reentered(graph.screens.state(QStringLiteral("NetworkSetup")), &QState::entered);
        Q_EMIT graphObject<ConnectionTimedOutWidget>(graph.screens, "ConnectionTimedOutWidget")
            ->sigConnectionTimedOut();
        QTRY_VERIFY(graph.isIn("NoDialog"));
        QTRY_COMPARE(reentered.size(), 1);

        Q_EMIT network->connectNetwork();
        QTRY_VERIFY(graph.isIn("ConnectionProgressState"));
        // One signal moves both machines. The screen goes from "Swoosh" to "ConfirmedConnection";
        // the dialog goes from "ConnectionProgressState" to "NoDialog" and on to "DialogsDisabled"
        // when the confirmation widget turns the dialogs off.
        Q_EMIT progress->sigConnectionSuccessful();
        QTRY_VERIFY(graph.isIn("ConfirmedConnection"));
        // The confirmation keeps error dialogs off until the next speaker.
        QTRY_VERIFY(graph.isIn("DialogsDisabled"));
        QCOMPARE(graphObject<SwooshWidget>(graph.screens, "SwooshWidget")->titleId(),
                 QStringLiteral("00041"));
        // What "Add another speaker" sends (the fixture's main window is never shown, so takes no clicks).
        Q_EMIT graphObject<ConfirmedConnectionWidget>(graph.screens, "ConfirmedConnectionWidget")
            ->sigNextDevice();
        // The first signal moves only the screen machine. The dialog machine rests in
        // "DialogsDisabled" and needs this second one to come back.
        Q_EMIT graphObject<ConfirmedConnectionWidget>(graph.screens, "ConfirmedConnectionWidget")
            ->sigEnableErrorDialogs();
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
        Q_EMIT graphObject<NetworkSetupWidget>(graph.screens, "NetworkSetupWidget")->connectNetwork();
        QTRY_VERIFY(graph.isIn("ConnectionProgressState"));
        // The signals up to here were emitted by hand; this one step is real. The port vanishes,
        // the monitor notices it and the dialogs follow, which is why the longer timeout is used.
        QVERIFY(graph.speaker(0).command("unplug"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoUSB"), kSpeakerTimeout);
        // Closing the dialog is not enough: the join session must have stopped polling a speaker
        // that is gone.
        QVERIFY(!graphObject<ConnectionProgressWidget>(graph.screens, "ConnectionProgressWidget")
                     ->joinSession()
                     ->poller()
                     ->isPolling());
        QVERIFY(graph.isIn("NetworkSetup"));
    }

    // The update dialogs over the update screen, as the progress dialog ends each way.
    void updateDialogsFollowTheUpdate_data()
    {
        QTest::addColumn<QByteArray>("ending");
        QTest::addColumn<QString>("resultState");
        QTest::addRow("done") << QByteArray(SIGNAL(sigUpdateDone())) << "UpdateSuccess";
        QTest::addRow("failed") << QByteArray(SIGNAL(sigUpdateFailed())) << "UpdateUnsuccess";
        QTest::addRow("not needed") << QByteArray(SIGNAL(sigNoUpdateFound())) << "UpdateNotNeeded";
        // The one ending that leads to the reboot dialog instead of a result dialog. The test
        // stops there, as nothing in this row closes that dialog.
        QTest::addRow("speaker silent") << QByteArray(SIGNAL(sigOperationFailed())) << "BramletNeedsReboot";
    }
    void updateDialogsFollowTheUpdate()
    {
        QFETCH(QByteArray, ending);
        QFETCH(QString, resultState);
        // Without speaker models the progress dialog's name request only warns.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("null model")));
        GraphFixture graph;
        QVERIFY(graph.build());
        UpdateButton button;
        graph.reachSwooshWithUpdateButton(&button);
        // Both spies are set up before the click, so the first entry of the update screen is
        // counted. "NoDialog" has not been entered at this point, since the dialogs are still off.
        QSignalSpy screenEntered(graph.screens.state(QStringLiteral("UpdateProgressMain")), &QState::entered);
        QSignalSpy noDialogEntered(graph.screens.state(QStringLiteral("NoDialog")), &QState::entered);
        // The button's transition belongs to the screen machine. The progress dialog has to follow
        // from the update screen being entered, and to open although error dialogs are switched
        // off.
        Q_EMIT button.clicked();
        QTRY_VERIFY(graph.isIn("UpdateProgress"));
        QVERIFY(graph.isIn("UpdateProgressMain"));
        UpdateProgressWidget* progress =
            graphObject<UpdateProgressWidget>(graph.screens, "UpdateProgressWidget");
        QCOMPARE(graphObject<QStackedWidget>(graph.screens, "DialogStack")->currentWidget(), progress);
        QVERIFY(progress->isActive());

        // SIGNAL() puts a digit before the signature, and invokeMethod() wants the bare name. For
        // "2sigUpdateDone()" the bracket is at index 14, so 13 characters from index 1 give
        // "sigUpdateDone".
        QVERIFY(QMetaObject::invokeMethod(progress, ending.mid(1, ending.indexOf('(') - 1).constData()));
        QTRY_VERIFY(graph.isIn(resultState.toLatin1().constData()));
        QVERIFY(!progress->isActive());
        QWidget* shown = graphObject<QStackedWidget>(graph.screens, "DialogStack")->currentWidget();
        if (resultState == QLatin1String("UpdateSuccess")) {
            QCOMPARE(shown, graphObject<UpdateSuccessfulWidget>(graph.screens, "UpdateSuccessfulWidget"));
            Q_EMIT graphObject<UpdateSuccessfulWidget>(graph.screens, "UpdateSuccessfulWidget")->sigDone();
        } else if (resultState == QLatin1String("UpdateNotNeeded")) {
            QCOMPARE(shown, graphObject<UpdateNotNeededWidget>(graph.screens, "UpdateNotNeededWidget"));
            Q_EMIT graphObject<UpdateNotNeededWidget>(graph.screens, "UpdateNotNeededWidget")->sigDone();
        } else if (resultState == QLatin1String("UpdateUnsuccess")) {
            QCOMPARE(shown, graphObject<UpdateUnsuccessfulWidget>(graph.screens, "UpdateUnsuccessfulWidget"));
            // Try again: the update screen is entered again and the progress dialog starts over.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("null model")));
            // The expected warning is announced again just above because ignoreMessage() covers
            // one message per call, and fails the test if that message does not come.
            Q_EMIT graphObject<UpdateUnsuccessfulWidget>(graph.screens, "UpdateUnsuccessfulWidget")
                ->sigTryAgain();
            QTRY_VERIFY(graph.isIn("UpdateProgress"));
            QTRY_COMPARE(screenEntered.size(), 2);
            QVERIFY(progress->isActive());
            // The second round is failed on purpose so that Cancel, the other way out of this
            // dialog, is tried as well.
            Q_EMIT progress->sigUpdateFailed();
            QTRY_VERIFY(graph.isIn("UpdateUnsuccess"));
            Q_EMIT graphObject<UpdateUnsuccessfulWidget>(graph.screens, "UpdateUnsuccessfulWidget")
                ->sigCancel();
        } else {
            return;
        }
        // Closed: "NoDialog" asks the monitors, which find no speaker here.
        QTRY_COMPARE(noDialogEntered.size(), 1);
    }

    // The speaker starting an update by itself calls the progress dialog up over any screen.
    void updateDetectedCallsUpTheProgressDialog()
    {
        GraphFixture graph;
        QVERIFY(graph.build());
        QStringList rows;
        for (const ScreenGraphRow& record : graph.screens.rows()) {
            if (record.sender == QLatin1String("UpdateProgressWidget") &&
                record.signal == QLatin1String("sigUpdateDetected()")) {
                rows << record.from + QStringLiteral(" -> ") + record.to;
            }
        }
        // The list is compared in the order rows() gives, so a moved row fails as well as a
        // missing or an additional one. The last two entries are the dialog states, the others are
        // screens.
        QCOMPARE(rows, QStringList({"NetworkSetup -> ConfirmedConnection",
                                    "AdvancedConfigurationFromNetSetup -> ConfirmedConnection",
                                    "AdvancedConfigurationFromManualSetup -> ConfirmedConnection",
                                    "ManualNetworkSetup -> ConfirmedConnection", "NoDialog -> UpdateProgress",
                                    "BatteryLow -> UpdateProgress"}));
    }

    void noUsbDialogBeforeTheLicence()
    {
        GraphFixture graph;
        QVERIFY(graph.build());
        QTRY_VERIFY(graph.isIn("SelectLanguage"));
        // Sent while the dialogs are off. If it were remembered or acted on, a USB dialog would
        // cover the language screen.
        Q_EMIT graphObject<UsbBramletStateMonitor>(graph.screens, "UsbBramletStateMonitor")
            ->noUsbBramletsConnected();
        Q_EMIT graphObject<SelectLanguage>(graph.screens, "SelectLanguage")->languageSelected();
        QTRY_VERIFY(graph.isIn("EULA"));
        auto* monitor = graphObject<UsbBramletStateMonitor>(graph.screens, "UsbBramletStateMonitor");
        // A transition without a target tells when the machine has taken the signal in that state.
        auto* heard = new QSignalTransition(
            monitor, &UsbBramletStateMonitor::usbBramletNeedsPower,
            qobject_cast<QState*>(graph.screens.state(QStringLiteral("DialogsDisabled"))));
        QSignalSpy taken(heard, &QAbstractTransition::triggered);
        // The machine handles this signal later, from the event loop. Checking the state straight
        // away would pass even if a dialog were about to open; waiting for the transition above to
        // fire makes the next check mean something.
        Q_EMIT monitor->usbBramletNeedsPower();
        QTRY_COMPARE(taken.size(), 1);
        QVERIFY(graph.isIn("DialogsDisabled"));
        // The fixture's main window may be hidden, and then isVisible() would be false for
        // anything inside it. isVisibleTo() tells whether the dialog would show if the main window
        // did.
        QVERIFY(!graph.screens.dialogWindow()->isVisibleTo(graph.screens.mainWindow()));
        // Accepted: "NoDialog" asks for the present situation, and no speaker was ever seen.
        Q_EMIT graphObject<EulaWidget>(graph.screens, "EulaWidget")->sigEnableErrorDialogs();
        Q_EMIT graphObject<EulaWidget>(graph.screens, "EulaWidget")->acceptEula();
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
        // Registered before any dialog opens, so the probe is told about the first one. Its counts
        // must stay at 0 while the licence is accepted.
        graph.screens.addScreenCoveredByDialogs(&probe);
        graph.acceptLicence();
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);
        UsbBramletStateMonitor* monitor =
            graphObject<UsbBramletStateMonitor>(graph.screens, "UsbBramletStateMonitor");
        if (blocking) {
            Q_EMIT monitor->usbBramletNeedsPower();
            QTRY_VERIFY(graph.isIn("NoPower"));
            // Looked at while the dialog is open: idle once and not yet live again. The comparison
            // after the dialog closes then shows that the second half came from the closing.
            QCOMPARE(probe.deactivated, 1);
            QCOMPARE(probe.activated, 0);
            Q_EMIT monitor->usbBramletHasPower();
        } else {
            Q_EMIT graphObject<ProtocolVersionMonitor>(graph.screens, "ProtocolVersionMonitor")
                ->sigBramletObsolete();
            QTRY_VERIFY(graph.isIn("VeltoProtocolVersion"));
            // The protocol dialog has no signal here that takes it back; a report that no speaker
            // is connected is what closes it.
            Q_EMIT monitor->noUsbBramletsConnected();
        }
        QTRY_VERIFY(graph.isIn("NoDialog"));
        // The protocol dialog does not block, so the screen beneath must not have been touched at
        // all.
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
        Q_EMIT graphObject<BramletNoPower>(graph.screens, "BramletNoPower")->bramletLowBattery();
        QTRY_VERIFY(graph.isIn("BatteryLow"));
        // "BatteryLow" and "NoPower" are two states that show the same widget.
        // dialogsFollowTheSpeaker() makes the same comparison for "NoPower", so the stack alone
        // does not tell which of them is active.
        QCOMPARE(graphObject<QStackedWidget>(graph.screens, "DialogStack")->currentWidget(),
                 graphObject<BramletNoPower>(graph.screens, "BramletNoPower"));
        // Whatever opens a dialog from "NoDialog" opens it over the low battery too.
        Q_EMIT graphObject<UsbBramletStateMonitor>(graph.screens, "UsbBramletStateMonitor")
            ->manyUsbBramletsConnected();
        QTRY_VERIFY(graph.isIn("ManyUsbConnections"));
    }

    void quittingSaysGoodbyeThenQuits_data()
    {
        // The stages build on each other: stage 2 goes through the licence, and stage 3 starts
        // from the dialog that stage 2 opened.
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
        // The goodbye can reach the speaker only over a link that is up, so the test waits for it
        // before starting to quit, even at the language screen.
        QTRY_VERIFY_WITH_TIMEOUT(graph.speakerReady(), kSpeakerTimeout);
        if (stage >= 1) {
            Q_EMIT graphObject<SelectLanguage>(graph.screens, "SelectLanguage")->languageSelected();
            QTRY_VERIFY(graph.isIn("EULA"));
        }
        if (stage >= 2) {
            // Sends languageSelected() a second time. The licence screen is active already, so the
            // wait inside passes at once.
            graph.acceptLicence();
            QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);
            Q_EMIT graphObject<UsbBramletStateMonitor>(graph.screens, "UsbBramletStateMonitor")
                ->usbBramletNeedsReboot();
            QTRY_VERIFY(graph.isIn("BramletNeedsReboot"));
        }
        // Both spies exist before the event loop starts, so they count the whole shutdown: the
        // machine must finish once and the goodbye must be reported once, not once per closed
        // window or dialog.
        QSignalSpy finished(graph.screens.screenMachine(), &QStateMachine::finished);
        QSignalSpy byeDone(&graph.bye, &ByeModel::byeDone);
        // A quit requested before the event loop runs would have no effect, so the closing is
        // queued and happens inside runUntilQuit(). The lambda may use references because that
        // loop ends before the locals go.
        QTimer::singleShot(0, &graph.screens, [&] {
            if (stage == 3) {
                // The reboot dialog from stage 2 is closed first, so that the jump starts from
                // where no dialog is open.
                Q_EMIT graphObject<UsbBramletStateMonitor>(graph.screens, "UsbBramletStateMonitor")
                    ->usbBramletDoesntNeedReboot();
                // Only the developer window opens this dialog.
                graphObject<StigBlackboard>(graph.screens, "StigBlackboard")
                    ->chooseEntry(QStringLiteral("BadBCOVersionDiscoveredDialog"));
                // Gives the dialog machine time to take the jump. A failed check in here leaves
                // only the lambda; the button is then not pressed, and the 20 second guard ends
                // the loop.
                QTimer::singleShot(200, &graph.screens, [&] {
                    QVERIFY(graph.isIn("BadBCOVersionDiscovered"));
                    auto* button = graphObject<BramletWithBadBCOVersionDiscovered>(
                                       graph.screens, "BramletWithBadBCOVersionDiscovered")
                                       ->findChild<QPushButton*>("WB_PushButton_Quit");
                    QTest::keyClick(button, Qt::Key_Return);
                });
            } else {
                graph.screens.mainWindow()->close();
            }
        });
        QVERIFY(graph.runUntilQuit());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(byeDone.size(), 1);
        // Polled, because the request has to travel to the speaker's process and back into its
        // record. Being the last one shows that nothing was sent after the goodbye.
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
        // Unplugged before the build, so that the graph starts with one speaker present and not
        // with the dialog for several.
        QVERIFY(second.command("unplug"));
        QVERIFY(graph.build());
        graph.acceptLicence();
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);

        // A speaker that was seen and then lost gives "NoUSB". The tests where none was ever
        // plugged in get "PlugInBramlet" instead.
        QVERIFY(first.command("unplug"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoUSB"), kSpeakerTimeout);
        QVERIFY(first.command("plug"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);

        // Plugged in without mains power.
        QVERIFY(first.command("unplug"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoUSB"), kSpeakerTimeout);
        // Changed while unplugged, so that the missing power is what the first contact after
        // plugging in finds.
        QVERIFY(first.command("mode nopower"));
        QVERIFY(first.command("plug"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoPower"), kSpeakerTimeout);
        QCOMPARE(graphObject<QStackedWidget>(graph.screens, "DialogStack")->currentWidget(),
                 graphObject<BramletNoPower>(graph.screens, "BramletNoPower"));
        // This time the mode changes on a speaker that stays plugged in, and the dialog has to
        // close without the cable being touched.
        QVERIFY(first.command("mode setup"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);

        // Two links at once open the dialog for several speakers, and taking one away is enough to
        // close it.
        QVERIFY(second.command("plug"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("ManyUsbConnections"), kSpeakerTimeout);
        QVERIFY(second.command("unplug"));
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);
    }

    void developerShortcutOpensTheWindow_data()
    {
        QTest::addColumn<bool>("overDialog");
        QTest::addRow("main window") << false;
        QTest::addRow("blocking dialog shown") << true;
    }
    void developerShortcutOpensTheWindow()
    {
        QFETCH(bool, overDialog);
        // The shortcut has to work without developer mode; were the mode already on, the test
        // would not show that.
        QVERIFY(!StigMode::isOn());
        GraphFixture graph;
        QVERIFY(graph.build());
        graph.screens.startScreens();
        QWidget* target = graph.screens.mainWindow();
        if (overDialog) {
            // No speaker was ever plugged in: the blocking plug-in dialog opens.
            graph.acceptLicence();
            QTRY_VERIFY(graph.isIn("PlugInBramlet"));
            // The dialog is a widget inside the main window, so activating it activates that
            // window. The key is sent to the dialog itself, which must not swallow the shortcut.
            target = graph.screens.dialogWindow();
        }
        target->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(target));
        StigBlackboard* board = graphObject<StigBlackboard>(graph.screens, "StigBlackboard");
        QVERIFY(!board->isVisible());
        QTest::keyClick(target, Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier);
        QTRY_VERIFY(board->isVisible());
    }

    // The dialogs are part of the main window, which keeps its size: a compositor can neither
    // place them elsewhere nor maximise the window.
    void dialogShowsInsideTheMainWindow()
    {
        GraphFixture graph;
        QVERIFY(graph.build());
        graph.screens.startScreens();
        MainWindow* window = graph.screens.mainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Equal minimum and maximum sizes leave nothing to resize or maximise. The same is checked
        // again with the dialog open, since showing a child could have changed the limits.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        // Remembers the windows that were visible before. Afterwards any visible window not in
        // this set is a new top-level one, and its name is printed with the failure.
        QSet<QWidget*> windowsShown;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->isVisible())
                windowsShown.insert(top);
        }
        // No speaker was ever plugged in: the blocking plug-in dialog opens.
        graph.acceptLicence();
        QTRY_VERIFY(graph.isIn("PlugInBramlet"));
        ModalDialog* dialog = graph.screens.dialogWindow();
        QTRY_VERIFY(dialog->isVisible());
        QCOMPARE(dialog->window(), window);
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QVERIFY2(!top->isVisible() || windowsShown.contains(top), qPrintable(top->objectName()));
        }
        // The keyboard must act on the dialog, not on the screen it covers. Focus moves through
        // events, hence the polling.
        QTRY_VERIFY(dialog->isAncestorOf(window->focusWidget()));
        QCOMPARE(window->minimumSize(), window->maximumSize());
    }

    void selectorEntryReachesItsState_data()
    {
        QTest::addColumn<QString>("entry");
        // A fixed count, so that adding or removing an entry is a conscious change here too. The
        // entry's name serves as both row title and search key, so names have to be distinct.
        QCOMPARE(StigBlackboard::entries().size(), 27);
        for (const StigBlackboard::Entry& entry : StigBlackboard::entries()) {
            QTest::newRow(qPrintable(entry.name)) << entry.name;
        }
    }
    void selectorEntryReachesItsState()
    {
        QFETCH(QString, entry);
        const auto& table = StigBlackboard::entries();
        // Dereferenced without a check for the end: the name comes from a data row made from this
        // same table, so there is a match.
        const StigBlackboard::Entry& chosen =
            *std::find_if(table.cbegin(), table.cend(), [&](const auto& e) { return e.name == entry; });
        GraphFixture graph;
        QVERIFY(graph.build());
        StigBlackboard* board = graphObject<StigBlackboard>(graph.screens, "StigBlackboard");
        QAbstractState* reached = graph.screens.state(chosen.reachedState());
        QVERIFY2(reached, qPrintable(chosen.reachedState() + QStringLiteral(" does not exist")));
        QVERIFY(board->isEntryAvailable(entry));
        QSignalSpy entered(reached, &QAbstractState::entered);
        board->activateStig();
        auto* combo = board->findChild<QComboBox*>(QStringLiteral("comboBox"));
        QVERIFY(combo);
        // Chosen as the user does, from the language screen and with dialogs off.
        Q_EMIT combo->activated(combo->findText(entry));
        if (chosen.kind == StigBlackboard::Kind::DriverDialog) {
            // With the driver installed the installer finishes at once; the next entry starts there.
            auto* top = qobject_cast<QState*>(graph.screens.state(chosen.targetState));
            // Either sign will do: the state was entered, or it has become the initial child of
            // the installer's compound state and will be where the next entry begins.
            QTRY_VERIFY(entered.size() > 0 || top->initialState() == reached);
        } else {
            QTRY_VERIFY(entered.size() > 0);
        }
        // Jumping to a screen leaves the dialogs off, jumping to a dialog turns them on; otherwise
        // the dialog machine would stay in "DialogsDisabled".
        QCOMPARE(board->dialogsEnabled(), !chosen.isScreen());
    }

    // Some four hundred transitions that only the developer window uses wait for its first jump.
    void developerJumpsAreWiredOnFirstUse()
    {
        GraphFixture graph;
        QVERIFY(graph.build());
        // Counts anew at every call, so the same lambda gives the number before the first jump,
        // after it and after a repeated wiring.
        const auto developerRows = [&graph] {
            return std::count_if(graph.screens.rows().cbegin(), graph.screens.rows().cend(),
                                 [](const ScreenGraphRow& row) { return row.sender == u"StigBlackboard"; });
        };
        QCOMPARE(developerRows(), 0);
        graphObject<StigBlackboard>(graph.screens, "StigBlackboard")->chooseEntry(QStringLiteral("Echo"));
        QTRY_VERIFY(graph.isIn("Echo"));
        const auto wired = developerRows();
        // A lower bound and not the exact number, so a screen can be added without touching this
        // test.
        QVERIFY(wired > 300);
        // Asking again must succeed and add nothing. A second set of transitions would show as a
        // larger count in the next line.
        QVERIFY(graph.screens.wireDeveloperJumps());
        QCOMPARE(developerRows(), wired);
    }

    // The developer window's jumps leave the port-access dialog like every other dialog.
    void developerJumpsLeaveThePortAccessDialog()
    {
        GraphFixture graph;
        QVERIFY(graph.build());
        StigBlackboard* board = graphObject<StigBlackboard>(graph.screens, "StigBlackboard");
        // Dialogs on; with no speaker ever plugged in the plug-in dialog follows at once.
        board->chooseEntry(QStringLiteral("NoDialog"));
        QTRY_VERIFY(graph.isIn("PlugInBramlet"));
        Q_EMIT graphObject<PortAccessProblemWidget>(graph.screens, "PortAccessProblemWidget")
            ->sigPortAccessBlocked();
        QTRY_VERIFY(graph.isIn("PortAccessProblem"));
        // Entries and states have different names: the entry "NoUSBConnectionDialog" leads to the
        // state "NoUSB".
        board->chooseEntry(QStringLiteral("NoUSBConnectionDialog"));
        QTRY_VERIFY(graph.isIn("NoUSB"));
    }

    void proxyTimeoutReachesTheProxies()
    {
        GraphFixture graph;
        QVERIFY(graph.startSpeakers(1));
        QVERIFY(graph.build());
        QTRY_VERIFY_WITH_TIMEOUT(graph.speakerReady(), kSpeakerTimeout);
        // Fetched once and kept, so the loop looks at the proxy that was active before anything
        // was typed.
        const QSharedPointer<BramletProxy> proxy = graph.io.getBramletManager()->getActiveBramletProxy();
        StigBlackboard* board = graphObject<StigBlackboard>(graph.screens, "StigBlackboard");
        board->activateStig();
        auto* field = board->findChild<QLineEdit*>(QStringLiteral("ProxyTimeout"));
        QVERIFY(field);
        // Each text is typed and confirmed as a user would do it, and after every one the proxy
        // must be at 15000: for 15, and equally for 0, nothing at all, letters and 100.
        for (const QString& typed : {QStringLiteral("15"), QStringLiteral("0"), QString(),
                                     QStringLiteral("abc"), QStringLiteral("100")}) {
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
            QCOMPARE(proxy->responseTimeout(), 15000);
        }
    }

    void trafficIsShownAndSavedWithTheSecretsMasked()
    {
        // An unusual text that would not turn up in the traffic by chance, so finding it anywhere
        // means that the passphrase got through unmasked.
        const QString canary = QStringLiteral("Canary-7f3e-Passphrase");
        GraphFixture graph;
        QVERIFY(graph.startSpeakers(1));
        QVERIFY(graph.build());
        QTRY_VERIFY_WITH_TIMEOUT(graph.speakerReady(), kSpeakerTimeout);
        VeltoMessagesWidget* view = graphObject<VeltoMessagesWidget>(graph.screens, "VeltoMessagesWidget");
        PassphraseHandler handler;
        graph.io.getBramletManager()->getActiveBramletProxy()->setWifiWpaPassphrase(&handler, canary);
        // Fetches the lines anew at each call, so polling it sees messages that arrive meanwhile.
        const auto shows = [view](const QString& text) {
            const QStringList lines = view->lines();
            return std::any_of(lines.cbegin(), lines.cend(),
                               [&text](const QString& l) { return l.contains(text); });
        };
        // Waits for the answer. The call was sent before it, so the next check needs no polling,
        // and the check for the passphrase looks at a view that surely contains the message it was
        // sent in.
        QTRY_VERIFY_WITH_TIMEOUT(shows(QStringLiteral("<methodResp><name>SetPassphrase")), kSpeakerTimeout);
        QVERIFY(shows(QStringLiteral("<methodCall><name>SetPassphrase")));
        QVERIFY(!shows(canary));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("messages.txt"));
        // The file is checked on its own because masking the view would not by itself prove that
        // the saved text is masked. That the call is in the file makes the absence of the
        // passphrase count.
        QVERIFY(view->saveTo(path));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray text = saved.readAll();
        QVERIFY(text.contains("SetPassphrase"));
        QVERIFY(!text.contains(canary.toUtf8()));
        // One line break for each line shown, so nothing was dropped or split. No event loop runs
        // between saving and this comparison, so the view has not received more messages.
        QCOMPARE(text.count('\n'), view->lines().size());
    }

    void refusedUserWithoutHelperSeesTheStepsAndMayGoBack()
    {
        GraphFixture graph;
        // With the port refused and no helper there is no way for the program to gain access
        // itself, so the person is stopped before the licence.
        graph.access = HalvexCommon::IUsbDriverInstaller::PortDenied;
        graph.helper = false;
        QVERIFY(graph.build());
        // Set up before the language is chosen: the check runs when the state is entered, and a
        // next() sent at that moment would otherwise be missed.
        QSignalSpy passed(graphObject<AdminNeededState>(graph.screens, "AdminNeededState"),
                          &AdminNeededState::next);
        Q_EMIT graphObject<SelectLanguage>(graph.screens, "SelectLanguage")->languageSelected();
        QTRY_VERIFY(graph.isIn("AdminNeededState"));
        // The check runs on entry: refused, the state does not let the user on.
        QCOMPARE(passed.size(), 0);
        QVERIFY(graphObject<AdminNeededWidget>(graph.screens, "AdminNeededWidget")
                    ->isVisibleTo(graph.screens.mainWindow()));
        // Going back and choosing the language again shows that the state can be entered twice and
        // stops the person each time. The second visit then leaves by quitting, which has to
        // finish the screen machine.
        Q_EMIT graphObject<AdminNeededWidget>(graph.screens, "AdminNeededWidget")->previous();
        QTRY_VERIFY(graph.isIn("SelectLanguage"));
        Q_EMIT graphObject<SelectLanguage>(graph.screens, "SelectLanguage")->languageSelected();
        QTRY_VERIFY(graph.isIn("AdminNeededState"));
        QSignalSpy finished(graph.screens.screenMachine(), &QStateMachine::finished);
        Q_EMIT graphObject<AdminNeededWidget>(graph.screens, "AdminNeededWidget")->quitProgram();
        QTRY_COMPARE(finished.size(), 1);
    }

    void ruleIsInstalledAfterTheLicence()
    {
        GraphFixture graph;
        // helper stays true, the one difference from the test above. The same refusal then lets
        // the person pass on to the licence, and the installation follows once dialogs are on.
        graph.access = HalvexCommon::IUsbDriverInstaller::PortDenied;
        QVERIFY(graph.build());
        graph.acceptLicence();
        QTRY_VERIFY(graph.isIn("DriverInstalledState"));
        QVERIFY(graph.isIn("DriverInstallerTopState"));
        DriverInstalledWidget* installed =
            graphObject<DriverInstallerTopState>(graph.screens, "DriverInstallerTopState")->installedWidget();
        QCOMPARE(graphObject<QStackedWidget>(graph.screens, "DialogStack")->currentWidget(), installed);
        QTRY_VERIFY(graph.screens.dialogWindow()->isVisibleTo(graph.screens.mainWindow()));
        installed->findChild<QPushButton*>()->click();
        // No speaker was ever plugged in: the USB dialogs take over.
        QTRY_VERIFY(graph.isIn("PlugInBramlet"));
    }

    void systemInformationFromTheHelpMenu()
    {
        GraphFixture graph;
        QVERIFY(graph.startSpeakers(1));
        QVERIFY(graph.build());
        graph.acceptLicence();
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);
        AboutWidget* about = graphObject<AboutWidget>(graph.screens, "AboutBramlet");
        // Before the first opening the widget holds no manager, so whatever the page shows later
        // was fetched for this opening.
        QVERIFY(about->getAboutScreenManager().isNull());
        Q_EMIT graph.screens.mainWindow()->sigActivateSystemInformation();
        QTRY_VERIFY(graph.isIn("About"));
        QCOMPARE(graphObject<QStackedWidget>(graph.screens, "DialogStack")->currentWidget(), about);
        QVERIFY(about->isActive());
        // The text has to come from the speaker and arrives some time after the dialog opens,
        // hence the polling.
        QTRY_VERIFY(about->pageHtml().contains(QStringLiteral("1.1.7.5018")));
        Q_EMIT about->sigCloseAbout();
        QTRY_VERIFY(graph.isIn("NoDialog"));
        QVERIFY(!about->isActive());
        // The speaker going away closes it too.
        Q_EMIT graph.screens.mainWindow()->sigActivateSystemInformation();
        QTRY_VERIFY(graph.isIn("About"));
        Q_EMIT graphObject<UsbBramletStateMonitor>(graph.screens, "UsbBramletStateMonitor")
            ->noUsbBramletsConnected();
        // Only the leaving is checked. The signal was emitted by hand while the virtual speaker is
        // still plugged in, so which state follows is not fixed.
        QTRY_VERIFY(!graph.isIn("About"));
    }

    // A speaker port that cannot be opened: a real pseudo-terminal, its cause found by the real
    // diagnosis. The tests may run as root, whom no permission stops, so the open is refused
    // exactly while the diagnosis finds a cause.
    void portCauseDialog_data()
    {
        QTest::addColumn<int>("cause");
        QTest::addRow("no permission") << int(IPortAccessDiagnoser::NoAccess);
        QTest::addRow("held by another program") << int(IPortAccessDiagnoser::InUse);
    }
    void portCauseDialog()
    {
        QFETCH(int, cause);
        // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test
        // process. The master stays open for the whole test, since the slave's path exists only as
        // long as it does.
        const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
        QVERIFY(master >= 0);
        const auto closeMaster = qScopeGuard([master] { ::close(master); });
        // Both steps have to come before the slave side can be opened. ptsname() returns a buffer
        // that a later call may overwrite, so its text is copied into a QString at once.
        QCOMPARE(::grantpt(master), 0);
        QCOMPARE(::unlockpt(master), 0);
        const QString port = QString::fromLocal8Bit(::ptsname(master));
        // Replaces the question of whether this user may open the port, which root would always be
        // granted, by a look at the owner's read and write bits. Mode 0 fails it; 0620 passes, as
        // 0620 & 0600 is 0600. A path that cannot be examined counts as no access.
        HalvexCommon::LinuxPortAccessDiagnoser diagnoser([](const QString& path) {
            struct stat status
            {};
            return ::stat(QFile::encodeName(path).constData(), &status) == 0 &&
                   (status.st_mode & 0600) == 0600;
        });

        int opens = 0;
        GraphFixture graph;
        graph.extraPorts = {port};
        graph.beforeMonitoring = [&] {
            ConnectionManager* connections = graph.io.getConnectionManager();
            // The connection manager keeps a pointer to the diagnoser, which is declared before
            // the graph and so outlives it.
            connections->setPortAccessDiagnoser(&diagnoser);
            connections->setConnectionFactory([&diagnoser, &opens](const QString& name) {
                ++opens;
                auto device = std::make_unique<ScriptedSerialPort>(name);
                // The scripted port opens exactly when the diagnosis finds nothing to blame.
                // Dialog and port therefore always agree, and removing the cause makes the next
                // attempt succeed.
                device->openSucceeds = diagnoser.diagnose(name).cause == IPortAccessDiagnoser::Unknown;
                return QSharedPointer<BramletConnection>(new SerialPortConnection(std::move(device)));
            });
        };
        QProcess holder;
        if (cause == IPortAccessDiagnoser::NoAccess) {
            QCOMPARE(::chmod(QFile::encodeName(port).constData(), 0), 0);
        } else {
            // The sleeping process has the port as its standard input, which keeps it open in
            // another program for as long as the process lives.
            holder.setStandardInputFile(port);
            holder.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
            // The process must be running before the graph is built, or the first attempt could
            // find the port free.
            QVERIFY(holder.waitForStarted());
        }
        QVERIFY(graph.build());
        graph.acceptLicence();
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("PortAccessProblem"), kSpeakerTimeout);
        PortAccessProblemWidget* problem =
            graphObject<PortAccessProblemWidget>(graph.screens, "PortAccessProblemWidget");
        QCOMPARE(graphObject<QStackedWidget>(graph.screens, "DialogStack")->currentWidget(), problem);
        QCOMPARE(problem->cause(), cause);
        if (cause == IPortAccessDiagnoser::InUse) {
            // The program's name and process number have to be in the text for a screen reader, so
            // the person can tell what to close.
            QVERIFY2(problem->accessibleDescription().contains(
                         QStringLiteral("sleep (PID %1)").arg(holder.processId())),
                     qPrintable(problem->accessibleDescription()));
        }
        // Stays while the cause does: the port is tried again and refuses again (the monitor
        // reports no speaker meanwhile).
        const int opensShown = opens;
        // Asks for two further attempts, not one. With 3 opens when the dialog was seen, the wait
        // ends at 5; the fourth has then been fully dealt with, and the dialog must still be
        // there.
        QTRY_VERIFY_WITH_TIMEOUT(opens > opensShown + 1, kSpeakerTimeout);
        QVERIFY(graph.isIn("PortAccessProblem"));
        QCOMPARE(problem->cause(), cause);
        if (cause == IPortAccessDiagnoser::NoAccess) {
            // The way in from the dialog: the installation, then back while the port still refuses.
            QVERIFY(problem->offersAllowAccess());
            // Takes effect although the graph is built: the installer made for the click below
            // reads this value.
            graph.access = HalvexCommon::IUsbDriverInstaller::PortDenied;
            problem->findChild<QPushButton*>(QStringLiteral("PA_PushButton_AllowAccess"))->click();
            QTRY_VERIFY(graph.isIn("DriverInstalledState"));
            graphObject<DriverInstallerTopState>(graph.screens, "DriverInstallerTopState")
                ->installedWidget()
                ->findChild<QPushButton*>()
                ->click();
            // The installation is only played through by the fake installer. The port still has
            // mode 0, so the next attempt is refused and the dialog has to return.
            QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("PortAccessProblem"), kSpeakerTimeout);
        }

        if (cause == IPortAccessDiagnoser::NoAccess) {
            // Brings back the owner's read and write bits, after which the diagnosis finds no
            // cause and the port opens.
            QCOMPARE(::chmod(QFile::encodeName(port).constData(), 0620), 0);
        } else {
            holder.kill();
            // The port is free only when the process has really ended, so killing it is not
            // enough.
            QVERIFY(holder.waitForFinished());
        }
        QTRY_VERIFY_WITH_TIMEOUT(!graph.isIn("PortAccessProblem"), kSpeakerTimeout);
        QVERIFY(!problem->isBlocked());
    }

    // At start only the language screen is built. The first way out of it builds the rest on the
    // way: the person's language choice, or the system information, a dialog over it.
    void laterScreensAreBuiltOnTheWayOut_data()
    {
        QTest::addColumn<bool>("languageChosen");
        QTest::addColumn<QStringList>("reached");
        QTest::addRow("language chosen") << true << QStringList{"AdminNeededState", "EULA"};
        QTest::addRow("system information") << false << QStringList{"About"};
    }

    void laterScreensAreBuiltOnTheWayOut()
    {
        QFETCH(bool, languageChosen);
        QFETCH(QStringList, reached);
        // Built by hand, since GraphFixture::build() itself looks up widgets such as the network
        // setup screen and would not leave the graph in its first state.
        ScreenGraphInputs inputs;
        ScreenBuilder screens;
        inputs.handTo(screens);
        QVERIFY(screens.buildScreens());
        QVERIFY(QTest::qWaitFor([&screens] {
            return screens.screenMachine()->isRunning() && screens.dialogMachine()->isRunning();
        }));
        QVERIFY(!screens.hasLaterScreens());
        QVERIFY(!screens.mainWindow()->findChild<QWidget*>(QStringLiteral("EulaWidget")));
        // Set up before the first way out is taken, so that it counts every time the later screens
        // are reported ready.
        QSignalSpy ready(&screens, &ScreenBuilder::laterScreensReady);

        if (languageChosen)
            Q_EMIT graphObject<SelectLanguage>(screens, "SelectLanguage")->languageSelected();
        else
            Q_EMIT screens.mainWindow()->sigActivateSystemInformation();
        // Any one of the names is enough, because "AdminNeededState" may already have given way to
        // "EULA" when it is polled. A state that is not built yet is null and counts as not
        // reached.
        const auto arrived = [&screens, &reached] {
            return std::any_of(reached.cbegin(), reached.cend(), [&screens](const QString& name) {
                QAbstractState* state = screens.state(name);
                return state && state->machine()->configuration().contains(state);
            });
        };
        QTRY_VERIFY(arrived());
        QCOMPARE(ready.size(), 1);
        QVERIFY(screens.hasLaterScreens());
        if (!languageChosen) {
            QCOMPARE(graphObject<QStackedWidget>(screens, "DialogStack")->currentWidget(),
                     graphObject<QWidget>(screens, "AboutBramlet"));
        }
        // The rest of the graph is there too: nothing is built twice.
        QVERIFY(screens.state(QStringLiteral("NetworkSetup")));
        // Looking up another state afterwards must not start the building a second time.
        QCOMPARE(ready.size(), 1);
        // The same order as in the fixture's destructor: the inputs are released only when the
        // screens that were given them are gone.
        screens.destroyScreens();
        inputs.release();
    }

    // A link may find the bad audio module while the language screen is shown: the update button
    // of the confirmation screen, built later, is greyed out all the same.
    void updateBlockedBeforeTheLaterScreensStaysBlocked()
    {
        ScreenGraphInputs inputs;
        ScreenBuilder screens;
        inputs.handTo(screens);
        QVERIFY(screens.buildScreens());
        BramletManager manager;
        screens.connectBramletManager(&manager);
        // Sent while the button does not exist. The graph has to remember the verdict and apply it
        // when the confirmation screen is built.
        Q_EMIT manager.sigDisableBramletSoftwareUpdateFromVelto(true);
        QVERIFY(!screens.hasLaterScreens());
        // No event loop has run and no signal has left the language screen, so the lookup itself
        // has to bring the later screens into being.
        auto* check = graphObject<ConfirmedConnectionWidget>(screens, "ConfirmedConnectionWidget")
                          ->findChild<QPushButton*>(QStringLiteral("CC_PushButton_Check"));
        QVERIFY(check);
        QVERIFY(!check->isEnabled());
        // The other direction, with the button present: the connection has to be live, not a value
        // applied once while building.
        Q_EMIT manager.sigDisableBramletSoftwareUpdateFromVelto(false);
        QVERIFY(check->isEnabled());
        // Called before the local manager goes out of scope, because the screens are connected to
        // it.
        screens.destroyScreens();
        inputs.release();
    }

    // The bad module's verdict blocks updates only; its dialog, whose one button ends the program,
    // is left to the developer window.
    void badModuleIsReportedWithoutBlocking()
    {
        GraphFixture graph;
        QVERIFY(graph.startSpeakers(1, {"--mode", "shell", "--bco-version", "I2013031318219423"}));
        QVERIFY(graph.build());
        QSignalSpy verdict(graphObject<UsbBramletStateMonitor>(graph.screens, "UsbBramletStateMonitor"),
                           &UsbBramletStateMonitor::sigBramletHasBadBCOVersion);
        graph.acceptLicence();
        // Both conditions in one poll: the verdict has come in from the speaker and the dialog
        // machine has settled with no dialog open.
        QTRY_VERIFY_WITH_TIMEOUT(!verdict.isEmpty() && graph.isIn("NoDialog"), kSpeakerTimeout);
        // The speaker's own verdict may have arrived while dialogs were still off. Sending it
        // again now, in "NoDialog", shows that it opens nothing there either; processing the
        // events gives the machine the chance to react.
        Q_EMIT graphObject<UsbBramletStateMonitor>(graph.screens, "UsbBramletStateMonitor")
            ->sigBramletHasBadBCOVersion();
        QCoreApplication::processEvents();
        QVERIFY(graph.isIn("NoDialog"));
        QVERIFY(!graph.isIn("BadBCOVersionDiscovered"));
    }

    void manualSetupAndAdvancedConfiguration_data()
    {
        QTest::addColumn<bool>("advancedFails");
        QTest::addRow("manual screen loses the speaker") << false;
        QTest::addRow("advanced screen loses the speaker") << true;
    }
    void manualSetupAndAdvancedConfiguration()
    {
        QFETCH(bool, advancedFails);
        GraphFixture graph;
        QVERIFY(graph.startSpeakers(1));
        QVERIFY(graph.build());
        graph.acceptLicence();
        QTRY_VERIFY_WITH_TIMEOUT(graph.isIn("NoDialog"), kSpeakerTimeout);
        // The network setup screen that leads here is not part of this graph yet: jump in.
        auto* swoosh = qobject_cast<QState*>(graph.screens.state(QStringLiteral("Swoosh")));
        // A plain QObject serves as the trigger, because changing its name emits a signal. The
        // transition sits on "Swoosh" and so works from whichever child screen is active.
        QObject jump;
        swoosh->addTransition(&jump, &QObject::objectNameChanged,
                              graph.screens.state(QStringLiteral("ManualNetworkSetup")));
        jump.setObjectName(QStringLiteral("go"));
        QTRY_VERIFY(graph.isIn("ManualNetworkSetup"));
        ManualNetworkSetupWidget* manual =
            graphObject<ManualNetworkSetupWidget>(graph.screens, "ManualNetworkSetupWidget");
        AdvancedConfigurationWidget* advanced =
            graphObject<AdvancedConfigurationWidget>(graph.screens, "AdvancedConfigurationWidget");
        QVERIFY(manual->isActive());

        Q_EMIT graph.screens.mainWindow()->sigActivateAdvancedConfiguration();
        QTRY_VERIFY(graph.isIn("AdvancedConfigurationFromManualSetup"));
        // Exactly one of the two screens may be active. Checking both catches a screen that was
        // covered but not told to stop.
        QVERIFY(advanced->isActive() && !manual->isActive());
        auto* pages = qobject_cast<QStackedLayout*>(
            graphObject<SwooshWidget>(graph.screens, "SwooshWidget")->body()->layout());
        QVERIFY(pages);
        QCOMPARE(pages->currentWidget(), advanced);
        if (!advancedFails) {
            // The state entered from the manual screen has to lead back to the manual screen; the
            // advanced screen opened from the network setup has a state of its own.
            Q_EMIT advanced->done();
            QTRY_VERIFY(graph.isIn("ManualNetworkSetup"));
            QVERIFY(manual->isActive() && !advanced->isActive());
        }
        // The cast gives both branches of the choice the common base type, which declares the
        // signal sent next.
        ScreenWidget* failing = advancedFails ? static_cast<ScreenWidget*>(advanced) : manual;
        Q_EMIT failing->sigCantTalkToDevice();
        QTRY_VERIFY(graph.isIn("BramletNeedsReboot"));
    }
};

// Provides the application object that the widgets need and runs the private slots as tests. The
// moc file included after it is required because classes with Q_OBJECT are declared in this source
// file and not in a header.
QTEST_MAIN(TestScreenGraph)
#include "tst_screengraph.moc"
