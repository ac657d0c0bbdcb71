#include "ScreenWidget.h"

#include "StyleSheets.h"

ScreenWidget::ScreenWidget(QWidget* parent)
    : QFrame(parent)
{
    // The focus look's sheets wait with the screen's own until it first shows.
    mFocusDecoration.setSheetSetter(
        [this](QWidget* widget, const QString& sheet) { setWidgetSheet(widget, sheet); });
}

void ScreenWidget::stateEntered()
{
    mActive = true;
    activateWidget();
}

void ScreenWidget::stateExited()
{
    deactivateWidget();
    mActive = false;
}

void ScreenWidget::activateWidget() {}

void ScreenWidget::deactivateWidget() {}

void ScreenWidget::disableErrorDialogs()
{
    if (mActive) {
        Q_EMIT sigDisableErrorDialogs();
    }
}

void ScreenWidget::applyApplicationStyleSheet()
{
    // Inside the main window the window's own copy styles the screen; a copy per screen would be parsed
    // and matched again for every widget, megabytes for the same look.
    if (isWindow()) {
        setStyleSheet(StyleSheets::text(StyleSheets::Velto));
    }
}

void ScreenWidget::setWidgetSheet(QWidget* widget, const QString& sheet)
{
    if (mShown) {
        widget->setStyleSheet(sheet);
        return;
    }
    for (QPair<QPointer<QWidget>, QString>& waiting : mWaitingSheets) {
        if (waiting.first == widget) {
            waiting.second = sheet;
            return;
        }
    }
    mWaitingSheets.append({widget, sheet});
}

void ScreenWidget::showEvent(QShowEvent* event)
{
    if (!mShown) {
        mShown = true;
        for (const QPair<QPointer<QWidget>, QString>& waiting : std::as_const(mWaitingSheets)) {
            if (waiting.first)
                waiting.first->setStyleSheet(waiting.second);
        }
        mWaitingSheets.clear();
    }
    QFrame::showEvent(event);
}

bool ScreenWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (mFocusDecoration.handleEvent(watched, event)) {
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void ScreenWidget::setRingWithFooterLinks(const QList<QWidget*>& controls, const QList<QWidget*>& links)
{
    mFooterLinks.clear();
    QList<QWidget*> ring;
    if (!links.isEmpty()) {
        ring << links.constLast();
    }
    ring << controls;
    for (qsizetype i = 0; i < links.size(); ++i) {
        mFooterLinks << links.at(i);
        if (i + 1 < links.size()) {
            ring << links.at(i);
        }
    }
    mFocusDecoration.setFocusRing(ring);
}

QWidget* ScreenWidget::firstUsableControl() const
{
    for (const QPointer<QWidget>& control : mFocusDecoration.focusRing()) {
        // Not a footer link: those lead out of the program.
        if (control && !mFooterLinks.contains(control) && control->isVisible() && control->isEnabled() &&
            control->focusPolicy() != Qt::NoFocus)
            return control;
    }
    return nullptr;
}

void ScreenWidget::watchFooterLinks(bool watch)
{
    for (const QPointer<QWidget>& link : std::as_const(mFooterLinks)) {
        if (link && watch) {
            link->installEventFilter(this);
        } else if (link) {
            link->removeEventFilter(this);
        }
    }
}
