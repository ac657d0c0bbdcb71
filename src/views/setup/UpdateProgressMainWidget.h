#pragma once

#include "ScreenWidget.h"

#include <memory>

namespace Ui {
class UpdateProgressMainWidget;
}

// The setup screen behind the update dialogs: it shows the connection confirmation and, whenever it
// becomes active, calls up the update progress dialog.
class UpdateProgressMainWidget : public ScreenWidget
{
    Q_OBJECT

public:
    explicit UpdateProgressMainWidget(QWidget* parent = nullptr);
    ~UpdateProgressMainWidget() override;

public Q_SLOTS:
    void stateEntered() override;
    void stateExited() override;
    void activateWidget() override;
    void deactivateWidget() override;

Q_SIGNALS:
    void sigActivateUpdateProgress();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    std::unique_ptr<Ui::UpdateProgressMainWidget> mUi;
    QString mSummaryId;
    QString mMessageId;
};
