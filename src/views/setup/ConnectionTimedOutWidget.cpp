/*
 * Binds its form to the shared status dialog and reports a click on Close as
 * sigConnectionTimedOut.
 */
#include "ConnectionTimedOutWidget.h"

#include "ui_ConnectionTimedOutWidget.h"

ConnectionTimedOutWidget::ConnectionTimedOutWidget(QWidget* parent)
    : StatusDialogWidget("ConnectionTimedOutWidget", parent)
    , mUi(std::make_unique<Ui::ConnectionTimedOutWidget>())
{
    // Creates the labels and the button that the calls below pass on, so it has to come first.
    mUi->setupUi(this);
    setButtonDescriptionId("00201");
    focusDecoration().addButton(mUi->TO_PushButton_Close, mUi->TO_Frame_PushButton_Close);
    captureTexts(mUi->TO_Label_Summary, mUi->TO_Label_Message, mUi->TO_PushButton_Close);
}

ConnectionTimedOutWidget::~ConnectionTimedOutWidget() = default;

void ConnectionTimedOutWidget::on_TO_PushButton_Close_clicked()
{
    Q_EMIT sigConnectionTimedOut();
}
