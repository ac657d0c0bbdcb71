/*
 * Fills a status dialog with its icon, its texts and the download address.
 */
#include "VeltoProtocolVersionWidget.h"

#include "BuildConfig.h"
#include "ui_VeltoProtocolVersionWidget.h"

VeltoProtocolVersionWidget::VeltoProtocolVersionWidget(QWidget* parent)
    : StatusDialogWidget("VeltoProtocolVersionWidget", parent)
    , mUi(std::make_unique<Ui::VeltoProtocolVersionWidget>())
{
    // Creates the labels that the calls below use.
    mUi->setupUi(this);
    setAccessibleNameId("00200");
    setIcon(mUi->DP_Label_Icon, QStringLiteral(":/images/info_icon_1_id.png"));
    captureTexts(mUi->DP_Label_Summary, mUi->DP_Label_Message);
    // Escaped so that characters such as an ampersand in the address are not read as markup.
    setMessageArgument(QString::fromUtf8(BuildConfig::downloadUrl).toHtmlEscaped());
}

VeltoProtocolVersionWidget::~VeltoProtocolVersionWidget() = default;
