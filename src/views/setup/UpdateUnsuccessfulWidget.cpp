/*
 * Explains a failed update and offers another try. fetchFailureData() reads the failure code from
 * the model, maps it to a message id and refreshes the texts. The stored code later decides
 * whether Try again calls rebootDevice() before emitting sigTryAgain(). It stays until the next
 * fetch, so fetchFailureData() has to run for each new failure.
 */
#include "UpdateUnsuccessfulWidget.h"

#include "LoggerFactory.h"
#include "UiText.h"
#include "UpdateDeviceController.h"
#include "UpdateDeviceModel.h"
#include "ui_UpdateUnsuccessfulWidget.h"

namespace {
const char kUpdateUnsuccessfulContext[] = "UpdateUnsuccessfulWidget";
}

UpdateUnsuccessfulWidget::UpdateUnsuccessfulWidget(QWidget* parent)
    : StatusDialogWidget(kUpdateUnsuccessfulContext, parent)
    , mUi(std::make_unique<Ui::UpdateUnsuccessfulWidget>())
{
    mUi->setupUi(this);
    // The form holds ids as button texts; they are saved here before retranslate() replaces them
    // with words.
    mTryAgainId = mUi->UU_PushButton_TryAgain->text();
    mCancelId = mUi->UU_PushButton_Cancel->text();
    for (QPushButton* button : {mUi->UU_PushButton_TryAgain, mUi->UU_PushButton_Cancel}) {
        button->installEventFilter(this);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAutoDefault(true);
    }
    mUi->UU_PushButton_TryAgain->setDefault(true);
    focusDecoration().addButton(mUi->UU_PushButton_TryAgain, mUi->UU_Frame_PushButton_TryAgain);
    focusDecoration().addButton(mUi->UU_PushButton_Cancel, mUi->UU_Frame_PushButton_Cancel);
    focusDecoration().setFocusRing({mUi->UU_PushButton_TryAgain, mUi->UU_PushButton_Cancel});
    // The two buttons are left out because retranslate() below sets their texts itself.
    captureTexts(mUi->UU_Label_Summary, mUi->UU_Label_Message);
}

UpdateUnsuccessfulWidget::~UpdateUnsuccessfulWidget() = default;

void UpdateUnsuccessfulWidget::setUpdateDeviceModel(const QSharedPointer<UpdateDeviceModel>& model)
{
    mModel = model;
    if (mController) {
        mController->setModel(model);
    }
}

void UpdateUnsuccessfulWidget::setUpdateDeviceController(
    const QSharedPointer<UpdateDeviceController>& controller)
{
    // Otherwise the timer of a replaced controller could still raise sigCantTalkToDevice.
    if (mController) {
        disconnect(mController.data(), nullptr, this, nullptr);
    }
    mController = controller;
    if (mController) {
        connect(mController.data(), &UpdateDeviceController::sigFailSafeTimerExpired, this,
                &UpdateUnsuccessfulWidget::sigCantTalkToDevice);
    }
}

QString UpdateUnsuccessfulWidget::messageIdFor(int failureCode)
{
    // For example, code 2 gives 00100, code 5 gives 00113, and codes 0, 3 and 9 all give 00101.
    switch (failureCode) {
    case 1:
    case 2:
        return QStringLiteral("00100");
    case 5:
        return QStringLiteral("00113");
    default:
        // Codes 3 and 4, and a failure without a known cause, get the general advice rather than
        // an empty dialog.
        return QStringLiteral("00101");
    }
}

bool UpdateUnsuccessfulWidget::needsRestart(int failureCode)
{
    // True for 3, 4 and 5. Code 0, a failure without a known cause, is false, so Try again goes on
    // without a restart.
    return failureCode >= 3 && failureCode <= 5;
}

void UpdateUnsuccessfulWidget::fetchFailureData()
{
    int percent = 0;
    // Reset first, so that without a model the code is 0 and not the one from an earlier failure;
    // the general message follows from that.
    mFailureCode = 0;
    if (mModel) {
        mModel->getFailureData(mFailureCode, percent);
    }
    HalvexCommon::LoggerFactory::instance().getLogger()->logInfo(
        QStringLiteral("UpdateUnsuccessfulWidget update failure code (%1), error (%2)")
            .arg(mFailureCode)
            .arg(percent));
    mFailureMessageId = messageIdFor(mFailureCode);
    retranslate();
}

void UpdateUnsuccessfulWidget::retranslate()
{
    StatusDialogWidget::retranslate();
    // This runs after the base class, so that nothing set there on the message label or the
    // description replaces the failure text. Before the first fetch the id is empty and the base
    // result stands.
    if (!mFailureMessageId.isEmpty()) {
        const QString message = UiText::lookup("QObject", mFailureMessageId);
        mUi->UU_Label_Message->setText(message);
        setAccessibleDescription(message);
    }
    mUi->UU_PushButton_TryAgain->setText(UiText::lookup(kUpdateUnsuccessfulContext, mTryAgainId));
    mUi->UU_PushButton_Cancel->setText(UiText::lookup(kUpdateUnsuccessfulContext, mCancelId));
    for (QPushButton* button : {mUi->UU_PushButton_TryAgain, mUi->UU_PushButton_Cancel}) {
        // Taken from the button after its text is set, so both change language together.
        button->setAccessibleName(button->text());
    }
}

void UpdateUnsuccessfulWidget::showEvent(QShowEvent* event)
{
    StatusDialogWidget::showEvent(event);
    // Try again gets the focus on each show, even if Cancel had it when the dialog was last
    // closed.
    mUi->UU_PushButton_TryAgain->setFocus(Qt::OtherFocusReason);
    focusDecoration().refresh();
}

void UpdateUnsuccessfulWidget::on_UU_PushButton_TryAgain_clicked()
{
    // Codes 1 and 2 (battery, network) are outside the speaker; a restart would not help.
    if (needsRestart(mFailureCode) && mController) {
        mController->rebootDevice();
    }
    // Emitted with or without a restart; a missing controller only skips the reboot call.
    Q_EMIT sigTryAgain();
}

void UpdateUnsuccessfulWidget::on_UU_PushButton_Cancel_clicked()
{
    Q_EMIT sigCancel();
}
