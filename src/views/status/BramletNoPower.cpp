/*
 * Builds the form with its icon and passes the labels to captureTexts(), which keeps their ids and
 * shows the texts.
 */
#include "BramletNoPower.h"

#include "ui_BramletNoPower.h"

BramletNoPower::BramletNoPower(QWidget* parent)
    : StatusDialogWidget("BramletNoPower", parent)
    , mUi(std::make_unique<Ui::BramletNoPower>())
{
    mUi->setupUi(this);
    setIcon(mUi->NP_Label_Icon, QStringLiteral(":/images/error_acpower_id.png"));
    captureTexts(mUi->NP_Label_Summary, mUi->NP_Label_Message);
}

BramletNoPower::~BramletNoPower() = default;
