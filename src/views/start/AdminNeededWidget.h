#pragma once

#include "ScreenWidget.h"

#include <QString>

#include <memory>

namespace Ui {
class AdminNeededWidget;
}

// For a user whom the speaker's serial port refuses on a computer without the helper that
// installs the access rule (a source build): the two ways to get access as commands to copy,
// and "Check again", which goes on as soon as the port opens. Back and Quit leave.
class AdminNeededWidget : public ScreenWidget
{
    Q_OBJECT

public:
    explicit AdminNeededWidget(QWidget* parent = nullptr);
    ~AdminNeededWidget() override;

    // The command that installs the rule from the source tree this program was built from.
    static QString ruleCommand();
    static QString groupCommand();
    // Says, below the commands, that the last check found the port still refusing.
    void setStillRefused(bool refused);
    QString statusText() const;

public Q_SLOTS:
    void activateWidget() override;

Q_SIGNALS:
    void quitProgram();
    void previous();
    void checkAgainRequested();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void on_AN_PushButton_Quit_clicked();
    void on_AN_PushButton_Back_clicked();
    void on_AN_PushButton_CheckAgain_clicked();
    void on_AN_PushButton_CopyRule_clicked();
    void on_AN_PushButton_CopyGroup_clicked();

private:
    enum class Status
    {
        None,
        StillRefused,
        Copied,
    };

    void retranslate();
    void setStatus(Status status);

    std::unique_ptr<Ui::AdminNeededWidget> mUi;
    Status mStatus = Status::None;
};
