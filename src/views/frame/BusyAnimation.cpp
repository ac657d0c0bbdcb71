/*
 * Copies each new frame of a GIF movie into a label. Nothing here starts the movie: showing the
 * label only loads frame 0, and callers run it through movie().
 */
#include "BusyAnimation.h"

#include "HiDpiPixmap.h"
#include "ViewResources.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMovie>

BusyAnimation::BusyAnimation(QLabel* label)
    : QObject(label)
    , mLabel(label)
{
    ViewResources::ensureLoaded();
    const QString path =
        HiDpiPixmap::pathFor(QStringLiteral(":/images/tween.gif"), qApp ? qApp->devicePixelRatio() : 1.0);
    // With a ratio of 2.0, a frame 200 pixels wide takes up 100 logical pixels.
    mRatio = path.contains(QLatin1String("@2x")) ? 2.0 : 1.0;
    mMovie = new QMovie(path, QByteArray(), this);
    mMovie->setCacheMode(QMovie::CacheAll);
    connect(mMovie, &QMovie::frameChanged, this, &BusyAnimation::showFrame);
    label->installEventFilter(this);
}

bool BusyAnimation::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mLabel && event->type() == QEvent::Show) {
        mLabel->removeEventFilter(this);
        // The number is -1 until a frame has been read; a movie already running keeps its place.
        if (mMovie->currentFrameNumber() < 0)
            mMovie->jumpToFrame(0);
    }
    return QObject::eventFilter(watched, event);
}

void BusyAnimation::showFrame()
{
    QPixmap frame = mMovie->currentPixmap();
    frame.setDevicePixelRatio(mRatio);
    mLabel->setPixmap(frame);
}
