#pragma once

#include <QSplashScreen>
#include <QTimer>

class QPropertyAnimation;

// Covers start-up. After fading in it asks for the application to be built (sigInitalizeVelto()),
// and fades out only when both its minimum display time has passed and veltoReady() has arrived.
// sigStartScreens() then starts the screens: as the fade starts, or once the splash has closed
// where the main window must not be shown beside it. It fades its picture, not its window: Wayland
// and the offscreen platform have no window opacity. Its first frame, all black, is drawn before
// the picture is read.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT
    Q_PROPERTY(qreal contentOpacity READ contentOpacity WRITE setContentOpacity)

public:
    static constexpr int kMinimumDisplayMs = 2000;
    static constexpr int kFadeMs = 300;

    SplashScreen();

    void showAndFadeIn();
    bool isReady() const { return mReady; }
    bool isDisplayTimerRunning() const { return mDisplayTimer.isActive(); }

    void setMinimumDisplayTime(int milliseconds);
    void setFadeDuration(int milliseconds);
    qreal contentOpacity() const { return mContentOpacity; }
    void setContentOpacity(qreal opacity);
    bool isPictureRead() const { return !mPicture.isNull(); }

public Q_SLOTS:
    void splashFadedIn();
    void veltoReady();
    void splashTimerExpired();

Q_SIGNALS:
    void sigInitalizeVelto();
    void sigSplashFadeStarted();
    void sigStartScreens();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startFadeOut();
    void fadedOut();

    qreal mPictureRatio = 1.0;
    QPixmap mPicture;
    QTimer mDisplayTimer;
    QPropertyAnimation* mFadeIn;
    QPropertyAnimation* mFadeOut;
    qreal mContentOpacity = 0.0;
    bool mReady = false;
    bool mFadedIn = false;
    bool mFadeOutStarted = false;
};
