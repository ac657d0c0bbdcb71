#pragma once

#include "StatusDialogWidget.h"

#include <memory>

namespace Ui {
class UpdateNotNeededWidget;
}

// The speaker's software is up to date already. OK (or Return) closes the dialog.
class UpdateNotNeededWidget : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit UpdateNotNeededWidget(QWidget* parent = nullptr);
    ~UpdateNotNeededWidget() override;

Q_SIGNALS:
    void sigDone();

private Q_SLOTS:
    void on_UN_PushButton_OK_clicked();

private:
    std::unique_ptr<Ui::UpdateNotNeededWidget> mUi;
};
