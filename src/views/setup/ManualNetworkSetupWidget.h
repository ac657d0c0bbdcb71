#pragma once

#include "FormTexts.h"
#include "JoinSession.h"
#include "ScreenWidget.h"
#include "WifiProfile.h"

#include <QPointer>
#include <QString>

#include <memory>

class QKeyEvent;

namespace Ui {
class ManualNetworkSetupWidget;
}

// A network entered by hand (a hidden network, or one the speaker cannot see yet): name,
// security type, password and speaker name. Connect sends through its join session, whose
// controllers each have a fail-safe; it keeps the network name and security type between visits.
class ManualNetworkSetupWidget : public ScreenWidget
{
    Q_OBJECT

public:
    // One entry of the security list and the wire words it sends.
    struct SecurityChoice
    {
        const char* label; // a fixed text, or null for the translated "None" entry
        const char* securityType;
        const char* cipher;
    };
    static const QList<SecurityChoice>& securityChoices();

    explicit ManualNetworkSetupWidget(QWidget* parent = nullptr);
    ~ManualNetworkSetupWidget() override;

    // Connect sends through this join (the assembly owns it); it also reads the speaker's name.
    void setJoinSession(JoinSession* session);
    // The window's footer links join the Tab ring around the screen's controls.
    void setFooterLinks(const QList<QWidget*>& links);

    JoinSession* joinSession() const { return mSession; }

    // The state of Caps Lock as the screen shows it.
    bool capsLockSeen() const { return mCapsLockShown; }

public Q_SLOTS:
    void stateEntered() override;
    void stateExited() override;
    void activateWidget() override;
    void deactivateWidget() override;
    void updateDeviceName(QString& deviceName);
    void refresh();
    // A name offered from elsewhere (this computer's hidden network); one the user typed stays.
    void offerNetworkName(const QString& name);

Q_SIGNALS:
    void cancel();
    // Connect was pressed: the speaker is being talked to until connectNetwork() or a refusal.
    void busyConnecting();
    void connectNetwork();
    // Nothing was sent; the screen says why and Connect works again.
    void connectRefused();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private Q_SLOTS:
    void on_MN_PushButton_Cancel_clicked();
    void on_MN_PushButton_Reset_clicked();
    void on_MN_PushButton_Connect_clicked();
    void on_MN_CheckBox_Show_clicked(bool checked);
    void connectingToNetwork();
    void sendRefused();
    void on_MN_ComboBox_SecurityType_currentIndexChanged(int index);
    void on_MN_LineEdit_Password_textEdited(const QString& text);
    void on_MN_LineEdit_NetworkName_textEdited(const QString& text);
    void on_MN_LineEdit_DeviceName_textEdited(const QString& text);

private:
    void retranslate();
    void setInputsEnabled(bool enabled);
    void askForDeviceName();
    bool applyConnectRule();
    void applyPasswordAreaRule();
    void applyCapsLockRule();
    void updateToolTips();
    void showPassword(bool shown);
    const SecurityChoice& currentChoice() const;
    bool handleKey(QObject* watched, QKeyEvent* event);

    std::unique_ptr<Ui::ManualNetworkSetupWidget> mUi;
    QPointer<JoinSession> mSession;
    FormTexts mFormTexts;
    QString mPreviousPassword;
    bool mCapsLockShown = false;
    // Set by Connect until the speaker acknowledges the profile; only then does the screen move on.
    bool mConnecting = false;
    QList<QWidget*> mControls;
    // The input that last lost focus: the scroll area hands focus back to it.
    QPointer<QWidget> mLastInput;
};
