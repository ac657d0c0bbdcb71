#pragma once

#include <QMainWindow>

#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QPropertyAnimation;
class QTranslator;

// The wizard's window. Its contents start transparent and it starts disabled; it becomes usable
// through activate(), when the splash screen starts to fade out. Closing it only asks for the
// orderly shutdown (sigExitVelto()), so the speaker is always told goodbye.
class MainWindow : public QMainWindow
{
    Q_OBJECT
    // The fade-in works on the central widget: Wayland has no window opacity.
    Q_PROPERTY(qreal contentOpacity READ contentOpacity WRITE setContentOpacity)

public:
    explicit MainWindow(QWidget* parent = nullptr);

    QAction* advancedAction() const { return mAdvancedAction; }
    QAction* quitAction() const { return mQuitAction; }
    QAction* systemInformationAction() const { return mSystemInformationAction; }
    void setFadeInDuration(int milliseconds);
    // Minimum and maximum alike, so no compositor offers maximise or resize.
    void setClientSize(const QSize& size);
    qreal contentOpacity() const { return mContentOpacity; }
    void setContentOpacity(qreal opacity);

    // Asked when the user closes the window or chooses Quit, before the shutdown starts: it calls
    // `answer` with true to go on, false to stay. One question at a time; none without a check.
    using ExitCheck = std::function<void(std::function<void(bool)> answer)>;
    void setExitCheck(ExitCheck check) { mExitCheck = std::move(check); }

public Q_SLOTS:
    void activate();
    // The menus in a language being browsed, before it is installed; null: the installed one.
    void previewLanguage(QTranslator* catalogue);
    // Restored, raised and activated, once it has been shown.
    void bringToFront();
    void enableMenuItems();
    void disableMenuItems();

Q_SIGNALS:
    void sigActivateAdvancedConfiguration();
    void sigExitVelto();
    void sigActivateSystemInformation();
    void sigActivateLicenseAgreement(); // declared for the screen graph; never emitted

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private Q_SLOTS:
    void on_action_Advanced_Configuration_triggered();
    void on_action_Quit_triggered();
    void on_action_System_Information_triggered();

private:
    void requestExit();
    void fitClientSize();
    void retranslate();
    QString text(const char* context, const char* messageId, const char* english) const;

    QMenu* mFileMenu;
    QMenu* mHelpMenu;
    QAction* mAdvancedAction;
    QAction* mQuitAction;
    QAction* mSystemInformationAction;
    QPropertyAnimation* mFadeIn;
    qreal mContentOpacity = 1.0;
    bool mMenusAdded = false;
    QPointer<QTranslator> mPreview;
    ExitCheck mExitCheck;
    bool mAskingExit = false;
    QSize mClientSize;
};
