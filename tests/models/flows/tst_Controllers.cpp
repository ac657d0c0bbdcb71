/*
 * Exercises three request controllers and a status poller against a scripted connection that
 * answers only when a test tells it to. ModelFixture keeps the sent requests and passes replies
 * back through the models coupled to it, so a silent speaker is simply a request left unanswered.
 * A test couples its models, plugs in, hands the models to a controller or the poller, acts, and
 * then compares the signals seen with the expected ones. Where a model is coupled relative to the
 * plug-in matters, because a coupled model may ask on its own at that moment.
 */
#include "ConnectionStatusModel.h"
#include "ConnectionStatusPoller.h"
#include "DeviceNameController.h"
#include "DeviceNameModel.h"
#include "LoggerFactory.h"
#include "ModelFixture.h"
#include "NetworkConfigurationController.h"
#include "WifiProfileController.h"
#include "WifiProfileModel.h"

#include <QLoggingCategory>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

// The controllers bound a silent speaker; the poller turns state changes
// into one signal each.
class TestControllers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Each expiry writes an error line; nobody reads the log here.
        HalvexCommon::LoggerFactory::instance().getLogger()->disable();
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false"));
    }

    void failSafeOnASilentSpeaker_data()
    {
        // The text selects the branch in the test: a leading "name" picks the name controller and
        // a trailing "get" picks reading over setting. Any text other than "name..." or
        // "configuration" lands in the Wi-Fi profile branch, so a new row must fit this pattern.
        QTest::addColumn<QString>("controller");
        QTest::newRow("device name, get") << "name get";
        QTest::newRow("device name, set") << "name set";
        QTest::newRow("network configuration") << "configuration";
        QTest::newRow("Wi-Fi profile") << "profile";
    }

    void failSafeOnASilentSpeaker()
    {
        QFETCH(QString, controller);
        ModelFixture f;
        QSharedPointer<DeviceNameModel> names(new DeviceNameModel);
        QSharedPointer<WifiProfileModel> profiles(new WifiProfileModel);
        f.couple(*profiles);
        // The profile model is coupled by now, and the count of one sent request further down
        // relies on it asking nothing at the plug-in.
        f.plugIn();
        f.couple(*names); // coupled after the plug-in: it does not ask on its own

        DeviceNameController nameController;
        NetworkConfigurationController configurationController;
        WifiProfileController profileController;
        nameController.setModel(names);
        configurationController.setModel(profiles);
        profileController.setModel(profiles);
        QObject* guard = nullptr;
        if (controller.startsWith(QLatin1String("name"))) {
            nameController.setFailSafeInterval(50);
            guard = &nameController;
            if (controller.endsWith(QLatin1String("get")))
                nameController.getDeviceName();
            else
                nameController.setDeviceName(QStringLiteral("Kitchen"));
        } else if (controller == QLatin1String("configuration")) {
            configurationController.setFailSafeInterval(50);
            guard = &configurationController;
            configurationController.getNetworkConfiguration();
        } else {
            profileController.setFailSafeInterval(50);
            guard = &profileController;
            profileController.addWifiProfile(
                {QStringLiteral("Home"), QStringLiteral("NONE"), QString(), QString()});
        }
        // Exactly one request is out and stays unanswered, so only the 50 ms limit can end the
        // operation.
        QCOMPARE(f.connection->sent.size(), 1);
        // The spy can be attached after the request because a timer fires only from the event
        // loop, which first runs in the QTRY_COMPARE below. guard is a plain QObject pointer, so
        // the signal is looked up by name.
        QSignalSpy expired(guard, signalNamed(*guard, "sigFailSafeTimerExpired").constData());
        QTRY_COMPARE(expired.size(), 1);
        // Three times the 50 ms limit: a timer that kept repeating would show up as a second
        // expiry.
        QTest::qWait(150);
        QCOMPARE(expired.size(), 1);
        // Nothing stale goes out later: the model's pending work is gone.
        QVERIFY(names->isIdle());
        QVERIFY(profiles->isIdle());
    }

    void aHeldNameStopsTheTimerAtOnce()
    {
        ModelFixture f;
        QSharedPointer<DeviceNameModel> names(new DeviceNameModel);
        f.couple(*names);
        f.plugIn();
        // The name reaches the model before the controller exists, so getDeviceName() below can be
        // served from what the model holds.
        f.answer(QStringLiteral("GetDevName"), QStringLiteral("Tavrin Air"));
        DeviceNameController controller;
        controller.setModel(names);
        TextSpy got(&controller, &DeviceNameController::sigGetDeviceNameComplete);
        controller.getDeviceName();
        // No event loop runs between the call and this check, so the signal has to come from
        // inside getDeviceName() itself.
        QCOMPARE(got.texts, QStringList{QStringLiteral("Tavrin Air")});
        QVERIFY(!controller.isGuarding());
    }

    void pollerSignalsOnlyOnChange_data()
    {
        // Reading "connecting, connecting, connected": the second answer repeats the first and
        // adds nothing, so three polls give two transitions. A settled end, connected or
        // disconnected, also stops the polling.
        QTest::addColumn<QStringList>("answers"); // GetWifiSts answers, one per poll
        QTest::addColumn<QStringList>("transitions");
        QTest::addColumn<bool>("stillPolling");
        QTest::newRow("connecting, connecting, connected")
            << QStringList{"connecting", "connecting", "connected"} << QStringList{"connecting", "connected"}
            << false;
        QTest::newRow("reconnecting, connecting, disconnected")
            << QStringList{"reconnecting", "connecting", "disconnected"}
            << QStringList{"reconnecting", "connecting", "disconnected"} << false;
        // This status has no signal of its own and is not an end either, so the poller and its
        // fail-safe must both still run after two answers.
        QTest::newRow("disconnecting: no signal")
            << QStringList{"disconnecting", "disconnecting"} << QStringList{} << true;
        // The speaker's word has a double "l", while the label for the poller's signal has one.
        QTest::newRow("cancelling, cancelling, disconnected")
            << QStringList{"cancelling", "cancelling", "disconnected"}
            << QStringList{"canceling", "disconnected"} << false;
    }

    void pollerSignalsOnlyOnChange()
    {
        QFETCH(QStringList, answers);
        QFETCH(QStringList, transitions);
        QFETCH(bool, stillPolling);
        ModelFixture f;
        QSharedPointer<ConnectionStatusModel> model(new ConnectionStatusModel);
        f.couple(*model);
        f.plugIn();
        ConnectionStatusPoller poller;
        poller.setStatusModel(model);
        poller.setPollInterval(20);
        QStringList seen;
        // The fail-safe is listed with the transitions, so an unwanted expiry would appear in seen
        // and break the comparison.
        const QList<QPair<void (ConnectionStatusPoller::*)(), QString>> signalNames{
            {&ConnectionStatusPoller::sigTransitionToConnecting, "connecting"},
            {&ConnectionStatusPoller::sigTransitionToReconnecting, "reconnecting"},
            {&ConnectionStatusPoller::sigTransitionToConnected, "connected"},
            {&ConnectionStatusPoller::sigTransitionToCanceling, "canceling"},
            {&ConnectionStatusPoller::sigTransitionToDisconnected, "disconnected"},
            {&ConnectionStatusPoller::sigFailSafeTimerExpired, "expired"}};
        // The init-capture copies the name, since C++17 does not let a lambda capture a structured
        // binding directly.
        for (const auto& [signal, name] : signalNames)
            connect(&poller, signal, this, [&seen, name = name] { seen << name; });

        poller.startPolling();
        for (const QString& answer : answers) {
            // An answer needs an open request, so each round first waits for the next poll to go
            // out. The first request comes from startPolling(), the later ones from the 20 ms
            // interval.
            QTRY_VERIFY(f.proxy()->isBusy());
            QCOMPARE(f.lastSent(), QStringLiteral("GetWifiSts"));
            f.answer(QStringLiteral("GetWifiSts"), answer);
        }
        QCOMPARE(seen, transitions);
        QCOMPARE(poller.isPolling(), stillPolling);
        QCOMPARE(poller.isFailSafeRunning(), stillPolling);

        // A late answer after the poller stopped changes nothing.
        poller.stopPolling();
        // The slot is called directly, past the model. In the disconnecting row seen is empty, so
        // a poller that still listened would add "connected" here.
        poller.connectionStatus(ConnectionStatusModel::Connected);
        QCOMPARE(seen, transitions);
    }

    void pollerRestartKeepsTheRhythm()
    {
        ModelFixture f;
        QSharedPointer<ConnectionStatusModel> model(new ConnectionStatusModel);
        f.couple(*model);
        f.plugIn();
        ConnectionStatusPoller poller;
        poller.setStatusModel(model);
        QSignalSpy connecting(&poller, &ConnectionStatusPoller::sigTransitionToConnecting);
        poller.startPolling();
        f.answer(QStringLiteral("GetWifiSts"), QStringLiteral("connecting"));
        poller.startPolling(); // asks at once, keeps the last status
        // The second request is counted without running the event loop, so it must come from
        // startPolling() and not from the interval timer.
        QCOMPARE(f.sentCount(QStringLiteral("GetWifiSts")), 2);
        f.answer(QStringLiteral("GetWifiSts"), QStringLiteral("connecting"));
        // Had the restart forgotten the status, the repeated "connecting" would count as a change
        // and give a second signal.
        QCOMPARE(connecting.size(), 1);
        QCOMPARE(poller.lastStatus(), int(ConnectionStatusModel::Connecting));
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestControllers)
#include "tst_Controllers.moc"
