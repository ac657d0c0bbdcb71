/*
 * Sets up the form and icon, then lets the base class take over the labels; the destructor stands
 * here because unique_ptr needs the complete form type.
 */
#include "ManyUsbConnections.h"

#include "ui_ManyUsbConnections.h"

ManyUsbConnections::ManyUsbConnections(QWidget* parent)
    : StatusDialogWidget("ManyUsbConnections", parent)
    , mUi(std::make_unique<Ui::ManyUsbConnections>())
{
    mUi->setupUi(this);
    setIcon(mUi->MU_Label_Icon, QStringLiteral(":/images/error_removeusb_id.png"));
    captureTexts(mUi->MU_Label_Summary, mUi->MU_Label_Message);
}

ManyUsbConnections::~ManyUsbConnections() = default;
