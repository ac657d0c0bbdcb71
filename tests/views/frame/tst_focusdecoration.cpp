/*
 * Checks how a screen restyles its buttons, field and frames as focus, mouse and keys move over
 * them. A small screen registers its controls with the shared decoration; the tests then send it
 * events and compare style sheets with the texts held by StyleSheets, which must be loaded before
 * the first test. Tests that move the focus first wait for the window to become active, since a
 * widget has no keyboard focus before that.
 */
#include "ScreenWidget.h"
#include "StyleSheets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// A screen with two framed buttons and a framed input field, decorated the shared way.
class TwoButtonScreen : public ScreenWidget
{
    Q_OBJECT

public:
    TwoButtonScreen()
    {
        auto* layout = new QHBoxLayout(this);
        // The frame comes first because it is the parent of its control and brings the layout the
        // control goes into.
        fieldFrame = addFrame(QStringLiteral("XX_Frame_LineEdit"), layout);
        field = new QLineEdit(fieldFrame);
        field->setObjectName(QStringLiteral("XX_LineEdit"));
        fieldFrame->layout()->addWidget(field);
        backFrame = addFrame(QStringLiteral("XX_Frame_PushButton_Back"), layout);
        back = addButton(QStringLiteral("XX_PushButton_Back"), backFrame);
        nextFrame = addFrame(QStringLiteral("XX_Frame_PushButton_Next"), layout);
        next = addButton(QStringLiteral("XX_PushButton_Next"), nextFrame);
        // The screen sees the events of these controls before they do. The list type is spelled
        // out because the pointers have different classes and would not deduce to one.
        for (QWidget* control : std::initializer_list<QWidget*>{field, back, next}) {
            control->installEventFilter(this);
        }
        focusDecoration().addField(field, fieldFrame);
        focusDecoration().addButton(back, backFrame);
        focusDecoration().addButton(next, nextFrame);
        // The order given here is the Tab order that the tests rely on: field, back, next, then
        // field again.
        focusDecoration().setFocusRing({field, back, next});
    }

    // The one-pixel margin keeps the control off the frame's edge. The frame is a child of the
    // screen and is deleted with it.
    QFrame* addFrame(const QString& name, QHBoxLayout* layout)
    {
        auto* frame = new QFrame(this);
        frame->setObjectName(name);
        auto* frameLayout = new QHBoxLayout(frame);
        frameLayout->setContentsMargins(1, 1, 1, 1);
        layout->addWidget(frame);
        return frame;
    }

    // Needs a frame that already has a layout, as addFrame() returns it; the layout pointer is
    // used without a check.
    static QPushButton* addButton(const QString& name, QFrame* frame)
    {
        auto* button = new QPushButton(QStringLiteral("x"), frame);
        button->setObjectName(name);
        frame->layout()->addWidget(button);
        return button;
    }

    // Set in the constructor and owned through the Qt parent chain, so they are valid as long as
    // the screen lives.
    QFrame* fieldFrame;
    QFrame* backFrame;
    QFrame* nextFrame;
    QLineEdit* field;
    QPushButton* back;
    QPushButton* next;
};

class FocusDecorationTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void focusedButtonLightsItsFrameAndTakesDefaultLook();
    void tabWalksTheRingAndMovesDecoration_data();
    void tabWalksTheRingAndMovesDecoration();
    void hoverGivesDefaultLookUntilMouseLeaves();
    void returnClicksButton();
    void contractSlotsTrackActiveFlag();
};

void FocusDecorationTest::initTestCase()
{
    // Loaded once for the whole run, ahead of any screen, because the expected values are read
    // from the same store.
    StyleSheets::loadAll();
}

void FocusDecorationTest::focusedButtonLightsItsFrameAndTakesDefaultLook()
{
    TwoButtonScreen screen;
    screen.show();
    screen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    QCOMPARE(screen.backFrame->styleSheet(), StyleSheets::text(StyleSheets::NoFocusButtonFrame));

    screen.back->setFocus();
    QTRY_VERIFY(screen.back->hasFocus());
    // Two separate things change with focus: the frame lights up and the button gets the default
    // look. The neighbours are checked too, so a style applied to more than the focused control
    // fails.
    QCOMPARE(screen.backFrame->styleSheet(), StyleSheets::text(StyleSheets::InFocusButtonFrame));
    QCOMPARE(screen.nextFrame->styleSheet(), StyleSheets::text(StyleSheets::NoFocusButtonFrame));
    QCOMPARE(screen.back->styleSheet(), StyleSheets::text(StyleSheets::SetDefaultButton));
    QCOMPARE(screen.next->styleSheet(), StyleSheets::text(StyleSheets::ClearDefaultButton));
    QCOMPARE(screen.fieldFrame->styleSheet(), StyleSheets::text(StyleSheets::NoFocusFrame));

    // The field frame has its own pair of styles, distinct from those of the button frames. The
    // button left behind must lose both its lit frame and its default look.
    screen.field->setFocus();
    QTRY_VERIFY(screen.field->hasFocus());
    QCOMPARE(screen.fieldFrame->styleSheet(), StyleSheets::text(StyleSheets::InFocusFrame));
    QCOMPARE(screen.backFrame->styleSheet(), StyleSheets::text(StyleSheets::NoFocusButtonFrame));
    QCOMPARE(screen.back->styleSheet(), StyleSheets::text(StyleSheets::ClearDefaultButton));
}

// Both rows start from the back button, which sits in the middle of the ring, so one step either
// way reaches a different control.
void FocusDecorationTest::tabWalksTheRingAndMovesDecoration_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::addRow("Tab goes forward") << int(Qt::Key_Tab) << QStringLiteral("XX_PushButton_Next");
    QTest::addRow("Backtab goes back") << int(Qt::Key_Backtab) << QStringLiteral("XX_LineEdit");
}

void FocusDecorationTest::tabWalksTheRingAndMovesDecoration()
{
    QFETCH(int, key);
    QFETCH(QString, expected);
    TwoButtonScreen screen;
    screen.show();
    screen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    screen.back->setFocus();
    QTRY_VERIFY(screen.back->hasFocus());

    QTest::keyClick(screen.back, Qt::Key(key));
    // Comparing object names makes a failure print which control got the focus.
    QCOMPARE(QApplication::focusWidget()->objectName(), expected);
    QCOMPARE(screen.backFrame->styleSheet(), StyleSheets::text(StyleSheets::NoFocusButtonFrame));
    // Just the forward row goes on from here: next is the last in the ring, so one more Tab has to
    // land on the field.
    if (expected == u"XX_PushButton_Next") {
        QCOMPARE(screen.nextFrame->styleSheet(), StyleSheets::text(StyleSheets::InFocusButtonFrame));
        QCOMPARE(screen.next->styleSheet(), StyleSheets::text(StyleSheets::SetDefaultButton));
        // The ring wraps round.
        QTest::keyClick(screen.next, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), screen.field);
    }
}

void FocusDecorationTest::hoverGivesDefaultLookUntilMouseLeaves()
{
    TwoButtonScreen screen;
    screen.show();
    screen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
    screen.back->setFocus();
    QTRY_VERIFY(screen.back->hasFocus());

    // Enter and Leave are sent by hand, so the result does not depend on where the real pointer
    // is.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(screen.next, &enter);
    // The hovered button takes the default look away from the focused one, so the two never show
    // it together. Once the mouse leaves, it goes back to the button that has the focus.
    QCOMPARE(screen.next->styleSheet(), StyleSheets::text(StyleSheets::SetDefaultButton));
    QCOMPARE(screen.back->styleSheet(), StyleSheets::text(StyleSheets::ClearDefaultButton));

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(screen.next, &leave);
    QCOMPARE(screen.back->styleSheet(), StyleSheets::text(StyleSheets::SetDefaultButton));
    QCOMPARE(screen.next->styleSheet(), StyleSheets::text(StyleSheets::ClearDefaultButton));
}

void FocusDecorationTest::returnClicksButton()
{
    TwoButtonScreen screen;
    QSignalSpy clicked(screen.next, &QPushButton::clicked);
    // The screen is not shown; QTest hands the key directly to the button.
    QTest::keyClick(screen.next, Qt::Key_Return);
    QTRY_COMPARE(clicked.count(), 1);
    // Enter is the keypad key and has a code of its own, so it is tested apart from Return. The
    // spy keeps counting, hence 2.
    QTest::keyClick(screen.next, Qt::Key_Enter);
    QTRY_COMPARE(clicked.count(), 2);
}

void FocusDecorationTest::contractSlotsTrackActiveFlag()
{
    TwoButtonScreen screen;
    QSignalSpy disable(&screen, &ScreenWidget::sigDisableErrorDialogs);
    // Before the state is entered the call must emit nothing. The same call after stateEntered()
    // emits once, and the total of 1 also shows that entering did not emit the signal itself.
    screen.disableErrorDialogs();
    QCOMPARE(disable.count(), 0);
    screen.stateEntered();
    QVERIFY(screen.isActive());
    screen.disableErrorDialogs();
    QCOMPARE(disable.count(), 1);
    screen.stateExited();
    QVERIFY(!screen.isActive());
}

QTEST_MAIN(FocusDecorationTest)
#include "tst_focusdecoration.moc"
