#pragma once

#include <QMainWindow>
#include <QPoint>

class QAction;
class QMenu;
class QPropertyAnimation;

// The wizard's window. It starts transparent and disabled and becomes usable through activate(),
// when the splash screen starts to fade out. Closing it only asks for the orderly shutdown
// (sigExitVelto()), so the speaker is always told goodbye.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget* parent = nullptr);

    QAction* advancedAction() const { return mAdvancedAction; }
    QAction* quitAction() const { return mQuitAction; }
    QAction* systemInformationAction() const { return mSystemInformationAction; }
    void setFadeInDuration(int milliseconds);

public Q_SLOTS:
    void activate();
    void enableMenuItems();
    void disableMenuItems();

Q_SIGNALS:
    void sigActivateAdvancedConfiguration();
    void sigExitVelto();
    void sigActivateSystemInformation();
    void sigActivateLicenseAgreement(); // declared for the screen graph; never emitted
    void sigRaiseActiveDialog();
    void sigMainWindowMoved(QPoint pos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private Q_SLOTS:
    void on_action_Advanced_Configuration_triggered();
    void on_action_Quit_triggered();
    void on_action_System_Information_triggered();

private:
    void retranslate();

    QMenu* mFileMenu;
    QMenu* mHelpMenu;
    QAction* mAdvancedAction;
    QAction* mQuitAction;
    QAction* mSystemInformationAction;
    QPropertyAnimation* mFadeIn;
    bool mMenusAdded = false;
};
