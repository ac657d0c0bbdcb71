/*
 * Translates the signals of an UpdateSession into a busy frame, a percent frame and a status line,
 * and its outcome into the signal that leads on. Entering the state starts the session; exiting
 * calls leave() on it. The display methods swap the two frames, so at most one of them is
 * unhidden. The current status id is kept, which lets a language change look the same line up
 * again.
 */
#include "UpdateProgressWidget.h"

#include "BusyAnimation.h"
#include "UiText.h"
#include "ui_UpdateProgressWidget.h"

#include <QLoggingCategory>
#include <QMovie>

namespace {
Q_LOGGING_CATEGORY(lcUpdateProgress, "tavrin.views.updateprogress", QtWarningMsg)

const QString kChecking = QStringLiteral("00047");
const QString kLoading = QStringLiteral("00048");
const QString kInstalling = QStringLiteral("00049");
} // namespace

UpdateProgressWidget::UpdateProgressWidget(QWidget* parent)
    : StatusDialogWidget("UpdateProgressWidget", parent)
    , mUi(std::make_unique<Ui::UpdateProgressWidget>())
    , mStatusId(kChecking)
{
    mUi->setupUi(this);

    // This has to be set before hideProgress(), which stops the movie through this pointer.
    mMovie = (new BusyAnimation(mUi->UP_Label_IndeterministicProgressBar))->movie();
    hideProgress();

    captureTexts(mUi->UP_Label_Summary, mUi->UP_Label_Message);
}

UpdateProgressWidget::~UpdateProgressWidget() = default;

void UpdateProgressWidget::setUpdateSession(UpdateSession* session)
{
    // Without this, a replaced session would keep driving the dialog, and setting the same session
    // twice would deliver each signal twice.
    if (mSession)
        disconnect(mSession.data(), nullptr, this, nullptr);
    mSession = session;
    // Null is accepted and leaves the dialog detached; entering the state then starts nothing.
    if (!mSession)
        return;
    connect(session, &UpdateSession::checking, this, &UpdateProgressWidget::showChecking);
    connect(session, &UpdateSession::percent, this, &UpdateProgressWidget::showPercent);
    connect(session, &UpdateSession::progressHidden, this, &UpdateProgressWidget::hideProgress);
    connect(session, &UpdateSession::finished, this, &UpdateProgressWidget::showOutcome);
}

bool UpdateProgressWidget::isShowingPercent() const
{
    // isHidden() reads the frame's own flag, so the answer holds even while the dialog itself is
    // off screen, when isVisible() would be false.
    return !mUi->UP_Frame_DeterministicProgressBar->isHidden();
}

bool UpdateProgressWidget::isShowingBusy() const
{
    return !mUi->UP_Frame_IndeterministicProgressBar->isHidden();
}

int UpdateProgressWidget::shownPercent() const
{
    return mUi->UP_ProgressBar_DeterministicProgressBar->value();
}

void UpdateProgressWidget::stateEntered()
{
    if (isActive()) {
        // One update at a time: a second start would send a second update request.
        qCDebug(lcUpdateProgress) << "UpdateProgressWidget's state entered when it was already active.";
        return;
    }
    // Set before start(), since showOutcome() drops an outcome that arrives while the dialog is
    // inactive.
    setActive(true);
    if (mSession)
        mSession->start();
}

void UpdateProgressWidget::stateExited()
{
    // Cleared before leave(), so an outcome reported during that call emits nothing.
    setActive(false);
    mMovie->stop();
    if (mSession)
        mSession->leave();
}

void UpdateProgressWidget::updateStatusChange(BramletUpdatingStatus status)
{
    // The speaker began an update by itself (for example after joining its network).
    if (status == BramletUpdatingStatus::Updating && !isActive()) {
        // This only asks for the dialog; the session is started by stateEntered().
        Q_EMIT sigUpdateDetected();
    }
}

void UpdateProgressWidget::continueOwedStart()
{
    // An active dialog has already started its session, so it is not called up a second time.
    if (!isActive() && mSession && mSession->isStartOwed()) {
        Q_EMIT sigUpdateDetected();
    }
}

void UpdateProgressWidget::showOutcome(UpdateSession::Outcome outcome)
{
    if (!isActive()) {
        return;
    }
    switch (outcome) {
    case UpdateSession::Outcome::Updated:
        Q_EMIT sigUpdateDone();
        break;
    case UpdateSession::Outcome::UpToDate:
        Q_EMIT sigNoUpdateFound();
        break;
    case UpdateSession::Outcome::Failed:
        Q_EMIT sigUpdateFailed();
        break;
    case UpdateSession::Outcome::NotStarted:
        Q_EMIT sigOperationFailed();
        break;
    case UpdateSession::Outcome::NoSpeaker:
        Q_EMIT sigNoSpeaker();
        break;
    }
    // Goes back to the first status, so that the next run does not open with the installing line
    // of this one.
    setStatusId(kChecking);
}

void UpdateProgressWidget::hideProgress()
{
    mUi->UP_Frame_DeterministicProgressBar->hide();
    mUi->UP_Frame_IndeterministicProgressBar->hide();
    mMovie->stop();
}

void UpdateProgressWidget::showChecking()
{
    setStatusId(kChecking);
    mUi->UP_Frame_DeterministicProgressBar->hide();
    // A repeated checking report leaves a busy frame that is already up, and its movie, alone.
    if (mUi->UP_Frame_IndeterministicProgressBar->isHidden()) {
        mUi->UP_Frame_IndeterministicProgressBar->show();
        mMovie->start();
    }
}

void UpdateProgressWidget::showPercent(UpdateProgressPhases::Phase phase, uint percent)
{
    // Any phase other than Installing gets the loading text.
    setStatusId(phase == UpdateProgressPhases::Installing ? kInstalling : kLoading);
    if (!mUi->UP_Frame_IndeterministicProgressBar->isHidden()) {
        mUi->UP_Frame_IndeterministicProgressBar->hide();
        mMovie->stop();
    }
    mUi->UP_Frame_DeterministicProgressBar->show();
    // Capped once for both the bar and the label: a reported 130 reads as 100 % in each.
    const int shown = int(qMin(percent, 100u));
    mUi->UP_ProgressBar_DeterministicProgressBar->setValue(shown);
    mUi->UP_Label_DeterministicProgressBarLabel->setText(QString::number(shown) + QLatin1Char('%'));
}

void UpdateProgressWidget::setStatusId(const QString& id)
{
    mStatusId = id;
    const QString text = UiText::lookup("QObject", id);
    mUi->UP_Label_Message_2->setText(text);
    mUi->UP_ProgressBar_DeterministicProgressBar->setAccessibleName(text);
    mUi->UP_Label_IndeterministicProgressBar->setAccessibleName(text);
}

void UpdateProgressWidget::retranslate()
{
    // The status line is not among the texts captured in the constructor, so it is looked up
    // separately from the stored id.
    StatusDialogWidget::retranslate();
    setStatusId(mStatusId);
}
