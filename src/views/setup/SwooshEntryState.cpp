/*
 * Enters through WidgetState, then makes independent checks that may each emit a signal, so one
 * entry can send several; with the header's default answers the first three go out and the last
 * does not.
 */
#include "SwooshEntryState.h"

SwooshEntryState::SwooshEntryState(QWidget* widget, QState* parent)
    : WidgetState(QStringLiteral("SwooshEntryState"), widget, parent)
{}

void SwooshEntryState::onEntry(QEvent* event)
{
    WidgetState::onEntry(event);
    if (isFirstRun()) {
        Q_EMIT firstRun();
    }
    if (isZeroBramletsSetup()) {
        Q_EMIT zeroBramletsSetup();
    }
    if (isUsbFactoryDefaultConnected()) {
        Q_EMIT usbFactoryDefaultConnected();
    }
    if (!isFirstRun() && !isUsbFactoryDefaultConnected()) {
        Q_EMIT notFirstRunNorUsbFactoryDefaultConnected();
    }
}
