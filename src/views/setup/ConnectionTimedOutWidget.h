#pragma once

#include "StatusDialogWidget.h"

#include <memory>

namespace Ui {
class ConnectionTimedOutWidget;
}

// The speaker could not join the network in time. Close (or Return) dismisses the dialog and
// starts the setup screen that was shown again.
class ConnectionTimedOutWidget : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit ConnectionTimedOutWidget(QWidget* parent = nullptr);
    ~ConnectionTimedOutWidget() override;

Q_SIGNALS:
    void sigConnectionTimedOut();

private Q_SLOTS:
    void on_TO_PushButton_Close_clicked();

private:
    std::unique_ptr<Ui::ConnectionTimedOutWidget> mUi;
};
