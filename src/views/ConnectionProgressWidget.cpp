/*
 * Runs one attempt to join a network as a small state machine driven by the poller's signals and
 * the Cancel button. resumeProgress() starts an attempt; the poller's reports then move it from
 * Started to Connecting, and to Cancelling if the user gives up. Both ways of ending stop the
 * timer, animation and poller through stopAttempt() before one result signal goes out. While the
 * connection to the device is disabled, Cancel does nothing and results are dropped without a
 * signal.
 */
#include "ConnectionProgressWidget.h"

#include "ConnectionStatusPoller.h"
#include "HiDpiPixmap.h"
#include "UiText.h"
#include "ViewResources.h"
#include "WifiProfileModel.h"
#include "ui_ConnectionProgressWidget.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMovie>

namespace {
const char* const kContext = "ConnectionProgressWidget";
const QLatin1String kConnectingId("00036");
const QLatin1String kCancellingId("00040");
} // namespace

ConnectionProgressWidget::ConnectionProgressWidget(QWidget* parent)
    : ScreenWidget(parent)
    , mUi(std::make_unique<Ui::ConnectionProgressWidget>())
    , mPoller(QSharedPointer<ConnectionStatusPoller>::create())
{
    if (!mPoller) {
        qFatal("Null value for ConnectionStatusPoller!");
    }
    ViewResources::ensureLoaded();
    mUi->setupUi(this);
    applyApplicationStyleSheet();
    // The form's button text is a message id, kept because retranslate() replaces it with the
    // translated text.
    mCancelTextId = mUi->CP_PushButton_Cancel->text();
    mCurrentTextId = kConnectingId;

    const QString moviePath =
        HiDpiPixmap::pathFor(QStringLiteral(":/images/tween.gif"), qApp ? qApp->devicePixelRatio() : 1.0);
    mMovieRatio = moviePath.contains(QLatin1String("@2x")) ? 2.0 : 1.0;
    mMovie = new QMovie(moviePath, QByteArray(), this);
    mMovie->setCacheMode(QMovie::CacheAll);
    connect(mMovie, &QMovie::frameChanged, this, [this] {
        QPixmap frame = mMovie->currentPixmap();
        // The ratio makes the doubled picture keep its logical size: a frame 400 pixels wide at
        // ratio 2.0 takes up 200 logical pixels.
        frame.setDevicePixelRatio(mMovieRatio);
        mUi->CP_Label_ProgressBar->setPixmap(frame);
    });
    // With the frameChanged connection already made, this puts a still picture in the label before
    // the animation starts.
    mMovie->jumpToFrame(0);

    ConnectionStatusPoller* poller = mPoller.data();
    connect(poller, &ConnectionStatusPoller::sigTransitionToDisconnected, this,
            &ConnectionProgressWidget::onDeviceDisconnected);
    connect(poller, &ConnectionStatusPoller::sigTransitionToConnected, this,
            &ConnectionProgressWidget::onDeviceConnected);
    connect(poller, &ConnectionStatusPoller::sigTransitionToConnecting, this,
            &ConnectionProgressWidget::onDeviceConnecting);
    connect(poller, &ConnectionStatusPoller::sigTransitionToCanceling, this,
            &ConnectionProgressWidget::onDeviceCancelling);
    connect(poller, &ConnectionStatusPoller::sigFailSafeTimerExpired, this,
            &ConnectionProgressWidget::onFailSafeExpired);

    mRepollTimer.setSingleShot(true);
    mRepollTimer.setInterval(ConnectionStatusPoller::defaultPollIntervalMs);
    connect(&mRepollTimer, &QTimer::timeout, this, [this] {
        // The attempt may have moved on or ended while the timer ran; only one still in Started is
        // asked about again.
        if (mProgressState == Started) {
            mPoller->startPolling();
        }
    });

    QPushButton* cancel = mUi->CP_PushButton_Cancel;
    cancel->installEventFilter(this);
    focusDecoration().addButton(cancel, mUi->CP_Frame_Cancel);
    focusDecoration().setFocusRing({cancel});
    cancel->setDefault(true);
    cancel->setFocus(Qt::OtherFocusReason);
    retranslate();
}

ConnectionProgressWidget::~ConnectionProgressWidget() = default;

void ConnectionProgressWidget::setConnectionStatusModel(const QSharedPointer<ConnectionStatusModel>& model)
{
    mStatusModel = model;
    mPoller->setStatusModel(model);
}

void ConnectionProgressWidget::retranslate()
{
    mUi->CP_PushButton_Cancel->setText(UiText::lookup(kContext, mCancelTextId));
    mUi->CP_PushButton_Cancel->setAccessibleName(mUi->CP_PushButton_Cancel->text());
    showMessage(mCurrentTextId);
}

void ConnectionProgressWidget::showMessage(const QString& id)
{
    mCurrentTextId = id;
    mUi->CP_Label_ProgressMessage->setText(UiText::lookup("QObject", id));
    setAccessibleName(mUi->CP_Label_ProgressMessage->text());
}

void ConnectionProgressWidget::resumeProgress()
{
    // A running attempt keeps its state and a cancellation is left to finish. Idle and Started
    // both take the default branch, which begins afresh with the counters cleared.
    switch (mProgressState) {
    case Connecting:
        onDeviceConnecting();
        break;
    case Cancelling:
        break;
    default:
        onDeviceReconnecting();
        break;
    }
}

// Begins an attempt. Cancel is shown again because an earlier cancellation hides it, and the old
// cancel request and disconnect count are cleared before polling starts, so that no report is
// judged by the previous attempt's values.
void ConnectionProgressWidget::onDeviceReconnecting()
{
    mProgressState = Started;
    showMessage(kConnectingId);
    mUi->CP_Frame_Cancel->show();
    mUi->CP_PushButton_Cancel->show();
    mUi->CP_PushButton_Cancel->setFocus(Qt::OtherFocusReason);
    mMovie->start();
    if (mWifiProfileModel) {
        mWifiProfileModel->startAttemptTimer();
    }
    mCancelRequested = false;
    mEarlyDisconnects = 0;
    mPoller->startPolling();
}

void ConnectionProgressWidget::on_CP_PushButton_Cancel_clicked()
{
    if (mConnectionToDeviceDisabled) {
        return;
    }
    showMessage(kCancellingId);
    mUi->CP_Frame_Cancel->hide();
    mUi->CP_PushButton_Cancel->hide();
    // In Started the click is only remembered, and onDeviceConnecting() carries it out once the
    // speaker reports that it is connecting. In Connecting the profile is cancelled at once.
    if (mProgressState == Started) {
        mCancelRequested = true;
        return;
    }
    if (mWifiProfileModel) {
        mWifiProfileModel->cancelWifiProfile();
    }
    mProgressState = Cancelling;
}

void ConnectionProgressWidget::onDeviceConnecting()
{
    mProgressState = Connecting;
    // Carries out a Cancel clicked during Started. The request is cleared so that a repeated
    // connecting report does not cancel twice, and the state goes straight from Connecting to
    // Cancelling.
    if (mCancelRequested) {
        if (mWifiProfileModel) {
            mWifiProfileModel->cancelWifiProfile();
        }
        mCancelRequested = false;
        mProgressState = Cancelling;
    }
}

void ConnectionProgressWidget::onDeviceCancelling()
{
    mProgressState = Cancelling;
}

void ConnectionProgressWidget::stopAttempt()
{
    // The repoll timer must stop as well, or a pending timeout could ask the poller to start
    // again.
    mRepollTimer.stop();
    mMovie->stop();
    mPoller->stopPolling();
}

void ConnectionProgressWidget::onDeviceDisconnected()
{
    // Right after the settings the speaker still reports its old state for a moment: that is
    // not the end of an attempt it has not started yet, up to a few reports.
    if (mProgressState == Started && !mConnectionToDeviceDisabled &&
        mEarlyDisconnects < kEarlyDisconnectsTolerated) {
        // With three reports tolerated, the count goes from 0 to 3 over the first three, each
        // followed by a delayed new poll; the fourth finds 3 < 3 false and ends the attempt. Only
        // onDeviceReconnecting() resets the count.
        ++mEarlyDisconnects;
        mRepollTimer.start();
        return;
    }
    endUnsuccessfully();
}

void ConnectionProgressWidget::onFailSafeExpired()
{
    // The fail-safe timeout gets no tolerance for early reports: it ends the attempt at once, even
    // in Started.
    endUnsuccessfully();
}

void ConnectionProgressWidget::endUnsuccessfully()
{
    if (!mConnectionToDeviceDisabled) {
        stopAttempt();
        // Worked out before the state is set to Idle, since it depends on that state. A Cancel
        // still held back in Started counts too, so a user who clicked it sees a cancellation and
        // not a failure.
        const bool cancelled =
            mProgressState == Cancelling || (mProgressState == Started && mCancelRequested);
        mProgressState = Idle;
        if (mWifiProfileModel) {
            mWifiProfileModel->logAttemptResult("failed");
        }
        if (cancelled) {
            Q_EMIT sigConnectionCancelled();
        } else {
            Q_EMIT sigConnectionFailed();
        }
    }
    mProgressState = Idle;
}

void ConnectionProgressWidget::onDeviceConnected()
{
    // Success is reported even when a cancellation was under way, because the state is not looked
    // at here.
    if (!mConnectionToDeviceDisabled) {
        stopAttempt();
        mProgressState = Idle;
        if (mWifiProfileModel) {
            mWifiProfileModel->logAttemptResult("was successful");
        }
        Q_EMIT sigConnectionSuccessful();
    }
    mProgressState = Idle;
}

void ConnectionProgressWidget::disableConnectionToDevice()
{
    mConnectionToDeviceDisabled = true;
}

void ConnectionProgressWidget::enableConnectionToDevice()
{
    mConnectionToDeviceDisabled = false;
}

void ConnectionProgressWidget::stateEntered()
{
    ScreenWidget::stateEntered();
}

void ConnectionProgressWidget::stateExited()
{
    // Leaving the screen drops the attempt without a result signal. The state becomes Idle, so the
    // next resumeProgress() starts a new one.
    stopAttempt();
    mProgressState = Idle;
    ScreenWidget::stateExited();
}

void ConnectionProgressWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Looks up the current message again by its id, so the progress text changes language in
        // the middle of an attempt.
        retranslate();
        applyApplicationStyleSheet();
    }
    ScreenWidget::changeEvent(event);
}
