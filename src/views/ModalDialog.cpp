/*
 * Provides a frameless dialog that keeps a fixed offset from the main window and draws its own
 * border around one body widget. activate() places and shows it; from then until deactivate() it
 * follows the main window and can be raised. The body has no layout manager, so layoutBody() sizes
 * it after each change.
 */
#include "ModalDialog.h"

#include <QKeyEvent>
#include <QPainter>

namespace {
const QColor kOuterColor(10, 50, 66);
const QColor kLineColor(83, 174, 244);
const QColor kFaceColor(0, 0, 0);
} // namespace

ModalDialog::ModalDialog(const QString& name, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(name);
    // Starts from the parent's flags, then removes the title bar's hints and the frame.
    Qt::WindowFlags flags = parent ? parent->windowFlags() : windowFlags();
    flags &= ~(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint |
               Qt::WindowStaysOnBottomHint | Qt::WindowCloseButtonHint);
    flags |= Qt::CustomizeWindowHint | Qt::FramelessWindowHint;
    setWindowFlags(flags);
    setAutoFillBackground(false);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The dialog filters its own events, so eventFilter() can swallow Escape, which QDialog would
    // otherwise take as a reject.
    installEventFilter(this);
}

void ModalDialog::setBodyWidget(QWidget* body)
{
    mBody = body;
    if (mBody) {
        // Reparenting also gives the dialog ownership of the body.
        mBody->setParent(this);
        layoutBody();
    }
}

QSize ModalDialog::sizeHint() const
{
    return {694, 415};
}

void ModalDialog::activate()
{
    // Without a parent the position is (0, 0), and the dialog lands at the offset itself.
    const QPoint mainWindowPos = parentWidget() ? parentWidget()->pos() : QPoint();
    move(mainWindowPos + kOffsetFromMainWindow);
    bringToFront();
    Q_EMIT dialogActivated();
    mActive = true;
}

void ModalDialog::deactivate()
{
    Q_EMIT dialogDeactivated();
    // The window stays visible; this only stops it from following the main window and being
    // raised.
    mActive = false;
}

void ModalDialog::dismissDialog()
{
    reject();
}

void ModalDialog::raiseDialogWindow()
{
    if (mActive) {
        bringToFront();
    }
}

void ModalDialog::mainWindowMoved(QPoint pos)
{
    // An inactive dialog may still be fading out; it must not come back.
    if (mActive) {
        move(pos + kOffsetFromMainWindow);
        bringToFront();
    }
}

void ModalDialog::bringToFront()
{
    show();
    raise();
    activateWindow();
}

bool ModalDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        return true;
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
    // The fills overlap from the outside in, so each leaves a border of the one before. At the
    // hinted 694 by 415 this one covers 678 by 399 and leaves 8 pixels of the outer colour on each
    // side.
    painter.fillRect(rect().adjusted(8, 8, -8, -8), kLineColor);
    painter.fillRect(rect().adjusted(kBodyInset, kBodyInset, -kBodyInset, -kBodyInset), kFaceColor);
}
