/*
 * Runs the start-up splash as a chain of timers, animations and signals. The end of the fade-in
 * starts the display timer and then requests the build; whichever of the timer's expiry and
 * veltoReady() comes last starts the fade-out. Both animations write the contentOpacity property,
 * and its setter schedules the repaint that event() then paints. The object also filters its own
 * events, so that input cannot close it.
 */
#include "SplashScreen.h"

#include "FixedWindowSize.h"
#include "HiDpiPixmap.h"
#include "PlatformWindowing.h"
#include "ViewResources.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QPropertyAnimation>
#include <QScreen>

namespace {
Q_LOGGING_CATEGORY(lcSplash, "tavrin.views.splash", QtWarningMsg)
const char* const kPicture = ":/images/splash_full_id.png";
} // namespace

SplashScreen::SplashScreen()
    : mFadeIn(new QPropertyAnimation(this, "contentOpacity", this))
    , mFadeOut(new QPropertyAnimation(this, "contentOpacity", this))
{
    ViewResources::ensureLoaded();
    setObjectName(QStringLiteral("SplashScreen"));
    // Kept for the later load in event(), so that the window size and the picture are chosen for
    // the same ratio.
    mPictureRatio = qApp->devicePixelRatio();
    // The window takes the picture's size from its header alone.
    const QString path = HiDpiPixmap::pathFor(QString::fromLatin1(kPicture), mPictureRatio);
    QImageReader header(path, "png");
    header.setAutoDetectImageFormat(false); // or every image plugin is loaded to ask
    // A path other than kPicture gives a window of half the file's pixels: 1200 x 800 pixels make
    // it 600 x 400.
    const QSize pixels = header.size();
    // Fixed, or a compositor lets it be maximised into a black screen with the picture in a corner.
    setFixedSize(path == QLatin1String(kPicture) ? pixels : pixels / 2);
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    FixedWindowSize::keep(this);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres on the area left free by panels: a 600 x 400 splash in 1920 x 1040 at the origin
        // goes to (660, 320).
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->availableGeometry().center());
        if (PlatformWindowing::honoursPlacement()) {
            move(frame.topLeft());
        } else {
            qCDebug(lcSplash) << "Splash screen placed by the compositor; requested" << frame.topLeft();
        }
    }

    mDisplayTimer.setSingleShot(true);
    mDisplayTimer.setInterval(kMinimumDisplayMs);
    mFadeIn->setDuration(kFadeMs);
    mFadeIn->setStartValue(0.0);
    mFadeIn->setEndValue(1.0);
    mFadeOut->setDuration(kFadeMs);
    mFadeOut->setStartValue(1.0);
    mFadeOut->setEndValue(0.0);
    connect(mFadeIn, &QAbstractAnimation::finished, this, &SplashScreen::splashFadedIn);
    connect(&mDisplayTimer, &QTimer::timeout, this, &SplashScreen::splashTimerExpired);
    connect(mFadeOut, &QAbstractAnimation::finished, this, &SplashScreen::fadedOut);
    installEventFilter(this);
}

// On a running timer the new interval counts from this call, not from the timer's first start.
void SplashScreen::setMinimumDisplayTime(int milliseconds)
{
    mDisplayTimer.setInterval(milliseconds);
}

void SplashScreen::setFadeDuration(int milliseconds)
{
    mFadeIn->setDuration(milliseconds);
    mFadeOut->setDuration(milliseconds);
}

void SplashScreen::setContentOpacity(qreal opacity)
{
    mContentOpacity = opacity;
    update();
}

void SplashScreen::showAndFadeIn()
{
    show();
    mFadeIn->start();
}

void SplashScreen::splashFadedIn()
{
    // Started before the emission, so the time spent building counts towards the minimum display
    // time.
    mFadedIn = true;
    mDisplayTimer.start();
    // The whole application is built inside this emission.
    Q_EMIT sigInitalizeVelto();
}

// An early call only records readiness. If the build blocks the event loop past the interval, the
// timer still counts as active here, and its late timeout starts the fade-out instead.
void SplashScreen::veltoReady()
{
    mReady = true;
    if (!mFadedIn || mDisplayTimer.isActive()) {
        return;
    }
    startFadeOut();
}

// Does nothing while the application is not ready; veltoReady() then finds the timer stopped and
// starts the fade-out itself.
void SplashScreen::splashTimerExpired()
{
    if (mReady) {
        startFadeOut();
    }
}

void SplashScreen::startFadeOut()
{
    // The screens must be started exactly once.
    if (mFadeOutStarted) {
        return;
    }
    // Set before the signals go out, so a slot that leads back here stops at the check above.
    mFadeOutStarted = true;
    mFadeOut->start();
    Q_EMIT sigSplashFadeStarted();
    if (!PlatformWindowing::mainWindowWaitsForSplash())
        Q_EMIT sigStartScreens();
}

void SplashScreen::fadedOut()
{
    // Closed first, so that where the main window waits, the splash is gone before the screens
    // start.
    close();
    if (PlatformWindowing::mainWindowWaitsForSplash())
        Q_EMIT sigStartScreens();
}

bool SplashScreen::event(QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // In place of QSplashScreen's own painting, which knows no opacity: the picture over black.
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        if (mContentOpacity <= 0.0)
            return true;
        // Read at the first paint with an opacity above zero, then kept for the remaining frames.
        if (mPicture.isNull())
            mPicture = HiDpiPixmap::load(QString::fromLatin1(kPicture), mPictureRatio);
        painter.setOpacity(mContentOpacity);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(QPoint(), mPicture);
        return true;
    }
    return QSplashScreen::event(event);
}

bool SplashScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this) {
        // QSplashScreen hides itself on a click; input must not end it early.
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            // Returning true consumes the event before event() sees it; paint, timer and close
            // events pass through.
            return true;
        default:
            break;
        }
    }
    return QSplashScreen::eventFilter(watched, event);
}
