#pragma once

#include "BramletAccessPointInfo.h"
#include "FormTexts.h"
#include "JoinSession.h"
#include "NetworkListIconizer.h"
#include "ScreenWidget.h"
#include "WifiCredentialRules.h"

#include <QEvent>
#include <QList>
#include <QPointer>
#include <QSharedPointer>

#include <memory>
#include <optional>

class ComputerNetworkHints;
class ComputerNetworkModel;
class NetworkSetupScreenManager;
class QFontMetrics;
class QKeyEvent;
class SerialNumberModel;
class SpeakerRun;
class VeltoComboBox;

namespace Ui {
class NetworkSetupWidget;
}

// The main page: pick a network the speaker can see, type its password and a speaker name, and
// Connect. Everything shown and sent goes through the screen manager; the password is never
// written anywhere but to the manager.
class NetworkSetupWidget : public ScreenWidget
{
    Q_OBJECT

public:
    static constexpr int kSsidTextWidth = 252;
    static constexpr QEvent::Type kRefreshEvent = QEvent::User;

    explicit NetworkSetupWidget(QWidget* parent = nullptr);
    ~NetworkSetupWidget() override;

    void setScreenManager(const QSharedPointer<NetworkSetupScreenManager>& manager);
    // Connect sends through this join; the assembly owns it.
    void setJoinSession(JoinSession* session);
    // This computer's own network, to preselect and explain; without it the screen is as before.
    void setComputerNetworkModel(const QSharedPointer<ComputerNetworkModel>& model);
    // Tells the speaker that comes back after a dialog from another one: what the user typed
    // stays for the same speaker only. Without it nothing typed outlives a dialog.
    void setSerialNumberModel(const QSharedPointer<SerialNumberModel>& model);
    // The speakers of this run: after "Add another speaker" the previous network is offered and
    // the previous name proposed with the next number. Not owned.
    void setSpeakerRun(SpeakerRun* run);
    bool isSameAsLastOffered() const;
    // Typed values waiting for the speaker to show it is the same one.
    bool isHoldingTypedValues() const { return mTyped.held; }
    ComputerNetworkHints* computerNetworkHints() const { return mComputerHints; }
    // The swoosh frame's three footer links, in order; they close the Tab ring.
    void setFooterLinks(const QList<QWidget*>& links);

    // The SSID as shown in the list: cut at the end (whole characters) to fit the text column.
    static QString elideSsid(const QString& ssid, const QFontMetrics& metrics);
    // Message id of the line that says why the password is refused; empty when it is not.
    static QString credentialHintId(WifiCredentialRules::Verdict verdict);

    VeltoComboBox* networkList() const { return mList; }
    bool isConnectEnabled() const;

public Q_SLOTS:
    void stateExited() override;
    void activateWidget() override;
    void deactivateWidget() override;
    void dataHasChanged();

Q_SIGNALS:
    void activateManualSetup();
    void previous();
    void connectNetwork();
    void busyFetchingData();
    void cancelBusyFetchingData();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void customEvent(QEvent* event) override;

private Q_SLOTS:
    void on_NS_PushButton_1_clicked();
    void on_NS_PushButton_2_clicked();
    void on_NS_PushButton_3_clicked();
    void on_NS_LineEdit_DeviceName_textEdited(const QString& text);
    void on_NS_ComboBox_NetworkList_currentIndexChanged(int index);
    void on_NS_CheckBox_Show_clicked(bool checked);
    void on_NS_LineEdit_Password_textEdited(const QString& text);
    void connectingToNetwork();
    void sendRefused();
    void listActivated(int index);
    void useSameAsLast();

private:
    void retranslate();
    void refresh();
    void refillList();
    void passwordAreaRule();
    bool connectRule();
    void capsLockRule();
    void updateToolTips();
    void sameAsLastRule();
    int sameAsLastIndex() const;
    void setConnectEnabled(bool enabled);
    void chooseOther();
    bool isOtherCurrent() const;
    // The entry chosen for the user: the first one with a name.
    int defaultIndex() const;
    std::optional<BramletAccessPointInfo> currentAccessPoint() const;
    WifiCredentialRules::Verdict passwordVerdict() const;
    bool handleKey(QObject* watched, QKeyEvent* event);
    void keepTypedValues();
    // Once the speaker's serial number and the list are there: the same speaker gets back what was
    // typed, another one starts fresh.
    void restoreTypedValues();
    void dropTypedValues();

    std::unique_ptr<Ui::NetworkSetupWidget> mUi;
    FormTexts mFormTexts;
    QSharedPointer<NetworkSetupScreenManager> mManager;
    QPointer<JoinSession> mSession;
    VeltoComboBox* mList = nullptr;
    NetworkListIconizer mIconizer;
    QList<QPointer<QWidget>> mFooterLinks;
    QString mPreviousPassword;
    QString mOtherText;
    bool mNameEdited = false;
    bool mBusyShown = false;
    bool mPopupChoicePending = false;
    ComputerNetworkHints* mComputerHints = nullptr;
    QSharedPointer<SerialNumberModel> mSerialModel;
    QPointer<SpeakerRun> mRun;
    // What the user typed when a dialog covered the screen, and for which speaker.
    struct TypedValues
    {
        bool held = false;
        QString serial;
        QString name;
        bool nameEdited = false;
        QString password;
        QByteArray ssid;
        bool other = false;
    };
    TypedValues mTyped;
    // The serial number of the speaker last heard of.
    QString mLastSerial;
    bool mLeaving = false;
};
