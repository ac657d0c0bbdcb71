/*
 * Lays out a message above a moving indicator and decides when the overlay may go. veltoUiBusy()
 * starts the movie and the single-shot timer, and hiding needs two things: the timer has run out
 * and mBusy is false. Whichever of veltoUiNotBusy() and minimDisplayTimeExpired() comes last emits
 * the hide signal. leaveBusyState() resets all of this without emitting a signal.
 */
#include "VeltoUiBusyWidget.h"

#include "BusyAnimation.h"
#include "StyleSheets.h"
#include "UiText.h"
#include "ViewResources.h"

#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

VeltoUiBusyWidget::VeltoUiBusyWidget(QWidget* parent)
    : QFrame(parent)
{
    ViewResources::ensureLoaded();
    setObjectName(QStringLiteral("VeltoUiBusyWidget"));
    resize(695, 415);

    auto* messageFrame = new QFrame(this);
    messageFrame->setObjectName(QStringLiteral("DB_Frame_ProgressMessage"));
    mMessage = new QLabel(messageFrame);
    mMessage->setObjectName(QStringLiteral("DB_Label_ProgressMessage"));
    mMessage->setAlignment(Qt::AlignCenter);
    mMessage->setWordWrap(true);
    auto* messageLayout = new QVBoxLayout(messageFrame);
    messageLayout->setContentsMargins(40, 0, 40, 0);
    messageLayout->addWidget(mMessage);

    auto* barFrame = new QFrame(this);
    barFrame->setObjectName(QStringLiteral("DB_Frame_ProgressBar"));
    mIndicator = new QLabel(barFrame);
    mIndicator->setObjectName(QStringLiteral("DB_Label_ProgressBar"));
    mIndicator->setAlignment(Qt::AlignCenter);
    auto* barLayout = new QVBoxLayout(barFrame);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(mIndicator);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(28);
    layout->addStretch(1);
    layout->addWidget(messageFrame);
    layout->addWidget(barFrame);
    layout->addStretch(1);

    mMovie = (new BusyAnimation(mIndicator))->movie();

    mMinimumDisplayTimer.setSingleShot(true);
    mMinimumDisplayTimer.setInterval(kMinimumDisplayMs);
    connect(&mMinimumDisplayTimer, &QTimer::timeout, this, &VeltoUiBusyWidget::minimDisplayTimeExpired);

    applyApplicationStyleSheet();
    retranslate();
}

void VeltoUiBusyWidget::applyApplicationStyleSheet()
{
    // In the main window the window's sheet applies; a copy here would be parsed and matched again.
    if (isWindow())
        setStyleSheet(StyleSheets::text(StyleSheets::Velto));
}

void VeltoUiBusyWidget::setMinimumDisplayTime(int milliseconds)
{
    // On a running timer, QTimer starts the count again with the new length.
    mMinimumDisplayTimer.setInterval(milliseconds);
}

void VeltoUiBusyWidget::retranslate()
{
    mMessage->setText(UiText::lookup("VeltoUiBusyWidget", "00140", "Searching for wireless networks…"));
}

void VeltoUiBusyWidget::changeEvent(QEvent* event)
{
    // The label keeps the string it was given and does not follow a new translator, so the text is
    // looked up again.
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        applyApplicationStyleSheet();
    }
    QFrame::changeEvent(event);
}

void VeltoUiBusyWidget::veltoUiBusy()
{
    if (mMinimumDisplayTimer.isActive()) {
        return;
    }
    mMovie->start();
    Q_EMIT sigShowVeltoUiBusyWidget();
    mMinimumDisplayTimer.start();
    mBusy = true;
}

void VeltoUiBusyWidget::veltoUiNotBusy()
{
    // Cleared before the timer is checked, so that minimDisplayTimeExpired() can hide the overlay
    // later. With the default 3000 ms, a call after 1000 ms hides it at 3000 ms, and a call after
    // 5000 ms hides it at once.
    mBusy = false;
    if (mMinimumDisplayTimer.isActive()) {
        return;
    }
    mMovie->stop();
    Q_EMIT sigHideVeltoUiBusyWidget();
}

void VeltoUiBusyWidget::minimDisplayTimeExpired()
{
    // Still fetching: the overlay stays, and veltoUiNotBusy() will hide it at once, as the timer
    // is no longer active.
    if (mBusy) {
        return;
    }
    mMovie->stop();
    Q_EMIT sigHideVeltoUiBusyWidget();
}

void VeltoUiBusyWidget::leaveBusyState()
{
    mMovie->stop();
    mBusy = false;
    // A timer left running would swallow the next request and then hide the overlay mid-fetch.
    mMinimumDisplayTimer.stop();
}
