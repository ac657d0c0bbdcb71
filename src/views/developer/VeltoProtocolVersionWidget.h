#pragma once

#include "StatusDialogWidget.h"

#include <memory>

namespace Ui {
class VeltoProtocolVersionWidget;
}

// This program and the speaker's software speak different protocol versions.
class VeltoProtocolVersionWidget : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit VeltoProtocolVersionWidget(QWidget* parent = nullptr);
    ~VeltoProtocolVersionWidget() override;

private:
    std::unique_ptr<Ui::VeltoProtocolVersionWidget> mUi;
};
