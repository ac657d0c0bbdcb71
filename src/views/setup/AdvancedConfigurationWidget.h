#pragma once

#include "BramletNetworkConfiguration.h"
#include "FormTexts.h"
#include "NetworkAddressRules.h"
#include "ScreenWidget.h"

#include <QSharedPointer>
#include <QString>

#include <memory>

class NetworkConfigurationController;
class QKeyEvent;
class QLabel;
class QLineEdit;
class WifiProfileController;
class WifiProfileModel;

namespace Ui {
class AdvancedConfigurationWidget;
}

// Automatic (DHCP) or static addressing for the speaker, with DNS servers and a proxy. The
// speaker's present settings are read on entry; Save checks every field with NetworkAddressRules,
// marks each bad one with its own message and stores a good configuration in the Wi-Fi profile
// model, which sends it with the next profile.
class AdvancedConfigurationWidget : public ScreenWidget
{
    Q_OBJECT

public:
    explicit AdvancedConfigurationWidget(QWidget* parent = nullptr);
    ~AdvancedConfigurationWidget() override;

    void setWifiProfileModel(const QSharedPointer<WifiProfileModel>& model);
    // The window's footer links join the Tab ring around the screen's controls.
    void setFooterLinks(const QList<QWidget*>& links);

    NetworkConfigurationController* networkConfigurationController() const { return mNetConfigController; }
    WifiProfileController* wifiProfileController() const { return mWifiProfileController; }

    // The message id that tells the user why a field was refused.
    static QString messageId(NetworkAddressRules::Verdict verdict);
    // The configuration Save would store for the fields as they stand.
    BramletNetworkConfiguration pendingConfiguration() const;

public Q_SLOTS:
    void stateEntered() override;
    void stateExited() override;
    void activateWidget() override;
    void deactivateWidget() override;
    void getNetworkConfigComplete(BramletNetworkConfiguration& netConfig);
    void on_AC_PushButton_Save_clicked();
    void on_AC_PushButton_Cancel_clicked();
    void on_AC_PushButton_Reset_clicked();
    void on_AC_RadioButton_AutoIp_toggled(bool checked);
    void on_AC_RadioButton_StaticIp_toggled(bool checked);
    void on_AC_LineEdit_IpAddress_textEdited(const QString& text);
    void on_AC_LineEdit_SubnetAddress_textEdited(const QString& text);
    void on_AC_LineEdit_GatewayIp_textEdited(const QString& text);
    void on_AC_LineEdit_DnsServer1_textEdited(const QString& text);
    void on_AC_LineEdit_DnsServer2_textEdited(const QString& text);
    void on_AC_LineEdit_ProxyServer_textEdited(const QString& text);
    void on_AC_LineEdit_ProxyPort_textEdited(const QString& text);

Q_SIGNALS:
    void done();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Row
    {
        NetworkAddressRules::Field field;
        QLineEdit* edit;
        QWidget* errorFrame;
        QLabel* errorLabel;
        NetworkAddressRules::Verdict shown = NetworkAddressRules::Verdict::Accepted;
    };

    void retranslate();
    void clearForm();
    void setInputsEnabled(bool enabled);
    void setFieldStyles(bool dhcp);
    bool applySaveRule();
    bool checkFields();
    void showVerdict(Row& row, NetworkAddressRules::Verdict verdict);
    void hideErrors();
    void updateSummary();
    void updateToolTip(QLineEdit* field);
    bool handleKey(QObject* watched, QKeyEvent* event);
    Row* rowOf(NetworkAddressRules::Field field);

    std::unique_ptr<Ui::AdvancedConfigurationWidget> mUi;
    WifiProfileController* mWifiProfileController;
    NetworkConfigurationController* mNetConfigController;
    FormTexts mFormTexts;
    BramletNetworkConfiguration mConfiguration;
    bool mHaveConfiguration = false;
    QList<Row> mRows;
    QList<QWidget*> mControls;
};
