/*
 * Sets up the installing dialog and lets its owner start, stop and query the busy animation
 * through the QMovie kept from construction.
 */
#include "InstallingDriverWidget.h"

#include "BusyAnimation.h"
#include "ui_InstallingDriverWidget.h"

#include <QMovie>

InstallingDriverWidget::InstallingDriverWidget(QWidget* parent)
    : StatusDialogWidget("InstallingDriverWidget", parent)
    , mUi(std::make_unique<Ui::InstallingDriverWidget>())
{
    mUi->setupUi(this);
    setAccessibleNameId("00010");
    // Needs setupUi to have run, since the animation is built on the label that setupUi creates.
    mMovie = (new BusyAnimation(mUi->IP_Label_ProgressBar))->movie();
    captureTexts(nullptr, mUi->IP_Label_Message);
    mUi->IP_Label_Message->setAlignment(Qt::AlignCenter);
}

InstallingDriverWidget::~InstallingDriverWidget() = default;

void InstallingDriverWidget::startAnimation()
{
    mMovie->start();
}

void InstallingDriverWidget::stopAnimation()
{
    mMovie->stop();
}

bool InstallingDriverWidget::isAnimating() const
{
    return mMovie->state() == QMovie::Running;
}
