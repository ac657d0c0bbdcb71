#pragma once

#include <QSplashScreen>
#include <QTimer>

class QPropertyAnimation;

// Covers start-up. After fading in it asks for the application to be built (sigInitalizeVelto()),
// and fades out only when both its minimum display time has passed and veltoReady() has arrived;
// sigSplashFadeStarted() then starts the screens.
class SplashScreen : public QSplashScreen
{
    Q_OBJECT

public:
    static constexpr int kMinimumDisplayMs = 2000;
    static constexpr int kFadeMs = 300;

    SplashScreen();

    void showAndFadeIn();
    bool isReady() const { return mReady; }
    bool isDisplayTimerRunning() const { return mDisplayTimer.isActive(); }

    void setMinimumDisplayTime(int milliseconds);
    void setFadeDuration(int milliseconds);

public Q_SLOTS:
    void splashFadedIn();
    void veltoReady();
    void splashTimerExpired();

Q_SIGNALS:
    void sigInitalizeVelto();
    void sigSplashFadeStarted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void startFadeOut();

    QTimer mDisplayTimer;
    QPropertyAnimation* mFadeIn;
    QPropertyAnimation* mFadeOut;
    bool mReady = false;
    bool mFadedIn = false;
    bool mFadeOutStarted = false;
};
