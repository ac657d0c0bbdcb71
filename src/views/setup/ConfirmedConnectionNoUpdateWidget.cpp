/*
 * Fills the shared confirmation screen with this form's labels, buttons and run list, and turns
 * its two button clicks into signals of the base class.
 */
#include "ConfirmedConnectionNoUpdateWidget.h"

#include "ui_ConfirmedConnectionNoUpdateWidget.h"

ConfirmedConnectionNoUpdateWidget::ConfirmedConnectionNoUpdateWidget(QWidget* parent)
    : ConfirmationScreen("ConfirmedConnectionNoUpdateWidget", parent)
    , mUi(std::make_unique<Ui::ConfirmedConnectionNoUpdateWidget>())
{
    mUi->setupUi(this);
    setUpTexts(mUi->CN_Label_Summary, mUi->CN_Label_Message,
               {mUi->CN_PushButton_Manage, mUi->CN_PushButton_Close},
               {mUi->CN_Frame_ManagePushButton, mUi->CN_Frame_ClosePushButton});
    setUpRunList(mUi->CN_Label_RunTitle, mUi->CN_Label_Run, mUi->CN_ScrollArea_Run,
                 mUi->CN_PushButton_CopyRun);
}

ConfirmedConnectionNoUpdateWidget::~ConfirmedConnectionNoUpdateWidget() = default;

QAbstractButton* ConfirmedConnectionNoUpdateWidget::firstButton() const
{
    // Close takes the focus first, although Manage leads in the Tab order.
    return mUi->CN_PushButton_Close;
}

void ConfirmedConnectionNoUpdateWidget::on_CN_PushButton_Close_clicked()
{
    Q_EMIT sigClose();
}

void ConfirmedConnectionNoUpdateWidget::on_CN_PushButton_Manage_clicked()
{
    // The next device is announced before the error dialogs are asked for again; directly
    // connected receivers run in that order.
    Q_EMIT sigNextDevice();
    Q_EMIT sigEnableErrorDialogs();
}
