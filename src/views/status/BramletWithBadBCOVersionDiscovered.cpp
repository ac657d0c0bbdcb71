/*
 * Builds a dialog with a quit button and turns its two inputs into signals: a bad-version result
 * asks for the dialog, a click asks to quit.
 */
#include "BramletWithBadBCOVersionDiscovered.h"

#include "BuildConfig.h"
#include "ui_BramletWithBadBCOVersionDiscovered.h"

BramletWithBadBCOVersionDiscovered::BramletWithBadBCOVersionDiscovered(QWidget* parent)
    : StatusDialogWidget("BramletWithBadBCOVersionDiscovered", parent)
    , mUi(std::make_unique<Ui::BramletWithBadBCOVersionDiscovered>())
{
    mUi->setupUi(this);
    setButtonDescriptionId("Ends this program after saying goodbye to the speaker.");
    focusDecoration().addButton(mUi->WB_PushButton_Quit, mUi->WB_Frame_PushButton_Quit);
    captureTexts(mUi->WB_Label_Summary, mUi->WB_Label_Message, mUi->WB_PushButton_Quit);
    // Fills %1 in the message; this translates the texts again, so it can follow captureTexts().
    setMessageArgument(QString::fromUtf8(BuildConfig::supportPhone));
}

BramletWithBadBCOVersionDiscovered::~BramletWithBadBCOVersionDiscovered() = default;

void BramletWithBadBCOVersionDiscovered::checkWhetherBramletIsBad(bool isBad)
{
    // False emits nothing, so it does not close an open dialog.
    if (isBad) {
        Q_EMIT sigActivateBramletIsBadDialog();
    }
}

void BramletWithBadBCOVersionDiscovered::on_WB_PushButton_Quit_clicked()
{
    Q_EMIT sigQuitProgram();
}
