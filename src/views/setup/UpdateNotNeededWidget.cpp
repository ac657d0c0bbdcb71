/*
 * Passes a click on OK on as sigDone(). The slot is connected by setupUi() through its name, so
 * renaming the button or the slot on one side only breaks the link.
 */
#include "UpdateNotNeededWidget.h"

#include "ui_UpdateNotNeededWidget.h"

UpdateNotNeededWidget::UpdateNotNeededWidget(QWidget* parent)
    : StatusDialogWidget("UpdateNotNeededWidget", parent)
    , mUi(std::make_unique<Ui::UpdateNotNeededWidget>())
{
    mUi->setupUi(this);
    focusDecoration().addButton(mUi->UN_PushButton_OK, mUi->UN_Frame_PushButton_OK);
    captureTexts(mUi->UN_Label_Summary, mUi->UN_Label_Message, mUi->UN_PushButton_OK);
}

UpdateNotNeededWidget::~UpdateNotNeededWidget() = default;

void UpdateNotNeededWidget::on_UN_PushButton_OK_clicked()
{
    Q_EMIT sigDone();
}
