/*
 * Keeps the keyboard on a single Quit button and turns its click into quitProgram(). The
 * constructor reads message ids out of the form, and retranslate() turns them into visible text,
 * then and again after each language change. Key presses on the button pass through eventFilter()
 * to handleNavigationKey(), which consumes those that would move the focus. Both showEvent() and
 * activateWidget() focus Quit again.
 */
#include "AdminNeededWidget.h"

#include "UiText.h"
#include "ViewResources.h"
#include "ui_AdminNeededWidget.h"

#include <QKeyEvent>

namespace {
const char* const kContext = "AdminNeededWidget";
} // namespace

AdminNeededWidget::AdminNeededWidget(QWidget* parent)
    : ScreenWidget(parent)
    , mUi(std::make_unique<Ui::AdminNeededWidget>())
{
    ViewResources::ensureLoaded();
    mUi->setupUi(this);
    applyApplicationStyleSheet();
    // Until retranslate() runs, the labels and the button hold message ids instead of text. They
    // must be saved first, because retranslate() overwrites them and could not look them up a
    // second time.
    mHeaderId = mUi->AN_Label_HeaderInfo->text();
    mBodyId = mUi->AN_Label_BodyInfo->text();
    mQuitId = mUi->AN_PushButton_Quit->text();
    QPushButton* quit = mUi->AN_PushButton_Quit;
    quit->installEventFilter(this);
    quit->setFocusPolicy(Qt::StrongFocus);
    focusDecoration().addButton(quit, mUi->AN_Frame_PushButton_Quit);
    focusDecoration().setFocusRing({quit});
    retranslate();
    quit->setFocus(Qt::OtherFocusReason);
}

AdminNeededWidget::~AdminNeededWidget() = default;

void AdminNeededWidget::activateWidget()
{
    if (!isActive())
        return;
    setTabOrder(mUi->AN_PushButton_Quit, mUi->AN_PushButton_Quit);
    mUi->AN_PushButton_Quit->setFocus(Qt::OtherFocusReason);
}

void AdminNeededWidget::retranslate()
{
    mUi->AN_Label_AppTitle->setText(UiText::lookup("QObject", QStringLiteral("00018")));
    mUi->AN_Label_HeaderInfo->setText(UiText::lookup(kContext, mHeaderId));
    mUi->AN_Label_BodyInfo->setText(UiText::lookup(kContext, mBodyId));
    mUi->AN_PushButton_Quit->setText(UiText::lookup(kContext, mQuitId));
    // The accessible names are copied from the texts just set, so a screen reader follows the
    // language too; these lines must stay below the setText() calls.
    mUi->AN_PushButton_Quit->setAccessibleName(mUi->AN_PushButton_Quit->text());
    setAccessibleName(mUi->AN_Label_HeaderInfo->text());
    setAccessibleDescription(mUi->AN_Label_BodyInfo->text());
}

void AdminNeededWidget::showEvent(QShowEvent* event)
{
    ScreenWidget::showEvent(event);
    QPushButton* quit = mUi->AN_PushButton_Quit;
    quit->setFocus(Qt::OtherFocusReason);
    quit->setDefault(true);
    quit->setAutoDefault(true);
    focusDecoration().refresh();
}

void AdminNeededWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        applyApplicationStyleSheet();
    }
    ScreenWidget::changeEvent(event);
}

bool AdminNeededWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && handleNavigationKey(watched, static_cast<QKeyEvent*>(event)))
        return true;
    return ScreenWidget::eventFilter(watched, event);
}

bool AdminNeededWidget::handleNavigationKey(QObject* watched, QKeyEvent* event)
{
    // Keys for other watched objects are left to the base class filter.
    if (watched != mUi->AN_PushButton_Quit)
        return false;
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
        mUi->AN_PushButton_Quit->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The click arrives through the button's clicked() signal, so keyboard and mouse share one
        // path to quitProgram().
        mUi->AN_PushButton_Quit->animateClick(); // 100 ms in Qt 6
        return true;
    default:
        return false;
    }
}

void AdminNeededWidget::on_AN_PushButton_Quit_clicked()
{
    Q_EMIT quitProgram();
}
