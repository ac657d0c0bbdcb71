/*
 * Fills the form, gives it its icon and hands both labels to the base class, which reads their
 * message ids, so setupUi() comes first.
 */
#include "BramletNeedsReboot.h"

#include "ui_BramletNeedsReboot.h"

BramletNeedsReboot::BramletNeedsReboot(QWidget* parent)
    : StatusDialogWidget("BramletNeedsReboot", parent)
    , mUi(std::make_unique<Ui::BramletNeedsReboot>())
{
    mUi->setupUi(this);
    setIcon(mUi->NR_Label_Icon, QStringLiteral(":/images/error_unplug_id.png"));
    captureTexts(mUi->NR_Label_Summary, mUi->NR_Label_Message);
}

BramletNeedsReboot::~BramletNeedsReboot() = default;
