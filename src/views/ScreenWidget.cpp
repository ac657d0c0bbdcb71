/*
 * Runs a screen's activation hooks around its active mark: entry sets the mark before
 * activateWidget() and exit clears it after deactivateWidget(), so on both paths the overrides see
 * the screen as active.
 */
#include "ScreenWidget.h"

#include "StyleSheets.h"

ScreenWidget::ScreenWidget(QWidget* parent)
    : QFrame(parent)
{}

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
    // An idle screen must not switch off dialogs, so its request is dropped.
    if (mActive) {
        Q_EMIT sigDisableErrorDialogs();
    }
}

void ScreenWidget::applyApplicationStyleSheet()
{
    setStyleSheet(StyleSheets::text(StyleSheets::Velto));
}

bool ScreenWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (mFocusDecoration.handleEvent(watched, event)) {
        return true;
    }
    return QFrame::eventFilter(watched, event);
}
