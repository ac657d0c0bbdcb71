#pragma once

#include "StatusDialogWidget.h"

#include <memory>

namespace Ui {
class BramletWithBadBCOVersionDiscovered;
}

// The speaker's audio module carries the one software version that cannot be updated. Its texts
// have no translations and always show in English. Continue ends the program.
class BramletWithBadBCOVersionDiscovered : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit BramletWithBadBCOVersionDiscovered(QWidget* parent = nullptr);
    ~BramletWithBadBCOVersionDiscovered() override;

public Q_SLOTS:
    void checkWhetherBramletIsBad(bool isBad);

Q_SIGNALS:
    void sigActivateBramletIsBadDialog();
    void sigQuitProgram();

private Q_SLOTS:
    void on_WB_PushButton_Quit_clicked();

private:
    std::unique_ptr<Ui::BramletWithBadBCOVersionDiscovered> mUi;
};
