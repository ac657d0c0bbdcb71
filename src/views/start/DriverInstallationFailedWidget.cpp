/*
 * Adds a cause line and a Try again button to the common status dialog. The constructor hands the
 * summary, message and Quit button to the base class and looks after the additions itself, so
 * retranslate() and showEvent() call the base first and then treat the extra button. The clicks
 * leave as signals.
 */
#include "DriverInstallationFailedWidget.h"

#include "OutsideText.h"
#include "UiText.h"
#include "ui_DriverInstallationFailedWidget.h"

namespace {
const QLatin1String kTryAgainId("00743");
}

DriverInstallationFailedWidget::DriverInstallationFailedWidget(QWidget* parent)
    : StatusDialogWidget("DriverInstallationFailedWidget", parent)
    , mUi(std::make_unique<Ui::DriverInstallationFailedWidget>())
{
    mUi->setupUi(this);
    focusDecoration().addButton(mUi->DF_PushButton_Quit, mUi->DF_Frame_PushButton_Quit);
    captureTexts(mUi->DF_Label_Summary, mUi->DF_Label_Message, mUi->DF_PushButton_Quit);
    QPushButton* tryAgain = mUi->DF_PushButton_TryAgain;
    tryAgain->installEventFilter(this);
    tryAgain->setFocusPolicy(Qt::StrongFocus);
    focusDecoration().addButton(tryAgain, mUi->DF_Frame_PushButton_TryAgain);
    focusDecoration().setFocusRing({mUi->DF_PushButton_Quit, tryAgain});
    // Only one button should answer Enter as the default, so Quit gives the role up before Try
    // again takes it.
    mUi->DF_PushButton_Quit->setDefault(false);
    tryAgain->setDefault(true);
    tryAgain->setAutoDefault(true);
    retranslate();
    // No cause is known yet, and an empty one hides the label.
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

void DriverInstallationFailedWidget::retranslate()
{
    StatusDialogWidget::retranslate();
    // Until the constructor has created the form and run setupUi(), these pointers are null; a
    // call that early does only the base class's part.
    if (!mUi || !mUi->DF_PushButton_TryAgain)
        return;
    mUi->DF_PushButton_TryAgain->setText(UiText::lookup(context(), kTryAgainId));
    mUi->DF_PushButton_TryAgain->setAccessibleName(mUi->DF_PushButton_TryAgain->text());
}

void DriverInstallationFailedWidget::showEvent(QShowEvent* event)
{
    StatusDialogWidget::showEvent(event);
    // Set after the base class's showEvent(), so this choice of focus is the one that lasts.
    mUi->DF_PushButton_TryAgain->setFocus(Qt::OtherFocusReason);
    focusDecoration().refresh();
}

void DriverInstallationFailedWidget::on_DF_PushButton_TryAgain_clicked()
{
    Q_EMIT tryAgain();
}

void DriverInstallationFailedWidget::on_DF_PushButton_Quit_clicked()
{
    Q_EMIT quitProgram();
}
