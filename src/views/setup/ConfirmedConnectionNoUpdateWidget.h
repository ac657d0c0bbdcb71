#pragma once

#include "ConfirmationScreen.h"

#include <memory>

class QAbstractButton;

namespace Ui {
class ConfirmedConnectionNoUpdateWidget;
}

// "Your speaker is now set up" after an update run: add another speaker or finish.
class ConfirmedConnectionNoUpdateWidget : public ConfirmationScreen
{
    Q_OBJECT

public:
    explicit ConfirmedConnectionNoUpdateWidget(QWidget* parent = nullptr);
    ~ConfirmedConnectionNoUpdateWidget() override;

protected:
    QAbstractButton* firstButton() const override;

private Q_SLOTS:
    void on_CN_PushButton_Close_clicked();
    void on_CN_PushButton_Manage_clicked();

private:
    std::unique_ptr<Ui::ConfirmedConnectionNoUpdateWidget> mUi;
};
