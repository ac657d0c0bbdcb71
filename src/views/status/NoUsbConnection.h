#pragma once

#include "StatusDialogWidget.h"

#include <memory>

namespace Ui {
class NoUsbConnection;
}

// The speaker's USB connection was lost: asks the user to connect it again.
class NoUsbConnection : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit NoUsbConnection(QWidget* parent = nullptr);
    ~NoUsbConnection() override;

private:
    std::unique_ptr<Ui::NoUsbConnection> mUi;
};
