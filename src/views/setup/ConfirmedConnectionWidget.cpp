/*
 * Decides from the speaker's software version and updating status whether the update check is
 * offered and whether one is requested unasked. activateWidget() sets the button and hands the
 * status to checkForActiveUpdates(), which either requests the check at once or goes on to
 * checkBramletSoftwareVersion(). The two models' signals enter the same chain at those two
 * methods, and each of the three returns early while the screen is inactive. The version rules are
 * static and keep no state.
 */
#include "ConfirmedConnectionWidget.h"

#include "BramletStatusModel.h"
#include "SoftwareVersionModel.h"
#include "SpeakerLandingLine.h"
#include "WifiProfileModel.h"
#include "ui_ConfirmedConnectionWidget.h"

#include <QEvent>
#include <QRegularExpression>

#include <limits>

namespace {
QStringList versionParts(const QString& version)
{
    // Dots and spaces separate alike, so "0.9.0 4322" and "0.9.0.4322" both give 0, 9, 0 and 4322,
    // with the build as part 3.
    return version.split(QRegularExpression(QStringLiteral("[. ]")));
}
} // namespace

ConfirmedConnectionWidget::ConfirmedConnectionWidget(QWidget* parent)
    : ConfirmationScreen("ConfirmedConnectionWidget", parent)
    , mUi(std::make_unique<Ui::ConfirmedConnectionWidget>())
{
    mUi->setupUi(this);
    setUpTexts(
        mUi->CC_Label_Summary, mUi->CC_Label_Message,
        {mUi->CC_PushButton_Check, mUi->CC_PushButton_Manage, mUi->CC_PushButton_Close},
        {mUi->CC_Frame_CheckPushButton, mUi->CC_Frame_ManagePushButton, mUi->CC_Frame_ClosePushButton});
    setUpRunList(mUi->CC_Label_RunTitle, mUi->CC_Label_Run, mUi->CC_ScrollArea_Run,
                 mUi->CC_PushButton_CopyRun);
    mLanding = new SpeakerLandingLine(mUi->CC_Label_Landing, this);
}

void ConfirmedConnectionWidget::setLandingModels(const QSharedPointer<IpAddressModel>& ipAddress,
                                                 const QSharedPointer<ComputerNetworkModel>& computer)
{
    mLanding->setIpAddressModel(ipAddress);
    mLanding->setComputerNetworkModel(computer);
}

ConfirmedConnectionWidget::~ConfirmedConnectionWidget() = default;

void ConfirmedConnectionWidget::setBramletStatusModel(const QSharedPointer<BramletStatusModel>& model)
{
    mStatusModel = model;
    if (model) {
        connect(model.data(), &BramletStatusModel::sigBramletUpdatingStatusChanged, this,
                &ConfirmedConnectionWidget::checkForActiveUpdates);
    }
}

void ConfirmedConnectionWidget::setSoftwareVersionModel(const QSharedPointer<SoftwareVersionModel>& model)
{
    mSoftwareVersionModel = model;
    if (model) {
        connect(model.data(), &SoftwareVersionModel::sigNewSoftwareVersion, this,
                &ConfirmedConnectionWidget::checkBramletSoftwareVersion);
    }
}

qint64 ConfirmedConnectionWidget::readVersionNumber(const QString& part)
{
    int base = 10;
    QStringView digits(part);
    // The prefix needs a character after it: "0x1F" reads as 31, while a bare "0x" stays decimal
    // and stops at the x, giving 0.
    if (part.size() > 2 && (part.at(1) == u'x' || part.at(1) == u'X')) {
        base = 16;
        digits = digits.mid(2);
    }
    qint64 value = 0;
    for (const QChar c : digits) {
        // Letters a to f count 10 to 15 in either case, but only in base 16; other characters give
        // -1 and end the loop.
        const int digit = c.isDigit() ? c.digitValue()
                                      : (base == 16 && QStringLiteral("abcdef").contains(c.toLower())
                                             ? c.toLower().unicode() - u'a' + 10
                                             : -1);
        // Tested before multiplying, so value * base + digit cannot overflow; an overlong number
        // keeps the digits read so far.
        if (digit < 0 || digit >= base || value > (std::numeric_limits<qint64>::max() - digit) / base) {
            break;
        }
        value = value * base + digit;
    }
    return value;
}

bool ConfirmedConnectionWidget::isOldVersion(const QString& version)
{
    const QStringList parts = versionParts(version);
    const auto number = [&parts](int i) {
        // A missing part is an empty string and reads as 0, so "0.9" counts as 0.9.0 build 0 and
        // is old.
        return readVersionNumber(parts.value(i));
    };
    if (number(0) != 0) {
        return false;
    }
    // "0.8.7" is old by its second part and "0.9.0.4322" by its build; "0.9.0.4323" and "0.9.1"
    // are not.
    return number(1) < 9 || (number(1) == 9 && number(2) == 0 && number(3) <= 4322);
}

bool ConfirmedConnectionWidget::startsCheckBySelf(const QString& version)
{
    const QStringList parts = versionParts(version);
    const qint64 major = readVersionNumber(parts.value(0));
    const qint64 minor = readVersionNumber(parts.value(1));
    // "0.9.1" and "1.0.5" qualify, "1.1.0" does not, and "0.8" is ruled out as old.
    return !isOldVersion(version) && (major == 0 || (major == 1 && minor == 0));
}

bool ConfirmedConnectionWidget::isCheckButtonShown() const
{
    // Asked relative to this screen, so the answer does not depend on the screen itself being
    // shown.
    return mUi->CC_Frame_CheckPushButton->isVisibleTo(this);
}

QAbstractButton* ConfirmedConnectionWidget::firstButton() const
{
    // It is the frame that gets hidden, and isVisibleTo() takes such parents into account. A
    // hidden or greyed-out Check cannot take the focus, so Manage does.
    return mUi->CC_PushButton_Check->isVisibleTo(this) && mUi->CC_PushButton_Check->isEnabled()
               ? static_cast<QAbstractButton*>(mUi->CC_PushButton_Check)
               : mUi->CC_PushButton_Manage;
}

void ConfirmedConnectionWidget::stateEntered()
{
    ConfirmationScreen::stateEntered();
    // The profile just sent is forgotten, secrets included.
    if (mWifiProfileModel) {
        mWifiProfileModel->reset();
    }
}

void ConfirmedConnectionWidget::activateWidget()
{
    if (!isActive()) {
        return;
    }
    ConfirmationScreen::activateWidget();
    mLanding->activate();
    QString version;
    if (mSoftwareVersionModel && mSoftwareVersionModel->hasValue()) {
        version = mSoftwareVersionModel->value();
    }
    if (version.isEmpty()) {
        // Without a version the button stays as it is until the model reports one and the rule
        // runs then.
        return;
    }
    if (isOldVersion(version)) {
        mUi->CC_Frame_CheckPushButton->hide();
        return;
    }
    mUi->CC_Frame_CheckPushButton->setVisible(mUpdateButtonAllowed);
    // Without a status model the status is Unknown, which leaves the decision to the version.
    checkForActiveUpdates(mStatusModel ? mStatusModel->getUpdatingStatus() : BramletUpdatingStatus::Unknown);
}

void ConfirmedConnectionWidget::checkForActiveUpdates(BramletUpdatingStatus status)
{
    if (!isActive()) {
        return;
    }
    // An update under way leads to the check at once, without a look at the version.
    if (status == BramletUpdatingStatus::Updating) {
        Q_EMIT sigCheckForUpdates();
        return;
    }
    if (mSoftwareVersionModel && mSoftwareVersionModel->hasValue()) {
        // A named copy is needed because the slot takes a non-const reference.
        QString version = mSoftwareVersionModel->value();
        checkBramletSoftwareVersion(version);
    }
}

void ConfirmedConnectionWidget::checkBramletSoftwareVersion(QString& version)
{
    if (!isActive()) {
        return;
    }
    if (isOldVersion(version)) {
        mUi->CC_Frame_CheckPushButton->hide();
        return;
    }
    mUi->CC_Frame_CheckPushButton->setVisible(mUpdateButtonAllowed);
    // The block holds back the self-started check too, not just the button.
    if (startsCheckBySelf(version) && !mUpdateBlocked) {
        Q_EMIT sigCheckForUpdates();
    }
}

void ConfirmedConnectionWidget::disableCheckForUpdatesButton(bool disable)
{
    // The known bad audio module cannot take an update: the button stays, greyed out.
    mUpdateBlocked = disable;
    mUi->CC_PushButton_Check->setEnabled(!disable);
}

void ConfirmedConnectionWidget::on_CC_PushButton_Close_clicked()
{
    Q_EMIT sigClose();
}

void ConfirmedConnectionWidget::on_CC_PushButton_Manage_clicked()
{
    Q_EMIT sigNextDevice();
    Q_EMIT sigEnableErrorDialogs();
}

void ConfirmedConnectionWidget::on_CC_PushButton_Check_clicked()
{
    if (isActive()) {
        Q_EMIT sigCheckForUpdates();
    }
}
