#include "DeviceNameController.h"
#include "DeviceNameModel.h"
#include "ModalDialog.h"
#include "SoftwareVersionModel.h"
#include "StyleSheets.h"
#include "UiText.h"
#include "UpdateDeviceController.h"
#include "UpdateDeviceModel.h"
#include "UpdateNotNeededWidget.h"
#include "UpdateProgressWidget.h"
#include "UpdateStatusPoller.h"
#include "UpdateSuccessfulWidget.h"
#include "UpdateUnsuccessfulWidget.h"

#include "QuietPlatformWarnings.h"
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>

#include <QTest>

// The speaker's name as a model: answers at once unless told the speaker is away.
class FakeNameModel : public DeviceNameModel
{
public:
    // The name the speaker itself holds. It changes only through an answered setDeviceName or by
    // the test's own hand, so comparing it shows what the speaker was left with.
    QString name;
    bool reachable = true;
    // Records every attempt, including those made while the speaker is away, in the order they
    // were made.
    QStringList setCalls;
    int getCalls = 0;

    // Counts the call even when no answer follows. The signal carries a copy because a receiver
    // may call setDeviceName while it is still being delivered, and that changes name.
    void getDeviceName() override
    {
        ++getCalls;
        if (reachable) {
            QString answer = name;
            Q_EMIT sigGetDeviceNameComplete(answer);
        }
    }
    // With the speaker away the name stays as it was and no completion is signalled, so the
    // session has to rely on its own fail-safe interval.
    void setDeviceName(const QString& deviceName) override
    {
        setCalls << deviceName;
        if (reachable) {
            name = deviceName;
            Q_EMIT sigSetDeviceNameComplete();
        }
    }
    // The speaker is back and has said its name by itself.
    void comesBack()
    {
        // Set before the signal goes out: receivers react inside the emit with a setDeviceName,
        // which must already find the speaker reachable.
        reachable = true;
        QString answer = name;
        Q_EMIT sigGetDeviceNameComplete(answer);
    }
};

// The speaker's software version, as the test says it.
class FakeVersionModel : public SoftwareVersionModel
{
public:
    QString version;
    // An empty version counts as not known yet, which the false result tells the caller.
    bool getValue(QString& value) override
    {
        value = version;
        return !version.isEmpty();
    }
    QString value() override { return version; }
    // Does nothing, so the version a test has set outlives any reset during the run.
    void reset() override {}
    void change(const QString& newVersion)
    {
        // Stored before it is announced, so a receiver that asks the model back gets the new
        // version too.
        version = newVersion;
        QString announced = version;
        Q_EMIT sigNewSoftwareVersion(announced);
    }
};

// Counts the requests and signals nothing in return. A test that wants the update accepted or
// timed out emits sigUpdateDeviceStarted or sigFailSafeTimerExpired itself.
class CountingController : public UpdateDeviceController
{
public:
    int updates = 0;
    int reboots = 0;
    void updateDevice() override { ++updates; }
    void rebootDevice() override { ++reboots; }
};

class FailureModel : public UpdateDeviceModel
{
public:
    int code = 0;
    // The percentage is fixed at 40; the failure code alone selects the message and the restart
    // under test.
    void getFailureData(int& failureCode, int& percent) const override
    {
        failureCode = code;
        percent = 40;
    }
};

// Endings that aren't statuses. They are negative because the tests keep them in one int column
// with the UpdateStatus values and tell them apart there.
constexpr int kStartFailSafe = -1;
constexpr int kSpeakerLost = -2;

// A progress dialog with its models stubbed; the dialog's own poller and phase logic are real.
struct ProgressRig
{
    // Joins widget, session and models, then replaces the long intervals with short ones. The
    // tests depend on this being complete before stateEntered is called.
    ProgressRig()
    {
        widget.setUpdateSession(&session);
        session.setDeviceNameModel(names);
        session.setUpdateDeviceController(controller);
        // Short enough to pass within a QTRY check, long enough that checks made straight after an
        // answer still fall inside the hold. The default is five times as long.
        session.setPhaseHoldInterval(400);
        // Polls are answered by the test, never asked for.
        session.poller()->setPollInterval(3600000);
        // A name request with no answer is given up after 300 ms, so tests with an absent speaker
        // soon reach NameIdle.
        session.nameController()->setFailSafeInterval(300);
    }
    // The update was accepted: the poller runs.
    void started() { Q_EMIT controller->sigUpdateDeviceStarted(); }
    // Hands the status to the real poller as if the speaker had just replied, so it takes the same
    // way through the phases as a polled one.
    void answer(UpdateDeviceModel::UpdateStatus status, uint percent)
    {
        session.poller()->updateStatus(status, percent);
    }

    QSharedPointer<FakeNameModel> names{new FakeNameModel};
    QSharedPointer<CountingController> controller{new CountingController};
    // Declared before the widget, so the widget, which was given a pointer to this session, is
    // destroyed first.
    UpdateSession session;
    UpdateProgressWidget widget;
};

class UpdateScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        quietPlatformWarnings();
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*.debug=false"));
    }

    void phaseEndsAreShownAndHeld()
    {
        ProgressRig rig;
        rig.names->name = QStringLiteral("Kitchen");
        QSignalSpy done(&rig.widget, &UpdateProgressWidget::sigUpdateDone);
        rig.widget.stateEntered();
        // Already counted when stateEntered returns, because the fake name model answers within
        // the call. "Kitchen" is a plain name and needs no swap first.
        QCOMPARE(rig.controller->updates, 1);
        QVERIFY(rig.widget.isShowingBusy());
        QCOMPARE(rig.widget.statusId(), QStringLiteral("00047"));
        rig.started();
        // Polling begins with the controller's started signal, not with the request itself.
        QVERIFY(rig.session.poller()->isPolling());

        rig.answer(UpdateDeviceModel::Loading, 80);
        QVERIFY(rig.widget.isShowingPercent());
        QVERIFY(!rig.widget.isShowingBusy());
        QCOMPARE(rig.widget.shownPercent(), 80);
        QCOMPARE(rig.widget.statusId(), QStringLiteral("00048"));

        // The speaker jumped from 80 % loading to 10 % installing: loading ends at 100 % first and
        // stays there while the hold lasts, whatever installing reports meanwhile.
        rig.answer(UpdateDeviceModel::Installing, 10);
        // Still 100 and still the loading text, although the answer said installing at 10 %.
        QCOMPARE(rig.widget.shownPercent(), 100);
        QCOMPARE(rig.widget.statusId(), QStringLiteral("00048"));
        // Shows that the newest report wins: when the hold ends the dialog goes to 30, and the 10
        // is never shown.
        rig.answer(UpdateDeviceModel::Installing, 30);
        QCOMPARE(rig.widget.shownPercent(), 100);
        QTRY_COMPARE(rig.widget.statusId(), QStringLiteral("00049"));
        QCOMPARE(rig.widget.shownPercent(), 30);

        // Back from the restart: installing closes at 100 %, held, then the success.
        rig.answer(UpdateDeviceModel::Updated, 0);
        QCOMPARE(rig.widget.shownPercent(), 100);
        // The success is held back as well, so that the full bar is seen before the dialog moves
        // on.
        QCOMPARE(done.size(), 0);
        QTRY_COMPARE(done.size(), 1);
        QVERIFY(!rig.widget.isShowingPercent());
        QVERIFY(!rig.session.poller()->isPolling());
        // With the run over, the dialog is back at the status it shows on entry, ready for another
        // run.
        QCOMPARE(rig.widget.statusId(), QStringLiteral("00047"));
    }

    void defaultHoldIsTwoSeconds()
    {
        // A bare session, since ProgressRig sets a hold of its own. The lookup works only while
        // the phases object is a QObject child of the session.
        UpdateSession session;
        QCOMPARE(session.findChild<UpdateProgressPhases*>()->holdInterval(), 2000);
    }

    // Idle right after the start means the speaker has not begun: keep asking. Idle once it was seen
    // downloading or installing means it finished between two questions (its restart included).
    void idleEndsTheRunOnlyOnceTheUpdateWasSeen_data()
    {
        QTest::addColumn<int>("seen");
        QTest::addColumn<bool>("done");
        // -1 means that no status is reported before the idle answer.
        QTest::addRow("nothing yet") << -1 << false;
        QTest::addRow("downloading") << int(UpdateDeviceModel::Loading) << true;
        QTest::addRow("installing") << int(UpdateDeviceModel::Installing) << true;
    }
    void idleEndsTheRunOnlyOnceTheUpdateWasSeen()
    {
        QFETCH(int, seen);
        QFETCH(bool, done);
        ProgressRig rig;
        rig.names->name = QStringLiteral("Kitchen");
        QSignalSpy failed(&rig.widget, &UpdateProgressWidget::sigOperationFailed);
        QSignalSpy updated(&rig.widget, &UpdateProgressWidget::sigUpdateDone);
        rig.widget.stateEntered();
        rig.started();
        if (seen >= 0) {
            // 99 and not 100, so that it is the idle answer that ends the run and not a full bar.
            rig.answer(UpdateDeviceModel::UpdateStatus(seen), 99);
        }
        rig.answer(UpdateDeviceModel::Idle, 0);
        QCOMPARE(failed.size(), 0);
        if (done) {
            // Waits because a seen phase is first closed at 100 % and held. In the other branch
            // nothing is pending, so the state can be read at once.
            QTRY_COMPARE(updated.size(), 1);
        } else {
            QVERIFY(rig.session.poller()->isPolling());
            QVERIFY(rig.widget.isShowingBusy());
            QCOMPARE(updated.size(), 0);
        }
    }

    // A run cut off by a power loss (its dialog closed mid-run) is owed to the user: the next start
    // asks how the update ended, without a second update request, or asks afresh when the speaker
    // had not taken the update up.
    void cutOffRunIsFollowedUp_data()
    {
        // In "seen", -2 means the speaker never accepted the request. In "answerAfter", -1 means
        // it says nothing after the return. An empty "ending" expects neither success nor failure,
        // and "requests" is the total number of update requests over both entries.
        QTest::addColumn<int>("seen");
        QTest::addColumn<int>("answerAfter");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("requests");
        QTest::addRow("before the speaker took it up") << -2 << -1 << "" << 2;
        QTest::addRow("while loading, back updated")
            << int(UpdateDeviceModel::Loading) << int(UpdateDeviceModel::Updated) << "done" << 1;
        // Idle means something else here than in an unbroken run, where loading followed by idle
        // is a success. After a cut-off during loading or checking it ends as a failure; only a
        // run seen installing is taken as done. No version model is set in this test, so the last
        // seen phase decides alone.
        QTest::addRow("while loading, back idle on the old software")
            << int(UpdateDeviceModel::Loading) << int(UpdateDeviceModel::Idle) << "failed" << 1;
        QTest::addRow("while installing, back idle")
            << int(UpdateDeviceModel::Installing) << int(UpdateDeviceModel::Idle) << "done" << 1;
        QTest::addRow("while checking, back idle")
            << int(UpdateDeviceModel::Checking) << int(UpdateDeviceModel::Idle) << "failed" << 1;
        QTest::addRow("while loading, back still loading")
            << int(UpdateDeviceModel::Loading) << int(UpdateDeviceModel::Loading) << "" << 1;
    }
    void cutOffRunIsFollowedUp()
    {
        QFETCH(int, seen);
        QFETCH(int, answerAfter);
        QFETCH(QString, ending);
        QFETCH(int, requests);
        ProgressRig rig;
        rig.names->name = QStringLiteral("Kitchen");
        QSignalSpy updated(&rig.widget, &UpdateProgressWidget::sigUpdateDone);
        QSignalSpy failed(&rig.widget, &UpdateProgressWidget::sigUpdateFailed);
        QSignalSpy again(&rig.widget, &UpdateProgressWidget::sigUpdateDetected);
        rig.widget.stateEntered();
        // The -2 row stops here with the request made but not accepted. That is the one case in
        // which the second entry has to send the request again.
        if (seen >= -1) {
            rig.started();
            rig.answer(UpdateDeviceModel::UpdateStatus(seen), 40);
        }
        rig.widget.stateExited();
        QVERIFY(rig.widget.session()->isStartOwed());
        // The speaker's dialog closes: the run is called up again.
        rig.widget.continueOwedStart();
        // continueOwedStart only announces the owed run through the signal. The run goes on with
        // the stateEntered that follows, which the test calls in place of the dialog's owner.
        QCOMPARE(again.size(), 1);
        rig.widget.stateEntered();
        QCOMPARE(rig.controller->updates, requests);
        if (answerAfter >= 0) {
            rig.answer(UpdateDeviceModel::UpdateStatus(answerAfter),
                       answerAfter == UpdateDeviceModel::Loading ? 60 : 0);
        }
        if (ending == QLatin1String("done")) {
            QTRY_COMPARE(updated.size(), 1);
        } else if (ending == QLatin1String("failed")) {
            QTRY_COMPARE(failed.size(), 1);
        } else {
            QTest::qWait(100);
            QVERIFY(updated.isEmpty() && failed.isEmpty());
        }
        // Checked a second time because the answer given in between must not set off another
        // request either.
        QCOMPARE(rig.controller->updates, requests);
    }

    // Idle on other software than at the start: the speaker restarted into it between two questions,
    // even when nothing of the update was seen. Cut off and back idle, the version decides too.
    void newerSoftwareAfterIdleEndsUpdated_data()
    {
        // "cutOff" puts an exit and a new entry before the idle answer; "after" is the version
        // announced behind it.
        QTest::addColumn<bool>("cutOff");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("done");
        QTest::addRow("idle, then the new version") << false << "2.5.3" << true;
        QTest::addRow("idle on the same version: still waiting") << false << "2.5.2" << false;
        QTest::addRow("cut off while loading, back idle on the new version") << true << "2.5.3" << true;
        QTest::addRow("cut off while loading, back idle on the old version") << true << "2.5.2" << false;
    }
    void newerSoftwareAfterIdleEndsUpdated()
    {
        QFETCH(bool, cutOff);
        QFETCH(QString, after);
        QFETCH(bool, done);
        ProgressRig rig;
        rig.names->name = QStringLiteral("Kitchen");
        auto versions = QSharedPointer<FakeVersionModel>::create();
        versions->version = QStringLiteral("2.5.2");
        // Set before the run begins, so the session can know 2.5.2 as the version it started from.
        rig.session.setSoftwareVersionModel(versions);
        QSignalSpy updated(&rig.widget, &UpdateProgressWidget::sigUpdateDone);
        QSignalSpy failed(&rig.widget, &UpdateProgressWidget::sigUpdateFailed);
        rig.widget.stateEntered();
        rig.started();
        if (cutOff) {
            rig.answer(UpdateDeviceModel::Loading, 30);
            rig.widget.stateExited();
            rig.widget.stateEntered();
            // Right after the return the version isn't known, so the idle answer alone can't
            // settle how the run ended; the announcement below has to.
            versions->version.clear();
        }
        rig.answer(UpdateDeviceModel::Idle, 0);
        // The version comes after the idle answer on purpose. With 2.5.3 both kinds of run end as
        // done; with 2.5.2 the cut-off run fails, while the unbroken one keeps polling.
        versions->change(after);
        if (done) {
            QTRY_COMPARE(updated.size(), 1);
        } else if (cutOff) {
            QTRY_COMPARE(failed.size(), 1);
        } else {
            // Gives a wrong late signal the chance to arrive, since its absence can't be waited
            // for.
            QTest::qWait(100);
            QVERIFY(updated.isEmpty() && failed.isEmpty());
            QVERIFY(rig.session.poller()->isPolling());
        }
    }

    // A run that has had its ending owes nothing.
    void endedRunOwesNothing()
    {
        ProgressRig rig;
        rig.names->name = QStringLiteral("Kitchen");
        rig.widget.stateEntered();
        rig.started();
        // NoUpdate counts as an ending like success or failure, so leaving the dialog afterwards
        // isn't a cut-off.
        rig.answer(UpdateDeviceModel::NoUpdate, 0);
        rig.widget.stateExited();
        QVERIFY(!rig.widget.session()->isStartOwed());
        QSignalSpy again(&rig.widget, &UpdateProgressWidget::sigUpdateDetected);
        // With nothing owed this call does nothing and may be made freely.
        rig.widget.continueOwedStart();
        QVERIFY(again.isEmpty());
    }

    // A restart (Try again restarts the speaker first) drops the requests sent meanwhile: the speaker
    // is asked again once it is back, and a request never taken up ends the run.
    void requestsLostInARestartAreRepeated()
    {
        ProgressRig rig;
        const QString accented = QStringLiteral("Küche");
        rig.names->name = accented;
        // Away before the run starts: the name request made on entry gets no answer, and no update
        // is asked for until the speaker is back.
        rig.names->reachable = false;
        // Limits how long a request may wait to be taken up; shortened so that the failure comes
        // within the test's waiting time.
        rig.session.setStartGuardInterval(300);
        QSignalSpy failed(&rig.widget, &UpdateProgressWidget::sigOperationFailed);
        rig.names->name = accented;
        rig.widget.stateEntered();
        // Back with its name: the default name is set, then the update asked for.
        rig.names->comesBack();
        // One answer sets off the whole chain within the call: name received, default name set,
        // its completion signalled, update requested.
        QCOMPARE(rig.names->name, UpdateSession::kDefaultDeviceName);
        QCOMPARE(rig.controller->updates, 1);
        // Gone again before taking the update up, and back.
        rig.names->comesBack();
        // The controller never signalled a start, so the request counts as lost and goes out
        // again. Had the update been accepted, a second request would be wrong.
        QCOMPARE(rig.controller->updates, 2);
        QVERIFY(rig.session.isAwaitingStart());
        QCOMPARE(failed.size(), 0);
        // The guard time ends the run exactly once, after which the accented name is put back on
        // the speaker.
        QTRY_COMPARE(failed.size(), 1);
        QVERIFY(!rig.session.isAwaitingStart());
        QTRY_COMPARE(rig.names->name, accented);
    }

    void aSecondStartIsRefused()
    {
        ProgressRig rig;
        rig.names->name = QStringLiteral("Kitchen");
        rig.widget.stateEntered();
        // Entering twice without leaving changes nothing: no second name request and no second
        // update request.
        rig.widget.stateEntered();
        QCOMPARE(rig.names->getCalls, 1);
        QCOMPARE(rig.controller->updates, 1);
        // After the dialog was left, the next entry is a new run.
        rig.widget.stateExited();
        // stateExited is what clears the way for a new run, so the count goes up to 2 here.
        rig.widget.stateEntered();
        QCOMPARE(rig.controller->updates, 2);
    }

    void nameSwappedAndRestored_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ending");
        // The signals are kept as SIGNAL strings because they have to fit into a data column;
        // QSignalSpy accepts that form.
        QTest::addColumn<QByteArray>("endSignal");
        QTest::addColumn<QStringList>("namesSet");
        const QString accented = QStringLiteral("Salon d’Élodie");
        // The exact calls expected on the name model: the default name once, then the own name
        // once. A repeated or missing call fails the row.
        const QStringList swapAndBack = {UpdateSession::kDefaultDeviceName, accented};
        QTest::addRow("success") << accented << int(UpdateDeviceModel::Updated)
                                 << QByteArray(SIGNAL(sigUpdateDone())) << swapAndBack;
        QTest::addRow("failure") << accented << int(UpdateDeviceModel::Failed)
                                 << QByteArray(SIGNAL(sigUpdateFailed())) << swapAndBack;
        QTest::addRow("no update") << accented << int(UpdateDeviceModel::NoUpdate)
                                   << QByteArray(SIGNAL(sigNoUpdateFound())) << swapAndBack;
        QTest::addRow("start fail-safe")
            << accented << kStartFailSafe << QByteArray(SIGNAL(sigOperationFailed())) << swapAndBack;
        QTest::addRow("speaker lost")
            << accented << kSpeakerLost << QByteArray(SIGNAL(sigUpdateFailed())) << swapAndBack;
        // A name of plain ASCII characters is left alone, so the list of names set stays empty.
        QTest::addRow("plain name kept") << QStringLiteral("Kitchen 2") << int(UpdateDeviceModel::Updated)
                                         << QByteArray(SIGNAL(sigUpdateDone())) << QStringList();
    }
    void nameSwappedAndRestored()
    {
        QFETCH(QString, name);
        QFETCH(int, ending);
        QFETCH(QByteArray, endSignal);
        QFETCH(QStringList, namesSet);
        ProgressRig rig;
        rig.names->name = name;
        QSignalSpy ended(&rig.widget, endSignal.constData());
        // A success, a failed update or a lost speaker must not also be reported as a failed
        // operation. In the start fail-safe row both spies listen to the same signal, which is why
        // that row is left out of the check below.
        QSignalSpy failed(&rig.widget, SIGNAL(sigOperationFailed()));
        rig.widget.stateEntered();
        // The default name is in place before the update is asked for.
        QCOMPARE(rig.controller->updates, 1);
        QCOMPARE(rig.names->name, namesSet.isEmpty() ? name : UpdateSession::kDefaultDeviceName);
        rig.started();
        rig.answer(UpdateDeviceModel::Installing, 50);
        if (ending == kStartFailSafe) {
            Q_EMIT rig.controller->sigFailSafeTimerExpired();
        } else if (ending == kSpeakerLost) {
            // Each call covers one message, and a message that never comes fails the test. The two
            // lines therefore expect exactly two warnings from the lost speaker.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("null model|lost during")));
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("null model|lost during")));
            rig.session.poller()->failSafeTimeout();
        } else {
            rig.answer(UpdateDeviceModel::UpdateStatus(ending), 0);
        }
        // Waits because an ending may be held back for the phase hold, as it is for the success
        // rows.
        QTRY_COMPARE(ended.size(), 1);
        if (ending != kStartFailSafe) {
            QCOMPARE(failed.size(), 0);
        }
        QCOMPARE(rig.names->setCalls, namesSet);
        QCOMPARE(rig.names->name, name);
        // Idle and nothing pending together mean that the restore was answered, not just given up.
        QCOMPARE(rig.session.nameState(), UpdateSession::NameIdle);
        QVERIFY(!rig.session.isRestorePending());
    }

    // The speaker was gone when the run failed: its name is set back once it answers again.
    void nameRestoredWhenTheSpeakerReturns()
    {
        ProgressRig rig;
        const QString accented = QStringLiteral("Wohnzimmer Süd");
        rig.names->name = accented;
        QSignalSpy failed(&rig.widget, &UpdateProgressWidget::sigOperationFailed);
        rig.widget.stateEntered();
        rig.started();
        // Gone after the swap but before the failure, so the attempt to set the own name back gets
        // no answer.
        rig.names->reachable = false;
        Q_EMIT rig.controller->sigFailSafeTimerExpired();
        QCOMPARE(failed.size(), 1);
        rig.widget.stateExited();
        // The restore got no answer in time; that is not a second failure on screen.
        QTRY_VERIFY(rig.session.nameState() == UpdateSession::NameIdle);
        // The attempt has timed out, but the wish to restore stays on record; NameIdle alone
        // doesn't mean the name is back.
        QVERIFY(rig.session.isRestorePending());
        QCOMPARE(failed.size(), 1);
        QCOMPARE(rig.names->name, UpdateSession::kDefaultDeviceName);

        // The speaker's unasked report of its name is enough to set off the restore, even with the
        // dialog already left.
        rig.names->comesBack();
        QCOMPARE(rig.names->name, accented);
        QVERIFY(!rig.session.isRestorePending());
    }

    // A new run on a speaker still carrying the default name keeps the real name on record.
    void retryOnTheDefaultNameKeepsTheOwnName()
    {
        ProgressRig rig;
        const QString accented = QStringLiteral("Ωmega");
        rig.names->name = accented;
        rig.widget.stateEntered();
        rig.names->reachable = false;
        // The request fails before the update was accepted, and the name can't be restored because
        // the speaker is away.
        Q_EMIT rig.controller->sigFailSafeTimerExpired();
        rig.widget.stateExited();
        QTRY_VERIFY(rig.session.isRestorePending() && rig.session.nameState() == UpdateSession::NameIdle);
        rig.names->reachable = true;
        // The speaker now reports the default name. Taking that for its own would lose the
        // accented name for good, so the session has to keep the recorded one.
        rig.widget.stateEntered();
        QCOMPARE(rig.session.nameState(), UpdateSession::UpdatingWithDefaultName);
        QCOMPARE(rig.session.ownDeviceName(), accented);
        rig.started();
        rig.answer(UpdateDeviceModel::NoUpdate, 0);
        // The second run's ending restores the name that was recorded in the first.
        QCOMPARE(rig.names->name, accented);
    }

    void updateDetectedOnlyFromOutside()
    {
        ProgressRig rig;
        rig.names->name = QStringLiteral("Kitchen");
        QSignalSpy detected(&rig.widget, &UpdateProgressWidget::sigUpdateDetected);
        // NotUpdating announces nothing. The one detection comes from the Updating that follows
        // while no run of the dialog's own is active.
        rig.widget.updateStatusChange(BramletUpdatingStatus::NotUpdating);
        rig.widget.updateStatusChange(BramletUpdatingStatus::Updating);
        QCOMPARE(detected.size(), 1);
        rig.widget.stateEntered();
        // An update this dialog has started itself is reported the same way by the speaker, but
        // must not call the dialog up again.
        rig.widget.updateStatusChange(BramletUpdatingStatus::Updating);
        QCOMPARE(detected.size(), 1);
    }

    void failureMessage_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("messageId");
        QTest::addColumn<int>("reboots");
        // Codes 1 and 2 share a message and need no restart. Codes 3, 4 and 5 restart the speaker
        // before the next try, and 5 has a message of its own. Code 0 shows the same text as 3 and
        // 4 but without the restart.
        QTest::addRow("no cause given") << 0 << "00101" << 0;
        QTest::addRow("low battery") << 1 << "00100" << 0;
        QTest::addRow("no network") << 2 << "00100" << 0;
        QTest::addRow("download failed") << 3 << "00101" << 1;
        QTest::addRow("failed") << 4 << "00101" << 1;
        QTest::addRow("recovery") << 5 << "00113" << 1;
    }
    void failureMessage()
    {
        QFETCH(int, code);
        QFETCH(QString, messageId);
        QFETCH(int, reboots);
        QSharedPointer<FailureModel> model(new FailureModel);
        model->code = code;
        QSharedPointer<CountingController> controller(new CountingController);
        UpdateUnsuccessfulWidget dialog;
        dialog.setUpdateDeviceModel(model);
        dialog.setUpdateDeviceController(controller);
        // The dialog reads the code from its model in this call, so both model and controller have
        // to be set before it.
        dialog.fetchFailureData();
        QCOMPARE(dialog.failureMessageId(), messageId);
        auto* message = dialog.findChild<QLabel*>(QStringLiteral("UU_Label_Message"));
        QVERIFY(!message->text().isEmpty());
        QCOMPARE(message->text(), UiText::lookup("QObject", messageId));

        QSignalSpy tryAgain(&dialog, &UpdateUnsuccessfulWidget::sigTryAgain);
        // The signal comes once in every row; whether the controller is also asked for a restart
        // depends on the code fetched above.
        dialog.findChild<QPushButton*>(QStringLiteral("UU_PushButton_TryAgain"))->click();
        QCOMPARE(tryAgain.size(), 1);
        QCOMPARE(controller->reboots, reboots);
    }

    void failureDialogKeys()
    {
        UpdateUnsuccessfulWidget dialog;
        QSharedPointer<CountingController> controller(new CountingController);
        dialog.setUpdateDeviceController(controller);
        QSignalSpy cancel(&dialog, &UpdateUnsuccessfulWidget::sigCancel);
        QSignalSpy cantTalk(&dialog, &UpdateUnsuccessfulWidget::sigCantTalkToDevice);
        dialog.show();
        // Keyboard focus needs a window that is really on screen, and it may arrive a little
        // later, hence the waiting check on the first button.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* tryAgain = dialog.findChild<QPushButton*>(QStringLiteral("UU_PushButton_TryAgain"));
        auto* cancelButton = dialog.findChild<QPushButton*>(QStringLiteral("UU_PushButton_Cancel"));
        QTRY_VERIFY(tryAgain->hasFocus());
        QTest::keyClick(tryAgain, Qt::Key_Tab);
        QVERIFY(cancelButton->hasFocus());
        // Tab goes round between the two buttons, so the keyboard never leaves the dialog.
        QTest::keyClick(cancelButton, Qt::Key_Tab);
        QVERIFY(tryAgain->hasFocus());
        QTest::keyClick(tryAgain, Qt::Key_Backtab);
        // Return presses the button that has the focus, which Backtab has just moved to Cancel.
        QTest::keyClick(cancelButton, Qt::Key_Return);
        QTRY_COMPARE(cancel.size(), 1);
        QVERIFY(!cancelButton->accessibleName().isEmpty());
        // A controller that gets no answer in time makes this dialog report that it can't reach
        // the speaker.
        Q_EMIT controller->sigFailSafeTimerExpired();
        QCOMPARE(cantTalk.size(), 1);
    }

    // Pictures of the update dialogs in English and German, for a person to look at (TAVRIN_PREVIEW_DIR).
    void preview()
    {
        const QString folder = qEnvironmentVariable("TAVRIN_PREVIEW_DIR");
        if (folder.isEmpty()) {
            QSKIP("TAVRIN_PREVIEW_DIR is not set");
        }
        StyleSheets::loadAll();
        for (const char* locale : {"en_US", "de_DE"}) {
            // Installed before any widget of this round is built, so texts set in the constructors
            // are already in the chosen language.
            QTranslator translator;
            QVERIFY(translator.load(UiText::cataloguePath(QString::fromLatin1(locale))));
            QCoreApplication::installTranslator(&translator);
            // Declared before the window that holds the pages, so it is still alive when the
            // progress page is destroyed.
            UpdateSession session;
            ModalDialog window(QStringLiteral("DialogWidget"));
            auto* stack = new QStackedWidget;
            window.setBodyWidget(stack);
            auto* progress = new UpdateProgressWidget;
            progress->setUpdateSession(&session);
            auto* success = new UpdateSuccessfulWidget;
            auto* notNeeded = new UpdateNotNeededWidget;
            auto* failed = new UpdateUnsuccessfulWidget;
            QSharedPointer<FailureModel> failure(new FailureModel);
            // The code whose message is used for the failure picture; it is the recovery row of
            // the table above.
            failure->code = 5;
            failed->setUpdateDeviceModel(failure);
            failed->fetchFailureData();
            QSharedPointer<FakeNameModel> names(new FakeNameModel);
            names->name = QStringLiteral("Kitchen");
            session.setDeviceNameModel(names);
            session.setUpdateDeviceController(QSharedPointer<CountingController>(new CountingController));
            session.poller()->setPollInterval(3600000);
            for (QWidget* page : std::initializer_list<QWidget*>{progress, success, notNeeded, failed}) {
                stack->addWidget(page);
            }
            // Sized once all four pages are in the stack, so that the hint takes each of them into
            // account.
            window.resize(window.sizeHint());
            window.show();
            // Lets the event loop paint before grabbing. An unset TAVRIN_PREVIEW_HOLD_MS reads as
            // 0, which leaves a wait of 50 ms.
            const auto save = [&](const QString& what) {
                // Time for a picture of the whole screen from outside.
                QTest::qWait(50 + qEnvironmentVariableIntValue("TAVRIN_PREVIEW_HOLD_MS"));
                QVERIFY(window.grab().save(
                    folder + QStringLiteral("/update-%1-%2.png").arg(QLatin1String(locale), what)));
            };
            stack->setCurrentWidget(progress);
            progress->stateEntered();
            save(QStringLiteral("checking"));
            // Started by hand, because the counting controller never signals that the update was
            // accepted.
            session.poller()->startPolling();
            session.poller()->updateStatus(UpdateDeviceModel::Loading, 63);
            save(QStringLiteral("downloading"));
            progress->stateExited();
            for (QWidget* page : std::initializer_list<QWidget*>{success, notNeeded, failed}) {
                stack->setCurrentWidget(page);
                // The class name becomes part of the file name, for example
                // "update-de_DE-UpdateSuccessfulWidget.png".
                save(page->metaObject()->className());
            }
            // Removed at the end of each round so that the next language starts without the
            // previous one installed.
            QCoreApplication::removeTranslator(&translator);
        }
    }
};

QTEST_MAIN(UpdateScreensTest)
#include "tst_updatescreens.moc"
