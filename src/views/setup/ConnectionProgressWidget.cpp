/*
 * Shows the progress of a join session with a Cancel button and turns the session's outcome into
 * one of three signals. The session holds the state of the attempt; the widget keeps the id of the
 * message shown and whether the session is suspended. The session's started signal resets the
 * dialog's look, its finished signal stops the animation, and leaving the state stops the session
 * itself. The widget also works with no session set: it then reports Idle.
 */
#include "ConnectionProgressWidget.h"

#include "BusyAnimation.h"
#include "ConnectionStatusPoller.h"
#include "JoinSession.h"
#include "UiText.h"
#include "ViewResources.h"
#include "ui_ConnectionProgressWidget.h"

#include <QEvent>
#include <QMovie>

namespace {
const char* const kConnectionProgressContext = "ConnectionProgressWidget";
const QLatin1String kConnectingId("00036");
const QLatin1String kCancellingId("00040");
} // namespace

ConnectionProgressWidget::ConnectionProgressWidget(QWidget* parent)
    : ScreenWidget(parent)
    , mUi(std::make_unique<Ui::ConnectionProgressWidget>())
{
    ViewResources::ensureLoaded();
    mUi->setupUi(this);
    applyApplicationStyleSheet();
    // The form's button text is a message id; it is saved before retranslate() replaces it with
    // the translated text.
    mCancelTextId = mUi->CP_PushButton_Cancel->text();
    mCurrentTextId = kConnectingId;

    mMovie = (new BusyAnimation(mUi->CP_Label_ProgressBar))->movie();

    QPushButton* cancel = mUi->CP_PushButton_Cancel;
    cancel->installEventFilter(this);
    focusDecoration().addButton(cancel, mUi->CP_Frame_Cancel);
    focusDecoration().setFocusRing({cancel});
    cancel->setDefault(true);
    cancel->setFocus(Qt::OtherFocusReason);
    retranslate();
}

ConnectionProgressWidget::~ConnectionProgressWidget() = default;

void ConnectionProgressWidget::setJoinSession(JoinSession* session)
{
    if (mSession) {
        // Drops the old session's connections, so that only the current session drives the dialog.
        disconnect(mSession.data(), nullptr, this, nullptr);
    }
    mSession = session;
    if (!session)
        return;
    connect(session, &JoinSession::started, this, &ConnectionProgressWidget::onStarted);
    connect(session, &JoinSession::finished, this,
            [this](JoinSession::Outcome outcome) { onFinished(int(outcome)); });
    // A session set while the dialog is suspended takes over the suspension at once.
    session->setSuspended(mConnectionToDeviceDisabled);
}

ConnectionProgressWidget::ProgressState ConnectionProgressWidget::progressState() const
{
    if (!mSession)
        return Idle;
    switch (mSession->stage()) {
    case JoinSession::Stage::Started:
        return Started;
    case JoinSession::Stage::Connecting:
        return Connecting;
    case JoinSession::Stage::Cancelling:
        return Cancelling;
    // Stages other than the three above read as Idle.
    default:
        break;
    }
    return Idle;
}

bool ConnectionProgressWidget::isCancelRequested() const
{
    return mSession && mSession->isCancelRequested();
}

void ConnectionProgressWidget::retranslate()
{
    mUi->CP_PushButton_Cancel->setText(UiText::lookup(kConnectionProgressContext, mCancelTextId));
    mUi->CP_PushButton_Cancel->setAccessibleName(mUi->CP_PushButton_Cancel->text());
    // Shows the current message again, now looked up in the new language.
    showMessage(mCurrentTextId);
}

void ConnectionProgressWidget::showMessage(const QString& id)
{
    // The id is kept, not the text, so that retranslate() can look it up again.
    mCurrentTextId = id;
    mUi->CP_Label_ProgressMessage->setText(UiText::lookup("QObject", id));
    setAccessibleName(mUi->CP_Label_ProgressMessage->text());
}

void ConnectionProgressWidget::resumeProgress()
{
    if (mSession)
        mSession->follow();
}

void ConnectionProgressWidget::onStarted()
{
    // Undoes what an earlier Cancel click left behind: the cancelling message and the hidden
    // button.
    showMessage(kConnectingId);
    mUi->CP_Frame_Cancel->show();
    mUi->CP_PushButton_Cancel->show();
    mUi->CP_PushButton_Cancel->setFocus(Qt::OtherFocusReason);
    mMovie->start();
}

void ConnectionProgressWidget::on_CP_PushButton_Cancel_clicked()
{
    // While suspended, a click changes nothing and the button stays.
    if (mConnectionToDeviceDisabled) {
        return;
    }
    // The look changes before cancel() is called, so a session that finishes within that call
    // finds the message in place. With the button hidden, a second click is not possible until
    // onStarted() shows it again.
    showMessage(kCancellingId);
    mUi->CP_Frame_Cancel->hide();
    mUi->CP_PushButton_Cancel->hide();
    if (mSession)
        mSession->cancel();
}

void ConnectionProgressWidget::onFinished(int outcome)
{
    mMovie->stop();
    switch (JoinSession::Outcome(outcome)) {
    case JoinSession::Outcome::Joined:
        Q_EMIT sigConnectionSuccessful();
        break;
    case JoinSession::Outcome::Cancelled:
        Q_EMIT sigConnectionCancelled();
        break;
    case JoinSession::Outcome::Failed:
    // A time-out leaves through the same signal as a failure.
    case JoinSession::Outcome::TimedOut:
        Q_EMIT sigConnectionFailed();
        break;
    }
}

void ConnectionProgressWidget::disableConnectionToDevice()
{
    // Remembered here as well, so that setJoinSession() can pass it to a session set later.
    mConnectionToDeviceDisabled = true;
    if (mSession)
        mSession->setSuspended(true);
}

void ConnectionProgressWidget::enableConnectionToDevice()
{
    mConnectionToDeviceDisabled = false;
    if (mSession)
        mSession->setSuspended(false);
}

void ConnectionProgressWidget::stateEntered()
{
    ScreenWidget::stateEntered();
}

void ConnectionProgressWidget::stateExited()
{
    mMovie->stop();
    if (mSession)
        mSession->stop();
    ScreenWidget::stateExited();
}

void ConnectionProgressWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        applyApplicationStyleSheet();
    }
    ScreenWidget::changeEvent(event);
}
