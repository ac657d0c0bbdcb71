#pragma once

#include "StatusDialogWidget.h"

#include <memory>

namespace Ui {
class PlugInBramlet;
}

// No speaker has been connected yet: asks the user to connect it by USB.
class PlugInBramlet : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit PlugInBramlet(QWidget* parent = nullptr);
    ~PlugInBramlet() override;

private:
    std::unique_ptr<Ui::PlugInBramlet> mUi;
};
