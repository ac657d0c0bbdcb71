/*
 * Creates the form before the icon and texts are set, since both work on labels that exist only
 * after setupUi().
 */
#include "NoUsbConnection.h"

#include "ui_NoUsbConnection.h"

NoUsbConnection::NoUsbConnection(QWidget* parent)
    : StatusDialogWidget("NoUsbConnection", parent)
    , mUi(std::make_unique<Ui::NoUsbConnection>())
{
    mUi->setupUi(this);
    setIcon(mUi->NU_Label_Icon, QStringLiteral(":/images/error_connectusb_id.png"));
    captureTexts(mUi->NU_Label_Summary, mUi->NU_Label_Message);
}

NoUsbConnection::~NoUsbConnection() = default;
