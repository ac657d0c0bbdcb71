#pragma once

#include "StatusDialogWidget.h"

#include <memory>

namespace Ui {
class UpdateSuccessfulWidget;
}

// The speaker's software was updated. OK (or Return) closes the dialog.
class UpdateSuccessfulWidget : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit UpdateSuccessfulWidget(QWidget* parent = nullptr);
    ~UpdateSuccessfulWidget() override;

Q_SIGNALS:
    void sigDone();

private Q_SLOTS:
    void on_US_PushButton_OK_clicked();

private:
    std::unique_ptr<Ui::UpdateSuccessfulWidget> mUi;
};
