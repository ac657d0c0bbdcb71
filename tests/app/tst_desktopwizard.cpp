/*
 * Builds the whole wizard through VeltoBuilder and checks how its main window treats quitting and
 * notifications. The steps run in a zero timer inside the event loop, because dialogs, window
 * activation and the final quit need a running loop. The update is only simulated: the tests emit
 * the session's started and finished signals themselves. A failed check merely returns from the
 * lambda, so each test sets a flag on its last steps and verifies it after the loop, before
 * tearing the wizard down.
 */
#include "DbusMockService.h"
#include "FakeSerialPortEnumerator.h"
#include "MainWindow.h"
#include "QuitDuringUpdateDialog.h"
#include "ScreenBuilder.h"
#include "UpdateProgressWidget.h"
#include "UpdateSession.h"
#include "VeltoBuilder.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {
const QString kNotificationService = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationObject = QStringLiteral("/org/freedesktop/Notifications");

// Dialogs that were closed but not yet deleted are still children of the window, so only the
// visible ones count as questions.
QList<QuitDuringUpdateDialog*> questionsOf(MainWindow* window)
{
    QList<QuitDuringUpdateDialog*> shown;
    for (QuitDuringUpdateDialog* dialog : window->findChildren<QuitDuringUpdateDialog*>()) {
        if (dialog->isVisible())
            shown << dialog;
    }
    return shown;
}
} // namespace

// The wizard's window with the desktop's services: quitting while the speaker updates asks first,
// and a notification's action brings the window back. One case a process: the models exist once.
class TestDesktopWizard : public QObject
{
    Q_OBJECT

private:
    static void withoutHostPorts(VeltoBuilder& builder)
    {
        // Replaces the enumeration of the machine's own serial ports, so the result does not
        // depend on what is plugged in. The tests do this before createVelto().
        builder.ioBuilder().setSystemEnumeratorFactory(
            [] { return std::make_unique<FakeSerialPortEnumerator>(); });
    }
    // A check that fails inside the loop leaves it running: end it, so the case fails at once.
    static void endLoopOnFailure(VeltoBuilder& builder)
    {
        // Exit code 2 differs from the 0 of a normal end, so a loop ended this way is also told
        // apart by its result. With the builder as context object, the timer does nothing once the
        // builder is gone.
        QTimer::singleShot(60000, &builder, [] { QCoreApplication::exit(2); });
    }
    static UpdateSession* updateSession(VeltoBuilder& builder)
    {
        // Reached through the progress screen, so it can be used only after createVelto() has
        // succeeded.
        return builder.screenBuilder()->updateProgressWidget()->session();
    }

private Q_SLOTS:
    void quittingMidUpdateAsksOnce()
    {
        VeltoBuilder builder;
        withoutHostPorts(builder);
        endLoopOnFailure(builder);
        int loopResult = -1;
        bool checked = false;
        QTimer::singleShot(0, &builder, [&] {
            QVERIFY(builder.createVelto());
            builder.runVelto();
            MainWindow* window = builder.mainWindow();
            QSignalSpy exit(window, &MainWindow::sigExitVelto);
            // Emitting the signal is enough to put the window in the updating state; no speaker is
            // involved.
            Q_EMIT updateSession(builder)->started();

            // Closing the window asks, once however often it is closed.
            window->close();
            QTRY_COMPARE(questionsOf(window).size(), 1);
            window->close();
            // Closing the window and the quit action must share the one open question.
            window->quitAction()->trigger();
            // Leaves time for a second question to appear, since its absence cannot be polled for.
            QTest::qWait(100);
            QCOMPARE(questionsOf(window).size(), 1);
            QuitDuringUpdateDialog* question = questionsOf(window).constFirst();
            QCOMPARE(question->parentWidget(), window);
            QVERIFY(question->isModal());
            auto* keep = question->findChild<QPushButton*>(QStringLiteral("QU_PushButton_KeepFollowing"));
            auto* quit = question->findChild<QPushButton*>(QStringLiteral("QU_PushButton_Quit"));
            QVERIFY(keep && quit);
            // Focus starts on the choice that does not end the program, so a hasty key press does
            // not quit.
            QVERIFY(keep->hasFocus());
            QVERIFY(!keep->accessibleName().isEmpty() && !quit->accessibleName().isEmpty());
            // Escape is the safe answer: the wizard keeps following.
            QTest::keyClick(question, Qt::Key_Escape);
            QTRY_COMPARE(questionsOf(window).size(), 0);
            QCOMPARE(exit.size(), 0);

            // Quit from the menu asks again; "Keep following" by keyboard changes nothing.
            window->quitAction()->trigger();
            QTRY_COMPARE(questionsOf(window).size(), 1);
            // Looked up again, because the pointer from the first round may belong to a deleted
            // dialog.
            question = questionsOf(window).constFirst();
            QTest::keyClick(question->findChild<QPushButton*>(QStringLiteral("QU_PushButton_KeepFollowing")),
                            Qt::Key_Return);
            QTRY_COMPARE(questionsOf(window).size(), 0);
            QCOMPARE(exit.size(), 0);

            // "Quit" goes on as before: goodbye, then the end of the loop.
            window->close();
            QTRY_COMPARE(questionsOf(window).size(), 1);
            questionsOf(window)
                .constFirst()
                ->findChild<QPushButton*>(QStringLiteral("QU_PushButton_Quit"))
                ->click();
            // The exit signal comes only now; the two checks above saw a count of 0 after Escape
            // and after "Keep following".
            QTRY_COMPARE(exit.size(), 1);
            checked = true;
        });
        loopResult = QApplication::exec();
        // Checked before the loop's result, since a failed check inside the lambda does not stop
        // this function.
        QVERIFY(checked);
        QCOMPARE(loopResult, 0);
        QVERIFY(builder.destroyVelto());
    }

    // Before and after an update nothing is asked.
    void quittingOutsideAnUpdateAsksNothing()
    {
        VeltoBuilder builder;
        withoutHostPorts(builder);
        endLoopOnFailure(builder);
        bool checked = false;
        QTimer::singleShot(0, &builder, [&] {
            QVERIFY(builder.createVelto());
            builder.runVelto();
            MainWindow* window = builder.mainWindow();
            UpdateSession* session = updateSession(builder);
            // Both signals are emitted back to back, so the finished one must undo the updating
            // state on its own.
            Q_EMIT session->started();
            Q_EMIT session->finished(UpdateSession::Outcome::Updated);
            QSignalSpy exit(window, &MainWindow::sigExitVelto);
            window->close();
            // No polling here: without a question the signal is emitted within close() itself.
            QCOMPARE(exit.size(), 1);
            QCOMPARE(questionsOf(window).size(), 0);
            checked = true;
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(checked);
        QVERIFY(builder.destroyVelto());
    }

    // Through the wizard's own wiring and the session bus it finds: a notification only while
    // another window is active, and its action raises the wizard.
    void notificationOnlyElsewhereAndItsActionRaisesTheWindow()
    {
        // The mock bus is started before the builder is made, so that it is in place when the
        // wizard looks for a session bus.
        DbusMockService daemon(DbusMockService::Bus::Session);
        QString why;
        if (!DbusMockService::available(&why))
            QSKIP(qPrintable(why));
        QVERIFY2(daemon.startBus() &&
                     daemon.startTemplate(QStringLiteral("notification_daemon"), kNotificationService),
                 qPrintable(daemon.lastError()));
        VeltoBuilder builder;
        withoutHostPorts(builder);
        endLoopOnFailure(builder);
        bool checked = false;
        QTimer::singleShot(0, &builder, [&] {
            QVERIFY(builder.createVelto());
            builder.runVelto();
            MainWindow* window = builder.mainWindow();
            UpdateSession* session = updateSession(builder);
            window->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), window);
            Q_EMIT session->started();
            Q_EMIT session->finished(UpdateSession::Outcome::Updated);
            // A notification sent in spite of the active window would need a moment to reach the
            // daemon.
            QTest::qWait(500);
            QCOMPARE(daemon.methodCalls(kNotificationObject, QStringLiteral("Notify")).size(), 0);

            // Another top-level window of the same process is enough to take activation away from
            // the wizard.
            QWidget elsewhere;
            elsewhere.resize(200, 100);
            elsewhere.show();
            elsewhere.activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), &elsewhere);
            Q_EMIT session->started();
            Q_EMIT session->finished(UpdateSession::Outcome::Failed);
            QTRY_COMPARE(daemon.methodCalls(kNotificationObject, QStringLiteral("Notify")).size(), 1);
            // In a Notify call argument 2 is the icon and argument 3 the summary.
            const QVariantList call =
                daemon.methodCalls(kNotificationObject, QStringLiteral("Notify")).constFirst();
            QCOMPARE(call.value(2).toString(), QStringLiteral("com.halvex.tavrin_air_setup"));
            QCOMPARE(call.value(3).toString(), QStringLiteral("The speaker's software update failed."));
            // The notification's id comes back in the reply to Notify, which may arrive after the
            // daemon has logged the call. The pause lets the wizard learn the id before the action
            // refers to it.
            QTest::qWait(200);
            // The signature "us" stands for the unsigned notification id and the action key. Id 1
            // belongs to the single notification sent so far.
            QVERIFY(daemon.emitSignal(kNotificationObject, kNotificationService,
                                      QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                                      {QVariant::fromValue(1u), QStringLiteral("default")}));
            QTRY_COMPARE(QApplication::activeWindow(), window);
            checked = true;
            // The update has finished, so this close asks nothing and ends the loop with 0.
            window->close();
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(checked);
        QVERIFY(builder.destroyVelto());
    }
};

// Widgets need a QApplication, which the guiless variant does not create.
QTEST_MAIN(TestDesktopWizard)
#include "tst_desktopwizard.moc"
