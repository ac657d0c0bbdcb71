#include "NetworkSetupWidget.h"

#include "CapsLockIndicator.h"
#include "ComputerNetworkHints.h"
#include "JoinSession.h"
#include "NetworkSetupScreenManager.h"
#include "OutsideText.h"
#include "SecretWipe.h"
#include "SerialNumberModel.h"
#include "SpeakerRun.h"
#include "StyleSheets.h"
#include "UiText.h"
#include "VeltoComboBox.h"
#include "ViewResources.h"
#include "WireProtocol.h"
#include "ui_NetworkSetupWidget.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPushButton>

namespace {
const char* const kNetworkSetupContext = "NetworkSetupWidget";
const QLatin1String kNetworkSetupTitleId("00017");
const QLatin1String kOtherId("00092");
const QLatin1String kNameCannotBeSentId("00700");
const QLatin1String kSameAsLastId("01300");
const QLatin1String kNetworkSetupFactoryName("Halvex Tavrin Air");
constexpr int kNetworkSetupToolTipAllowance = 24;
constexpr int kListPadding = 5;

QString securityOf(const std::optional<BramletAccessPointInfo>& point)
{
    return point ? point->securityType : QString();
}
} // namespace

NetworkSetupWidget::NetworkSetupWidget(QWidget* parent)
    : ScreenWidget(parent)
    , mUi(std::make_unique<Ui::NetworkSetupWidget>())
    , mFormTexts(kNetworkSetupContext)
{
    ViewResources::ensureLoaded();
    mUi->setupUi(this);
    mFormTexts.capture(this);
    // The caps-lock warning is shared by both network screens.
    mFormTexts.setContext(mUi->NS_Label_CapsLock, "QObject");
    mList = new VeltoComboBox(mUi->NS_Frame_NetworkList);
    mList->replaceComboBox(QStringLiteral("NS_ComboBox_NetworkList_2"), mUi->NS_ComboBox_NetworkList,
                           kListPadding);
    mUi->NS_ComboBox_NetworkList->hide();
    mList->setIconSize(NetworkListIconizer::iconSize());
    mList->setFocusPolicy(Qt::StrongFocus);
    connect(mList, &QComboBox::currentIndexChanged, this,
            &NetworkSetupWidget::on_NS_ComboBox_NetworkList_currentIndexChanged);
    connect(mList, &QComboBox::activated, this, &NetworkSetupWidget::listActivated);
    // Data that arrived while the list was open is shown once it closes.
    connect(mList, &VeltoComboBox::popupHidden, this,
            [this] { QCoreApplication::postEvent(this, new QEvent(kRefreshEvent)); });
    applyApplicationStyleSheet();

    for (QWidget* control : std::initializer_list<QWidget*>{
             mUi->NS_LineEdit_DeviceName, mList, mList->view(), mUi->NS_LineEdit_Password,
             mUi->NS_CheckBox_Show, mUi->NS_PushButton_1, mUi->NS_PushButton_2, mUi->NS_PushButton_3,
             mUi->NS_PushButton_SameAsLast}) {
        control->installEventFilter(this);
    }
    installEventFilter(this);
    focusDecoration().addField(mUi->NS_LineEdit_DeviceName, mUi->NS_Frame_DeviceName);
    focusDecoration().addField(mList, mUi->NS_Frame_NetworkList);
    focusDecoration().addField(mUi->NS_LineEdit_Password, mUi->NS_Frame_Password);
    focusDecoration().addButton(mUi->NS_PushButton_1, mUi->NS_Frame_PushButton_1);
    focusDecoration().addButton(mUi->NS_PushButton_2, mUi->NS_Frame_PushButton_2);
    focusDecoration().addButton(mUi->NS_PushButton_3, mUi->NS_Frame_PushButton_3);
    setFooterLinks({});

    mUi->NS_Label_CapsLock->hide();
    mUi->NS_PushButton_SameAsLast->hide();
    connect(mUi->NS_PushButton_SameAsLast, &QAbstractButton::clicked, this,
            &NetworkSetupWidget::useSameAsLast);
    mUi->NS_Label_CredentialHint->hide();
    mUi->NS_Label_SendRefused->hide();
    mComputerHints = new ComputerNetworkHints(
        {mList, mUi->NS_Label_ComputerNetwork, mUi->NS_PushButton_ComputerPassword,
         mUi->NS_Label_ComputerPassword, mUi->NS_LineEdit_Password, mUi->NS_CheckBox_Show},
        this);
    connect(mComputerHints, &ComputerNetworkHints::passwordFilled, this, [this] {
        mPreviousPassword = mUi->NS_LineEdit_Password->text();
        connectRule();
        updateToolTips();
    });
    setConnectEnabled(false);
    retranslate();
}

void NetworkSetupWidget::setComputerNetworkModel(const QSharedPointer<ComputerNetworkModel>& model)
{
    mComputerHints->setModel(model);
}

NetworkSetupWidget::~NetworkSetupWidget() = default;

void NetworkSetupWidget::setScreenManager(const QSharedPointer<NetworkSetupScreenManager>& manager)
{
    if (mManager) {
        disconnect(mManager.data(), nullptr, this, nullptr);
    }
    mManager = manager;
    if (mManager) {
        connect(mManager.data(), &NetworkSetupScreenManager::sigNewInformation, this,
                &NetworkSetupWidget::dataHasChanged);
    }
}

void NetworkSetupWidget::setSerialNumberModel(const QSharedPointer<SerialNumberModel>& model)
{
    if (mSerialModel) {
        disconnect(mSerialModel.data(), nullptr, this, nullptr);
    }
    mSerialModel = model;
    if (mSerialModel) {
        connect(mSerialModel.data(), &SerialNumberModel::sigNewSerialNumber, this, [this](QString& serial) {
            mLastSerial = serial;
            restoreTypedValues();
        });
    }
}

void NetworkSetupWidget::setJoinSession(JoinSession* session)
{
    if (mSession) {
        disconnect(mSession.data(), nullptr, this, nullptr);
    }
    mSession = session;
    if (!mSession) {
        return;
    }
    connect(mSession.data(), &JoinSession::profileAcknowledged, this,
            &NetworkSetupWidget::connectingToNetwork);
    connect(mSession.data(), &JoinSession::refused, this, &NetworkSetupWidget::sendRefused);
}

void NetworkSetupWidget::setFooterLinks(const QList<QWidget*>& links)
{
    mFooterLinks.clear();
    for (QWidget* link : links) {
        mFooterLinks.append(link);
    }
    QList<QWidget*> ring;
    if (!mFooterLinks.isEmpty()) {
        ring << mFooterLinks.constLast();
    }
    ring << mUi->NS_LineEdit_DeviceName << mList << mUi->NS_PushButton_SameAsLast << mUi->NS_LineEdit_Password
         << mUi->NS_PushButton_ComputerPassword << mUi->NS_CheckBox_Show << mUi->NS_PushButton_1
         << mUi->NS_PushButton_2 << mUi->NS_PushButton_3;
    for (qsizetype i = 0; i + 1 < mFooterLinks.size(); ++i) {
        ring << mFooterLinks.at(i);
    }
    focusDecoration().setFocusRing(ring);
}

QString NetworkSetupWidget::elideSsid(const QString& ssid, const QFontMetrics& metrics)
{
    // elidedText cuts between grapheme clusters, never inside a character.
    return metrics.elidedText(ssid, Qt::ElideRight, kSsidTextWidth);
}

QString NetworkSetupWidget::credentialHintId(WifiCredentialRules::Verdict verdict)
{
    using Verdict = WifiCredentialRules::Verdict;
    switch (verdict) {
    case Verdict::PassphraseTooShort:
        return QStringLiteral("00300");
    case Verdict::PassphraseTooLong:
        return QStringLiteral("00301");
    case Verdict::WepKeyLength:
        return QStringLiteral("00302");
    case Verdict::KeyControlCharacter:
        return QStringLiteral("00303");
    default:
        return {};
    }
}

bool NetworkSetupWidget::isConnectEnabled() const
{
    return mUi->NS_PushButton_3->isEnabled();
}

void NetworkSetupWidget::retranslate()
{
    mFormTexts.apply();
    mOtherText = UiText::lookup("QObject", kOtherId);
    if (mList->count() > 0) {
        mList->setItemText(mList->count() - 1, mOtherText);
    }
    mUi->NS_LineEdit_DeviceName->setAccessibleName(mUi->NS_Label_DeviceName->text());
    mList->setAccessibleName(mUi->NS_Label_Network->text());
    mUi->NS_LineEdit_Password->setAccessibleName(mUi->NS_Label_Password->text());
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             mUi->NS_CheckBox_Show, mUi->NS_PushButton_1, mUi->NS_PushButton_2, mUi->NS_PushButton_3}) {
        button->setAccessibleName(button->text());
    }
    mUi->NS_Label_CapsLock->setAccessibleName(mUi->NS_Label_CapsLock->text());
    sameAsLastRule();
    connectRule();
    if (mComputerHints) {
        mComputerHints->retranslate();
    }
}

void NetworkSetupWidget::stateExited()
{
    // Leaving the screen is not a dialog over it: nothing typed is kept, the password least of all.
    mLeaving = true;
    ScreenWidget::stateExited();
    mLeaving = false;
    mUi->NS_LineEdit_Password->clear();
    mPreviousPassword.clear();
    dropTypedValues();
    mUi->NS_PushButton_SameAsLast->hide();
}

void NetworkSetupWidget::activateWidget()
{
    if (!isActive()) {
        return;
    }
    if (mSerialModel) {
        // Asked for now if not held, so the speaker can be told apart when it comes back.
        QString serial;
        if (mSerialModel->getValue(serial)) {
            mLastSerial = serial;
        }
    }
    mUi->NS_LineEdit_DeviceName->clear();
    mUi->NS_LineEdit_Password->clear();
    mPreviousPassword.clear();
    {
        const QSignalBlocker blocker(mList);
        mList->clear();
    }
    // Masked until the user asks to see it: someone may be looking over their shoulder.
    mUi->NS_CheckBox_Show->setChecked(false);
    mUi->NS_LineEdit_Password->setEchoMode(QLineEdit::Password);
    mNameEdited = false;
    setConnectEnabled(false);
    capsLockRule();
    for (const QPointer<QWidget>& link : std::as_const(mFooterLinks)) {
        if (link) {
            link->installEventFilter(this);
        }
    }
    mUi->NS_LineEdit_DeviceName->setFocus(Qt::OtherFocusReason);
    if (mManager) {
        mManager->startFetching();
    }
    mComputerHints->activate();
    refresh();
    Q_EMIT updateScreenTitle(kNetworkSetupTitleId);
}

void NetworkSetupWidget::deactivateWidget()
{
    if (isActive() && !mLeaving) {
        keepTypedValues();
    }
    for (const QPointer<QWidget>& link : std::as_const(mFooterLinks)) {
        if (link) {
            link->removeEventFilter(this);
        }
    }
    if (isActive() && mManager) {
        mManager->stopFetching();
    }
}

void NetworkSetupWidget::dataHasChanged()
{
    if (isActive()) {
        refresh();
    }
}

void NetworkSetupWidget::refresh()
{
    if (!mNameEdited && mManager) {
        const QSignalBlocker blocker(mUi->NS_LineEdit_DeviceName);
        const QString name = mManager->getDeviceName();
        if (mRun && mRun->hasPrevious()) {
            // The next of a row of speakers: its own name, or the previous one numbered on.
            mUi->NS_LineEdit_DeviceName->setText(mRun->proposedName(name, kNetworkSetupFactoryName));
        } else {
            // A speaker with the factory name gets a name from the user.
            mUi->NS_LineEdit_DeviceName->setText(name == kNetworkSetupFactoryName ? QString() : name);
        }
    }
    if (!mList->isPopupShown()) {
        refillList();
    }
    passwordAreaRule();
    connectRule();
    updateToolTips();
    if (!mManager) {
        return;
    }
    if (mManager->haveNetworkData()) {
        if (mBusyShown) {
            mBusyShown = false;
            mList->setCurrentIndex(defaultIndex());
            Q_EMIT cancelBusyFetchingData();
        }
    } else {
        mBusyShown = true;
        Q_EMIT busyFetchingData();
    }
    mComputerHints->update(mManager->haveNetworkData());
    restoreTypedValues();
    sameAsLastRule();
}

void NetworkSetupWidget::setSpeakerRun(SpeakerRun* run)
{
    mRun = run;
    sameAsLastRule();
}

int NetworkSetupWidget::sameAsLastIndex() const
{
    if (!mRun || !mManager || !mManager->haveNetworkData()) {
        return -1;
    }
    QList<BramletAccessPointInfo> points;
    for (int i = 0; i + 1 < mList->count(); ++i) {
        points << mList->itemData(i).value<BramletAccessPointInfo>();
    }
    const int index = mRun->previousNetworkIndex(points);
    // The previous speaker's networks fade out of the list slowly: only this speaker's own count.
    return index >= 0 && mManager->isSeenByThisSpeaker(points.at(index)) ? index : -1;
}

bool NetworkSetupWidget::isSameAsLastOffered() const
{
    return mUi->NS_PushButton_SameAsLast->isVisibleTo(this);
}

void NetworkSetupWidget::sameAsLastRule()
{
    QPushButton* offer = mUi->NS_PushButton_SameAsLast;
    const bool offered = isActive() && sameAsLastIndex() >= 0;
    if (mRun) {
        // The name is the user's own or the speaker's: shown as it is, never as markup, and an
        // "&" in it is a character, not the button's mnemonic.
        const QString name = OutsideText::label(OutsideText::controlsVisible(mRun->previousName()));
        const QString text = UiText::lookup(kNetworkSetupContext, kSameAsLastId);
        offer->setText(QString(text)
                           .replace(QLatin1Char('&'), QLatin1String("&&"))
                           .arg(QString(name).replace(QLatin1Char('&'), QLatin1String("&&"))));
        offer->setAccessibleName(text.arg(name));
    }
    if (offer->isVisibleTo(this) != offered) {
        offer->setVisible(offered);
        focusDecoration().refresh();
    }
}

void NetworkSetupWidget::useSameAsLast()
{
    const int index = sameAsLastIndex();
    if (index < 0) {
        return;
    }
    dropTypedValues();
    mList->setCurrentIndex(index);
    // Filled masked, whatever the check box said before.
    mUi->NS_CheckBox_Show->setChecked(false);
    mUi->NS_LineEdit_Password->setEchoMode(QLineEdit::Password);
    const WifiProfile& previous = mRun->previousProfile();
    mUi->NS_LineEdit_Password->setText(WifiCredentialRules::keyAsTyped(previous.securityType, previous.key));
    mPreviousPassword = mUi->NS_LineEdit_Password->text();
    passwordAreaRule();
    connectRule();
    updateToolTips();
    mComputerHints->update(true);
    if (isConnectEnabled()) {
        mUi->NS_PushButton_3->setFocus(Qt::TabFocusReason);
    }
    focusDecoration().refresh();
}

void NetworkSetupWidget::keepTypedValues()
{
    // A dialog over a dialog: what was typed before the first is still held.
    if (mTyped.held || !mSerialModel) {
        return;
    }
    TypedValues typed;
    // The link may be gone already, and the model's value with it.
    if (mSerialModel->hasValue()) {
        mSerialModel->getValue(mLastSerial);
    }
    typed.serial = mLastSerial;
    if (typed.serial.isEmpty()) {
        return;
    }
    typed.name = mUi->NS_LineEdit_DeviceName->text();
    typed.nameEdited = mNameEdited;
    typed.password = mUi->NS_LineEdit_Password->text();
    typed.other = isOtherCurrent();
    if (const std::optional<BramletAccessPointInfo> point = currentAccessPoint()) {
        typed.ssid = point->ssidWireBytes();
    }
    if (!typed.nameEdited && typed.password.isEmpty() && typed.ssid.isEmpty() && !typed.other) {
        return;
    }
    typed.held = true;
    mTyped = typed;
}

void NetworkSetupWidget::restoreTypedValues()
{
    if (!mTyped.held || !isActive() || !mSerialModel || !mManager) {
        return;
    }
    QString serial;
    if (!mSerialModel->getValue(serial)) {
        return;
    }
    if (serial != mTyped.serial) {
        // Another speaker: it starts fresh.
        dropTypedValues();
        return;
    }
    // The choice needs the list, and the first list of a visit picks an entry of its own.
    if (!mManager->haveNetworkData() || mBusyShown || mList->isPopupShown()) {
        return;
    }
    int index = -1;
    if (mTyped.other) {
        index = mList->count() - 1;
    } else {
        for (int i = 0; i + 1 < mList->count(); ++i) {
            if (mList->itemData(i).value<BramletAccessPointInfo>().ssidWireBytes() == mTyped.ssid) {
                index = i;
                break;
            }
        }
    }
    if (mTyped.nameEdited) {
        const QSignalBlocker blocker(mUi->NS_LineEdit_DeviceName);
        mUi->NS_LineEdit_DeviceName->setText(mTyped.name);
        mNameEdited = true;
    }
    // A network no longer seen takes no password with it.
    if (index >= 0) {
        {
            const QSignalBlocker blocker(mList);
            mList->setCurrentIndex(index);
        }
        mUi->NS_LineEdit_Password->setText(mTyped.password);
        mPreviousPassword = mTyped.password;
    }
    dropTypedValues();
    passwordAreaRule();
    connectRule();
    updateToolTips();
    mComputerHints->update(true);
}

void NetworkSetupWidget::dropTypedValues()
{
    SecretWipe::wipe(mTyped.password);
    mTyped = TypedValues();
}

void NetworkSetupWidget::refillList()
{
    if (!mManager) {
        return;
    }
    const QSignalBlocker blocker(mList);
    const bool hadNetwork = mList->currentData().isValid();
    const QByteArray remembered =
        hadNetwork ? mList->currentData().value<BramletAccessPointInfo>().ssidWireBytes() : QByteArray();
    const bool wasOther = isOtherCurrent();
    mList->clear();
    const QFontMetrics metrics(mList->font());
    for (const BramletAccessPointInfo& point : mManager->getSsidList()) {
        const QIcon icon =
            mIconizer.getCombinedIcon(NetworkListIconizer::levelForStrength(point.quality),
                                      point.securityType != QLatin1String(Wire::Security::none));
        // Control characters in a name are shown, not swallowed.
        mList->addItem(icon, OutsideText::label(elideSsid(OutsideText::controlsVisible(point.ssid), metrics)),
                       QVariant::fromValue(point));
        mList->setItemData(mList->count() - 1, OutsideText::toolTip(point.ssid), Qt::ToolTipRole);
        mList->setItemData(mList->count() - 1, OutsideText::accessible(point.ssid), Qt::AccessibleTextRole);
    }
    mList->addItem(mOtherText);
    mList->setCurrentIndex(defaultIndex());
    // Kept by the full name: two long names may shorten to the same text.
    for (int i = 0; hadNetwork && i + 1 < mList->count(); ++i) {
        if (mList->itemData(i).value<BramletAccessPointInfo>().ssidWireBytes() == remembered) {
            mList->setCurrentIndex(i);
            break;
        }
    }
    const QByteArray now = currentAccessPoint() ? currentAccessPoint()->ssidWireBytes() : QByteArray();
    if (now != remembered || wasOther) {
        mUi->NS_LineEdit_Password->clear();
        mPreviousPassword.clear();
    }
}

int NetworkSetupWidget::defaultIndex() const
{
    // A network without a name is a hidden one: reached through "Other…", never chosen for the user.
    for (int i = 0; i + 1 < mList->count(); ++i) {
        if (!mList->itemData(i).value<BramletAccessPointInfo>().ssidWireBytes().isEmpty()) {
            return i;
        }
    }
    return mList->count() - 1;
}

std::optional<BramletAccessPointInfo> NetworkSetupWidget::currentAccessPoint() const
{
    const QVariant data = mList->currentData();
    if (!data.isValid()) {
        return std::nullopt;
    }
    return data.value<BramletAccessPointInfo>();
}

bool NetworkSetupWidget::isOtherCurrent() const
{
    return mList->count() > 0 && mList->currentIndex() == mList->count() - 1;
}

void NetworkSetupWidget::passwordAreaRule()
{
    const QString security = securityOf(currentAccessPoint());
    const bool needsKey = !security.isEmpty() && security != QLatin1String(Wire::Security::none);
    for (QWidget* widget :
         std::initializer_list<QWidget*>{mUi->NS_Label_Password, mUi->NS_Frame_Password,
                                         mUi->NS_LineEdit_Password, mUi->NS_CheckBox_Show}) {
        widget->setVisible(needsKey);
    }
    if (needsKey) {
        capsLockRule();
    } else {
        mUi->NS_Label_CapsLock->hide();
    }
}

WifiCredentialRules::Verdict NetworkSetupWidget::passwordVerdict() const
{
    return WifiCredentialRules::checkKey(securityOf(currentAccessPoint()), mUi->NS_LineEdit_Password->text());
}

bool NetworkSetupWidget::connectRule()
{
    const std::optional<BramletAccessPointInfo> point = currentAccessPoint();
    bool enable = false;
    QString hintId;
    // "Other..." or an empty list sends nothing: the manual screen asks for the network instead.
    if (point && !mUi->NS_LineEdit_DeviceName->text().isEmpty()) {
        // The name's length is that of the bytes the speaker sent, which need not be UTF-8.
        const qsizetype nameBytes = point->ssidWireBytes().size();
        const WifiCredentialRules::Verdict verdict =
            nameBytes == 0 ? WifiCredentialRules::Verdict::SsidEmpty
            : nameBytes > WifiCredentialRules::maxSsidBytes
                ? WifiCredentialRules::Verdict::SsidTooLong
                : WifiCredentialRules::checkKey(point->securityType, mUi->NS_LineEdit_Password->text());
        enable = verdict == WifiCredentialRules::Verdict::Accepted;
    }
    if (point && !mUi->NS_LineEdit_Password->text().isEmpty()) {
        hintId = credentialHintId(passwordVerdict());
    }
    // Sending a different name than the one chosen would join another network, or none.
    const bool nameRefused = point && !point->ssidCanBeSentBack();
    if (nameRefused) {
        enable = false;
        hintId = kNameCannotBeSentId;
    }
    mUi->NS_Label_CredentialHint->setText(hintId.isEmpty() ? QString()
                                                           : UiText::lookup(kNetworkSetupContext, hintId));
    mUi->NS_Label_CredentialHint->setVisible(!hintId.isEmpty() &&
                                             (nameRefused || mUi->NS_LineEdit_Password->isVisibleTo(this)));
    mUi->NS_LineEdit_Password->setAccessibleDescription(nameRefused ? QString()
                                                                    : mUi->NS_Label_CredentialHint->text());
    mList->setAccessibleDescription(nameRefused ? mUi->NS_Label_CredentialHint->text() : QString());
    setConnectEnabled(enable);
    return enable;
}

void NetworkSetupWidget::setConnectEnabled(bool enabled)
{
    setWidgetSheet(mUi->NS_Frame_PushButton_3, StyleSheets::text(enabled ? StyleSheets::EnabledButtonFrame
                                                                         : StyleSheets::DisabledButtonFrame));
    mUi->NS_PushButton_3->setEnabled(enabled);
    focusDecoration().refresh();
}

void NetworkSetupWidget::capsLockRule()
{
    if (!mUi->NS_LineEdit_Password->isVisibleTo(this)) {
        mUi->NS_Label_CapsLock->hide();
        return;
    }
    // An unknown state is not shown.
    const std::optional<bool> on = CapsLockIndicator::isOn();
    mUi->NS_Label_CapsLock->setVisible(on.value_or(false));
}

void NetworkSetupWidget::updateToolTips()
{
    QLineEdit* name = mUi->NS_LineEdit_DeviceName;
    const auto wider = [](const QLineEdit* edit) {
        return edit->fontMetrics().horizontalAdvance(edit->text()) + kNetworkSetupToolTipAllowance >
               edit->width();
    };
    name->setToolTip(wider(name) ? OutsideText::toolTip(name->text()) : QString());
    // A masked password is never shown in a tool tip.
    QLineEdit* password = mUi->NS_LineEdit_Password;
    password->setToolTip(password->echoMode() == QLineEdit::Normal && wider(password)
                             ? OutsideText::toolTip(password->text())
                             : QString());
}

void NetworkSetupWidget::on_NS_PushButton_1_clicked()
{
    Q_EMIT previous();
}

void NetworkSetupWidget::on_NS_PushButton_2_clicked()
{
    mUi->NS_LineEdit_Password->clear();
    mPreviousPassword.clear();
    mUi->NS_LineEdit_DeviceName->clear();
    mNameEdited = false;
    if (mList->count() > 0) {
        mList->setCurrentIndex(defaultIndex());
    }
    // Masked until the user asks to see it: someone may be looking over their shoulder.
    mUi->NS_CheckBox_Show->setChecked(false);
    mUi->NS_LineEdit_Password->setEchoMode(QLineEdit::Password);
    updateToolTips();
    setConnectEnabled(false);
    mUi->NS_LineEdit_DeviceName->setFocus(Qt::OtherFocusReason);
    refresh();
}

void NetworkSetupWidget::on_NS_PushButton_3_clicked()
{
    const std::optional<BramletAccessPointInfo> point = currentAccessPoint();
    if (!mManager || !mSession || !point || !connectRule()) {
        return;
    }
    mUi->NS_Label_SendRefused->hide();
    mUi->NS_PushButton_3->setAccessibleDescription(QString());
    WifiProfile profile = WifiCredentialRules::makeProfile(point->ssid, point->securityType, point->cipher,
                                                           mUi->NS_LineEdit_Password->text());
    profile.ssidBytes = point->ssidBytes;
    mSession->send(mUi->NS_LineEdit_DeviceName->text(), profile);
}

void NetworkSetupWidget::sendRefused()
{
    mUi->NS_Label_SendRefused->show();
    mUi->NS_PushButton_3->setAccessibleDescription(mUi->NS_Label_SendRefused->text());
}

void NetworkSetupWidget::connectingToNetwork()
{
    if (!isActive()) {
        return;
    }
    Q_EMIT connectNetwork();
    if (mManager) {
        mManager->stopFetching();
    }
}

void NetworkSetupWidget::on_NS_LineEdit_DeviceName_textEdited(const QString&)
{
    // The user has gone on typing: that stands.
    dropTypedValues();
    mNameEdited = true;
    updateToolTips();
    connectRule();
}

void NetworkSetupWidget::on_NS_ComboBox_NetworkList_currentIndexChanged(int)
{
    mUi->NS_LineEdit_Password->clear();
    mPreviousPassword.clear();
    passwordAreaRule();
    connectRule();
    mComputerHints->update(mManager && mManager->haveNetworkData());
}

void NetworkSetupWidget::on_NS_CheckBox_Show_clicked(bool checked)
{
    mUi->NS_LineEdit_Password->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
    updateToolTips();
}

void NetworkSetupWidget::on_NS_LineEdit_Password_textEdited(const QString& text)
{
    dropTypedValues();
    // A WEP key that can no longer become valid is not taken.
    if (securityOf(currentAccessPoint()) == QLatin1String(Wire::Security::wep) &&
        !WifiCredentialRules::isPossibleWepKeyPrefix(text)) {
        mUi->NS_LineEdit_Password->setText(mPreviousPassword);
    }
    mPreviousPassword = mUi->NS_LineEdit_Password->text();
    connectRule();
    updateToolTips();
}

void NetworkSetupWidget::listActivated(int index)
{
    // Only a choice made in the open list leaves for the manual screen; arrow keys on the
    // closed list only select.
    if (mPopupChoicePending && index == mList->count() - 1) {
        mPopupChoicePending = false;
        chooseOther();
    }
}

void NetworkSetupWidget::chooseOther()
{
    Q_EMIT activateManualSetup();
    if (mManager) {
        mManager->stopFetching();
    }
}

void NetworkSetupWidget::customEvent(QEvent* event)
{
    if (event->type() == kRefreshEvent) {
        mPopupChoicePending = false;
        if (isActive()) {
            refresh();
        }
        return;
    }
    ScreenWidget::customEvent(event);
}

bool NetworkSetupWidget::handleKey(QObject* watched, QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (watched == mList && enter && isOtherCurrent()) {
        chooseOther();
        return true;
    }
    if (enter && (watched == mUi->NS_LineEdit_DeviceName || watched == mList ||
                  watched == mUi->NS_LineEdit_Password)) {
        if (connectRule()) {
            mUi->NS_PushButton_3->animateClick();
            return true;
        }
        return false;
    }
    if (enter && watched == mUi->NS_PushButton_SameAsLast) {
        mUi->NS_PushButton_SameAsLast->click();
        return true;
    }
    if (enter && watched == mUi->NS_CheckBox_Show) {
        mUi->NS_CheckBox_Show->click();
        return true;
    }
    return false;
}

bool NetworkSetupWidget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // A key a control leaves travels on to the screen itself: it is counted once.
        if (watched != this) {
            CapsLockIndicator::noteKeyEvent(static_cast<QKeyEvent*>(event));
        }
        capsLockRule();
        if (handleKey(watched, static_cast<QKeyEvent*>(event))) {
            return true;
        }
        break;
    case QEvent::KeyRelease:
        capsLockRule();
        break;
    case QEvent::FocusIn:
        if (watched == mList->view()) {
            mPopupChoicePending = true;
        }
        if (watched == mUi->NS_CheckBox_Show) {
            QFont font = mUi->NS_CheckBox_Show->font();
            font.setUnderline(true);
            mUi->NS_CheckBox_Show->setFont(font);
        }
        break;
    case QEvent::FocusOut:
        if (watched == mUi->NS_CheckBox_Show) {
            QFont font = mUi->NS_CheckBox_Show->font();
            font.setUnderline(false);
            mUi->NS_CheckBox_Show->setFont(font);
        }
        break;
    case QEvent::Show:
        if (watched == mList->view()) {
            mPopupChoicePending = true;
        }
        break;
    default:
        break;
    }
    return ScreenWidget::eventFilter(watched, event);
}

void NetworkSetupWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        applyApplicationStyleSheet();
    }
    ScreenWidget::changeEvent(event);
}
