/*
 * Runs whole joins and updates against a separate virtual speaker process whose behaviour is set
 * by command-line options. SpeakerModelsRig supplies the speaker, the models and the setup
 * manager; SessionRig adds questions about what the speaker received. Each test starts the rig,
 * gives its models to a session, shortens the session's intervals, starts it and waits for its one
 * finished signal. The outcome is then compared with the speaker's own record of requests and
 * state. These tests run in real time, so the speaker's delays and the session's intervals have to
 * fit together.
 */
#include "ConnectionStatusPoller.h"
#include "JoinSession.h"
#include "LoggerFactory.h"
#include "SpeakerModelsRig.h"
#include "UpdateDeviceController.h"
#include "UpdateSession.h"
#include "UpdateStatusPoller.h"
#include "WifiCredentialRules.h"
#include "WireProtocol.h"

#include <QJsonObject>
#include <QLoggingCategory>
#include <QSignalSpy>
#include <QTest>

namespace {

QString valueOf(const QByteArray& request)
{
    // The 5 is the length of "<val>". If the tag starts at offset 40, the text starts at 45; with
    // "</val>" at 52 the result is the 7 bytes from 45, such as "Kitchen". The request must
    // contain both tags.
    const qsizetype from = request.indexOf("<val>") + 5;
    return QString::fromUtf8(request.mid(from, request.indexOf("</val>") - from));
}

// What the speaker was asked, on top of the shared rig.
struct SessionRig : SpeakerModelsRig
{
    using SpeakerModelsRig::SpeakerModelsRig;

    // The values of the speaker's SetDevName requests, in order.
    QStringList namesSet() const
    {
        QStringList out;
        for (const QByteArray& request : speaker.requests()) {
            if (request.contains("<name>SetDevName</name>"))
                out << valueOf(request);
        }
        return out;
    }

    // Position of the first request for the method, or -1 if it was never asked. The surrounding
    // name tags make the whole method name match, so "SetSSID" is not found inside a longer one.
    qsizetype indexOf(const char* method) const
    {
        const QList<QByteArray> requests = speaker.requests();
        for (qsizetype i = 0; i < requests.size(); ++i) {
            if (requests.at(i).contains(QByteArray("<name>") + method + "</name>"))
                return i;
        }
        return -1;
    }

    // Reads the name from the speaker's own state, so it shows what was really stored and not what
    // a model believes.
    QString speakerName()
    {
        return speaker.state().value(QLatin1String("settings")).toObject().value("name").toString();
    }
};

} // namespace

// The join and the update as the wizard's screens and the command line run them, without a window.
class TestSessionsWithVirtualSpeaker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // QSKIP in initTestCase() skips every test of the class, so a machine without the virtual
        // speaker reports skips and not failures.
        if (VirtualSpeakerProcess::program().isEmpty())
            QSKIP("VIRTUAL_SPEAKER is not set");
        HalvexCommon::LoggerFactory::instance().getLogger()->disable();
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=false"));
    }

    void joinEndsOnceWithTheSpeakersOutcome_data()
    {
        QTest::addColumn<QString>("joinResult");
        QTest::addColumn<JoinSession::Outcome>("outcome");
        QTest::addRow("joins") << "connected" << JoinSession::Outcome::Joined;
        QTest::addRow("wrong password") << "failed" << JoinSession::Outcome::Failed;
        QTest::addRow("never joins") << "never" << JoinSession::Outcome::TimedOut;
    }
    void joinEndsOnceWithTheSpeakersOutcome()
    {
        QFETCH(QString, joinResult);
        QFETCH(JoinSession::Outcome, outcome);
        SessionRig rig({"--join-result", joinResult, "--join-ms", "300"});
        QVERIFY2(rig.start(), qPrintable(rig.speaker.lastError()));
        JoinSession join;
        join.setDeviceNameModel(rig.names);
        join.setWifiProfileModel(rig.profiles);
        join.setConnectionStatusModel(rig.wifi);
        join.setScreenManager(&rig.setup);
        join.poller()->setPollInterval(200);
        join.setRepollDelay(200);
        // Ends the "never" row after 3 s, well inside the 20 s wait below. The other two outcomes
        // need about 300 ms on the speaker's side, so they are in before it.
        join.setTimeout(3000);
        QSignalSpy acknowledged(&join, &JoinSession::profileAcknowledged);
        QSignalSpy finished(&join, &JoinSession::finished);

        // An open network: no security, hence an empty cipher and passphrase.
        join.send(QStringLiteral("Den"), WifiCredentialRules::makeProfile(QStringLiteral("Open"),
                                                                          QLatin1String(Wire::Security::none),
                                                                          QString(), QString()));
        QTRY_COMPARE_WITH_TIMEOUT(acknowledged.size(), 1, 20000);
        // The name goes first.
        QVERIFY(rig.indexOf("SetDevName") >= 0);
        QVERIFY(rig.indexOf("SetDevName") < rig.indexOf("SetSSID"));
        // Sending and following are separate steps: polling for the outcome begins only after the
        // speaker has acknowledged the profile.
        join.follow();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QCOMPARE(finished.constFirst().constFirst().value<JoinSession::Outcome>(), outcome);
        QCOMPARE(join.stage(), JoinSession::Stage::Idle);
        QVERIFY(!join.poller()->isPolling());
        // Two poll intervals of 200 ms, time for a poll or timer left running to report a second
        // end.
        QTest::qWait(400);
        QCOMPARE(finished.size(), 1);
        // The new name stays in all three rows, as a failed join does not undo it.
        QCOMPARE(rig.speakerName(), QStringLiteral("Den"));
    }

    // A speaker that checks, loads, installs and restarts between two questions answers "updated"
    // at every poll: that is the end of the update, however little of it was seen.
    void updateFinishedBetweenTwoPollsEndsUpdated()
    {
        // Check, load, install and restart take 100 + 200 + 200 + 300 = 800 ms together, while the
        // session polls every 2500 ms. The whole update therefore fits between two polls.
        SessionRig rig({"--wifi", "connected", "--check-ms", "100", "--load-ms", "200", "--install-ms", "200",
                        "--restart-ms", "300", "--reboot-time", "2"});
        QVERIFY2(rig.start(), qPrintable(rig.speaker.lastError()));
        UpdateSession session;
        session.setUpdateDeviceModel(rig.update);
        session.setStatusModel(rig.status);
        session.setDeviceNameModel(rig.names);
        session.setUpdateDeviceController(QSharedPointer<UpdateDeviceController>::create());
        session.poller()->setPollInterval(2500);
        session.poller()->setLongFailSafeInterval(8000);
        session.setPhaseHoldInterval(100);
        QSignalSpy finished(&session, &UpdateSession::finished);
        session.start();
        // Waits for the speaker's own event first, so a missing finish after this point lies with
        // the session and not with an update that never ended.
        QVERIFY(rig.speaker.waitForEvent(QStringLiteral("update updated"), 15000));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 30000);
        QCOMPARE(finished.constFirst().constFirst().value<UpdateSession::Outcome>(),
                 UpdateSession::Outcome::Updated);
        QVERIFY(!session.poller()->isPolling());
    }

    // A name the speaker's update service cannot take carries the default for the update only.
    void updateSwapsANonAsciiNameForItsDuration_data()
    {
        // The escapes keep this source plain ASCII; both names marked as swapped contain
        // characters outside ASCII.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("swapped");
        QTest::addRow("plain ASCII") << QStringLiteral("Kitchen") << false;
        QTest::addRow("accented") << QStringLiteral("K\u00fcche") << true;
        QTest::addRow("Chinese") << QStringLiteral("\u5ba2\u5385") << true;
    }
    void updateSwapsANonAsciiNameForItsDuration()
    {
        QFETCH(QString, name);
        QFETCH(bool, swapped);
        SessionRig rig({"--name", name, "--wifi", "connected", "--update-result", "updated", "--check-ms",
                        "200", "--load-ms", "400", "--install-ms", "400", "--restart-ms", "500",
                        "--reboot-time", "2"});
        QVERIFY2(rig.start(), qPrintable(rig.speaker.lastError()));
        UpdateSession session;
        session.setUpdateDeviceModel(rig.update);
        session.setStatusModel(rig.status);
        session.setDeviceNameModel(rig.names);
        session.setUpdateDeviceController(QSharedPointer<UpdateDeviceController>::create());
        session.poller()->setPollInterval(300);
        session.setPhaseHoldInterval(100);
        QSignalSpy finished(&session, &UpdateSession::finished);
        QSignalSpy restored(&session, &UpdateSession::nameRestoreEnded);

        session.start();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        QCOMPARE(finished.constFirst().constFirst().value<UpdateSession::Outcome>(),
                 UpdateSession::Outcome::Updated);
        // The outcome alone does not bring the user's name back; the test waits for the end of the
        // restore only after leaving the session.
        session.leave();
        if (swapped)
            QTRY_COMPARE_WITH_TIMEOUT(restored.size(), 1, 30000);
        // A swap takes exactly two SetDevName requests, the default name and then the user's own.
        // An ASCII name must cause none at all.
        const QStringList expected =
            swapped ? QStringList{UpdateSession::kDefaultDeviceName, name} : QStringList();
        QCOMPARE(rig.namesSet(), expected);
        // The update request went out under the default name.
        if (swapped)
            QVERIFY(rig.indexOf("SetDevName") < rig.indexOf("DoWifiUp"));
        QCOMPARE(rig.speakerName(), name);
        // The session must be back at rest on the name side too, in the rows with a swap as well
        // as in the one without.
        QCOMPARE(session.nameState(), UpdateSession::NameIdle);
        QVERIFY(!session.isRestorePending());
    }
};

QTEST_GUILESS_MAIN(TestSessionsWithVirtualSpeaker)
#include "tst_SessionsWithVirtualSpeaker.moc"
