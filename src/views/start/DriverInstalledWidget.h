#pragma once

#include "StatusDialogWidget.h"

#include <memory>

namespace Ui {
class DriverInstalledWidget;
}

// The serial-port access rule is in place: tells the user that replugging the speaker is all
// that may still be needed (never a restart of the computer).
class DriverInstalledWidget : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit DriverInstalledWidget(QWidget* parent = nullptr);
    ~DriverInstalledWidget() override;

Q_SIGNALS:
    void sigContinue();

private Q_SLOTS:
    void on_DS_PushButton_Continue_clicked();

private:
    std::unique_ptr<Ui::DriverInstalledWidget> mUi;
};
