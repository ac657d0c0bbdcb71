/*
 * Shows a message above or beside a looping picture whose frames are copied by hand from a QMovie
 * into a label. Callers control the animation with startAnimation() and stopAnimation(); before
 * the first start the label already holds a still frame.
 */
#include "InstallingDriverWidget.h"

#include "HiDpiPixmap.h"
#include "ui_InstallingDriverWidget.h"

#include <QApplication>
#include <QMovie>

InstallingDriverWidget::InstallingDriverWidget(QWidget* parent)
    : StatusDialogWidget("InstallingDriverWidget", parent)
    , mUi(std::make_unique<Ui::InstallingDriverWidget>())
{
    mUi->setupUi(this);
    setAccessibleNameId("00010");
    // A doubled animation on dense screens, shown at its logical size.
    const QString moviePath =
        HiDpiPixmap::pathFor(QStringLiteral(":/images/tween.gif"), qApp->devicePixelRatio());
    // pathFor() returns the "@2x" name only when that file exists, so the ratio is read from the
    // chosen path and not from the screen.
    mMovieRatio = moviePath.contains(QLatin1String("@2x")) ? 2.0 : 1.0;
    mMovie = new QMovie(moviePath, QByteArray(), this);
    // Keeps decoded frames, so that later loops need not decode them again.
    mMovie->setCacheMode(QMovie::CacheAll);
    connect(mMovie, &QMovie::frameChanged, this, &InstallingDriverWidget::showMovieFrame);
    mMovie->jumpToFrame(0);
    showMovieFrame();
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

void InstallingDriverWidget::showMovieFrame()
{
    QPixmap frame = mMovie->currentPixmap();
    // Without the ratio a doubled frame would appear twice as large: 400 pixels at 2.0 make 200
    // logical ones.
    frame.setDevicePixelRatio(mMovieRatio);
    mUi->IP_Label_ProgressBar->setPixmap(frame);
}
