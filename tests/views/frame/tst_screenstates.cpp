/*
 * Runs small state machines over the widget and dialog states and checks which signals they send,
 * in what order, and what a stacked widget or modal dialog does in answer. The states hold no view
 * logic beyond those signals, so each test wires them to a QStackedWidget or ModalDialog itself.
 * Machines start and take transitions through the event loop; a test therefore waits for the first
 * state before it emits a trigger, and for the result before it compares. The dialog tests without
 * a machine call activate(), deactivate() and dismissDialog() directly, in that order where they
 * use all three.
 */
#include "DialogState.h"
#include "HalvexException.h"
#include "ModalDialog.h"
#include "NoDialogState.h"
#include "SwooshEntryState.h"
#include "WidgetState.h"

#include "QuietPlatformWarnings.h"
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <QTest>
#include <QtStateMachine/QFinalState>
#include <QtStateMachine/QStateMachine>

// Emits the signals that drive the test machines.
class Trigger : public QObject
{
    Q_OBJECT
Q_SIGNALS:
    // Takes the machine out of its initial state, or into it again where the transition targets
    // its own source.
    void go();
    void back();
};

class ScreenStatesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { quietPlatformWarnings(); }
    // Qt Test calls init() ahead of each test function and each data row, so the check is set up
    // anew for every one of them.
    void init() { failOnWindowOpacityWarning(); }
    void stateWithoutWidgetThrows_data();
    void stateWithoutWidgetThrows();
    void enteringWidgetStateShowsWidgetBeforeItActivates();
    void selfTransitionLeavesAndEntersAgain();
    void showStateWidgetActsOnlyWhileActive();
    void dialogStatesActivateAndDeactivateDialogWindow();
    void dialogIsPartOfTheMainWindow();
    void dialogShownOnItsOwnShowsItsBody();
    void escapeDoesNotCloseDialogWindow();
    void swooshEntryRoutesToSetup();
};

void ScreenStatesTest::stateWithoutWidgetThrows_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("WidgetState") << QStringLiteral("WidgetState");
    QTest::addRow("DialogState") << QStringLiteral("DialogState");
    QTest::addRow("NoDialogState") << QStringLiteral("NoDialogState");
    QTest::addRow("SwooshEntryState") << QStringLiteral("SwooshEntryState");
}

// Each row builds one state with a null widget and expects the constructor to throw. When a
// constructor throws, C++ destroys the finished base parts and frees the memory, and the QObject
// base takes itself out of its parent's children.
void ScreenStatesTest::stateWithoutWidgetThrows()
{
    QFETCH(QString, kind);
    QState parent;
    // Wrapped in a lambda so that the macro below gets a single expression to run for whichever
    // kind the row names.
    const auto construct = [&] {
        if (kind == u"WidgetState") {
            new WidgetState(QStringLiteral("S"), nullptr, &parent);
        } else if (kind == u"DialogState") {
            new DialogState(QStringLiteral("D"), nullptr, &parent);
        } else if (kind == u"NoDialogState") {
            new NoDialogState(QStringLiteral("N"), nullptr, &parent);
        } else {
            // The last branch takes every other kind, so a new row needs its own branch above or
            // it silently tests SwooshEntryState.
            new SwooshEntryState(nullptr, &parent);
        }
    };
    QVERIFY_THROWS_EXCEPTION(HalvexCommon::HalvexException, construct());
    // The half-built state must not stay behind in its parent.
    QVERIFY(parent.children().isEmpty());
}

// Goes One, Two, One and checks that a state's page is already current when its entered() signal
// arrives, so slots on entered() can rely on it.
void ScreenStatesTest::enteringWidgetStateShowsWidgetBeforeItActivates()
{
    QStackedWidget stack;
    auto* first = new QWidget(&stack);
    auto* second = new QWidget(&stack);
    // The first widget added becomes current by itself, so the later switch to the second can come
    // only from Two's showWidget signal.
    stack.addWidget(first);
    stack.addWidget(second);

    Trigger trigger;
    QStateMachine machine;
    auto* one = new WidgetState(QStringLiteral("One"), first, &machine);
    auto* two = new WidgetState(QStringLiteral("Two"), second, &machine);
    for (WidgetState* state : {one, two}) {
        connect(state, &WidgetState::showWidget, &stack, &QStackedWidget::setCurrentWidget);
    }
    one->addTransition(&trigger, &Trigger::go, two);
    two->addTransition(&trigger, &Trigger::back, one);
    QWidget* currentWhenEntered = nullptr;
    // Samples the stack at the moment of entry. Looking at it after the wait would pass even if
    // the page were switched too late.
    connect(two, &QState::entered, &stack, [&] { currentWhenEntered = stack.currentWidget(); });
    machine.setInitialState(one);
    machine.start();
    // A signal transition listens only while its source state is active; go() emitted before this
    // point would be lost.
    QTRY_VERIFY(one->isActive());

    Q_EMIT trigger.go();
    QTRY_VERIFY(two->isActive());
    QCOMPARE(currentWhenEntered, second);
    QVERIFY(!one->isActive());

    Q_EMIT trigger.back();
    QTRY_VERIFY(one->isActive());
    QCOMPARE(stack.currentWidget(), first);
    QVERIFY(!two->isActive());
}

// A transition from a state to itself is external: the state is left and entered again, so entered
// goes from 1 to 2 and exited from 0 to 1.
void ScreenStatesTest::selfTransitionLeavesAndEntersAgain()
{
    QWidget widget;
    Trigger trigger;
    QStateMachine machine;
    auto* state = new WidgetState(QStringLiteral("Again"), &widget, &machine);
    state->addTransition(&trigger, &Trigger::go, state);
    machine.setInitialState(state);
    // The spies are set up before start(), or the first entry could go uncounted.
    QSignalSpy entered(state, &QState::entered);
    QSignalSpy exited(state, &QState::exited);
    machine.start();
    QTRY_COMPARE(entered.count(), 1);

    Q_EMIT trigger.go();
    QTRY_COMPARE(entered.count(), 2);
    QCOMPARE(exited.count(), 1);
    QVERIFY(state->isActive());
}

// Counts showWidget: 1 on entry, 2 after a direct showStateWidget(), and still 2 when the same
// call comes after the state was left.
void ScreenStatesTest::showStateWidgetActsOnlyWhileActive()
{
    QWidget widget;
    Trigger trigger;
    QStateMachine machine;
    auto* state = new WidgetState(QStringLiteral("Shown"), &widget, &machine);
    // Entering a top-level final state stops the machine, which leaves the widget state inactive.
    auto* done = new QFinalState(&machine);
    state->addTransition(&trigger, &Trigger::go, done);
    machine.setInitialState(state);
    QSignalSpy shown(state, &WidgetState::showWidget);
    machine.start();
    QTRY_COMPARE(shown.count(), 1);

    state->showStateWidget();
    QCOMPARE(shown.count(), 2);
    QCOMPARE(shown.last().at(0).value<QWidget*>(), &widget);

    Q_EMIT trigger.go();
    QTRY_VERIFY(!machine.isRunning());
    state->showStateWidget();
    QCOMPARE(shown.count(), 2);
}

// Follows one round trip, NoDialog to Shown and back, with the signals connected to a real dialog.
// Activation and position are checked at once after dialogActivated, so both must be settled when
// that signal is sent.
void ScreenStatesTest::dialogStatesActivateAndDeactivateDialogWindow()
{
    QWidget mainWindow;
    mainWindow.move(40, 30);
    mainWindow.show();
    auto* dialog = new ModalDialog(QStringLiteral("DialogWidget"), &mainWindow);
    auto* dialogStack = new QStackedWidget;
    auto* page = new QWidget(dialogStack);
    page->setObjectName(QStringLiteral("Page"));
    // An empty page goes in first and becomes current, so that finding the other page current
    // later proves that showWidget reached the stack.
    dialogStack->addWidget(new QWidget(dialogStack));
    dialogStack->addWidget(page);
    dialog->setBodyWidget(dialogStack);

    Trigger trigger;
    QStateMachine machine;
    auto* noDialog = new NoDialogState(QStringLiteral("NoDialog"), dialog, &machine);
    auto* shown = new DialogState(QStringLiteral("Shown"), page, &machine);
    connect(shown, &DialogState::showWidget, dialogStack, &QStackedWidget::setCurrentWidget);
    connect(shown, &DialogState::activateDialog, dialog, &ModalDialog::activate);
    connect(noDialog, &NoDialogState::deactivateDialog, dialog, &ModalDialog::deactivate);
    noDialog->addTransition(&trigger, &Trigger::go, shown);
    shown->addTransition(&trigger, &Trigger::back, noDialog);
    QSignalSpy activated(dialog, &ModalDialog::dialogActivated);
    QSignalSpy deactivated(dialog, &ModalDialog::dialogDeactivated);
    QSignalSpy connectionState(noDialog, &NoDialogState::updateConnectionState);
    machine.setInitialState(noDialog);
    machine.start();
    // Entering the initial state sends updateConnectionState once; waiting for it ensures that the
    // go transition is listening.
    QTRY_COMPARE(connectionState.count(), 1);
    QVERIFY(!dialog->isVisible());
    // Entering NoDialog at the start already calls deactivate(). Clearing drops whatever that
    // recorded, so the count of 1 further down belongs to the way back.
    deactivated.clear();

    Q_EMIT trigger.go();
    QTRY_COMPARE(activated.count(), 1);
    QCOMPARE(dialogStack->currentWidget(), page);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isActive());
    // 53 right of and 87 below the corner of the main window's frame.
    QCOMPARE(dialog->mapToGlobal(QPoint(0, 0)), mainWindow.frameGeometry().topLeft() + QPoint(53, 87));
    // The body leaves 9 pixels free on each side, hence 18 less in width and height: a dialog 400
    // wide would hold a body 382 wide.
    QCOMPARE(dialogStack->geometry(), QRect(9, 9, dialog->width() - 18, dialog->height() - 18));

    Q_EMIT trigger.back();
    QTRY_COMPARE(deactivated.count(), 1);
    // One for the start and one for the return: every entry into NoDialog asks for the update
    // again.
    QCOMPARE(connectionState.count(), 2);
    QVERIFY(!dialog->isActive());
    // Only the end of the fade-out hides the window.
    QVERIFY(dialog->isVisible());
    // Called directly, so the test need not wait for the animation.
    dialog->dismissDialog();
    QVERIFY(!dialog->isVisible());
}

// Covers the dialog as a child of the main window rather than a window of its own: styling, focus,
// keys, movement and the return of the focus. The steps build on each other, since each focus
// check starts from the widget the last one left focused.
void ScreenStatesTest::dialogIsPartOfTheMainWindow()
{
    QWidget mainWindow;
    mainWindow.move(40, 30);
    auto* before = new QPushButton(QStringLiteral("before"), &mainWindow);
    auto* underneath = new QPushButton(QStringLiteral("underneath"), &mainWindow);
    underneath->move(0, 40);
    auto* dialog = new ModalDialog(QStringLiteral("DialogWidget"), &mainWindow);
    auto* body = new QWidget;
    auto* first = new QPushButton(QStringLiteral("first"), body);
    auto* second = new QPushButton(QStringLiteral("second"), body);
    second->move(0, 40);
    dialog->setBodyWidget(body);
    mainWindow.show();
    // QApplication::focusWidget() is null while no window of the application is active, so the
    // focus checks need this wait.
    QVERIFY(QTest::qWaitForWindowActive(&mainWindow));
    QVERIFY(!dialog->isVisible());
    // The window's sheet styles the dialog's screens only once they are needed, then fully.
    const QColor sheetText(1, 2, 3);
    // The sheet is set after the body was handed over and before activation, and uses a colour,
    // #010203, that a default palette is unlikely to have. The button's palette thus tells whether
    // the sheet has reached it.
    mainWindow.setStyleSheet(QStringLiteral("QPushButton { color: %1; }").arg(sheetText.name()));
    QVERIFY(!mainWindow.isAncestorOf(body));
    QVERIFY(first->palette().color(QPalette::ButtonText) != sheetText);
    // This is the widget that must get the focus back at the end, so it has to hold it before
    // activate().
    underneath->setFocus();
    // Lists the visible top-level windows. A dialog that opened as its own window would add an
    // entry to the list compared after activation.
    const auto shownWindows = [] {
        QWidgetList shown;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible())
                shown << widget;
        }
        return shown;
    };
    const QWidgetList windowsBefore = shownWindows();

    dialog->activate();
    QVERIFY(dialog->isVisible());
    QVERIFY(!dialog->isWindow());
    QCOMPARE(dialog->window(), &mainWindow);
    QCOMPARE(body->window(), &mainWindow);
    QVERIFY(first->isVisible());
    QCOMPARE(first->palette().color(QPalette::ButtonText), sheetText);
    QCOMPARE(shownWindows(), windowsBefore);
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog)->role(), QAccessible::Dialog);
    // Activation moves the focus to the body's first button without any key press.
    QCOMPARE(QApplication::focusWidget(), first);

    // Tab and Backtab go round inside; keys meant for the screen underneath bring the focus back.
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), second);
    QTest::keyClick(second, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), first);
    QTest::keyClick(first, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), second);
    // Puts the focus behind the dialog on purpose. Space would normally click the button; instead
    // the click count stays 0 and the focus returns to the second button, where it was inside the
    // dialog.
    before->setFocus();
    QSignalSpy clicked(before, &QPushButton::clicked);
    QTest::keyClick(before, Qt::Key_Space);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(QApplication::focusWidget(), second);

    // It moves with the main window.
    mainWindow.move(140, 90);
    // The window system may report the move later, so the comparison is retried, reading both
    // positions afresh each time.
    QTRY_COMPARE(dialog->mapToGlobal(QPoint(0, 0)), mainWindow.frameGeometry().topLeft() + QPoint(53, 87));

    // Closing gives the focus back to where it was, and the screen takes keys again.
    dialog->deactivate();
    // The focus is back as soon as deactivate() returns, before the dialog is hidden. It goes to
    // the widget focused at activation, not to the one that took the focus in between.
    QCOMPARE(QApplication::focusWidget(), underneath);
    dialog->dismissDialog();
    QVERIFY(!dialog->isVisible());
    QCOMPARE(QApplication::focusWidget(), underneath);
    QSignalSpy underneathClicked(underneath, &QPushButton::clicked);
    QTest::keyClick(underneath, Qt::Key_Space);
    QCOMPARE(underneathClicked.count(), 1);
}

void ScreenStatesTest::dialogShownOnItsOwnShowsItsBody()
{
    // As the previews show it: a window of its own, shown without activate().
    ModalDialog dialog(QStringLiteral("DialogWidget"));
    auto* body = new QWidget;
    auto* button = new QPushButton(QStringLiteral("button"), body);
    dialog.setBodyWidget(body);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(body->parentWidget(), &dialog);
    QVERIFY(button->isVisible());
    // The inset is added at the left and top and subtracted at the right and bottom, so the body
    // shrinks evenly.
    QCOMPARE(body->geometry(), dialog.rect().adjusted(ModalDialog::kBodyInset, ModalDialog::kBodyInset,
                                                      -ModalDialog::kBodyInset, -ModalDialog::kBodyInset));
}

// QDialog rejects itself on Escape by default. ModalDialog must not, as the state machine would
// still be in its dialog state with the dialog gone.
void ScreenStatesTest::escapeDoesNotCloseDialogWindow()
{
    QWidget mainWindow;
    mainWindow.show();
    auto* dialog = new ModalDialog(QStringLiteral("DialogWidget"), &mainWindow);
    auto* body = new QWidget;
    body->setFocusPolicy(Qt::StrongFocus);
    dialog->setBodyWidget(body);
    dialog->activate();
    QSignalSpy rejected(dialog, &QDialog::rejected);

    QTest::keyClick(dialog, Qt::Key_Escape);
    // A key that the body does not accept travels up to its parent, so this tests the second way
    // Escape can reach the dialog.
    QTest::keyClick(body, Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QCOMPARE(rejected.count(), 0);
}

// No trigger is used: the entry state sends its signals by itself once entered, and one of them is
// what moves the machine on to the setup state.
void ScreenStatesTest::swooshEntryRoutesToSetup()
{
    QWidget entryPage;
    QWidget setupPage;
    QStateMachine machine;
    auto* entry = new SwooshEntryState(&entryPage, &machine);
    auto* setup = new WidgetState(QStringLiteral("NetworkSetup"), &setupPage, &machine);
    entry->addTransition(entry, &SwooshEntryState::zeroBramletsSetup, setup);
    QSignalSpy firstRun(entry, &SwooshEntryState::firstRun);
    QSignalSpy factoryDefault(entry, &SwooshEntryState::usbFactoryDefaultConnected);
    QSignalSpy neither(entry, &SwooshEntryState::notFirstRunNorUsbFactoryDefaultConnected);
    machine.setInitialState(entry);
    machine.start();

    QTRY_VERIFY(setup->isActive());
    QCOMPARE(entry->objectName(), QStringLiteral("SwooshEntryState"));
    // The first two signals both come in a single entry, so they do not exclude each other; the
    // third stays silent.
    QCOMPARE(firstRun.count(), 1);
    QCOMPARE(factoryDefault.count(), 1);
    QCOMPARE(neither.count(), 0);
}

QTEST_MAIN(ScreenStatesTest)
#include "tst_screenstates.moc"
