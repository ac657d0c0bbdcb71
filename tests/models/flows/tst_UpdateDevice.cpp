/*
 * Checks the update controller, model and poller against a scripted speaker whose answers the
 * tests supply one at a time. UpdateRig couples the models to the fixture and connects the
 * controller's start signal to the poller. From then on each round is a question from the poller
 * followed by a hand-made reply. Most tests first take the rig onto Wi-Fi and answer the two start
 * requests, because polling begins only after that. Results are read from the log of poller
 * transitions, from the list of sent requests and from the timer intervals. Short intervals are
 * set only where a timer really has to expire.
 */
#include "BramletStatusModel.h"
#include "LoggerFactory.h"
#include "ModelFixture.h"
#include "UpdateDeviceController.h"
#include "UpdateDeviceModel.h"
#include "UpdatePollerLog.h"
#include "UpdateStatusPoller.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Builds one answer to the progress question; for example "loading" and 30 give status loading,
// percentage 30 and result ok. Passing another result, such as "error", makes it an answer that
// reports no progress.
QByteArray updateReply(const QString& word, int percent, const QString& ret = QStringLiteral("ok"))
{
    return QStringLiteral(
               "<methodResp><name>GetUpSts</name><sts>%1</sts><pct>%2</pct><ret>%3</ret></methodResp>")
        .arg(word.toHtmlEscaped())
        .arg(percent)
        .arg(ret)
        .toUtf8();
}

// The update trio on a scripted speaker that is on its Wi-Fi network.
struct UpdateRig
{
    // Both models are coupled before the speaker is plugged in, and the controller and poller get
    // their models before any test can start an update.
    UpdateRig()
    {
        f.couple(*status);
        f.couple(*model);
        f.plugIn();
        controller.setModel(model);
        controller.setStatusModel(status);
        poller.setModel(model);
        poller.setStatusModel(status);
        // Polls are driven by hand.
        poller.setPollInterval(3600000);
        // This connection is what starts the poller in the rig, so a test must let the controller
        // get through its start before calling poll().
        QObject::connect(&controller, &UpdateDeviceController::sigUpdateDeviceStarted, &poller,
                         &UpdateStatusPoller::startPolling);
    }

    // The heartbeat has to ask first, since answer() replies to a request that was sent. The last
    // argument of the status reply carries the Wi-Fi state under test.
    void joinWifi(bool connected)
    {
        status->heartbeat();
        f.answer(ModelFixture::statusReply(false, false, connected));
    }

    // Starts the update and lets the speaker accept it.
    void startUpdate(int rebootTimeSeconds = 40)
    {
        // The answers follow the order of the requests: first the restart time, then the
        // acceptance of the update. The timers derived from the restart time are therefore set
        // before the first poll.
        joinWifi(true);
        controller.updateDevice();
        f.answer(QStringLiteral("GetRbtTm"), QString::number(rebootTimeSeconds));
        f.answer(QStringLiteral("DoWifiUp"));
    }

    // One full round: the question goes out and its answer arrives before the call returns, so the
    // transitions can be checked right afterwards.
    void poll(const QString& word, int percent)
    {
        poller.pollUpdateStatus();
        f.answer(updateReply(word, percent));
    }

    // Members are destroyed in reverse order, so the poller and the controller go first and the
    // fixture with its connection goes last.
    ModelFixture f;
    QSharedPointer<BramletStatusModel> status{new BramletStatusModel};
    QSharedPointer<UpdateDeviceModel> model{new UpdateDeviceModel};
    UpdateDeviceController controller;
    UpdateStatusPoller poller;
};

using Answers = QList<QPair<QString, int>>;

} // namespace

// QFETCH needs the type known to Qt's meta-type system. The macro must stand at global scope,
// hence after the namespace, and the alias keeps the comma of the pair type out of its argument.
Q_DECLARE_METATYPE(Answers)

class TestUpdateDevice : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        HalvexCommon::LoggerFactory::instance().getLogger()->disable();
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false"));
        qRegisterMetaType<Answers>();
    }

    // Each row lists the speaker's answers, the transitions they must produce and whether the
    // poller is still asking afterwards. The two lists differ in length because repeated answers
    // add nothing while skipped end stages are filled in.
    void phases_data()
    {
        QTest::addColumn<Answers>("answers");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<bool>("stillPolling");

        // Six answers become ten transitions. When installing 10 follows loading 80, the poller
        // first logs loading 99 and loading 100; when updated follows installing 80, it logs
        // installing 99 and installing 100.
        QTest::newRow("loading 80 then installing 10: loading ends at 100 first")
            << Answers{{"checking", 0},    {"loading", 30},    {"loading", 80},
                       {"installing", 10}, {"installing", 80}, {"updated", 100}}
            << QStringList{"checking",      "loading 30",    "loading 80",    "loading 99",     "loading 100",
                           "installing 10", "installing 80", "installing 99", "installing 100", "updated"}
            << false;
        QTest::newRow("loading 100 is shown as 99 until installing starts")
            << Answers{{"loading", 100}, {"loading", 100}} << QStringList{"loading 99"} << true;
        // Idle means different things depending on what came before. After installing 50 it
        // completes the update, with installing 100 and then updated; before any progress, as in
        // the next row, it is merely the current state.
        QTest::newRow("idle after installing: the restarted speaker is updated")
            << Answers{{"installing", 50}, {"idle", 0}}
            << QStringList{"installing 50", "installing 100", "updated"} << false;
        QTest::newRow("idle right after the start: keeps polling")
            << Answers{{"idle", 0}, {"checking", 0}} << QStringList{"idle", "checking"} << true;
        // The second answer comes after polling has ended and must leave no further entry.
        QTest::newRow("updated at the first question: finished between two polls")
            << Answers{{"updated", 100}, {"updated", 100}} << QStringList{"updated"} << false;
        QTest::newRow("updated after checking: the rest was missed")
            << Answers{{"checking", 0}, {"updated", 100}} << QStringList{"checking", "updated"} << false;
        QTest::newRow("updated after loading")
            << Answers{{"loading", 40}, {"updated", 100}} << QStringList{"loading 40", "updated"} << false;
        QTest::newRow("no update") << Answers{{"checking", 0}, {"noupdate", 0}}
                                   << QStringList{"checking", "noupdate"} << false;
        // The percentage of a failure answer does not appear in the log: "dl failed" at 40 is
        // logged simply as failed.
        QTest::newRow("failure word")
            << Answers{{"loading", 40}, {"dl failed", 40}} << QStringList{"loading 40", "failed"} << false;
        // The unknown word neither logs a transition nor ends the polling, so loading 5 is still
        // picked up by the next round.
        QTest::newRow("unknown word: no transition")
            << Answers{{"checking", 0}, {"defrosting", 7}, {"loading", 5}}
            << QStringList{"checking", "loading 5"} << true;
    }

    void phases()
    {
        QFETCH(Answers, answers);
        QFETCH(QStringList, expected);
        QFETCH(bool, stillPolling);
        UpdateRig rig;
        UpdatePollerLog transitions(rig.poller);
        rig.startUpdate();
        QVERIFY(rig.poller.isPolling());
        // While the update runs, the poller does the asking, so the heartbeat must be stopped and
        // the status model must say Updating.
        QCOMPARE(rig.status->getUpdatingStatus(), BramletUpdatingStatus::Updating);
        QVERIFY(!rig.status->isHeartbeatRunning());
        for (const auto& [word, percent] : answers)
            rig.poll(word, percent);
        QCOMPARE(transitions.log, expected);
        QCOMPARE(rig.poller.isPolling(), stillPolling);
        // The heartbeat and the poller take turns: one runs exactly when the other does not,
        // however the update ended.
        QCOMPARE(rig.status->isHeartbeatRunning(), !stillPolling);
    }

    void failureData_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("code");
        QTest::newRow("low bat") << "low bat" << 1;
        QTest::newRow("no net") << "no net" << 2;
        QTest::newRow("dl failed") << "dl failed" << 3;
        QTest::newRow("failed") << "failed" << 4;
        QTest::newRow("recovery") << "recovery" << 5;
    }

    // Each failure word must map to its own code, and code and percentage must stay readable after
    // the failure was announced.
    void failureData()
    {
        QFETCH(QString, word);
        QFETCH(int, code);
        UpdateRig rig;
        rig.startUpdate();
        rig.poll(QStringLiteral("loading"), 37);
        // The failure screen asks as soon as the failure is announced.
        int codeWhenAnnounced = -1;
        // The slot runs while poll() handles the answer, so it sees the failure data exactly as
        // they are at the moment of the signal. The code stays -1 if the signal never comes or the
        // model announces before storing the data.
        QObject::connect(rig.model.data(), &UpdateDeviceModel::sigUpdateStatus, rig.model.data(),
                         [&](UpdateDeviceModel::UpdateStatus status) {
                             int percent = 0;
                             if (status == UpdateDeviceModel::Failed)
                                 rig.model->getFailureData(codeWhenAnnounced, percent);
                         });
        rig.poll(word, 37);
        QCOMPARE(codeWhenAnnounced, code);
        // A lost answer afterwards does not wipe what the failure screen reads.
        rig.model->getUpdateDeviceStatus();
        rig.f.answer(updateReply(QString(), 0, QStringLiteral("error")));
        int gotCode = -1;
        int gotPercent = -1;
        rig.model->getFailureData(gotCode, gotPercent);
        QCOMPARE(gotCode, code);
        QCOMPARE(gotPercent, 37);
    }

    // Pins the defaults in milliseconds, from 5000 for a poll to 600000, ten minutes, for the long
    // fail-safe. The dark timer and the installing fail-safe keep theirs only until a restart time
    // is announced.
    void defaultTimers()
    {
        UpdateDeviceModel model;
        UpdateDeviceController controller;
        UpdateStatusPoller poller;
        QCOMPARE(model.darkTimerInterval(), 60000);
        QCOMPARE(controller.failSafeInterval(), 60000);
        QCOMPARE(poller.pollInterval(), 5000);
        QCOMPARE(poller.ioFailSafeInterval(), 60000);
        QCOMPARE(poller.longFailSafeInterval(), 600000);
        QCOMPARE(poller.installingFailSafeInterval(), 180000);
    }

    // The announced seconds are held between 10 and 600. Without the upper bound, 1000000000 s
    // turned into milliseconds would no longer fit an int.
    void restartTime_data()
    {
        QTest::addColumn<int>("announced");
        QTest::addColumn<int>("used");
        QTest::newRow("40 s") << 40 << 40;
        QTest::newRow("0 s: raised to the minimum") << 0 << 10;
        QTest::newRow("10^9 s: lowered to the maximum") << 1000000000 << 600;
        QTest::newRow("negative") << -5 << 10;
    }

    void restartTime()
    {
        QFETCH(int, announced);
        QFETCH(int, used);
        UpdateRig rig;
        QSignalSpy announcedSpy(rig.model.data(), &UpdateDeviceModel::sigRebootTimeUpdate);
        rig.startUpdate(announced);
        QCOMPARE(announcedSpy.size(), 1);
        QCOMPARE(announcedSpy.at(0).at(0).toUInt(), uint(used));
        // For 40 s the dark timer gets 40 * 3000 = 120000 ms and the installing fail-safe 40 *
        // 1000 + 10000 = 50000 ms. Both use the bounded value, so -5 gives 30000 and 20000.
        QCOMPARE(rig.model->darkTimerInterval(), used * 3000);
        QCOMPARE(rig.poller.installingFailSafeInterval(), used * 1000 + 10000);

        // Installing from 75 % on allows the restart time plus 10 s for an answer.
        rig.poll(QStringLiteral("installing"), 20);
        // The round is split here so that the interval can be read between question and answer: it
        // stays at 60000 after 20 % and changes once the answer says 80 %.
        rig.poller.pollUpdateStatus();
        QCOMPARE(rig.poller.ioFailSafeInterval(), 60000);
        rig.f.answer(updateReply(QStringLiteral("installing"), 80));
        QCOMPARE(rig.poller.ioFailSafeInterval(), used * 1000 + 10000);
    }

    void waitsForWifi_data()
    {
        QTest::addColumn<bool>("joins");
        QTest::newRow("joins within the fail-safe: the update starts") << true;
        QTest::newRow("never joins: the fail-safe expires, nothing was sent") << false;
    }

    void waitsForWifi()
    {
        QFETCH(bool, joins);
        UpdateRig rig;
        rig.joinWifi(false);
        // Set before updateDevice(), so that the wait for Wi-Fi starts with the short interval.
        rig.controller.setFailSafeInterval(300);
        QSignalSpy expired(&rig.controller, &UpdateDeviceController::sigFailSafeTimerExpired);
        QSignalSpy started(&rig.controller, &UpdateDeviceController::sigUpdateDeviceStarted);
        // Going through joinWifi() has already sent a status request, so silence is measured
        // against this count and not against zero.
        const qsizetype sentBefore = rig.f.connection->sent.size();
        rig.controller.updateDevice();
        QVERIFY(rig.controller.isWaitingForWifi());
        QCOMPARE(rig.f.connection->sent.size(), sentBefore);
        if (joins) {
            rig.joinWifi(true);
            QTRY_COMPARE(rig.f.lastSent(), QStringLiteral("GetRbtTm"));
            rig.f.answer(QStringLiteral("GetRbtTm"), QStringLiteral("40"));
            QTRY_COMPARE(rig.f.lastSent(), QStringLiteral("DoWifiUp"));
            rig.f.answer(QStringLiteral("DoWifiUp"));
            QCOMPARE(started.size(), 1);
            QVERIFY(!rig.controller.isFailSafeRunning());
        } else {
            QTRY_COMPARE_WITH_TIMEOUT(expired.size(), 1, 10000);
            QCOMPARE(rig.f.connection->sent.size(), sentBefore);
            // Wi-Fi coming later starts nothing: the user was already told.
            rig.joinWifi(true);
            // Lets the event loop run, so that a start queued by the late Wi-Fi status would show
            // up in the count.
            QTest::qWait(50);
            QCOMPARE(rig.f.sentCount(QStringLiteral("GetRbtTm")), 0);
        }
    }

    // The first start stays pending until both of its requests are answered; a second one in that
    // time is dropped with a warning and sends nothing.
    void secondStartWhilePendingIsRefused()
    {
        UpdateRig rig;
        rig.joinWifi(true);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "UpdateDeviceModel::updateDevice called before have sent previous "
                                 "update. Ignoring request.")));
        // The warning is expected above, and Qt Test fails a test whose expected message never
        // appears. Its category must therefore be switched on for these two calls.
        QLoggingCategory::setFilterRules(
            QStringLiteral("tavrin.*=false\ntavrin.models.updatedevice.warning=true"));
        rig.model->updateDevice();
        rig.model->updateDevice();
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false"));
        rig.f.answer(QStringLiteral("GetRbtTm"), QStringLiteral("40"));
        rig.f.answer(QStringLiteral("DoWifiUp"));
        QCOMPARE(rig.f.sentCount(QStringLiteral("GetRbtTm")), 1);
        QCOMPARE(rig.f.sentCount(QStringLiteral("DoWifiUp")), 1);
        // Once acknowledged, a new start is accepted.
        rig.model->updateDevice();
        QCOMPARE(rig.f.sentCount(QStringLiteral("GetRbtTm")), 2);
    }

    void restart_data()
    {
        QTest::addColumn<QString>("ret");
        QTest::addColumn<bool>("raw");
        QTest::newRow("Reboot accepted") << "ok" << false;
        QTest::newRow("Reboot unknown: the raw rrr instead") << "unknownmethod" << true;
    }

    // A speaker that does not know Reboot gets the raw request instead, and neither way may leave
    // the proxy or the request queue occupied.
    void restart()
    {
        QFETCH(QString, ret);
        QFETCH(bool, raw);
        UpdateRig rig;
        rig.controller.setFailSafeInterval(60000);
        rig.controller.rebootDevice();
        QVERIFY(rig.controller.isFailSafeRunning());
        // The status model asks afresh first.
        if (rig.f.lastSent() == QLatin1String("GetStatus"))
            rig.f.answer(ModelFixture::statusReply(false, false, true));
        QTRY_COMPARE(rig.f.lastSent(), QStringLiteral("Reboot"));
        rig.f.answer(QStringLiteral("Reboot"), QString(), ret);
        QCOMPARE(rig.f.connection->sent.constLast().startsWith("rrr"), raw);
        if (!raw)
            QVERIFY(!rig.controller.isFailSafeRunning());
        // No answer is awaited after the raw request: the proxy is free.
        QCOMPARE(rig.f.proxy()->isBusy(), false);
        // An entry left as current would block whatever is queued next, since no answer to the raw
        // request will come to clear it.
        QCOMPARE(rig.model->requestQueue().hasCurrentRequest(), false);
        QCOMPARE(rig.model->requestQueue().isEmpty(), true);
    }

    void darkTimerWhileTheSpeakerIsAway()
    {
        UpdateRig rig;
        UpdatePollerLog transitions(rig.poller);
        rig.startUpdate(40);
        rig.poll(QStringLiteral("installing"), 90);
        rig.f.unplug();
        rig.poller.pollUpdateStatus();
        QVERIFY(rig.model->isDarkTimerRunning());
        QCOMPARE(rig.model->darkTimerInterval(), 120000);
        // Back: the dark timer stops and the next poll gets through.
        rig.f.connection.reset(new ScriptedConnection);
        rig.f.plugIn();
        QVERIFY(!rig.model->isDarkTimerRunning());
        rig.poll(QStringLiteral("updated"), 100);
        QCOMPARE(transitions.log,
                 (QStringList{"installing 90", "installing 99", "installing 100", "updated"}));

        // Never back: the dark timer ends the update.
        UpdateRig lost;
        UpdatePollerLog lostTransitions(lost.poller);
        lost.startUpdate(40);
        lost.poll(QStringLiteral("installing"), 90);
        // Shortened only after the start, because accepting the update sets the interval from the
        // restart time.
        lost.model->setDarkTimerInterval(100);
        lost.f.unplug();
        lost.poller.pollUpdateStatus();
        QTRY_COMPARE(lostTransitions.log.constLast(), QStringLiteral("fail-safe"));
        QVERIFY(!lost.poller.isPolling());
    }

    // Polls that keep failing while the speaker is away do not hold the dark timer off; the
    // poller's own fail-safes are out of reach here, so only the dark timer can end the wait.
    void darkTimerEndsTheWaitWhatEverThePollsDo()
    {
        UpdateRig rig;
        rig.poller.setIoFailSafeInterval(3600000);
        rig.poller.setLongFailSafeInterval(3600000);
        rig.poller.setInstallingFailSafeInterval(3600000);
        rig.startUpdate(40);
        rig.poll(QStringLiteral("installing"), 90);
        rig.model->setDarkTimerInterval(300);
        QSignalSpy lost(rig.model.data(), &UpdateDeviceModel::sigUpdateLostBramlet);
        rig.f.unplug();
        // At one poll every 20 ms, about 15 fail within the 300 ms of the dark timer. If each of
        // them restarted it, it would never expire.
        QTimer polls;
        polls.setInterval(20);
        QObject::connect(&polls, &QTimer::timeout, &rig.poller, &UpdateStatusPoller::pollUpdateStatus);
        QObject::connect(rig.model.data(), &UpdateDeviceModel::sigUpdateLostBramlet, &polls, &QTimer::stop);
        polls.start();
        QTRY_COMPARE_WITH_TIMEOUT(lost.size(), 1, 10000);
    }
};

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(TestUpdateDevice)
#include "tst_UpdateDevice.moc"
