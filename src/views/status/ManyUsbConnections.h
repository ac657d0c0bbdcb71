#pragma once

#include "StatusDialogWidget.h"

#include <memory>

namespace Ui {
class ManyUsbConnections;
}

// More than one speaker is connected: asks the user to unplug the others.
class ManyUsbConnections : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit ManyUsbConnections(QWidget* parent = nullptr);
    ~ManyUsbConnections() override;

private:
    std::unique_ptr<Ui::ManyUsbConnections> mUi;
};
