#pragma once

#include "ScreenWidget.h"

#include <memory>

class QKeyEvent;

namespace Ui {
class EulaWidget;
}

// The licence agreement: Back returns to the language screen, Agree switches the error
// dialogs on and goes on to the setup screens.
class EulaWidget : public ScreenWidget
{
    Q_OBJECT

public:
    explicit EulaWidget(QWidget* parent = nullptr);
    ~EulaWidget() override;

    // The English licence page compiled into the program.
    static QString licenceResource();
    // The page in a locale ("de_DE"); the English page where there is none.
    static QString licenceResource(const QString& locale);

public Q_SLOTS:
    void stateEntered() override;
    void stateExited() override;
    void activateWidget() override;
    void deactivateWidget() override;

Q_SIGNALS:
    void acceptEula();
    void previous();

protected:
    virtual bool handleNavigationKey(QObject* watched, QKeyEvent* event);

    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The licence is read and laid out when the screen shows, in the installed catalogue's language.
    void showEvent(QShowEvent* event) override;

private Q_SLOTS:
    void on_EU_PushButton_Back_clicked();
    void on_EU_PushButton_Agree_clicked();

private:
    void retranslate();
    void focusAgreeButton();
    bool scrollLicence(int key);
    void loadLicence();

    QString mLoadedLicence;

    std::unique_ptr<Ui::EulaWidget> mUi;
};
