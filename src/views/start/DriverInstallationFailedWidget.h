#pragma once

#include "StatusDialogWidget.h"

#include <memory>

namespace Ui {
class DriverInstallationFailedWidget;
}

// Installing the serial-port access rule failed (or could not even be tried). Shows the
// installer's own account of the cause when it gave one. "Try again" checks and installs anew;
// Quit ends the program.
class DriverInstallationFailedWidget : public StatusDialogWidget
{
    Q_OBJECT

public:
    explicit DriverInstallationFailedWidget(QWidget* parent = nullptr);
    ~DriverInstallationFailedWidget() override;

    // A catalogue text from the installer, shown as plain text below the message; empty hides it.
    void setCause(const QString& cause);
    QString cause() const;

Q_SIGNALS:
    void quitProgram();
    void tryAgain();

protected:
    void showEvent(QShowEvent* event) override;
    void retranslate() override;

private Q_SLOTS:
    void on_DF_PushButton_Quit_clicked();
    void on_DF_PushButton_TryAgain_clicked();

private:
    std::unique_ptr<Ui::DriverInstallationFailedWidget> mUi;
};
