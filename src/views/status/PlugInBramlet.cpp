/*
 * Connects a generated form to the base class: captureTexts() takes the message ids from its
 * labels and keeps them translated.
 */
#include "PlugInBramlet.h"

#include "ui_PlugInBramlet.h"

PlugInBramlet::PlugInBramlet(QWidget* parent)
    : StatusDialogWidget("PlugInBramlet", parent)
    , mUi(std::make_unique<Ui::PlugInBramlet>())
{
    mUi->setupUi(this);
    setIcon(mUi->PI_Label_Icon, QStringLiteral(":/images/error_connectusb_id.png"));
    captureTexts(mUi->PI_Label_Summary, mUi->PI_Label_Message);
}

PlugInBramlet::~PlugInBramlet() = default;
