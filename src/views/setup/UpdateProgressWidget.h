#pragma once

#include "BramletStatusTypes.h"
#include "StatusDialogWidget.h"
#include "UpdateSession.h"

#include <QPointer>
#include <QString>

#include <memory>

class QMovie;

namespace Ui {
class UpdateProgressWidget;
}

// The dialog that follows a speaker software update: a view of the update session the assembly
// hands it (the session runs without it). A busy animation
// while the speaker checks, then the download and install percentages, each phase's 100 % held on
// screen before the next. It ends with exactly one of sigUpdateDone(), sigUpdateFailed(),
// sigNoUpdateFound() or sigOperationFailed(). A speaker lost after it accepted the update ends as a
// failed update (with another try offered); sigOperationFailed() means the speaker never took the
// update up.
class UpdateProgressWidget : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit UpdateProgressWidget(QWidget* parent = nullptr);
    ~UpdateProgressWidget() override;

    void setUpdateSession(UpdateSession* session);
    UpdateSession* session() const { return mSession; }
    // The status line's id in context QObject.
    QString statusId() const { return mStatusId; }
    bool isShowingPercent() const;
    bool isShowingBusy() const;
    int shownPercent() const;

public Q_SLOTS:
    void stateEntered() override;
    void stateExited() override;
    void updateStatusChange(BramletUpdatingStatus status);
    // A run cut off by a power loss, or started without a speaker, is called up again.
    void continueOwedStart();

Q_SIGNALS:
    void sigNoUpdateFound();
    void sigUpdateDone();
    void sigUpdateFailed();
    void sigUpdateDetected();
    void sigOperationFailed();
    // Asked for with no speaker plugged in.
    void sigNoSpeaker();

protected:
    void retranslate() override;

private:
    void showChecking();
    void showPercent(UpdateProgressPhases::Phase phase, uint percent);
    void hideProgress();
    void showOutcome(UpdateSession::Outcome outcome);
    void setStatusId(const QString& id);

    std::unique_ptr<Ui::UpdateProgressWidget> mUi;
    QPointer<UpdateSession> mSession;
    QMovie* mMovie = nullptr;
    QString mStatusId;
};
