/*
 * Shows that the driver installation failed, with an optional cause, and turns the Quit click into
 * quitProgram(). The fixed texts are handed to the base class through captureTexts(), while the
 * cause is set separately by setCause() and is not among them.
 */
#include "DriverInstallationFailedWidget.h"

#include "OutsideText.h"
#include "ui_DriverInstallationFailedWidget.h"

DriverInstallationFailedWidget::DriverInstallationFailedWidget(QWidget* parent)
    : StatusDialogWidget("DriverInstallationFailedWidget", parent)
    , mUi(std::make_unique<Ui::DriverInstallationFailedWidget>())
{
    mUi->setupUi(this);
    focusDecoration().addButton(mUi->DF_PushButton_Quit, mUi->DF_Frame_PushButton_Quit);
    captureTexts(mUi->DF_Label_Summary, mUi->DF_Label_Message, mUi->DF_PushButton_Quit);
    // Starts with an empty cause, which hides the label, so nothing from the form shows there
    // until a real cause is set.
    setCause({});
}

DriverInstallationFailedWidget::~DriverInstallationFailedWidget() = default;

void DriverInstallationFailedWidget::setCause(const QString& cause)
{
    // The installer's own words: plain text, whatever they hold.
    OutsideText::show(mUi->DF_Label_Cause, cause);
    mUi->DF_Label_Cause->setVisible(!cause.isEmpty());
}

QString DriverInstallationFailedWidget::cause() const
{
    return mUi->DF_Label_Cause->text();
}

void DriverInstallationFailedWidget::on_DF_PushButton_Quit_clicked()
{
    Q_EMIT quitProgram();
}
