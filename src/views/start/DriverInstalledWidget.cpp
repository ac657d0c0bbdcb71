/*
 * Hands its labels and button to the common status dialog once setupUi() has created them, and
 * turns a click on Continue into sigContinue(), which lets the installer flow finish.
 */
#include "DriverInstalledWidget.h"

#include "ui_DriverInstalledWidget.h"

DriverInstalledWidget::DriverInstalledWidget(QWidget* parent)
    : StatusDialogWidget("DriverInstalledWidget", parent)
    , mUi(std::make_unique<Ui::DriverInstalledWidget>())
{
    mUi->setupUi(this);
    focusDecoration().addButton(mUi->DS_PushButton_Continue, mUi->DS_Frame_PushButton_Continue);
    captureTexts(mUi->DS_Label_Summary, mUi->DS_Label_Message, mUi->DS_PushButton_Continue);
}

DriverInstalledWidget::~DriverInstalledWidget() = default;

void DriverInstalledWidget::on_DS_PushButton_Continue_clicked()
{
    Q_EMIT sigContinue();
}
