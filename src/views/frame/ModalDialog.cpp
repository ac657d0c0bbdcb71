#include "ModalDialog.h"

#include "FadeEffect.h"
#include "ScreenWidget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTimer>

namespace {
const QColor kOuterColor(10, 50, 66);
const QColor kLineColor(83, 174, 244);
const QColor kFaceColor(0, 0, 0);

bool acceptsTab(const QWidget* widget)
{
    return widget->isVisible() && widget->isEnabled() && (widget->focusPolicy() & Qt::TabFocus) &&
           !widget->focusProxy();
}

// The screens lie stacked, all visible: only the one on top of each stack is seen.
bool isOnTop(const QWidget* widget)
{
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        const auto* stack = parent ? qobject_cast<const QStackedLayout*>(parent->layout()) : nullptr;
        if (stack && stack->currentWidget() != w)
            return false;
    }
    return true;
}

// A control a person can see and use; the window's scroller is none.
bool isUsable(const QWidget* widget)
{
    return acceptsTab(widget) && isOnTop(widget) && !qobject_cast<const QScrollArea*>(widget);
}

constexpr int kFocusAttempts = 20;
constexpr int kFocusRetryMs = 50;
} // namespace

ModalDialog::ModalDialog(const QString& name, QWidget* parent)
    : QDialog(parent)
    , mFade(new FadeEffect(1.0, this))
{
    setObjectName(name);
    if (parent) {
        setWindowFlags(Qt::Widget);
    } else {
        // On its own (previews) it stays a frameless window.
        Qt::WindowFlags flags = windowFlags();
        flags &= ~(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint |
                   Qt::WindowStaysOnBottomHint | Qt::WindowCloseButtonHint);
        setWindowFlags(flags | Qt::CustomizeWindowHint | Qt::FramelessWindowHint);
    }
    // A child shows with its parent unless told otherwise; the dialog waits for activate().
    hide();
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setGraphicsEffect(mFade);
    installEventFilter(this);
}

ModalDialog::~ModalDialog()
{
    keepKeyboardInside(false);
    if (mBody && mBody->parentWidget() != this)
        delete mBody;
}

void ModalDialog::setBodyWidget(QWidget* body)
{
    mBody = body;
    // Its screens join the window when the dialog first shows: a window styles and lays out every
    // widget in it at once, and until then nothing shows these.
    if (isVisible())
        adoptBody();
}

void ModalDialog::setVisible(bool visible)
{
    if (visible)
        adoptBody();
    QDialog::setVisible(visible);
}

void ModalDialog::adoptBody()
{
    if (!mBody || mBody->parentWidget() == this)
        return;
    mBody->setParent(this);
    layoutBody();
    if (isVisible())
        mBody->show();
}

qreal ModalDialog::contentOpacity() const
{
    return mFade->opacity();
}

void ModalDialog::setContentOpacity(qreal opacity)
{
    mFade->setOpacity(opacity);
}

QSize ModalDialog::sizeHint() const
{
    return {694, 415};
}

void ModalDialog::activate()
{
    if (!mActive) {
        QWidget* host = parentWidget();
        QWidget* focus = host ? host->window()->focusWidget() : nullptr;
        mFocusBefore = (focus && !isAncestorOf(focus)) ? focus : nullptr;
    }
    placeOverMainWindow();
    show();
    raise();
    Q_EMIT dialogActivated();
    mActive = true;
    keepKeyboardInside(true);
    focusInside();
}

void ModalDialog::deactivate()
{
    Q_EMIT dialogDeactivated();
    mActive = false;
    keepKeyboardInside(false);
    restoreFocus();
}

void ModalDialog::dismissDialog()
{
    reject();
}

void ModalDialog::placeOverMainWindow()
{
    QWidget* host = parentWidget();
    if (!host) {
        move(kOffsetFromMainWindow);
        return;
    }
    // The offset counts from the corner of the main window's frame, as it did when the dialog was
    // a window of its own; without a frame (Xvfb, offscreen) that is the corner of the window.
    QWidget* top = host->window();
    const QPoint frameToClient = top->geometry().topLeft() - top->frameGeometry().topLeft();
    const QPoint hostInTop = host->mapTo(top, QPoint(0, 0));
    setGeometry(QRect(kOffsetFromMainWindow - frameToClient - hostInTop, sizeHint()));
}

void ModalDialog::keepKeyboardInside(bool on)
{
    if (on == mGuarding || !qApp || (on && !parentWidget())) {
        return;
    }
    mGuarding = on;
    if (on) {
        qApp->installEventFilter(this);
    } else {
        qApp->removeEventFilter(this);
    }
}

bool ModalDialog::takesKeysFromInside(const QWidget* widget) const
{
    // The menu bar stays usable (Quit); other windows (developer tools) are not ours to guard.
    if (!widget || widget->window() != window() || widget == this || isAncestorOf(widget)) {
        return true;
    }
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (qobject_cast<const QMenuBar*>(w)) {
            return true;
        }
    }
    return false;
}

void ModalDialog::focusInside()
{
    if (!mActive) {
        return;
    }
    QWidget* focus = window()->focusWidget();
    if (focus && isAncestorOf(focus)) {
        return;
    }
    QWidget* last = focusWidget();
    if (last && last != this && isAncestorOf(last) && acceptsTab(last)) {
        last->setFocus(Qt::OtherFocusReason);
        return;
    }
    for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain()) {
        if (isAncestorOf(w) && acceptsTab(w)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    setFocus(Qt::OtherFocusReason);
}

void ModalDialog::restoreFocus()
{
    QPointer<QWidget> before = mFocusBefore;
    mFocusBefore = nullptr;
    // A screen that took the focus itself when the dialog went (its activateWidget()) keeps it.
    QWidget* focus = parentWidget() ? parentWidget()->window()->focusWidget() : nullptr;
    const bool focusStillInside = !focus || focus == this || isAncestorOf(focus);
    if (!focusStillInside && isUsable(focus))
        return;
    if (before && before->window() == window() && isUsable(before)) {
        before->setFocus(Qt::OtherFocusReason);
        return;
    }
    focusShownControl(kFocusAttempts);
}

void ModalDialog::focusShownControl(int attemptsLeft)
{
    QWidget* top = parentWidget() ? parentWidget()->window() : nullptr;
    if (mActive || !top)
        return;
    QWidget* focus = top->focusWidget();
    if (focus && focus != this && !isAncestorOf(focus) && isUsable(focus))
        return;
    // The screen on show, once it is usable again (a busy overlay may still be going): its first
    // control, else the first control in the window's Tab order.
    for (QWidget* w = top->nextInFocusChain(); w && w != top; w = w->nextInFocusChain()) {
        if (w == this || isAncestorOf(w) || !isUsable(w))
            continue;
        for (QWidget* up = w; up; up = up->parentWidget()) {
            auto* screen = qobject_cast<ScreenWidget*>(up);
            QWidget* first = screen ? screen->firstUsableControl() : nullptr;
            if (first && isUsable(first)) {
                w = first;
                break;
            }
        }
        w->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (attemptsLeft > 0)
        QTimer::singleShot(kFocusRetryMs, this,
                           [this, attemptsLeft] { focusShownControl(attemptsLeft - 1); });
}

bool ModalDialog::focusNextPrevChild(bool next)
{
    if (!mActive || !parentWidget()) {
        return QDialog::focusNextPrevChild(next);
    }
    // Tab goes round inside the dialog: the screen underneath is out of reach.
    QWidget* start = QApplication::focusWidget();
    if (!start || !isAncestorOf(start)) {
        start = this;
    }
    QWidget* w = start;
    do {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w != start && isAncestorOf(w) && acceptsTab(w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    } while (w && w != start);
    return true;
}

bool ModalDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A screen underneath that takes the focus (its activateWidget(), a click on the shade) gives
    // it back once the event is over.
    if (mGuarding && event->type() == QEvent::FocusIn && watched->isWidgetType() &&
        !takesKeysFromInside(static_cast<QWidget*>(watched))) {
        QMetaObject::invokeMethod(this, &ModalDialog::focusInside, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::KeyPress) {
        if (watched == this && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            return true;
        }
        // A key meant for the screen underneath (a click on the shade can take the focus there)
        // brings the focus back into the dialog instead.
        if (mGuarding && watched == QApplication::focusWidget() &&
            !takesKeysFromInside(static_cast<QWidget*>(watched))) {
            focusInside();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool ModalDialog::event(QEvent* event)
{
    if (event->type() == QEvent::LayoutRequest) {
        layoutBody();
    }
    return QDialog::event(event);
}

void ModalDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    layoutBody();
}

void ModalDialog::layoutBody()
{
    if (mBody) {
        mBody->setGeometry(kBodyInset, kBodyInset, width() - 2 * kBodyInset, height() - 2 * kBodyInset);
    }
}

void ModalDialog::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.fillRect(rect(), kOuterColor);
    painter.fillRect(rect().adjusted(8, 8, -8, -8), kLineColor);
    painter.fillRect(rect().adjusted(kBodyInset, kBodyInset, -kBodyInset, -kBodyInset), kFaceColor);
}
