/*
 * Checks the order and the abandonment of requests behind the network setup and About screens,
 * with a scripted speaker in place of a real one. NetworkRig brings a manager, its three models
 * and the fixture to the state where the name and a first scan have been answered. From there a
 * test starts a send, either directly or through JoinSession or WifiProfileController, and
 * compares the requests that left with the acknowledgements, refusals and expiries that came back.
 * The serve() helper plays the speaker until it is idle; leaving a request unanswered plays a
 * speaker that hangs.
 */
#include "AboutScreenManager.h"
#include "BramletStatusModel.h"
#include "DeviceNameModel.h"
#include "IpAddressModel.h"
#include "JoinSession.h"
#include "MacAddressModel.h"
#include "ModelFixture.h"
#include "NetworkSetupScreenManager.h"
#include "ProductIdModel.h"
#include "RssiModel.h"
#include "SerialNumberModel.h"
#include "SoftwareVersionModel.h"
#include "SsidListModel.h"
#include "SsidModel.h"
#include "WifiProfileController.h"
#include "WifiProfileModel.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Uses every profile field, so sending it takes the full series SetSSID, SetSecurity, SetCipher,
// SetPassphrase, NetCfgFin.
const WifiProfile homeProfile{QStringLiteral("Home"), QStringLiteral("WPAPSK"), QStringLiteral("AES"),
                              QStringLiteral("correct horse")};

// Answers whatever the models ask, from the table ("ok" otherwise), until
// nothing more is asked.
void serve(ModelFixture& f, const QHash<QString, QByteArray>& replies)
{
    // The cap of 50 rounds keeps a model that asks again after every answer from hanging the test.
    for (int i = 0; i < 50 && f.proxy()->isBusy(); ++i) {
        // The method is read before answering, because the answer may send the next request and
        // change lastSent().
        const QString method = f.lastSent();
        f.answer(replies.contains(method) ? replies.value(method) : ModelFixture::reply(method));
        // Lets follow-up requests that are queued in the event loop go out before the loop asks
        // again whether the speaker is busy.
        QCoreApplication::processEvents();
    }
}

// The network setup screen's manager over its three models and a scripted
// speaker that has told its name and shown its networks.
struct NetworkRig
{
    // Pass an empty list for a speaker whose first scan finds nothing; the default shows one
    // network, "Home".
    explicit NetworkRig(const QList<ScanLine>& networks = {ScanLine(QStringLiteral("Home"))})
    {
        // The models are coupled before plugIn() so that they ask by themselves there, and those
        // requests are what serve() then answers.
        f.couple(*names);
        f.couple(*scan);
        f.couple(*profiles);
        manager.setModels(names, scan, profiles);
        // theNagRunsOnlyWhileTheScreenWaitsForItsList recognises the nag timer by this interval,
        // so the two numbers must stay equal.
        manager.setNagInterval(10);
        f.plugIn(); // asks the name and the networks
        serve(f, {{QStringLiteral("GetDevName"),
                   ModelFixture::reply(QStringLiteral("GetDevName"), QStringLiteral("Tavrin Air"))},
                  {QStringLiteral("GetAPs"), ModelFixture::scanReply(networks)}});
        manager.getDeviceName();
    }

    // Answers "ok" to every request of the series until the speaker is idle.
    void answerSeries() { serve(f, {}); }

    // Members are destroyed in reverse order: the manager goes first, then the models, and the
    // fixture they are coupled to goes last. Keep this order when adding members.
    ModelFixture f;
    QSharedPointer<DeviceNameModel> names{new DeviceNameModel};
    QSharedPointer<SsidListModel> scan{new SsidListModel};
    QSharedPointer<WifiProfileModel> profiles{new WifiProfileModel};
    NetworkSetupScreenManager manager;
};

} // namespace

class TestScreenManagers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false")); }

    void nameGoesBeforeTheProfile_data()
    {
        // Each row pairs the name the user typed with the exact requests expected. The rig's
        // speaker is called "Tavrin Air", so that name means no change and "Kitchen" means a
        // rename.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("requests");
        QTest::newRow("name unchanged: the profile goes at once")
            << "Tavrin Air"
            << QStringList{"SetSSID", "SetSecurity", "SetCipher", "SetPassphrase", "NetCfgFin"};
        QTest::newRow("new name: the profile waits for its acknowledgement")
            << "Kitchen"
            << QStringList{"SetDevName", "SetSSID", "SetSecurity", "SetCipher", "SetPassphrase", "NetCfgFin"};
    }

    void nameGoesBeforeTheProfile()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, requests);
        NetworkRig rig;
        // The rig has already sent its own opening requests; mid(before) cuts them off so that
        // only the series under test is compared.
        const int before = int(rig.f.connection->sent.size());
        QSignalSpy nameAck(&rig.manager, &NetworkSetupScreenManager::sigSetNameAck);
        QSignalSpy profileAck(&rig.manager,
                              &NetworkSetupScreenManager::sigWifiProfileAndNetworkConfigurationAck);

        rig.manager.setDeviceName(name);
        rig.manager.setWifiProfile(homeProfile);
        // Only the first request can be out, as each later one waits for the answer before it:
        // SetSSID for the unchanged name, SetDevName for the new one.
        QCOMPARE(rig.f.lastSent(), requests.constFirst());
        // An unchanged name is acknowledged inside setDeviceName(), without any request. A new
        // name has no acknowledgement until the speaker answers.
        QCOMPARE(nameAck.size(), name == QLatin1String("Tavrin Air") ? 1 : 0);
        rig.answerSeries();

        QCOMPARE(rig.f.sentMethods().mid(before), requests);
        // Still one in both rows: the early acknowledgement of an unchanged name is not repeated
        // once the profile is through.
        QCOMPARE(nameAck.size(), 1);
        QCOMPARE(profileAck.size(), 1);
        QCOMPARE(rig.manager.setState(), NetworkSetupScreenManager::IDLE);
        QCOMPARE(rig.manager.getDeviceName(), name);
    }

    // When the 60 s limit for the set expires, the manager starts afresh, so
    // the user's next Connect is sent instead of being ignored.
    void setExpiryLetsTheUserConnectAgain_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("silent while setting the name") << "Kitchen";
        QTest::newRow("silent while sending the profile") << "Tavrin Air";
    }

    void setExpiryLetsTheUserConnectAgain()
    {
        QFETCH(QString, name);
        NetworkRig rig;
        // Shortens the limit to 100 ms so that the expiry comes within the test's wait.
        rig.manager.setSetFailSafeInterval(100);
        QSignalSpy failSafe(&rig.manager, &NetworkSetupScreenManager::sigFailSafeTimeout);
        QSignalSpy profileAck(&rig.manager,
                              &NetworkSetupScreenManager::sigWifiProfileAndNetworkConfigurationAck);

        rig.manager.setDeviceName(name);
        rig.manager.setWifiProfile(homeProfile);
        // The request left hanging: SetDevName for "Kitchen", SetSSID for "Tavrin Air".
        const QString stuck = rig.f.lastSent();
        QTRY_COMPARE(failSafe.size(), 1);
        QCOMPARE(rig.manager.setState(), NetworkSetupScreenManager::IDLE);
        // With "Kitchen" the profile was still held back behind the name. If that flag survived
        // the expiry, the old profile could go out after a later acknowledgement.
        QVERIFY(!rig.manager.isWaitingToSendWifiProfile());
        // Idle models matter as much as the idle manager, since a model with pending work could
        // continue the old series by itself.
        QVERIFY(rig.profiles->isIdle());
        QVERIFY(rig.names->isIdle());

        // The stuck request's answer comes late; nothing follows from it.
        const int before = int(rig.f.connection->sent.size());
        rig.f.answer(stuck);
        // In a live series this answer would bring the next request, such as SetSecurity after
        // SetSSID. An unchanged count shows the series is dead.
        QCOMPARE(rig.f.connection->sent.size(), before);

        rig.manager.setDeviceName(name);
        rig.manager.setWifiProfile(homeProfile);
        rig.answerSeries();
        QCOMPARE(profileAck.size(), 1);
        // NetCfgFin closes a series, so a count of one over the whole test means that only the
        // second Connect was carried through.
        QCOMPARE(rig.f.sentCount(QStringLiteral("NetCfgFin")), 1);
        QCOMPARE(failSafe.size(), 1);
    }

    // A screen left while its send is under way: nothing more of it goes out, no fail-safe speaks
    // later, and the next Connect is sent.
    void aDroppedSendSendsNothingMore_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("while setting the name") << "Kitchen";
        QTest::newRow("while sending the profile") << "Tavrin Air";
    }

    void aDroppedSendSendsNothingMore()
    {
        QFETCH(QString, name);
        NetworkRig rig;
        // Must stay below the 200 ms wait further down, or a guard left running would go
        // unnoticed.
        rig.manager.setSetFailSafeInterval(100);
        JoinSession join;
        // The session gets the same models as the manager, so dropping a send can clear both
        // sides.
        join.setDeviceNameModel(rig.names);
        join.setWifiProfileModel(rig.profiles);
        join.setScreenManager(&rig.manager);
        QSignalSpy failSafe(&rig.manager, &NetworkSetupScreenManager::sigFailSafeTimeout);
        QSignalSpy acknowledged(&join, &JoinSession::profileAcknowledged);

        join.send(name, homeProfile);
        const QString stuck = rig.f.lastSent();
        // The checks that follow run before any event is processed, so the drop has to be complete
        // when resetSending() returns.
        join.resetSending();
        QCOMPARE(join.stage(), JoinSession::Stage::Idle);
        QCOMPARE(rig.manager.setState(), NetworkSetupScreenManager::IDLE);
        QVERIFY(!rig.manager.isWaitingToSendWifiProfile());
        QVERIFY(!rig.manager.isGuardingSet());
        const int before = int(rig.f.connection->sent.size());
        rig.f.answer(stuck);
        QCoreApplication::processEvents();
        QCOMPARE(rig.f.connection->sent.size(), before);
        // Twice the 100 ms limit, enough for a fail-safe that was not stopped to show itself.
        QTest::qWait(200);
        QCOMPARE(failSafe.size(), 0);

        join.send(name, homeProfile);
        rig.answerSeries();
        // The dropped send must not have left a state behind that swallows this one or
        // acknowledges it twice.
        QCOMPARE(acknowledged.size(), 1);
        QCOMPARE(rig.f.sentCount(QStringLiteral("NetCfgFin")), 1);
    }

    // Without the manager nothing can go out: the session says so at once instead of waiting.
    void aSessionWithoutAManagerSaysItCannotSend()
    {
        NetworkRig rig;
        JoinSession join;
        // Both models are present, so the absent screen manager is the one thing that keeps this
        // session from sending.
        join.setDeviceNameModel(rig.names);
        join.setWifiProfileModel(rig.profiles);
        QSignalSpy notAnswering(&join, &JoinSession::notAnswering);
        QSignalSpy sending(&join, &JoinSession::sending);
        const int before = int(rig.f.connection->sent.size());
        join.send(QStringLiteral("Kitchen"), homeProfile);
        QCOMPARE(notAnswering.size(), 1);
        // The refusal replaces the start signal: a listener never sees sending for a send that
        // could not begin.
        QCOMPARE(sending.size(), 0);
        QCOMPARE(join.stage(), JoinSession::Stage::Idle);
        QCOMPARE(rig.f.connection->sent.size(), before);
    }

    // A send the model refuses ends at once: after a cancel still being answered the profile goes
    // as soon as the queue is free; a profile without a network name is reported, nothing is sent
    // and no fail-safe runs.
    void aRefusedSendActsAtOnce_data()
    {
        QTest::addColumn<bool>("viaController");
        QTest::addColumn<bool>("busyWithCancel");
        // Two senders times two reasons for refusal gives four rows, and both senders must behave
        // alike.
        for (const bool viaController : {false, true}) {
            const char* who = viaController ? "profile controller" : "network setup manager";
            QTest::addRow("%s, busy with a cancel", who) << viaController << true;
            QTest::addRow("%s, no network name", who) << viaController << false;
        }
    }

    void aRefusedSendActsAtOnce()
    {
        QFETCH(bool, viaController);
        QFETCH(bool, busyWithCancel);
        NetworkRig rig;
        WifiProfileController controller;
        controller.setModel(rig.profiles);
        QSignalSpy managerAck(&rig.manager,
                              &NetworkSetupScreenManager::sigWifiProfileAndNetworkConfigurationAck);
        QSignalSpy managerRefused(&rig.manager, &NetworkSetupScreenManager::sigWifiProfileRefused);
        QSignalSpy controllerRefused(&controller, &WifiProfileController::sigWifiProfileRefused);
        QSignalSpy added(rig.profiles.data(), &WifiProfileModel::sigWifiProfileAdded);
        // Reads the fail-safe state of whichever sender the row uses.
        const auto guarding = [&] {
            return viaController ? controller.isGuarding() : rig.manager.isGuardingSet();
        };

        WifiProfile profile = homeProfile;
        if (busyWithCancel) {
            // The cancel is left unanswered on purpose, which keeps the model's queue occupied
            // when the profile arrives.
            rig.profiles->cancelWifiProfile();
            QCOMPARE(rig.f.lastSent(), QStringLiteral("NetCfgStop"));
        } else {
            profile.ssid.clear();
        }
        const int before = int(rig.f.connection->sent.size());
        if (viaController) {
            controller.addWifiProfile(profile);
        } else {
            // This is the name the speaker already has, so no SetDevName goes out and the profile
            // reaches the model at once.
            rig.manager.setDeviceName(QStringLiteral("Tavrin Air"));
            rig.manager.setWifiProfile(profile);
        }
        // Nothing is sent in either case, but for different reasons: the busy model makes the
        // profile wait, while the nameless profile is turned down for good.
        QCOMPARE(rig.f.connection->sent.size(), before);
        if (!busyWithCancel) {
            QCOMPARE((viaController ? controllerRefused : managerRefused).size(), 1);
            QVERIFY(!guarding());
            QCOMPARE(rig.manager.setState(), NetworkSetupScreenManager::IDLE);
            return;
        }
        // A waiting profile is still guarded, so a cancel that is never answered cannot leave the
        // user waiting without end.
        QVERIFY(guarding());
        rig.f.answer(QStringLiteral("NetCfgStop"));
        // The retry may need a turn of the event loop after the cancel's answer, hence the waiting
        // form of the comparison.
        QTRY_COMPARE(rig.f.lastSent(), QStringLiteral("SetSSID"));
        // Shows that the profile kept for the retry is the one handed over before the cancel was
        // answered.
        QCOMPARE(rig.f.lastSentValue(), QStringLiteral("Home"));
        rig.answerSeries();
        QCOMPARE(added.size(), 1);
        if (!viaController) {
            QCOMPARE(managerAck.size(), 1);
        }
        QVERIFY(!guarding());
        // Being busy is not a refusal to the outside: neither sender may report one for a profile
        // that went through later.
        QCOMPARE(managerRefused.size() + controllerRefused.size(), 0);
    }

    void anEmptyNeighbourhoodIsBelievedOnTheSecondScan()
    {
        NetworkRig rig(QList<ScanLine>{}); // the first scan saw nothing
        QSignalSpy redraw(&rig.manager, &NetworkSetupScreenManager::sigNewInformation);
        // Ten nag intervals, so a redraw wrongly triggered by the first empty scan would have time
        // to appear.
        QTest::qWait(100);
        QCOMPARE(redraw.size(), 0);
        QVERIFY(!rig.manager.haveNetworkData());
        rig.manager.startFetching();
        // startFetching() sends the second scan request itself, which is the one answered below.
        QCOMPARE(rig.f.lastSent(), QStringLiteral("GetAPs"));
        rig.f.answer(ModelFixture::scanReply({}));
        QTRY_COMPARE(redraw.size(), 1);
        // An empty list now counts as data: haveNetworkData() tells whether the result is
        // believed, not whether there are networks.
        QVERIFY(rig.manager.haveNetworkData());
        rig.manager.stopFetching();
    }

    // The nag wakes the program twice a second: only while the screen waits for its first list.
    void theNagRunsOnlyWhileTheScreenWaitsForItsList()
    {
        const auto nagging = [](const NetworkSetupScreenManager& manager) {
            // The timer is found through the manager's child objects, so it has to keep the
            // manager, or one of its children, as its parent.
            const QList<QTimer*> timers = manager.findChildren<QTimer*>();
            return std::any_of(timers.begin(), timers.end(), [](const QTimer* timer) {
                return timer->interval() == 10 && timer->isActive();
            });
        };
        {
            // Left before the list came.
            NetworkRig rig(QList<ScanLine>{});
            // Having no list is not enough to start the nag; the screen must also be fetching.
            QVERIFY(!nagging(rig.manager));
            rig.manager.startFetching();
            QVERIFY(nagging(rig.manager));
            rig.manager.stopFetching();
            QVERIFY(!nagging(rig.manager));
        }
        NetworkRig rig(QList<ScanLine>{});
        rig.manager.startFetching();
        QVERIFY(nagging(rig.manager));
        rig.f.answer(ModelFixture::scanReply({}));
        QTRY_VERIFY(rig.manager.haveNetworkData());
        // The nag has to end by itself once the list is believed, while fetching is still on and
        // before stopFetching() is called.
        QTRY_VERIFY(!nagging(rig.manager));
        // Back on the screen with the list in hand: nothing to wait for.
        rig.manager.stopFetching();
        rig.manager.startFetching();
        QVERIFY(!nagging(rig.manager));
        rig.manager.stopFetching();
    }

    void aboutFindsTheCurrentNetwork_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("quality");
        QTest::addColumn<QString>("channel");
        QTest::newRow("on a network: its entry in the scan list") << true << "70"
                                                                  << "11";
        QTest::newRow("not on a network") << false << ""
                                          << "";
    }

    void aboutFindsTheCurrentNetwork()
    {
        QFETCH(bool, connected);
        QFETCH(QString, quality);
        QFETCH(QString, channel);
        ModelFixture f;
        QSharedPointer<BramletStatusModel> status(new BramletStatusModel);
        QSharedPointer<SsidModel> ssid(new SsidModel(status));
        QSharedPointer<SsidListModel> scan(new SsidListModel);
        // Tells the SSID model about changes of the Wi-Fi state, which it needs to follow the
        // speaker on and off a network.
        connect(status.data(), &BramletStatusModel::sigBramletWifiConnectedStatusChanged, ssid.data(),
                &SsidModel::bramletWifiConnectedStatusChanged);
        // Only these three are coupled. The other models handed to the About manager have no
        // connection here, so none of their requests reach the scripted speaker.
        for (VeltoModel* model : std::initializer_list<VeltoModel*>{status.data(), ssid.data(), scan.data()})
            f.couple(*model);
        AboutScreenManager about;
        about.setModels(QSharedPointer<DeviceNameModel>(new DeviceNameModel),
                        QSharedPointer<ProductIdModel>(new ProductIdModel),
                        QSharedPointer<SerialNumberModel>(new SerialNumberModel),
                        QSharedPointer<MacAddressModel>(new MacAddressModel),
                        QSharedPointer<SoftwareVersionModel>(new SoftwareVersionModel), status, scan, ssid,
                        QSharedPointer<IpAddressModel>(new IpAddressModel(status)),
                        QSharedPointer<RssiModel>(new RssiModel(status)));
        QVERIFY(about.haveModels());
        QSignalSpy newInformation(&about, &AboutScreenManager::newInformation);
        f.plugIn();
        status->heartbeat();
        // Both rows use the same replies except for the connected flag. The scan lists "Home"
        // either way, so the empty values of the second row come from being off the network, not
        // from an absent entry. "Zed" is stronger at 90, so picking the strongest entry instead of
        // the current one would give 90 where 70 is expected.
        serve(f, {{QStringLiteral("GetStatus"), ModelFixture::statusReply(false, false, connected)},
                  {QStringLiteral("GetSSID"),
                   ModelFixture::reply(QStringLiteral("GetSSID"), QStringLiteral("Home"))},
                  {QStringLiteral("GetAPs"),
                   ModelFixture::scanReply(
                       {{QStringLiteral("Home"), 70, QStringLiteral("wpa2aes"), QStringLiteral("11")},
                        {QStringLiteral("Zed"), 90}})}});
        QVERIFY(newInformation.size() > 0);

        // A getter that finds nothing must return false and also empty its argument; the preset
        // text reveals one that leaves the old value in place.
        QString value = QStringLiteral("stale");
        QCOMPARE(about.getSignalQuality(value), connected);
        QCOMPARE(value, quality);
        value = QStringLiteral("stale");
        QCOMPARE(about.getChannel(value), connected);
        QCOMPARE(value, channel);
    }
};

QTEST_GUILESS_MAIN(TestScreenManagers)
#include "tst_ScreenManagers.moc"
