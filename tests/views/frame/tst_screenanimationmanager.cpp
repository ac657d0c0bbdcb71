/*
 * Tests how the dialog's fade and the shade behind it run together when dialogs are shown,
 * exchanged and hidden, also in mid-fade. Signals of a Trigger drive a small state machine; its
 * transitions start an activation or a deactivation group, each holding one fade and one shade
 * animation. ScreenAnimationManager is given these animations and the stacks, and the tests read
 * the start values, the page on top and the final state. The machine works through the event loop,
 * so a test has to wait after it emits a signal.
 */
#include "DialogState.h"
#include "ModalDialog.h"
#include "NoDialogState.h"
#include "ScreenAnimationManager.h"
#include "ShadingWidget.h"
#include "TransitionAnimation.h"

#include "QuietPlatformWarnings.h"
#include <QFrame>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QStackedLayout>
#include <QStackedWidget>

#include <QTest>
#include <QtStateMachine/QSignalTransition>
#include <QtStateMachine/QStateMachine>

namespace {
// Long enough, in milliseconds, for a test to catch a group while it is running, and short enough
// to wait for its end.
constexpr int kDuration = 300;
// For the fades a test interrupts half-way: long enough that no delay of a loaded machine lets
// them end before the interruption; the test then jumps them to their end.
constexpr int kLongDuration = 600000;
constexpr int kShade = ScreenAnimationManager::kShadeOpacity;
} // namespace

// Stands in for the program's events: it has no logic, and each signal is only a cue for the
// machine's transitions.
class Trigger : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    void showFirst();
    void showSecond();
    void hide();
};

// The dialog machine in small: "NoDialog" and two dialogs, with the window, the shade behind it
// and the activation and deactivation groups on the transitions, as the screen graph wires them.
class DialogFixture
{
public:
    // The duration goes to all the groups. Tests that let fades run to their end use the default,
    // and those that interrupt one pass kLongDuration and move the time by hand.
    explicit DialogFixture(int duration = kDuration)
        : mDuration(duration)
    {
        window.resize(800, 600);
        auto* mainHost = new QWidget(&window);
        mainHost->setGeometry(0, 0, 800, 600);
        mainStack = new QStackedLayout(mainHost);
        // With StackAll all pages stay visible and the current one is merely raised. Making a
        // shade current thus lays it over the page instead of replacing the page.
        mainStack->setStackingMode(QStackedLayout::StackAll);
        auto* swooshHost = new QFrame;
        mainStack->addWidget(swooshHost);
        // Starts at y = 36 and, at 600 high, reaches past the bottom of the 600 high window. The
        // other shade ends at 36 + 537 = 573 and leaves a strip free below.
        preSwooshShade = new ShadingWidget(QRect(0, 36, 800, 600));
        preSwooshShade->setObjectName(QStringLiteral("PreSwooshShadeWidget"));
        mainStack->addWidget(preSwooshShade);
        // Keeps the page above its shade until an activation raises the shade.
        mainStack->setCurrentWidget(swooshHost);
        swooshStack = new QStackedLayout(swooshHost);
        swooshStack->setStackingMode(QStackedLayout::StackAll);
        shade = new ShadingWidget(QRect(0, 36, 800, 537));
        shade->setObjectName(QStringLiteral("ShadeWidget"));
        swooshFrame = new QFrame;
        swooshFrame->setObjectName(QStringLiteral("SwooshWidget"));
        swooshStack->addWidget(shade);
        swooshStack->addWidget(swooshFrame);
        swooshStack->setCurrentWidget(swooshFrame);
        window.show();

        dialog = new ModalDialog(QStringLiteral("DialogWidget"), &window);
        auto* dialogStack = new QStackedWidget;
        first = new QWidget(dialogStack);
        second = new QWidget(dialogStack);
        dialogStack->addWidget(first);
        dialogStack->addWidget(second);
        dialog->setBodyWidget(dialogStack);

        // The first pair of values belongs to the fade, the second to the shade. Deactivation
        // mirrors activation, and the pre pair does the same on the other shade.
        activation = makeGroup(0.0, 1.0, 0, kShade, shade);
        deactivation = makeGroup(1.0, 0.0, kShade, 0, shade);
        preActivation = makeGroup(0.0, 1.0, 0, kShade, preSwooshShade);
        preDeactivation = makeGroup(1.0, 0.0, kShade, 0, preSwooshShade);
        // Qt emits finished() when a group has run to its end, not when it is stopped halfway. An
        // interrupted fade-out therefore does not dismiss the dialog.
        for (QParallelAnimationGroup* group : {deactivation, preDeactivation}) {
            QObject::connect(group, &QAbstractAnimation::finished, dialog, &ModalDialog::dismissDialog);
        }
        // The animations go in as pairs, fade before shade, for activation, deactivation and then
        // the two pre groups. Mostly they share one type, so the compiler would not notice a
        // swapped pair.
        manager = new ScreenAnimationManager(
            mainStack, swooshStack, swooshFrame, shade, preSwooshShade, fade(activation), shadeOf(activation),
            fade(deactivation), shadeOf(deactivation), fade(preActivation), shadeOf(preActivation),
            fade(preDeactivation), shadeOf(preDeactivation), &window);

        noDialog = new NoDialogState(QStringLiteral("NoDialog"), dialog, &machine);
        auto* firstState = new DialogState(QStringLiteral("First"), first, &machine);
        auto* secondState = new DialogState(QStringLiteral("Second"), second, &machine);
        // The dialog is only deactivated on entering this state; it stays visible until the
        // fade-out has finished and dismissDialog() is called.
        QObject::connect(noDialog, &NoDialogState::deactivateDialog, dialog, &ModalDialog::deactivate);
        for (DialogState* state : {firstState, secondState}) {
            // Each state picks its own page in the dialog's stack; both share the one dialog
            // window, which is why a change of dialog needs no second shade.
            QObject::connect(state, &DialogState::showWidget, dialogStack, &QStackedWidget::setCurrentWidget);
            QObject::connect(state, &DialogState::activateDialog, dialog, &ModalDialog::activate);
            TransitionAnimation::attach(state->addTransition(&trigger, &Trigger::hide, noDialog),
                                        deactivation);
        }
        TransitionAnimation::attach(noDialog->addTransition(&trigger, &Trigger::showFirst, firstState),
                                    activation);
        TransitionAnimation::attach(noDialog->addTransition(&trigger, &Trigger::showSecond, secondState),
                                    activation);
        // From one dialog to the next the activation group is used again, without passing through
        // NoDialog and its fade-out.
        TransitionAnimation::attach(firstState->addTransition(&trigger, &Trigger::showSecond, secondState),
                                    activation);
        // A transition onto its own state leaves and re-enters it, so a repeated request for the
        // first dialog counts as a new entry.
        TransitionAnimation::attach(firstState->addTransition(&trigger, &Trigger::showFirst, firstState),
                                    activation);
        machine.setInitialState(noDialog);
        // start() returns before the initial state is entered; that happens in the event loop, and
        // started() waits for it.
        machine.start();
    }

    static QPropertyAnimation* fade(QParallelAnimationGroup* group)
    {
        // Valid because makeGroup() puts the fade at index 0 and the shade at index 1, both of
        // them property animations.
        return static_cast<QPropertyAnimation*>(group->animationAt(0));
    }
    static QPropertyAnimation* shadeOf(QParallelAnimationGroup* group)
    {
        return static_cast<QPropertyAnimation*>(group->animationAt(1));
    }

    // Builds one fade of the dialog and one shade change of equal length, so that both end
    // together. The group belongs to the window.
    QParallelAnimationGroup* makeGroup(double fadeFrom, double fadeTo, int shadeFrom, int shadeTo,
                                       ShadingWidget* target)
    {
        auto* group = new QParallelAnimationGroup(&window);
        auto* fadeAnimation = new QPropertyAnimation(dialog, "contentOpacity", group);
        fadeAnimation->setDuration(mDuration);
        fadeAnimation->setStartValue(fadeFrom);
        fadeAnimation->setEndValue(fadeTo);
        auto* shadeAnimation = new QPropertyAnimation(target, "shadeOpacity", group);
        shadeAnimation->setDuration(mDuration);
        shadeAnimation->setStartValue(shadeFrom);
        shadeAnimation->setEndValue(shadeTo);
        // The order of these two calls sets the indexes on which fade() and shadeOf() depend.
        group->addAnimation(fadeAnimation);
        group->addAnimation(shadeAnimation);
        return group;
    }

    bool started()
    {
        // Signals emitted before the machine has reached NoDialog would find no active transition
        // and be lost, so the tests call this first.
        return QTest::qWaitFor([this] { return machine.configuration().contains(noDialog); });
    }

    // Runs a fade to its end at once, as its timer would.
    static void finish(QParallelAnimationGroup* group) { group->setCurrentTime(group->totalDuration()); }

    // Looks only at the activation and deactivation groups, not at the pre pair. It is also true
    // before anything has started, so a test first waits for a group to be running.
    bool settled() const
    {
        return activation->state() == QAbstractAnimation::Stopped &&
               deactivation->state() == QAbstractAnimation::Stopped;
    }

    // Declared before the objects it serves: the constructor's body needs it for each group it
    // makes.
    int mDuration;
    QWidget window;
    QStackedLayout* mainStack;
    QStackedLayout* swooshStack;
    ShadingWidget* shade;
    ShadingWidget* preSwooshShade;
    QFrame* swooshFrame;
    ModalDialog* dialog;
    QWidget* first;
    QWidget* second;
    QParallelAnimationGroup* activation;
    QParallelAnimationGroup* deactivation;
    QParallelAnimationGroup* preActivation;
    QParallelAnimationGroup* preDeactivation;
    ScreenAnimationManager* manager;
    Trigger trigger;
    // Of the objects held by value this is declared last and so destroyed first. Its states and
    // transitions go while the trigger and the window, with the dialog and the groups, still
    // exist.
    QStateMachine machine;
    NoDialogState* noDialog;
};

class ScreenAnimationManagerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    void init() { failOnWindowOpacityWarning(); }
    void showAndHideEndFullyShownThenHidden();
    void dialogChangeKeepsShadeAndFadesNewDialogIn();
    void dialogChangeDuringFadeInKeepsShadeGoing();
    void hideDuringFadeInTurnsRoundFromCurrentValues();
    void showDuringFadeOutTurnsRoundAndKeepsWindow();
    void preSwooshPairShadesWholeWindowAndRestoresPage();
    void shadePaintsOnlyItsArea_data();
    void shadePaintsOnlyItsArea();
};

// Takes one dialog through a full fade-in and fade-out without interruption, as the plain case
// against which the interrupted ones can be read.
void ScreenAnimationManagerTest::showAndHideEndFullyShownThenHidden()
{
    DialogFixture f;
    QVERIFY(f.started());
    Q_EMIT f.trigger.showFirst();
    QTRY_VERIFY(f.activation->state() == QAbstractAnimation::Running);
    // The shade has to be raised by the time the fade runs, or the darkening would happen beneath
    // the page.
    QCOMPARE(f.swooshStack->currentWidget(), f.shade);
    QTRY_VERIFY(f.settled());
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.dialog->contentOpacity(), 1.0);
    QCOMPARE(f.shade->shadeOpacity(), kShade);
    QVERIFY(f.manager->isShown());

    Q_EMIT f.trigger.hide();
    QTRY_VERIFY(f.deactivation->state() == QAbstractAnimation::Running);
    // The fade-out has to begin at the values the fade-in ended with; other start values would
    // show as a jump.
    QCOMPARE(DialogFixture::fade(f.deactivation)->startValue().toDouble(), 1.0);
    QCOMPARE(DialogFixture::shadeOf(f.deactivation)->startValue().toInt(), kShade);
    // Visibility is the last thing to change, through finished() and dismissDialog(), so the
    // values below are final.
    QTRY_VERIFY(!f.dialog->isVisible());
    QCOMPARE(f.dialog->contentOpacity(), 0.0);
    QCOMPARE(f.shade->shadeOpacity(), 0);
    // Back on top, the page is no longer covered by the shade.
    QCOMPARE(f.swooshStack->currentWidget(), f.swooshFrame);
    QVERIFY(f.manager->isHidden());
}

void ScreenAnimationManagerTest::dialogChangeKeepsShadeAndFadesNewDialogIn()
{
    DialogFixture f;
    QVERIFY(f.started());
    Q_EMIT f.trigger.showFirst();
    QTRY_VERIFY(f.manager->isShown());

    Q_EMIT f.trigger.showSecond();
    QTRY_VERIFY(f.activation->state() == QAbstractAnimation::Running);
    // The shade is already full and now runs from kShade to kShade, so the background does not
    // flicker. The fade starts from 0, because the new page has to appear afresh.
    QCOMPARE(DialogFixture::shadeOf(f.activation)->startValue().toInt(), kShade);
    QCOMPARE(DialogFixture::fade(f.activation)->startValue().toDouble(), 0.0);
    QTRY_VERIFY(f.settled());
    QCOMPARE(f.shade->shadeOpacity(), kShade);
    QCOMPARE(f.dialog->contentOpacity(), 1.0);
    QVERIFY(f.dialog->isVisible());
    QVERIFY(f.dialog->isActive());
}

// Exchanges the dialog while the first one is still fading in. The shade must go on from where it
// is, neither starting again from 0 nor jumping to full.
void ScreenAnimationManagerTest::dialogChangeDuringFadeInKeepsShadeGoing()
{
    DialogFixture f(kLongDuration);
    QVERIFY(f.started());
    Q_EMIT f.trigger.showFirst();
    QTRY_VERIFY(f.activation->state() == QAbstractAnimation::Running);
    // Jumps to 300000 of 600000 ms. The group keeps running from there, but hardly moves in the
    // time the test takes.
    f.activation->setCurrentTime(kLongDuration / 2);
    const int shadeNow = f.shade->shadeOpacity();

    Q_EMIT f.trigger.showSecond();
    // The activation group was running before the signal as well, so its state says nothing yet.
    // The changed page is the sign that the second state has been entered.
    QTRY_COMPARE(f.dialog->findChild<QStackedWidget*>()->currentWidget(), f.second);
    const int shadeStart = DialogFixture::shadeOf(f.activation)->startValue().toInt();
    // The lower bound allows for the little time the fade-in ran on before the transition; the
    // upper one rules out a jump to full.
    QVERIFY2(shadeStart >= shadeNow && shadeStart < kShade, qPrintable(QString::number(shadeStart)));
    QTRY_VERIFY(f.activation->state() == QAbstractAnimation::Running);
    DialogFixture::finish(f.activation);
    QTRY_VERIFY(f.settled());
    QCOMPARE(f.shade->shadeOpacity(), kShade);
    QCOMPARE(f.dialog->contentOpacity(), 1.0);
    QVERIFY(f.dialog->isVisible());
}

// Hides the dialog halfway through its fade-in. The fade-out has to start from the values reached
// so far and not from those of a fully shown dialog.
void ScreenAnimationManagerTest::hideDuringFadeInTurnsRoundFromCurrentValues()
{
    DialogFixture f(kLongDuration);
    QVERIFY(f.started());
    Q_EMIT f.trigger.showFirst();
    QTRY_VERIFY(f.activation->state() == QAbstractAnimation::Running);
    f.activation->setCurrentTime(kLongDuration / 2);
    const double fadeNow = f.dialog->contentOpacity();
    const int shadeNow = f.shade->shadeOpacity();
    // With linear steps the value is near 0.5; the wide bounds only make sure that the fade is
    // caught well away from both ends.
    QVERIFY(fadeNow > 0.2 && fadeNow < 0.9);

    Q_EMIT f.trigger.hide();
    QTRY_VERIFY(f.deactivation->state() == QAbstractAnimation::Running);
    // Both groups write to the same two properties, so the fade-in must have stopped or the two
    // would work against each other.
    QCOMPARE(f.activation->state(), QAbstractAnimation::Stopped);
    const double fadeStart = DialogFixture::fade(f.deactivation)->startValue().toDouble();
    const int shadeStart = DialogFixture::shadeOf(f.deactivation)->startValue().toInt();
    // The fade-in ran on a little while the transition was queued; it never jumps to full.
    QVERIFY2(fadeStart >= fadeNow && fadeStart < 1.0, qPrintable(QString::number(fadeStart)));
    QVERIFY2(shadeStart >= shadeNow && shadeStart < kShade, qPrintable(QString::number(shadeStart)));

    DialogFixture::finish(f.deactivation);
    QTRY_VERIFY(!f.dialog->isVisible());
    QCOMPARE(f.dialog->contentOpacity(), 0.0);
    QCOMPARE(f.shade->shadeOpacity(), 0);
    QVERIFY(f.manager->isHidden());

    // The next dialog starts from a clear shade.
    Q_EMIT f.trigger.showFirst();
    QTRY_VERIFY(f.activation->state() == QAbstractAnimation::Running);
    // The start value was changed for the turn round, so it must have been set back to 0 for a
    // dialog that opens from nothing.
    QCOMPARE(DialogFixture::shadeOf(f.activation)->startValue().toInt(), 0);
    DialogFixture::finish(f.activation);
    QTRY_VERIFY(f.settled());
    QCOMPARE(f.shade->shadeOpacity(), kShade);
}

// The opposite case: a dialog asked for while the last one fades out. The window is still visible
// then and has to stay so, with the shade rising again from its present value.
void ScreenAnimationManagerTest::showDuringFadeOutTurnsRoundAndKeepsWindow()
{
    DialogFixture f(kLongDuration);
    QVERIFY(f.started());
    Q_EMIT f.trigger.showFirst();
    QTRY_VERIFY(f.activation->state() == QAbstractAnimation::Running);
    DialogFixture::finish(f.activation);
    QTRY_VERIFY(f.manager->isShown());
    Q_EMIT f.trigger.hide();
    QTRY_VERIFY(f.deactivation->state() == QAbstractAnimation::Running);
    f.deactivation->setCurrentTime(kLongDuration / 2);
    const int shadeNow = f.shade->shadeOpacity();
    // Makes sure that the fade-out is caught well inside its range, so that neither a clear nor a
    // full shade can pass for a value in between.
    QVERIFY(shadeNow > 20 && shadeNow < 150);

    Q_EMIT f.trigger.showFirst();
    QTRY_VERIFY(f.activation->state() == QAbstractAnimation::Running);
    QCOMPARE(f.deactivation->state(), QAbstractAnimation::Stopped);
    const int shadeStart = DialogFixture::shadeOf(f.activation)->startValue().toInt();
    // The shade was falling, so it may be a little lower than when it was read, but it must not
    // have restarted from 0.
    QVERIFY2(shadeStart <= shadeNow && shadeStart > 0, qPrintable(QString::number(shadeStart)));

    DialogFixture::finish(f.activation);
    QTRY_VERIFY(f.settled());
    // The interrupted fade-out is stopped for good: nothing left of it may dismiss the window.
    QTest::qWait(kDuration);
    // Checked after a wait of kDuration, which gives a late dismissal time to do its harm and be
    // seen.
    QVERIFY(f.dialog->isVisible());
    QCOMPARE(f.dialog->contentOpacity(), 1.0);
    QCOMPARE(f.shade->shadeOpacity(), kShade);
    QCOMPARE(f.swooshStack->currentWidget(), f.shade);
}

// Runs the other pair of groups, which uses the shade in the outer stack. They hang on none of the
// machine's transitions, so the test starts them itself and makes the dialog's calls that the
// states would otherwise cause.
void ScreenAnimationManagerTest::preSwooshPairShadesWholeWindowAndRestoresPage()
{
    DialogFixture f;
    // Remembered before the shade is raised, since the fade-out has to bring back this very page.
    QWidget* page = f.mainStack->currentWidget();
    f.dialog->activate();
    f.preActivation->start();
    // Checked straight after start(): the shade is raised within that call and not by a later
    // event.
    QCOMPARE(f.mainStack->currentWidget(), f.preSwooshShade);
    // The group's own state is awaited, as settled() does not cover this pair.
    QTRY_VERIFY(f.preActivation->state() == QAbstractAnimation::Stopped);
    QCOMPARE(f.preSwooshShade->shadeOpacity(), kShade);
    QVERIFY(f.manager->isShown());

    f.dialog->deactivate();
    f.preDeactivation->start();
    QTRY_VERIFY(!f.dialog->isVisible());
    QCOMPARE(f.preSwooshShade->shadeOpacity(), 0);
    QCOMPARE(f.mainStack->currentWidget(), page);
}

void ScreenAnimationManagerTest::shadePaintsOnlyItsArea_data()
{
    QTest::addColumn<int>("opacity");
    QTest::addColumn<int>("expectedAlphaInArea");
    // The opacity is expected to come out unchanged as the alpha of the painted pixels, so both
    // columns hold the same number.
    QTest::addRow("clear") << 0 << 0;
    QTest::addRow("dialog shade") << kShade << kShade;
}

void ScreenAnimationManagerTest::shadePaintsOnlyItsArea()
{
    QFETCH(int, opacity);
    QFETCH(int, expectedAlphaInArea);
    // The area covers y from 36 to 85 in a widget 100 high, so the points at y = 10, 60 and 90 lie
    // above, inside and below it.
    ShadingWidget shade(QRect(0, 36, 100, 50));
    shade.resize(100, 100);
    shade.setShadeOpacity(opacity);
    QImage image(shade.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; after this fill, each alpha found comes from the shade.
    image.fill(Qt::transparent);
    // DrawChildren replaces the default flags, which would also paint the window background and
    // make the whole image opaque.
    shade.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QCOMPARE(qAlpha(image.pixel(50, 10)), 0);
    QCOMPARE(qAlpha(image.pixel(50, 60)), expectedAlphaInArea);
    QCOMPARE(qAlpha(image.pixel(50, 90)), 0);
}

QTEST_MAIN(ScreenAnimationManagerTest)
#include "tst_screenanimationmanager.moc"
