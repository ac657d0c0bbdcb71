#pragma once

#include "ScreenWidget.h"

#include <QString>

#include <memory>

class QKeyEvent;

namespace Ui {
class AdminNeededWidget;
}

// Stops a user who cannot install the speaker's serial-port access rule: says why and offers
// only Quit.
class AdminNeededWidget : public ScreenWidget
{
    Q_OBJECT

public:
    explicit AdminNeededWidget(QWidget* parent = nullptr);
    ~AdminNeededWidget() override;

public Q_SLOTS:
    void activateWidget() override;

Q_SIGNALS:
    void quitProgram();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    // True when the key was consumed: the focus stays on Quit, Return and Enter click it.
    virtual bool handleNavigationKey(QObject* watched, QKeyEvent* event);

private Q_SLOTS:
    void on_AN_PushButton_Quit_clicked();

private:
    void retranslate();

    std::unique_ptr<Ui::AdminNeededWidget> mUi;
    QString mHeaderId;
    QString mBodyId;
    QString mQuitId;
};
