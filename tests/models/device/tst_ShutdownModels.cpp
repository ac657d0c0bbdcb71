/*
 * Covers what happens around the end of a session: judging the speaker's protocol version, sending
 * the net setup request and saying goodbye. Models are coupled to a scripted speaker, and the
 * tests compare the requests written with the signals emitted. The goodbye gets most of the
 * attention: it has to finish exactly once whether the speaker answers, stays silent, is busy,
 * leaves or was never there. Where Wi-Fi settings are still unacknowledged, a cancel request has
 * to come before it.
 */
#include "ByeModel.h"
#include "ModelFixture.h"
#include "NetSetupModel.h"
#include "ProductIdModel.h"
#include "ProtocolVersionModel.h"
#include "ProtocolVersionMonitor.h"
#include "WifiCredentialRules.h"
#include "WifiProfileModel.h"
#include "WireProtocol.h"

#include <QLoggingCategory>
#include <QRegularExpression>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

class TestShutdownModels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The verdicts are debug lines, off by default.
    void init() { QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*.debug=true")); }

    // The whole part of the version decides: 1.0 and 1.9 fit, 0.6 and -1.5 are too old, and 2.0 is
    // too new. Text that gives no usable number gets its own verdict and raises neither signal.
    void protocolVerdicts_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<int>("veltoObsolete");
        QTest::addColumn<int>("bramletObsolete");
        // These texts have to equal the logged lines letter for letter, spelling included, because
        // the test matches the whole message.
        const QString compatible = QStringLiteral("Velto and Bramlet protocol versions are compatable");
        const QString speakerOld = QStringLiteral("Bramlet is out-of-date. Please update Bramlet software");
        const QString appOld =
            QStringLiteral("Velto is out-of-date. Please download a newer version of Velto");
        const QString bad = QStringLiteral("Bad version number from Bramlet. Needs a software update.");
        QTest::newRow("1.0 compatible") << "1.0" << compatible << 0 << 0;
        QTest::newRow("1.9 still protocol 1") << "1.9" << compatible << 0 << 0;
        QTest::newRow("0.6 speaker out of date") << "0.6" << speakerOld << 0 << 1;
        QTest::newRow("-1.5 speaker out of date") << "-1.5" << speakerOld << 0 << 1;
        QTest::newRow("2.0 application out of date") << "2.0" << appOld << 1 << 0;
        QTest::newRow("letters") << "one" << bad << 0 << 0;
        QTest::newRow("empty") << "" << bad << 0 << 0;
        QTest::newRow("not a number") << "nan" << bad << 0 << 0;
    }
    void protocolVerdicts()
    {
        QFETCH(QString, version);
        QFETCH(QString, verdict);
        QFETCH(int, veltoObsolete);
        QFETCH(int, bramletObsolete);
        ProtocolVersionMonitor monitor;
        QSignalSpy velto(&monitor, &ProtocolVersionMonitor::sigVeltoObsolete);
        QSignalSpy bramlet(&monitor, &ProtocolVersionMonitor::sigBramletObsolete);
        // Has to be registered before the call that logs. Qt Test fails the row if the message
        // never arrives, so this line checks the verdict as well as silencing it.
        QTest::ignoreMessage(QtDebugMsg, qPrintable(verdict));
        monitor.testProtocolVersion(version);
        QCOMPARE(velto.size(), veltoObsolete);
        QCOMPARE(bramlet.size(), bramletObsolete);
    }

    // The monitor asks for the version only when it is checked and the value is not known yet. The
    // verdict then follows from inside the answer, and later checks reuse the stored value.
    void versionIsAskedForWhenUnknown()
    {
        ModelFixture f;
        QSharedPointer<ProtocolVersionModel> model(new ProtocolVersionModel);
        f.couple(*model);
        ProtocolVersionMonitor monitor;
        monitor.checkProtocolVersion(); // no model yet: nothing
        monitor.setProtocolVersionModel(model);
        f.plugIn();
        // Plugging in alone does not make this model send anything, so the request seen below
        // comes from the check.
        QVERIFY(f.sentMethods().isEmpty());

        monitor.checkProtocolVersion();
        QCOMPARE(f.sentMethods(), QStringList{QStringLiteral("GetProtVer")});
        QSignalSpy bramlet(&monitor, &ProtocolVersionMonitor::sigBramletObsolete);
        QTest::ignoreMessage(QtDebugMsg, "Bramlet is out-of-date. Please update Bramlet software");
        f.answer(QStringLiteral("GetProtVer"), QStringLiteral("0.9"));
        QCOMPARE(bramlet.size(), 1);

        // Known now: tested at once, nothing asked.
        QTest::ignoreMessage(QtDebugMsg, "Bramlet is out-of-date. Please update Bramlet software");
        monitor.checkProtocolVersion();
        QCOMPARE(bramlet.size(), 2);
        // Still a single request in total, although the version has been judged twice.
        QCOMPARE(f.connection->sent.size(), 1);
    }

    // A second press while the first request is out is swallowed. Once the answer has brought the
    // model back to Idle, a further press sends again, which makes two.
    void netSetupPressedTwiceSendsOnce()
    {
        ModelFixture f;
        NetSetupModel model;
        f.couple(model);
        f.plugIn();
        model.sendNetSetup();
        model.sendNetSetup();
        QCOMPARE(f.sentMethods(), QStringList{QStringLiteral("NetSetup")});
        f.answer(QStringLiteral("NetSetup"));
        QCOMPARE(model.requestState(), VeltoModel::Idle);
        model.sendNetSetup();
        QCOMPARE(f.sentCount(QStringLiteral("NetSetup")), 2);
    }

    // A press without a speaker is not kept for later: the model stays Idle, and plugging one in
    // afterwards sends nothing.
    void netSetupWithoutSpeakerIsDropped()
    {
        ModelFixture f;
        NetSetupModel model;
        f.couple(model);
        model.sendNetSetup();
        QCOMPARE(model.requestState(), VeltoModel::Idle);
        f.plugIn();
        QVERIFY(f.sentMethods().isEmpty());
    }

    // In none of these rows is the goodbye answered, so its own timers have to end it. Only the
    // row without a speaker expects no Bye on the wire.
    void byeEndsWithoutAnAnswer_data()
    {
        QTest::addColumn<QString>("speaker");
        QTest::addColumn<int>("byesWritten");
        QTest::newRow("silent speaker") << "silent" << 1;
        QTest::newRow("speaker busy with a request it never answers") << "busy" << 1;
        QTest::newRow("no speaker") << "none" << 0;
    }
    void byeEndsWithoutAnAnswer()
    {
        QFETCH(QString, speaker);
        QFETCH(int, byesWritten);
        ModelFixture f;
        ByeModel model;
        QCOMPARE(model.byeTimeout(), ByeModel::defaultByeTimeoutMs);
        // Both waits are cut to 20 ms to keep the test short. The busy row goes through them one
        // after the other: first for the answer in flight, then for the reply to the goodbye.
        model.setByeTimeout(20);
        model.setBusyWait(20);
        ProductIdModel other;
        f.couple(model);
        f.couple(other);
        if (speaker != QLatin1String("none"))
            f.plugIn();
        // Asking for a value that is not known yet sends a request, and leaving it unanswered
        // keeps the proxy busy.
        if (speaker == QLatin1String("busy"))
            other.value();
        QSignalSpy done(&model, &ByeModel::byeDone);

        QTest::ignoreMessage(QtDebugMsg,
                             "Velto shutting down even though Bramlet has not acknowledged the bye message.");
        model.sendBye();
        QVERIFY(f.proxy()->isInShutdownMode());
        // The goodbye waits out the answer in flight for a moment, then goes all the same.
        if (speaker == QLatin1String("busy"))
            QCOMPARE(model.byeState(), ByeModel::ShuttingDown);
        else
            QCOMPARE(model.byeState(), ByeModel::ByeSent);
        // With no speaker the expected count is 0 and this passes at once. The same comparison
        // after byeDone is what shows that no Bye was written late or twice.
        QTRY_COMPARE(f.sentCount(QStringLiteral("Bye")), byesWritten);
        QTRY_COMPARE(done.size(), 1);
        QCOMPARE(model.byeState(), ByeModel::ByeFinished);
        QCOMPARE(f.sentCount(QStringLiteral("Bye")), byesWritten);
    }

    // Any answer ends the goodbye, a refusal included, since nothing is left to do but quit.
    void byeAnsweredIsDone_data()
    {
        QTest::addColumn<QString>("ret");
        QTest::newRow("ok") << "ok";
        QTest::newRow("error") << "error";
        QTest::newRow("unknownmethod") << "unknownmethod";
    }
    void byeAnsweredIsDone()
    {
        QFETCH(QString, ret);
        ModelFixture f;
        ByeModel model;
        ProductIdModel other;
        f.couple(model);
        f.couple(other);
        f.plugIn();
        QSignalSpy done(&model, &ByeModel::byeDone);
        model.sendBye();
        QCOMPARE(f.sentMethods(), QStringList{QStringLiteral("Bye")});
        // Wanted by another model while the goodbye is out.
        other.value();
        // A refused Bye makes the proxy log a warning, which is expected for the two rows other
        // than "ok".
        if (ret != QLatin1String("ok"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^BramletProxy: Bad response received"));
        f.answer(QStringLiteral("Bye"), QString(), ret);
        QCOMPARE(done.size(), 1);
        // A proxy in shutdown mode no longer prompts the other models.
        QCOMPARE(f.sentMethods(), QStringList{QStringLiteral("Bye")});

        // Done is done.
        model.sendBye();
        // Stands for a timer tick that arrives after the goodbye is over. Neither this nor a
        // repeated sendBye() may emit byeDone again or write another Bye.
        model.byeTimerTicked();
        QCOMPARE(done.size(), 1);
        QCOMPARE(f.sentCount(QStringLiteral("Bye")), 1);
    }

    // Counterpart to the busy row above: here the pending request does get its answer. That answer
    // releases the waiting Bye at once, with no timer involved.
    void byeFollowsTheAnswerInFlight()
    {
        ModelFixture f;
        ByeModel model;
        ProductIdModel other;
        f.couple(model);
        f.couple(other);
        f.plugIn();
        other.value();
        QCOMPARE(f.sentMethods(), QStringList{QStringLiteral("GetProdId")});
        QSignalSpy done(&model, &ByeModel::byeDone);
        model.sendBye();
        QCOMPARE(f.sentCount(QStringLiteral("Bye")), 0);
        f.answer(QStringLiteral("GetProdId"), QStringLiteral("TAVRIN-AIR-01"));
        QCOMPARE(f.sentMethods(), (QStringList{QStringLiteral("GetProdId"), QStringLiteral("Bye")}));
        f.answer(QStringLiteral("Bye"));
        QCOMPARE(done.size(), 1);
    }

    // Quitting while the speaker has not acknowledged new settings: they are cancelled, then the
    // goodbye, without waiting for the acknowledgement.
    void settingsStillOutAreCancelledBeforeTheGoodbye()
    {
        ModelFixture f;
        WifiProfileModel profile;
        ByeModel model;
        model.setWifiProfileModel(&profile);
        f.couple(profile);
        f.couple(model);
        f.plugIn();
        // An open network takes three requests: SetSSID, SetSecurity and NetCfgFin. The first two
        // are answered below and the last is left out, which is the state the goodbye has to deal
        // with.
        profile.addWifiProfile(WifiCredentialRules::makeProfile(
            QStringLiteral("Open"), QLatin1String(Wire::Security::none), QString(), QString()));
        QVERIFY(profile.sendSettingsToBramlet());
        f.answer(QStringLiteral("SetSSID"));
        f.answer(QStringLiteral("SetSecurity"));
        QCOMPARE(f.lastSent(), QStringLiteral("NetCfgFin"));
        QVERIFY(profile.hasUnacknowledgedProfile());
        QSignalSpy done(&model, &ByeModel::byeDone);

        model.sendBye();
        // NetCfgStop goes out although NetCfgFin was never answered. Bye has to wait until the
        // cancel itself is answered.
        QCOMPARE(f.lastSent(), QStringLiteral("NetCfgStop"));
        QCOMPARE(f.sentCount(QStringLiteral("Bye")), 0);
        f.answer(QStringLiteral("NetCfgStop"));
        QCOMPARE(f.lastSent(), QStringLiteral("Bye"));
        QVERIFY(!profile.hasUnacknowledgedProfile());
        f.answer(QStringLiteral("Bye"));
        QCOMPARE(done.size(), 1);
    }

    // Acknowledged settings are the speaker's to try (the command line's --no-wait leaves it so).
    void acknowledgedOrNoSettingsMeanTheGoodbyeAlone_data()
    {
        QTest::addColumn<bool>("sent");
        QTest::addRow("none sent") << false;
        QTest::addRow("acknowledged") << true;
    }
    void acknowledgedOrNoSettingsMeanTheGoodbyeAlone()
    {
        QFETCH(bool, sent);
        ModelFixture f;
        WifiProfileModel profile;
        ByeModel model;
        model.setWifiProfileModel(&profile);
        f.couple(profile);
        f.couple(model);
        f.plugIn();
        QStringList expected;
        if (sent) {
            profile.addWifiProfile(WifiCredentialRules::makeProfile(
                QStringLiteral("Open"), QLatin1String(Wire::Security::none), QString(), QString()));
            QVERIFY(profile.sendSettingsToBramlet());
            // Each answer lets the next request out, so they have to be given in this order. After
            // the third nothing is unacknowledged.
            for (const char* method : {"SetSSID", "SetSecurity", "NetCfgFin"}) {
                f.answer(QString::fromLatin1(method));
                expected << QString::fromLatin1(method);
            }
            QVERIFY(!profile.hasUnacknowledgedProfile());
        }
        model.sendBye();
        // Comparing the whole list also rules out a NetCfgStop: the rows expect Bye alone, or the
        // three settings requests followed by Bye.
        QCOMPARE(f.sentMethods(), expected << QStringLiteral("Bye"));
    }

    // Unplugging while Bye is out finishes the goodbye inside the unplug() call, so the caller
    // does not have to sit out the timeout.
    void speakerLeavingEndsTheGoodbye()
    {
        ModelFixture f;
        ByeModel model;
        f.couple(model);
        f.plugIn();
        QSignalSpy done(&model, &ByeModel::byeDone);
        model.sendBye();
        f.unplug();
        QCOMPARE(done.size(), 1);
        QCOMPARE(model.byeState(), ByeModel::ByeFinished);
    }

    // The model is never coupled here, so it has no manager to send through. It logs both messages
    // and still emits byeDone within sendBye(), so code waiting for that signal is not left
    // hanging.
    void withoutRegistryByeIsDoneAtOnce()
    {
        ByeModel model;
        QSignalSpy done(&model, &ByeModel::byeDone);
        QTest::ignoreMessage(QtWarningMsg, "ByeModel::sendBye called but bramletManager is null!");
        QTest::ignoreMessage(QtDebugMsg, "ByeModel::sendBye has no BramletManager!");
        model.sendBye();
        QCOMPARE(done.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestShutdownModels)
#include "tst_ShutdownModels.moc"
