#pragma once

#include "BramletStatusTypes.h"
#include "ConfirmationScreen.h"

#include <QSharedPointer>

#include <memory>

class BramletStatusModel;
class ComputerNetworkModel;
class IpAddressModel;
class QAbstractButton;
class SoftwareVersionModel;
class SpeakerLandingLine;
class WifiProfileModel;

namespace Ui {
class ConfirmedConnectionWidget;
}

// "Your speaker is now set up", with the offer to check for updates. From the speaker's
// software version it decides whether the button is offered and whether a check starts by itself.
class ConfirmedConnectionWidget : public ConfirmationScreen
{
    Q_OBJECT

public:
    explicit ConfirmedConnectionWidget(QWidget* parent = nullptr);
    ~ConfirmedConnectionWidget() override;

    void setBramletStatusModel(const QSharedPointer<BramletStatusModel>& model);
    void setSoftwareVersionModel(const QSharedPointer<SoftwareVersionModel>& model);
    void setWifiProfileModel(const QSharedPointer<WifiProfileModel>& model) { mWifiProfileModel = model; }
    // The speaker's address and whether it is on this computer's network, under "joined".
    void setLandingModels(const QSharedPointer<IpAddressModel>& ipAddress,
                          const QSharedPointer<ComputerNetworkModel>& computer);

    // One part of a version: "0x" parts are hexadecimal; reading stops at the first non-digit.
    static qint64 readVersionNumber(const QString& part);
    // Too old for the update check: 0.x below 0.9, or 0.9.0 up to build 4322.
    static bool isOldVersion(const QString& version);
    // Versions up to 1.0.x look for an update without being asked.
    static bool startsCheckBySelf(const QString& version);

    bool isCheckButtonShown() const;

public Q_SLOTS:
    void stateEntered() override;
    void activateWidget() override;
    void checkBramletSoftwareVersion(QString& version);
    void disableCheckForUpdatesButton(bool disable);

Q_SIGNALS:
    void sigCheckForUpdates();

protected:
    QAbstractButton* firstButton() const override;

private Q_SLOTS:
    void on_CC_PushButton_Close_clicked();
    void on_CC_PushButton_Manage_clicked();
    void on_CC_PushButton_Check_clicked();
    void checkForActiveUpdates(BramletUpdatingStatus status);

private:
    std::unique_ptr<Ui::ConfirmedConnectionWidget> mUi;
    QSharedPointer<BramletStatusModel> mStatusModel;
    QSharedPointer<SoftwareVersionModel> mSoftwareVersionModel;
    QSharedPointer<WifiProfileModel> mWifiProfileModel;
    bool mUpdateButtonAllowed = true;
    bool mUpdateBlocked = false;
    SpeakerLandingLine* mLanding = nullptr;
};
