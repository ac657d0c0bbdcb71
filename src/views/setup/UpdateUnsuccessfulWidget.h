#pragma once

#include "StatusDialogWidget.h"

#include <QSharedPointer>

#include <memory>

class UpdateDeviceController;
class UpdateDeviceModel;

namespace Ui {
class UpdateUnsuccessfulWidget;
}

// The update failed. The message says what to check, chosen by the speaker's failure code; Try again
// starts a new update (restarting the speaker first when it failed while loading or installing), Cancel
// gives up. Tab moves between the two buttons, Return clicks the focused one.
class UpdateUnsuccessfulWidget : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit UpdateUnsuccessfulWidget(QWidget* parent = nullptr);
    ~UpdateUnsuccessfulWidget() override;

    void setUpdateDeviceModel(const QSharedPointer<UpdateDeviceModel>& model);
    void setUpdateDeviceController(const QSharedPointer<UpdateDeviceController>& controller);

    // The message id in context QObject for a failure code; every code has a message.
    static QString messageIdFor(int failureCode);
    // Codes of a failure inside the speaker, which a restart may clear.
    static bool needsRestart(int failureCode);
    int failureCode() const { return mFailureCode; }
    // The shown message's id in context QObject; empty until the failure is known.
    QString failureMessageId() const { return mFailureMessageId; }

public Q_SLOTS:
    void fetchFailureData();

Q_SIGNALS:
    void sigTryAgain();
    void sigCancel();

protected:
    void showEvent(QShowEvent* event) override;
    void retranslate() override;

private Q_SLOTS:
    void on_UU_PushButton_TryAgain_clicked();
    void on_UU_PushButton_Cancel_clicked();

private:
    std::unique_ptr<Ui::UpdateUnsuccessfulWidget> mUi;
    QSharedPointer<UpdateDeviceModel> mModel;
    QSharedPointer<UpdateDeviceController> mController;
    QString mTryAgainId;
    QString mCancelId;
    int mFailureCode = 0;
    // In context QObject once the failure is known; empty before.
    QString mFailureMessageId;
};
