/*
 * Passes a click on OK on as sigDone(). In the constructor setupUi() has to come first, because
 * the focus decoration and the text capture take widgets that it creates.
 */
#include "UpdateSuccessfulWidget.h"

#include "ui_UpdateSuccessfulWidget.h"

UpdateSuccessfulWidget::UpdateSuccessfulWidget(QWidget* parent)
    : StatusDialogWidget("UpdateSuccessfulWidget", parent)
    , mUi(std::make_unique<Ui::UpdateSuccessfulWidget>())
{
    mUi->setupUi(this);
    focusDecoration().addButton(mUi->US_PushButton_OK, mUi->US_Frame_PushButton_OK);
    captureTexts(mUi->US_Label_Summary, mUi->US_Label_Message, mUi->US_PushButton_OK);
}

UpdateSuccessfulWidget::~UpdateSuccessfulWidget() = default;

void UpdateSuccessfulWidget::on_US_PushButton_OK_clicked()
{
    Q_EMIT sigDone();
}
