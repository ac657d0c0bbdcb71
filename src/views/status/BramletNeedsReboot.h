#pragma once

#include "StatusDialogWidget.h"

#include <memory>

namespace Ui {
class BramletNeedsReboot;
}

// The speaker stopped answering: tells the user how to restart it and this program.
class BramletNeedsReboot : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit BramletNeedsReboot(QWidget* parent = nullptr);
    ~BramletNeedsReboot() override;

private:
    std::unique_ptr<Ui::BramletNeedsReboot> mUi;
};
