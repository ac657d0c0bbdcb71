/*
 * Shows focus by swapping style sheets: a focus change reaches handleEvent(), which restyles that
 * control's frame and then gives the default-button face to the button with focus, if there is
 * one. Hovering lends the face to the button under the pointer until the pointer leaves. Controls
 * have to be registered through addButton() or addField() and their events passed in, since
 * nothing here installs an event filter. Tab order is separate: it follows the ring given to
 * setFocusRing().
 */
#include "FocusDecoration.h"

#include "StyleSheets.h"

#include <QAbstractButton>
#include <QKeyEvent>

void FocusDecoration::setSheet(QWidget* widget, const QString& sheet) const
{
    if (mSetSheet)
        mSetSheet(widget, sheet);
    else
        widget->setStyleSheet(sheet);
}

void FocusDecoration::addButton(QAbstractButton* button, QWidget* frame)
{
    mButtons.append({button, frame});
    setButtonFrameFocused(mButtons.last(), button->hasFocus());
    setSheet(button, StyleSheets::text(button->hasFocus() ? StyleSheets::SetDefaultButton
                                                          : StyleSheets::ClearDefaultButton));
}

void FocusDecoration::addField(QWidget* field, QWidget* frame)
{
    // A second frame for the same field replaces the first, as the hash holds one value per key.
    mFieldFrames.insert(field, frame);
    setSheet(frame,
             StyleSheets::text(field->hasFocus() ? StyleSheets::InFocusFrame : StyleSheets::NoFocusFrame));
}

void FocusDecoration::setFocusRing(const QList<QWidget*>& ring)
{
    mRing.clear();
    for (QWidget* widget : ring) {
        mRing.append(widget);
    }
}

// The pointer returned goes into mButtons, so it holds only until a button is added.
const FocusDecoration::Button* FocusDecoration::findButton(const QObject* object) const
{
    for (const Button& button : mButtons) {
        if (button.button == object) {
            return &button;
        }
    }
    return nullptr;
}

void FocusDecoration::setButtonFrameFocused(const Button& button, bool focused)
{
    // A button may have no frame, or outlive it; then only its face changes.
    if (button.frame) {
        setSheet(button.frame, StyleSheets::text(focused ? StyleSheets::InFocusButtonFrame
                                                         : StyleSheets::NoFocusButtonFrame));
    }
}

bool FocusDecoration::handleEvent(QObject* watched, QEvent* event)
{
    const Button* button = findButton(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        const bool focused = event->type() == QEvent::FocusIn;
        if (button) {
            setButtonFrameFocused(*button, focused);
        } else if (const auto frame = mFieldFrames.value(watched)) {
            setSheet(frame,
                     StyleSheets::text(focused ? StyleSheets::InFocusFrame : StyleSheets::NoFocusFrame));
        }
        refresh();
        // Returning false lets the widget handle its own focus event as well.
        return false;
    }
    case QEvent::Enter:
        if (button) {
            showDefaultLook(button->button);
        }
        return false;
    case QEvent::Leave:
        if (button) {
            refresh();
        }
        return false;
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && button && button->button) {
            button->button->animateClick();
            return true;
        }
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            // From a widget outside the ring this gives false, and Qt's own Tab order takes over.
            return focusNext(qobject_cast<QWidget*>(watched), key->key() == Qt::Key_Backtab);
        }
        return false;
    }
    default:
        return false;
    }
}

void FocusDecoration::refresh()
{
    const QAbstractButton* focused = nullptr;
    for (const Button& button : std::as_const(mButtons)) {
        if (button.button && button.button->hasFocus()) {
            focused = button.button;
        }
    }
    showDefaultLook(focused);
}

void FocusDecoration::showDefaultLook(const QAbstractButton* hovered)
{
    for (const Button& button : std::as_const(mButtons)) {
        if (button.button) {
            setSheet(button.button,
                     StyleSheets::text(button.button == hovered ? StyleSheets::SetDefaultButton
                                                                : StyleSheets::ClearDefaultButton));
        }
    }
}

bool FocusDecoration::focusNext(const QWidget* from, bool backwards)
{
    const qsizetype count = mRing.size();
    qsizetype index = -1;
    for (qsizetype i = 0; i < count; ++i) {
        if (mRing.at(i) == from) {
            index = i;
            break;
        }
    }
    if (index < 0) {
        return false;
    }
    // Skip controls that cannot take focus right now (hidden, disabled or not taking it).
    for (qsizetype step = 1; step < count; ++step) {
        // Going back adds count - step instead of subtracting step, so the sum cannot turn
        // negative before the remainder is taken: with 4 entries, one step back from index 0 gives
        // (0 + 3) % 4 = 3, the last one.
        const qsizetype next = (index + (backwards ? count - step : step)) % count;
        QWidget* candidate = mRing.at(next);
        if (candidate && candidate->isVisible() && candidate->isEnabled() &&
            (candidate->focusPolicy() & Qt::TabFocus)) {
            candidate->setFocus(backwards ? Qt::BacktabFocusReason : Qt::TabFocusReason);
            return true;
        }
    }
    // No other control in the ring can take focus. The key is consumed all the same, so focus
    // stays put instead of leaving the ring.
    return true;
}
