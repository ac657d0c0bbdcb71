#pragma once

#include "FocusDecoration.h"

#include <QDialog>

#include <memory>

namespace Ui {
class QuitDuringUpdateDialog;
}

// Asked once when the user quits while the speaker updates: the speaker finishes by itself and
// must stay powered, but the wizard stops following it. Accepted: quit; rejected (also Escape and
// the title bar's close): keep following. Transient for the main window, its parent, as Wayland
// cannot place a window of its own.
class QuitDuringUpdateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit QuitDuringUpdateDialog(QWidget* parent);
    ~QuitDuringUpdateDialog() override;

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private Q_SLOTS:
    void on_QU_PushButton_Quit_clicked();
    void on_QU_PushButton_KeepFollowing_clicked();

private:
    void retranslate();
    void fitToText();

    std::unique_ptr<Ui::QuitDuringUpdateDialog> mUi;
    FocusDecoration mFocusDecoration;
};
