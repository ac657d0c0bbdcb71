#include "ConfirmedConnectionNoUpdateWidget.h"
#include "ConfirmedConnectionWidget.h"
#include "ConnectionProgressWidget.h"
#include "ConnectionStatusPoller.h"
#include "IPlatformSupport.h"
#include "QuietPlatformWarnings.h"
#include "SpeakerRun.h"
#include "WifiProfileModel.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSharedPointer>
#include <QSignalSpy>
#include <QTest>

// Records what the dialog asks of the profile model; sends nothing.
class RecordingProfileModel : public WifiProfileModel
{
public:
    // Counts cancel requests that really reach the model. A click on Cancel that the widget holds
    // back leaves this at 0.
    int cancels = 0;
    QStringList results;
    void cancelWifiProfile() override { ++cancels; }
    void startAttemptTimer() override {}
    void logAttemptResult(const char* outcome) override { results << QString::fromLatin1(outcome); }
};

// Keeps each target in a list instead of opening it, so a test can tell an ignored link from an
// opened one without starting a browser.
class RecordingPlatform : public HalvexCommon::IPlatformSupport
{
public:
    QStringList opened;
    void openWithDefaultHandler(const QString& target) override { opened << target; }
};

class ConnectionScreensTest : public QObject
{
    Q_OBJECT

private:
    // Builds a screen that is already in the middle of a join. A fresh one is made for each data
    // row, so reports counted in one row cannot leak into the next.
    struct Progress
    {
        Progress()
        {
            // The model goes into the session and the session into the widget before
            // stateEntered() and resumeProgress(), so both find their collaborators in place.
            session.setWifiProfileModel(model);
            widget.setJoinSession(&session);
            widget.stateEntered();
            widget.resumeProgress();
        }
        QPushButton* cancel()
        {
            return widget.findChild<QPushButton*>(QStringLiteral("CP_PushButton_Cancel"));
        }
        // Members are destroyed in reverse order: the widget goes first, while the session it was
        // given a pointer to is still alive, and the session goes before this reference to the
        // model.
        QSharedPointer<RecordingProfileModel> model = QSharedPointer<RecordingProfileModel>::create();
        JoinSession session;
        ConnectionProgressWidget widget;
    };

private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }

    // Each row: the speaker's reports and the user's Cancel, in order, and the outcome.
    void progressOutcomes_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<int>("cancels");
        QTest::addColumn<QString>("outcome");
        QTest::addRow("joins") << "connecting connected" << 0 << "successful";
        // A speaker may still report its state from before the join. A disconnected report
        // therefore counts as failure at once only after connecting has been seen, as in the next
        // row.
        QTest::addRow("old state before the join starts is not the end")
            << "disconnected connecting connected" << 0 << "successful";
        QTest::addRow("wrong password: disconnected after connecting")
            << "connecting disconnected" << 0 << "failed";
        QTest::addRow("never joins: fail-safe") << "connecting failsafe" << 0 << "failed";
        QTest::addRow("never starts: fail-safe") << "disconnected failsafe" << 0 << "failed";
        // The quick first look again, then the three a speaker is allowed, then the end.
        QTest::addRow("never starts: old state reported again and again")
            << "disconnected disconnected disconnected disconnected disconnected" << 0 << "failed";
        // Boundary of the row above: four old reports are tolerated (one quick look plus three
        // more), so connecting can still follow. A fifth in a row ends the attempt as failed.
        QTest::addRow("old state four times is still the start of the join")
            << "disconnected disconnected disconnected disconnected connecting connected" << 0
            << "successful";
        // No connecting report arrives, so the model gets no cancel request, yet the user's wish
        // decides the outcome: the fail-safe ends as cancelled instead of failed.
        QTest::addRow("cancel before the speaker starts, fail-safe") << "cancel failsafe" << 0 << "cancelled";
        // The click alone sends nothing. The one request goes out when connecting is reported, and
        // the disconnected that follows then means cancelled, not failed.
        QTest::addRow("cancel held back until connecting")
            << "cancel disconnected connecting disconnected" << 1 << "cancelled";
        // Here the request can go out at once, but the speaker joins all the same. The reported
        // connection wins over the cancel, so the outcome is successful with one cancel counted.
        QTest::addRow("cancel while connecting, joins anyway")
            << "connecting cancel connected" << 1 << "successful";
    }
    void progressOutcomes()
    {
        QFETCH(QString, steps);
        QFETCH(int, cancels);
        QFETCH(QString, outcome);
        Progress progress;
        // The poller belongs to the session. Emitting its signals directly replaces real polling,
        // so the order of events is exactly the order of the steps.
        ConnectionStatusPoller* poller = progress.session.poller();
        QSignalSpy successful(&progress.widget, &ConnectionProgressWidget::sigConnectionSuccessful);
        QSignalSpy failed(&progress.widget, &ConnectionProgressWidget::sigConnectionFailed);
        QSignalSpy cancelled(&progress.widget, &ConnectionProgressWidget::sigConnectionCancelled);
        for (const QString& step : steps.split(u' ')) {
            if (step == QLatin1String("cancel")) {
                progress.cancel()->click();
                // The fixture does not call show(), so isVisible() could not tell a hidden button
                // from a shown one; isHidden() reports the explicit hide.
                QVERIFY(progress.cancel()->isHidden());
            } else if (step == QLatin1String("connecting")) {
                Q_EMIT poller->sigTransitionToConnecting();
            } else if (step == QLatin1String("connected")) {
                Q_EMIT poller->sigTransitionToConnected();
            } else if (step == QLatin1String("disconnected")) {
                Q_EMIT poller->sigTransitionToDisconnected();
            } else if (step == QLatin1String("failsafe")) {
                Q_EMIT poller->sigFailSafeTimerExpired();
            }
        }
        QCOMPARE(progress.model->cancels, cancels);
        // One outcome signal exactly, and none of the other two. A second emission of the right
        // signal fails the row just as a wrong one does.
        QCOMPARE(successful.size(), outcome == QLatin1String("successful") ? 1 : 0);
        QCOMPARE(failed.size(), outcome == QLatin1String("failed") ? 1 : 0);
        QCOMPARE(cancelled.size(), outcome == QLatin1String("cancelled") ? 1 : 0);
        // Whatever the outcome, the screen has to be ready for another attempt: back to Idle and
        // with polling stopped.
        QCOMPARE(progress.widget.progressState(), ConnectionProgressWidget::Idle);
        QVERIFY(!poller->isPolling());
    }

    // After disableConnectionToDevice() neither a report from the poller nor a click on Cancel may
    // get through: no failure is signalled and the model is not asked to cancel.
    void resultsIgnoredWhileTheSpeakerIsAway()
    {
        Progress progress;
        QSignalSpy failed(&progress.widget, &ConnectionProgressWidget::sigConnectionFailed);
        progress.widget.disableConnectionToDevice();
        Q_EMIT progress.session.poller()->sigTransitionToDisconnected();
        progress.cancel()->click();
        QCOMPARE(failed.size(), 0);
        QCOMPARE(progress.model->cancels, 0);
    }

    void versionRules_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("old");
        QTest::addColumn<bool>("checksBySelf");
        QTest::addRow("0.8.5.9999") << "0.8.5.9999" << true << false;
        QTest::addRow("0.9.0.4322") << "0.9.0.4322" << true << false;
        QTest::addRow("0.9.0.4323") << "0.9.0.4323" << false << true;
        QTest::addRow("0.9.1.0") << "0.9.1.0" << false << true;
        QTest::addRow("1.0.3.7") << "1.0.3.7" << false << true;
        QTest::addRow("1.1.0.0") << "1.1.0.0" << false << false;
        QTest::addRow("2.0") << "2.0" << false << false;
        // The first part is read as hexadecimal 1, giving 1.0, which lies in the middle band. Read
        // as decimal it would have failed to 0 and come out as old.
        QTest::addRow("0x1.0 is hexadecimal") << "0x1.0" << false << true;
        QTest::addRow("blank separators") << "0 9 0 17" << true << false;
        QTest::addRow("unreadable reads as 0") << "abc" << true << false;
    }
    void versionRules()
    {
        QFETCH(QString, version);
        QFETCH(bool, old);
        QFETCH(bool, checksBySelf);
        QCOMPARE(ConfirmedConnectionWidget::isOldVersion(version), old);
        QCOMPARE(ConfirmedConnectionWidget::startsCheckBySelf(version), checksBySelf);
    }

    // Takes one widget through all three version bands in turn, so each step also shows that the
    // state left by the version before does not spoil the next answer.
    void versionDecidesTheUpdateOffer()
    {
        ConfirmedConnectionWidget widget;
        widget.show();
        // The spies have to exist before stateEntered(), because entering is what emits
        // sigDisableErrorDialogs.
        QSignalSpy check(&widget, &ConfirmedConnectionWidget::sigCheckForUpdates);
        QSignalSpy off(&widget, &ConfirmationScreen::sigDisableErrorDialogs);
        widget.stateEntered();
        QCOMPARE(off.size(), 1);
        QString version = QStringLiteral("0.9.0.4322");
        widget.checkBramletSoftwareVersion(version);
        QVERIFY(!widget.isCheckButtonShown());
        version = QStringLiteral("1.1.0.0");
        widget.checkBramletSoftwareVersion(version);
        QVERIFY(widget.isCheckButtonShown());
        // This version shows the button and leaves the decision to the user; no check has been
        // requested yet.
        QCOMPARE(check.size(), 0);
        version = QStringLiteral("1.0.3.7");
        widget.checkBramletSoftwareVersion(version);
        QCOMPARE(check.size(), 1);
        widget.stateExited();
        // The same version that triggered a check a moment ago must be ignored once the screen has
        // been left, so the count stays at 1.
        widget.checkBramletSoftwareVersion(version);
        QCOMPARE(check.size(), 1);
    }

    void buttonsAndErrorDialogs()
    {
        ConfirmedConnectionNoUpdateWidget widget;
        widget.show();
        widget.stateEntered();
        QSignalSpy next(&widget, &ConfirmationScreen::sigNextDevice);
        QSignalSpy on(&widget, &ConfirmationScreen::sigEnableErrorDialogs);
        QSignalSpy close(&widget, &ConfirmationScreen::sigClose);
        // The focus may arrive only after events have been processed, hence the retrying check.
        QTRY_VERIFY(widget.findChild<QPushButton*>(QStringLiteral("CN_PushButton_Close"))->hasFocus());
        widget.findChild<QPushButton*>(QStringLiteral("CN_PushButton_Manage"))->click();
        // One click on Manage has to give both signals: go on to the next device, and switch the
        // error dialogs back on.
        QCOMPARE(next.size(), 1);
        QCOMPARE(on.size(), 1);
        QTest::keyClick(widget.findChild<QPushButton*>(QStringLiteral("CN_PushButton_Close")),
                        Qt::Key_Return);
        QTRY_COMPARE(close.size(), 1);
    }

    // A long run scrolls under the instructions, which keep their room, and the keyboard reaches the
    // list while it has something to scroll; a short one is shown whole and is no stop.
    void aLongRunScrollsUnderTheText_data()
    {
        QTest::addColumn<bool>("withUpdate");
        QTest::addColumn<int>("speakers");
        QTest::addColumn<bool>("scrolls");
        for (const bool withUpdate : {true, false}) {
            const char* screen = withUpdate ? "with update" : "without update";
            QTest::addRow("%s, two speakers", screen) << withUpdate << 2 << false;
            QTest::addRow("%s, forty speakers", screen) << withUpdate << 40 << true;
        }
    }
    void aLongRunScrollsUnderTheText()
    {
        QFETCH(bool, withUpdate);
        QFETCH(int, speakers);
        QFETCH(bool, scrolls);
        // As in the window: the screen is given its size, whatever its content asks for.
        QWidget window;
        window.setFixedSize(800, 540);
        // The cast gives both branches of the conditional a common type. The window is the parent
        // and deletes the screen.
        ConfirmationScreen* widget =
            withUpdate ? static_cast<ConfirmationScreen*>(new ConfirmedConnectionWidget(&window))
                       : new ConfirmedConnectionNoUpdateWidget(&window);
        // The two screens name matching children alike except for the prefix, so one lookup serves
        // both: "Label_Message" becomes CC_Label_Message or CN_Label_Message.
        const QString prefix = QLatin1String(withUpdate ? "CC_" : "CN_");
        const auto child = [&](const char* name) {
            return widget->findChild<QWidget*>(prefix + QLatin1String(name));
        };
        SpeakerRun run;
        WifiProfile home;
        home.ssid = QStringLiteral("HomeNet");
        home.securityType = QStringLiteral("WPAPSK");
        // Each pass records one joined speaker, and nextSpeaker() closes it before the next
        // begins. The number is padded to ten digits, so speaker 7 gets TA0000000007.
        for (int i = 1; i <= speakers; ++i) {
            run.noteSending(QStringLiteral("Living Room Speaker %1").arg(i), home);
            run.noteJoined();
            run.setCurrentDetails(QStringLiteral("TA%1").arg(i, 10, 10, QLatin1Char('0')),
                                  QStringLiteral("192.168.100.157"), QStringLiteral("2.4.118.4711"));
            run.nextSpeaker();
        }
        widget->setSpeakerRun(&run);
        // No layout manages the screen here, so it is given the window's 800 by 540 by hand.
        widget->setGeometry(window.rect());
        window.show();
        widget->stateEntered();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        auto* message = qobject_cast<QLabel*>(child("Label_Message"));
        auto* scroller = qobject_cast<QScrollArea*>(child("ScrollArea_Run"));
        auto* copy = qobject_cast<QPushButton*>(child("PushButton_CopyRun"));
        QVERIFY(message && scroller && copy);
        QTRY_VERIFY(scroller->isVisible() && copy->isVisible());
        // The label must be as tall as its wrapped text needs at this width. If the list took
        // space from it, the height would be smaller and lines would be cut off.
        QCOMPARE(message->height(), message->heightForWidth(message->width()));
        QCOMPARE(copy->height(), copy->sizeHint().height());
        QScrollBar* bar = scroller->verticalScrollBar();
        // A scroll bar maximum above 0 means the content is taller than the viewport. The Tab
        // policy has to follow the same condition.
        QCOMPARE(bar->maximum() > 0, scrolls);
        QCOMPARE(bool(scroller->focusPolicy() & Qt::TabFocus), scrolls);

        // Going backwards from the copy button lands on the list when it scrolls and passes it by
        // when it does not.
        copy->setFocus(Qt::TabFocusReason);
        QTest::keyClick(copy, Qt::Key_Backtab);
        QCOMPARE(scroller->hasFocus(), scrolls);
        if (!scrolls)
            return;
        QTest::keyClick(scroller, Qt::Key_PageDown);
        QVERIFY(bar->value() > 0);
        QTest::keyClick(scroller, Qt::Key_Tab);
        QVERIFY(copy->hasFocus());
    }

    void onlyWebLinksAreOpened_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::addRow("https") << "https://www.example.com/register" << true;
        QTest::addRow("http") << "http://example.com/" << true;
        QTest::addRow("file") << "file:///etc/passwd" << false;
        QTest::addRow("command") << "javascript:alert(1)" << false;
        QTest::addRow("relative") << "register.html" << false;
    }
    void onlyWebLinksAreOpened()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        RecordingPlatform platform;
        ConfirmedConnectionWidget widget;
        widget.setPlatformSupport(&platform);
        // Emits the label's signal directly, so the test does not depend on where the link is
        // drawn. The filter under test is the widget's own.
        Q_EMIT widget.findChild<QLabel*>(QStringLiteral("CC_Label_Message"))->linkActivated(link);
        QCOMPARE(platform.opened.size(), opened ? 1 : 0);
    }

    // Whatever colour a translation gives its link, the product's light blue shows.
    void linksTakeTheProductColour()
    {
        ConfirmedConnectionWidget widget;
        const QString message = widget.findChild<QLabel*>(QStringLiteral("CC_Label_Message"))->text();
        QVERIFY2(message.contains(QLatin1String("<a href=")), qPrintable(message));
        // Exactly one colour in the text means that the product's replaced the translation's and
        // was not added beside it.
        QCOMPARE(message.count(QLatin1String("style=\"color:")), 1);
        QVERIFY2(message.contains(QLatin1String("style=\"color:#53aef4;\">")), qPrintable(message));
    }
};

// QTEST_MAIN supplies main() with a QApplication. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(ConnectionScreensTest)
#include "tst_connectionscreens.moc"
