/*
 * Drives the splash screen, the busy overlay and its animation with real timers and signals, and
 * checks when each may appear, stay and go. The splash tests stretch or shorten the display and
 * fade times so that one condition decides the outcome, then count emissions with QSignalSpy. The
 * busy tests do likewise with the overlay's minimum time, first on the widget alone and finally
 * inside a QStateMachine that switches a QStackedWidget. QTRY macros run the event loop until a
 * condition holds, while plain checks demand it at that instant, so choosing between them is part
 * of what is tested.
 */
#include "BusyAnimation.h"
#include "DialogState.h"
#include "NoDialogState.h"
#include "PlatformWindowing.h"
#include "SplashScreen.h"
#include "VeltoUiBusyState.h"
#include "VeltoUiBusyWidget.h"

#include "QuietPlatformWarnings.h"
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>

#include <QTest>
#include <QtStateMachine/QStateMachine>

class Trigger : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void busy();
    void usbLost();
};

class SplashAndBusyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    // Qt Test calls init() again for each data row, whereas initTestCase() runs once for the
    // class.
    void init() { failOnWindowOpacityWarning(); }
    void splashFadesOutOnlyAfterTimerAndReady_data();
    void splashFadesOutOnlyAfterTimerAndReady();
    void screensStartBesideTheSplashOnlyWhereAllowed_data();
    void screensStartBesideTheSplashOnlyWhereAllowed();
    void clickingSplashDoesNotCloseIt();
    void splashDrawsItsBlackFirstFrameBeforeReadingThePicture();
    void busyOverlayStaysItsMinimumTime_data();
    void busyOverlayStaysItsMinimumTime();
    void secondBusyRequestChangesNothing();
    void busyIndicatorAnimates();
    void busyAnimationReadsNothingUntilShown();
    void busyStateShowsOverlayAndStopsItOnExit();
};

void SplashAndBusyTest::splashFadesOutOnlyAfterTimerAndReady_data()
{
    // True lets veltoReady() arrive while the display timer runs; false lets the timer end first.
    // Either order must end in exactly one fade.
    QTest::addColumn<bool>("readyDuringBuild");
    QTest::addRow("start-up quicker than the display time") << true;
    QTest::addRow("start-up slower than the display time") << false;
}

void SplashAndBusyTest::splashFadesOutOnlyAfterTimerAndReady()
{
    QFETCH(bool, readyDuringBuild);
    SplashScreen splash;
    // Far longer than any stall of a loaded machine; the test ends the wait itself below.
    splash.setMinimumDisplayTime(600000);
    splash.setFadeDuration(20);
    QSignalSpy initialise(&splash, &SplashScreen::sigInitalizeVelto);
    QSignalSpy fadeStarted(&splash, &SplashScreen::sigSplashFadeStarted);
    if (readyDuringBuild) {
        // The builder answers inside the emission, as createVelto() does.
        connect(&splash, &SplashScreen::sigInitalizeVelto, &splash, &SplashScreen::veltoReady);
    }

    splash.showAndFadeIn();
    QVERIFY(splash.isVisible());
    QTRY_COMPARE(initialise.count(), 1);
    QVERIFY(splash.isDisplayTimerRunning());
    // With ten minutes on the timer, being ready is not enough: in the first row veltoReady() has
    // already run, yet no fade may begin.
    QCOMPARE(fadeStarted.count(), 0);

    // The display time runs out now: a new interval restarts the running timer.
    splash.setMinimumDisplayTime(1);
    // Whichever condition comes last starts the fade. In the first row that is the timer, so the
    // test waits. In the second the expired timer leaves the count at 0, and veltoReady() must
    // emit before it returns, hence the plain comparison.
    if (readyDuringBuild) {
        QTRY_COMPARE(fadeStarted.count(), 1);
        QVERIFY(!splash.isDisplayTimerRunning());
    } else {
        QTRY_VERIFY(!splash.isDisplayTimerRunning());
        QCOMPARE(fadeStarted.count(), 0);
        splash.veltoReady();
        QCOMPARE(fadeStarted.count(), 1);
    }
    // A late second report must not start the screens twice.
    splash.veltoReady();
    QCOMPARE(fadeStarted.count(), 1);
    QTRY_VERIFY(!splash.isVisible());
    QCOMPARE(initialise.count(), 1);
}

void SplashAndBusyTest::screensStartBesideTheSplashOnlyWhereAllowed_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("compositing");
    QTest::addColumn<bool>("duringFade");
    // The two xcb rows differ only in compositing. The Wayland row has compositing as well and
    // still expects the later start, so compositing alone must not decide.
    QTest::addRow("X11 with compositing: under the fading splash") << QStringLiteral("xcb") << true << true;
    QTest::addRow("X11 without compositing: after it") << QStringLiteral("xcb") << false << false;
    QTest::addRow("Wayland: after it") << QStringLiteral("wayland") << true << false;
}

void SplashAndBusyTest::screensStartBesideTheSplashOnlyWhereAllowed()
{
    QFETCH(QString, platform);
    QFETCH(bool, compositing);
    QFETCH(bool, duringFade);
    PlatformWindowing::setPlatformName(platform);
    PlatformWindowing::setCompositing(compositing);
    // These values are set through static calls and outlive the function. The guard resets them
    // even when a failed check returns early.
    const auto restore = qScopeGuard([] {
        PlatformWindowing::setPlatformName(QString());
        PlatformWindowing::setCompositing(std::nullopt);
    });
    SplashScreen splash;
    // Fixed, so no compositor maximises it into a black screen.
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
    QVERIFY(!splash.minimumSize().isEmpty());
    splash.setMinimumDisplayTime(1);
    // The fade must outlast a polling step of QTRY_COMPARE, or the screens could already have
    // started when the count of 0 is checked.
    splash.setFadeDuration(200);
    connect(&splash, &SplashScreen::sigInitalizeVelto, &splash, &SplashScreen::veltoReady);
    bool splashShownAtStart = false;
    QSignalSpy fadeStarted(&splash, &SplashScreen::sigSplashFadeStarted);
    QSignalSpy start(&splash, &SplashScreen::sigStartScreens);
    // Visibility is sampled inside the emission; by the time a waiting check returns, the splash
    // may have changed.
    connect(&splash, &SplashScreen::sigStartScreens, this,
            [&splash, &splashShownAtStart] { splashShownAtStart = splash.isVisible(); });
    splash.showAndFadeIn();
    QTRY_COMPARE(fadeStarted.count(), 1);
    QCOMPARE(start.count(), duringFade ? 1 : 0);
    QTRY_COMPARE(start.count(), 1);
    QCOMPARE(splashShownAtStart, duringFade);
    QTRY_VERIFY(!splash.isVisible());
    // Leaves time for a second start signal after the splash has gone, so that a duplicate would
    // be counted.
    QTest::qWait(50);
    QCOMPARE(start.count(), 1);
}

void SplashAndBusyTest::clickingSplashDoesNotCloseIt()
{
    SplashScreen splash;
    splash.setFadeDuration(10);
    // Neither this timer nor veltoReady(), which is not called here, can end the splash during the
    // test, so only the click or Escape could hide it.
    splash.setMinimumDisplayTime(10000);
    splash.showAndFadeIn();
    QTRY_VERIFY(splash.isDisplayTimerRunning());
    QTest::mouseClick(&splash, Qt::LeftButton);
    QTest::keyClick(&splash, Qt::Key_Escape);
    QVERIFY(splash.isVisible());
}

// The first frame is the wizard's first window: all black, it needs no picture decoded.
void SplashAndBusyTest::splashDrawsItsBlackFirstFrameBeforeReadingThePicture()
{
    SplashScreen splash;
    QCOMPARE(splash.size(), QSize(520, 320));
    QCOMPARE(splash.contentOpacity(), 0.0);
    // grab() paints the widget without showing it, so the paint code runs with the opacity still
    // at 0. The sampled pixel is the centre: 520 / 2 = 260 and 320 / 2 = 160.
    QImage first = splash.grab().toImage();
    QCOMPARE(first.pixelColor(260, 160), QColor(Qt::black));
    QVERIFY(!splash.isPictureRead());

    splash.setContentOpacity(1.0);
    const QImage shown = splash.grab().toImage();
    QVERIFY(splash.isPictureRead());
    QCOMPARE(shown.size(), first.size());
    QVERIFY(shown != first);
    QImageReader picture(QStringLiteral(":/images/splash_full_id.png"), "png");
    // Keeps the test's own reader to the named format, so that it does not probe plugins and upset
    // the check of the process map below.
    picture.setAutoDetectImageFormat(false);
    QCOMPARE(shown.pixelColor(260, 160), picture.read().pixelColor(260, 160));
    // Its picture's format is named: Qt would load every image plugin of the system to ask.
    QFile maps(QStringLiteral("/proc/self/maps"));
    // The map lists the files mapped into the whole process on Linux, so a plugin loaded by an
    // earlier test would fail this check too.
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("/imageformats/"));
}

void SplashAndBusyTest::busyOverlayStaysItsMinimumTime_data()
{
    QTest::addColumn<bool>("cancelEarly");
    QTest::addRow("fetching ends before the minimum time") << true;
    QTest::addRow("fetching ends after the minimum time") << false;
}

void SplashAndBusyTest::busyOverlayStaysItsMinimumTime()
{
    QFETCH(bool, cancelEarly);
    VeltoUiBusyWidget busy;
    busy.setMinimumDisplayTime(150);
    QSignalSpy shown(&busy, &VeltoUiBusyWidget::sigShowVeltoUiBusyWidget);
    QSignalSpy hidden(&busy, &VeltoUiBusyWidget::sigHideVeltoUiBusyWidget);

    busy.veltoUiBusy();
    QCOMPARE(shown.count(), 1);
    QVERIFY(busy.isBusy());
    QCOMPARE(busy.movie()->state(), QMovie::Running);

    if (cancelEarly) {
        // Ending early only notes the request: no signal yet, the timer keeps running, and its
        // expiry sends the one hide signal.
        busy.veltoUiNotBusy();
        QCOMPARE(hidden.count(), 0);
        QVERIFY(busy.isMinimumDisplayTimeRunning());
        QTRY_COMPARE(hidden.count(), 1);
    } else {
        // Without that request the expired timer hides nothing; veltoUiNotBusy() then has to emit
        // at once.
        QTRY_VERIFY(!busy.isMinimumDisplayTimeRunning());
        QCOMPARE(hidden.count(), 0);
        busy.veltoUiNotBusy();
        QCOMPARE(hidden.count(), 1);
    }
    QCOMPARE(busy.movie()->state(), QMovie::NotRunning);
}

void SplashAndBusyTest::secondBusyRequestChangesNothing()
{
    VeltoUiBusyWidget busy;
    // Ten seconds keep the overlay inside its minimum time, so the second request falls between
    // the cancel and the hide.
    busy.setMinimumDisplayTime(10000);
    QSignalSpy shown(&busy, &VeltoUiBusyWidget::sigShowVeltoUiBusyWidget);
    busy.veltoUiBusy();
    busy.veltoUiNotBusy();
    busy.veltoUiBusy();
    QCOMPARE(shown.count(), 1);
    // The repeated request neither emits again nor withdraws the pending end.
    QVERIFY(!busy.isBusy());
}

// Most screens with an animation are never shown: its first frame waits for its label.
void SplashAndBusyTest::busyAnimationReadsNothingUntilShown()
{
    QLabel label;
    const BusyAnimation* animation = new BusyAnimation(&label);
    // QMovie reports -1 until it has read a frame.
    QCOMPARE(animation->movie()->currentFrameNumber(), -1);
    QVERIFY(label.pixmap().isNull());
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    QCOMPARE(animation->movie()->currentFrameNumber(), 0);
    QVERIFY(!label.pixmap().isNull());
    // Showing the label reads frame 0 for a still picture but does not start playback.
    QCOMPARE(animation->movie()->state(), QMovie::NotRunning);
}

void SplashAndBusyTest::busyIndicatorAnimates()
{
    VeltoUiBusyWidget busy;
    QVERIFY(busy.movie()->isValid());
    QVERIFY(busy.movie()->frameCount() > 1);
    busy.show();
    busy.veltoUiBusy();
    const int firstFrame = busy.movie()->currentFrameNumber();
    QTRY_VERIFY(busy.movie()->currentFrameNumber() != firstFrame);
    busy.leaveBusyState();
}

void SplashAndBusyTest::busyStateShowsOverlayAndStopsItOnExit()
{
    QWidget dialogWindow;
    QStackedWidget stack;
    auto* other = new QWidget(&stack);
    auto* busy = new VeltoUiBusyWidget(&stack);
    // Too long to expire here, so the hide signal cannot take the machine out of the busy state by
    // time.
    busy->setMinimumDisplayTime(10000);
    stack.addWidget(other);
    stack.addWidget(busy);

    Trigger trigger;
    // Declared after the stack and so destroyed before it, while the overlay handed to the busy
    // state still exists.
    QStateMachine machine;
    auto* noDialog = new NoDialogState(QStringLiteral("NoDialog"), &dialogWindow, &machine);
    auto* busyState = new VeltoUiBusyState(busy, &machine);
    connect(busyState, &DialogState::showWidget, &stack, &QStackedWidget::setCurrentWidget);
    noDialog->addTransition(&trigger, &Trigger::busy, busyState);
    busyState->addTransition(&trigger, &Trigger::usbLost, noDialog);
    busyState->addTransition(busy, &VeltoUiBusyWidget::sigHideVeltoUiBusyWidget, noDialog);
    machine.setInitialState(noDialog);
    machine.start();
    // start() takes effect in the event loop, and a signal transition listens only while its
    // source state is active. Emitting busy() earlier would be lost.
    QTRY_VERIFY(machine.configuration().contains(noDialog));

    Q_EMIT trigger.busy();
    QTRY_VERIFY(machine.configuration().contains(busyState));
    QCOMPARE(busyState->objectName(), QStringLiteral("VeltoUiBusyState"));
    QCOMPARE(stack.currentWidget(), busy);
    QVERIFY(busy->isBusy());
    QCOMPARE(busy->movie()->state(), QMovie::Running);

    Q_EMIT trigger.usbLost();
    QTRY_VERIFY(machine.configuration().contains(noDialog));
    // Leaving the state ends the busy period at once, although most of the ten seconds remain.
    QVERIFY(!busy->isBusy());
    QCOMPARE(busy->movie()->state(), QMovie::NotRunning);

    // Coming back soon after starts afresh, with a running indicator.
    QSignalSpy shown(busy, &VeltoUiBusyWidget::sigShowVeltoUiBusyWidget);
    // The first visit's minimum time would still be running. Had it survived, this would count as
    // a repeated request, which emits nothing, so a count of 1 proves the reset.
    Q_EMIT trigger.busy();
    QTRY_VERIFY(machine.configuration().contains(busyState));
    QCOMPARE(shown.count(), 1);
    QCOMPARE(busy->movie()->state(), QMovie::Running);
}

QTEST_MAIN(SplashAndBusyTest)
#include "tst_splashandbusy.moc"
