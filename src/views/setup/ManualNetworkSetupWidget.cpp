/*
 * Takes a network name, security type, password and speaker name typed by hand and sends them
 * through the join session. Activating the screen clears the password and asks the speaker for its
 * name; the inputs stay locked until updateDeviceName() receives it. Edits then run
 * applyConnectRule(), which enables Connect when the entries are valid and nothing is being sent.
 * A click sets mConnecting and hands the name and profile to the session, whose acknowledgement,
 * refusal or silence clears the flag and emits the matching signal. The event filter adds Return
 * handling, the caps-lock warning and the return of focus to the last field.
 */
#include "ManualNetworkSetupWidget.h"

#include "CapsLockIndicator.h"
#include "DeviceNameController.h"
#include "JoinSession.h"
#include "OutsideText.h"
#include "StyleSheets.h"
#include "UiText.h"
#include "ViewResources.h"
#include "WifiCredentialRules.h"
#include "WireProtocol.h"
#include "ui_ManualNetworkSetupWidget.h"

#include <QAbstractItemView>
#include <QKeyEvent>

namespace {
const char* const kManualNetworkSetupContext = "ManualNetworkSetupWidget";
const char* const kQObject = "QObject";
const QLatin1String kManualNetworkSetupTitleId("00026");
const QLatin1String kNoneId("00030");
// A speaker still carrying this name gets an empty name field, see updateDeviceName().
const QLatin1String kManualNetworkSetupFactoryName("Halvex Tavrin Air");
// Pixels added to a text's width before it is compared with its field: in a field 200 wide, a text
// of 180 counts as 204 and gets a tool tip.
constexpr int kManualNetworkSetupToolTipAllowance = 24;

// Key_Return is the main key, Key_Enter the one on the keypad.
bool isReturn(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
} // namespace

// The order here is the combo box's order: the constructor adds one row per entry and
// currentChoice() reads back by index. Row 0 has to stay the open network, because retranslate()
// translates that row and applyPasswordAreaRule() hides the password for it.
const QList<ManualNetworkSetupWidget::SecurityChoice>& ManualNetworkSetupWidget::securityChoices()
{
    // WPA and WPA2 rows with the same cipher carry the same values and differ only in their label.
    // A null label marks the row whose text is translated.
    static const QList<SecurityChoice> choices = {
        {nullptr, Wire::Security::none, ""},
        {"WEP", Wire::Security::wep, ""},
        {"WPA/TKIP", Wire::Security::wpaPsk, Wire::Cipher::tkip},
        {"WPA/AES", Wire::Security::wpaPsk, Wire::Cipher::aes},
        {"WPA2/TKIP", Wire::Security::wpaPsk, Wire::Cipher::tkip},
        {"WPA2/AES", Wire::Security::wpaPsk, Wire::Cipher::aes},
    };
    return choices;
}

ManualNetworkSetupWidget::ManualNetworkSetupWidget(QWidget* parent)
    : ScreenWidget(parent)
    , mUi(std::make_unique<Ui::ManualNetworkSetupWidget>())
    , mFormTexts(kManualNetworkSetupContext)
{
    ViewResources::ensureLoaded();
    mUi->setupUi(this);
    // Records the form's texts before retranslate() applies them at the end of the constructor.
    mFormTexts.capture(this);
    // The caps-lock warning is shared by both network screens.
    mFormTexts.setContext(mUi->MN_Label_CapsLock, kQObject);
    applyApplicationStyleSheet();
    QComboBox* security = mUi->MN_ComboBox_SecurityType;
    setWidgetSheet(security, StyleSheets::text(StyleSheets::NsComboBox));
    for (const SecurityChoice& choice : securityChoices()) {
        // The row without a label starts empty and gets its text from retranslate().
        security->addItem(choice.label ? QString::fromLatin1(choice.label) : QString());
    }

    FocusDecoration& focus = focusDecoration();
    focus.addField(mUi->MN_LineEdit_NetworkName, mUi->MN_Frame_NetworkName);
    focus.addField(security, mUi->MN_Frame_SecurityType);
    focus.addField(mUi->MN_LineEdit_Password, mUi->MN_Frame_Password);
    focus.addField(mUi->MN_LineEdit_DeviceName, mUi->MN_Frame_DeviceName);
    focus.addButton(mUi->MN_PushButton_Cancel, mUi->MN_Frame_PushButton_Cancel);
    focus.addButton(mUi->MN_PushButton_Reset, mUi->MN_Frame_PushButton_Reset);
    focus.addButton(mUi->MN_PushButton_Connect, mUi->MN_Frame_PushButton_Connect);
    // Listed in Tab order. The list serves the focus ring, the event filters and, later, the joint
    // ring with the footer links.
    mControls = {mUi->MN_LineEdit_NetworkName, security,
                 mUi->MN_LineEdit_Password,    mUi->MN_CheckBox_Show,
                 mUi->MN_LineEdit_DeviceName,  mUi->MN_PushButton_Cancel,
                 mUi->MN_PushButton_Reset,     mUi->MN_PushButton_Connect};
    focus.setFocusRing(mControls);
    for (QWidget* control : std::as_const(mControls)) {
        control->installEventFilter(this);
    }
    // The scroll area is watched as well, so that focus landing on it can be passed back to a
    // field.
    mUi->MN_ScrollArea_Input->installEventFilter(this);
    // Gives Qt's own Tab chain the same order as mControls; a new control has to be added to both.
    setTabOrder(mUi->MN_LineEdit_NetworkName, security);
    setTabOrder(security, mUi->MN_LineEdit_Password);
    setTabOrder(mUi->MN_LineEdit_Password, mUi->MN_CheckBox_Show);
    setTabOrder(mUi->MN_CheckBox_Show, mUi->MN_LineEdit_DeviceName);
    setTabOrder(mUi->MN_LineEdit_DeviceName, mUi->MN_PushButton_Cancel);
    setTabOrder(mUi->MN_PushButton_Cancel, mUi->MN_PushButton_Reset);
    setTabOrder(mUi->MN_PushButton_Reset, mUi->MN_PushButton_Connect);

    setWidgetSheet(mUi->MN_Frame_PushButton_Connect, StyleSheets::text(StyleSheets::DisabledButtonFrame));
    mUi->MN_PushButton_Connect->setEnabled(false);
    mUi->MN_Label_CapsLock->hide();
    mUi->MN_Label_SendRefused->hide();
    retranslate();
}

ManualNetworkSetupWidget::~ManualNetworkSetupWidget() = default;

void ManualNetworkSetupWidget::setJoinSession(JoinSession* session)
{
    if (mSession) {
        disconnect(mSession.data(), nullptr, this, nullptr);
        // The name controller is a sender of its own, so disconnecting the session does not cover
        // it.
        disconnect(mSession->nameController(), nullptr, this, nullptr);
    }
    mSession = session;
    if (!mSession) {
        return;
    }
    connect(mSession->nameController(), &DeviceNameController::sigGetDeviceNameComplete, this,
            &ManualNetworkSetupWidget::updateDeviceName);
    connect(mSession.data(), &JoinSession::profileAcknowledged, this,
            &ManualNetworkSetupWidget::connectingToNetwork);
    // A speaker that never answers leads to the restart dialog, not to a screen that waits for ever.
    connect(mSession.data(), &JoinSession::notAnswering, this, [this] {
        mConnecting = false;
        Q_EMIT sigCantTalkToDevice();
    });
    connect(mSession.data(), &JoinSession::refused, this, &ManualNetworkSetupWidget::sendRefused);
}

void ManualNetworkSetupWidget::setFooterLinks(const QList<QWidget*>& links)
{
    setRingWithFooterLinks(mControls, links);
}

void ManualNetworkSetupWidget::retranslate()
{
    mFormTexts.apply();
    // Only row 0 is a translated word; the other rows are fixed technical names.
    mUi->MN_ComboBox_SecurityType->setItemText(0, UiText::lookup(kQObject, kNoneId));
    // Fields are named by their labels; the rest by their own text.
    mUi->MN_LineEdit_NetworkName->setAccessibleName(mUi->MN_Label_NetworkName->text());
    mUi->MN_ComboBox_SecurityType->setAccessibleName(mUi->MN_Label_SecurityType->text());
    mUi->MN_LineEdit_Password->setAccessibleName(mUi->MN_Label_Password->text());
    mUi->MN_LineEdit_DeviceName->setAccessibleName(mUi->MN_Label_DeviceName->text());
    for (QAbstractButton* button :
         std::initializer_list<QAbstractButton*>{mUi->MN_CheckBox_Show, mUi->MN_PushButton_Cancel,
                                                 mUi->MN_PushButton_Reset, mUi->MN_PushButton_Connect}) {
        button->setAccessibleName(button->text());
    }
}

const ManualNetworkSetupWidget::SecurityChoice& ManualNetworkSetupWidget::currentChoice() const
{
    // currentIndex() is -1 when no row is selected; the bound turns that into row 0, the open
    // network, and keeps the upper end at the last row.
    const int index =
        qBound(0, mUi->MN_ComboBox_SecurityType->currentIndex(), int(securityChoices().size()) - 1);
    return securityChoices().at(index);
}

void ManualNetworkSetupWidget::stateEntered()
{
    ScreenWidget::stateEntered();
}

void ManualNetworkSetupWidget::stateExited()
{
    ScreenWidget::stateExited();
    // The password stays only while its screen is shown.
    mUi->MN_LineEdit_Password->clear();
    // This holds a copy of the password text, so it is cleared along with the field.
    mPreviousPassword.clear();
}

void ManualNetworkSetupWidget::activateWidget()
{
    if (!isActive()) {
        return;
    }
    Q_EMIT updateScreenTitle(kManualNetworkSetupTitleId);
    // The network name and security type stay as the user left them.
    mUi->MN_LineEdit_DeviceName->clear();
    mUi->MN_LineEdit_Password->clear();
    mPreviousPassword.clear();
    mConnecting = false;
    showPassword(false);
    askForDeviceName();
    // Forgets the field of the last visit, so focus on the scroll area goes to the network name.
    mLastInput = nullptr;
    watchFooterLinks(true);
    // Has no effect while the inputs are locked; updateDeviceName() sets the focus again once it
    // has unlocked them.
    mUi->MN_LineEdit_NetworkName->setFocus(Qt::OtherFocusReason);
    // The three rules bring the warning, the password area and Connect in line with the fields as
    // they now stand.
    applyCapsLockRule();
    applyPasswordAreaRule();
    applyConnectRule();
}

void ManualNetworkSetupWidget::offerNetworkName(const QString& name)
{
    // A suggestion only: it is taken while the screen is not active and the field is empty, so it
    // does not replace what the user typed.
    if (!isActive() && mUi->MN_LineEdit_NetworkName->text().isEmpty()) {
        mUi->MN_LineEdit_NetworkName->setText(name);
    }
}

void ManualNetworkSetupWidget::deactivateWidget()
{
    watchFooterLinks(false);
    // The footer links are released in either case, but the session's sending is reset only by a
    // screen that is active.
    if (isActive()) {
        mConnecting = false;
        if (mSession) {
            mSession->resetSending();
        }
    }
}

// Locks the inputs until updateDeviceName() unlocks them, so that the answer cannot overwrite a
// name being typed.
void ManualNetworkSetupWidget::askForDeviceName()
{
    setInputsEnabled(false);
    if (mSession) {
        mSession->nameController()->getDeviceName();
    }
}

void ManualNetworkSetupWidget::setInputsEnabled(bool enabled)
{
    // Cancel is not in this list, so the user can leave while the speaker is being asked. Connect
    // is missing too, as applyConnectRule() looks after it.
    for (QWidget* input : std::initializer_list<QWidget*>{
             mUi->MN_LineEdit_DeviceName, mUi->MN_LineEdit_NetworkName, mUi->MN_LineEdit_Password,
             mUi->MN_ComboBox_SecurityType, mUi->MN_PushButton_Reset}) {
        input->setEnabled(enabled);
    }
}

void ManualNetworkSetupWidget::updateDeviceName(QString& deviceName)
{
    mUi->MN_LineEdit_DeviceName->clear();
    // The factory name is not offered. The field then stays empty, and since Connect needs a name,
    // the user has to enter one.
    if (deviceName != kManualNetworkSetupFactoryName) {
        mUi->MN_LineEdit_DeviceName->setText(deviceName);
    }
    setInputsEnabled(true);
    // The lock kept the network name from taking the focus earlier, so it is given here, but only
    // on an active screen.
    if (isActive() && !mUi->MN_LineEdit_NetworkName->hasFocus()) {
        mUi->MN_LineEdit_NetworkName->setFocus(Qt::OtherFocusReason);
    }
    updateToolTips();
    applyConnectRule();
}

// Fetches the speaker's name afresh and drops the password, but keeps the network name and
// security type.
void ManualNetworkSetupWidget::refresh()
{
    mUi->MN_LineEdit_DeviceName->clear();
    mUi->MN_LineEdit_Password->clear();
    mPreviousPassword.clear();
    askForDeviceName();
    applyConnectRule();
}

void ManualNetworkSetupWidget::applyPasswordAreaRule()
{
    const bool open = mUi->MN_ComboBox_SecurityType->currentIndex() == 0;
    // isHidden() tells whether the frame was hidden explicitly, so the test also works while the
    // whole screen is not shown. Parts and style sheet change only when the state flips.
    const bool shown = !mUi->MN_Frame_PasswordInfo->isHidden();
    if (open && shown) {
        for (QWidget* part : std::initializer_list<QWidget*>{mUi->MN_Frame_PasswordInfo,
                                                             mUi->MN_Frame_Password, mUi->MN_Frame_Show}) {
            part->hide();
        }
        setWidgetSheet(mUi->MN_Frame_Input, StyleSheets::text(StyleSheets::ClearScrollArea));
    } else if (!open && !shown) {
        for (QWidget* part : std::initializer_list<QWidget*>{mUi->MN_Frame_PasswordInfo,
                                                             mUi->MN_Frame_Password, mUi->MN_Frame_Show}) {
            part->show();
        }
        setWidgetSheet(mUi->MN_Frame_Input, StyleSheets::text(StyleSheets::FillScrollArea));
    }
}

// Brings Connect, its frame and the focus look in line with the entries and returns whether
// Connect is enabled, so that the click and the Return key can use it as their last check.
bool ManualNetworkSetupWidget::applyConnectRule()
{
    const SecurityChoice& choice = currentChoice();
    const QString securityType = QString::fromLatin1(choice.securityType);
    // The same check as the network screen, so both refuse the same names and keys.
    const bool valid = !mUi->MN_LineEdit_DeviceName->text().isEmpty() &&
                       WifiCredentialRules::check(mUi->MN_LineEdit_NetworkName->text(), securityType,
                                                  mUi->MN_LineEdit_Password->text()) ==
                           WifiCredentialRules::Verdict::Accepted;
    const bool enable = valid && !mConnecting;
    QPushButton* connectButton = mUi->MN_PushButton_Connect;
    setWidgetSheet(
        mUi->MN_Frame_PushButton_Connect,
        StyleSheets::text(enable ? StyleSheets::EnabledButtonFrame : StyleSheets::DisabledButtonFrame));
    connectButton->setEnabled(enable);
    // Its frame marks Connect as the way on; the filled face is the focus's alone, or two
    // buttons would look focused.
    focusDecoration().refresh();
    return enable;
}

void ManualNetworkSetupWidget::applyCapsLockRule()
{
    // A caps-lock state that cannot be told counts as off.
    const bool on = CapsLockIndicator::isOn().value_or(false);
    if (on && !mCapsLockShown) {
        mUi->MN_Label_CapsLock->show();
        mCapsLockShown = true;
    } else if (!on && mCapsLockShown) {
        mUi->MN_Label_CapsLock->hide();
        mCapsLockShown = false;
    }
}

void ManualNetworkSetupWidget::updateToolTips()
{
    const auto tip = [](QLineEdit* field, bool allowed) {
        const bool tooWide =
            field->fontMetrics().horizontalAdvance(field->text()) + kManualNetworkSetupToolTipAllowance >
            field->width();
        // An empty text removes an earlier tool tip once the entry fits again or may no longer be
        // shown.
        field->setToolTip(allowed && tooWide ? OutsideText::toolTip(field->text()) : QString());
    };
    tip(mUi->MN_LineEdit_NetworkName, true);
    // A masked password never shows in a tool tip.
    tip(mUi->MN_LineEdit_Password, mUi->MN_LineEdit_Password->echoMode() == QLineEdit::Normal);
    tip(mUi->MN_LineEdit_DeviceName, true);
}

void ManualNetworkSetupWidget::showPassword(bool shown)
{
    mUi->MN_CheckBox_Show->setChecked(shown);
    mUi->MN_LineEdit_Password->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    // The echo mode has just changed, and it decides whether the password may appear in a tool
    // tip.
    updateToolTips();
}

void ManualNetworkSetupWidget::on_MN_PushButton_Cancel_clicked()
{
    Q_EMIT cancel();
}

void ManualNetworkSetupWidget::on_MN_PushButton_Reset_clicked()
{
    mUi->MN_LineEdit_NetworkName->clear();
    mUi->MN_ComboBox_SecurityType->setCurrentIndex(0);
    // Changing the row clears the password through the combo box's slot, but no signal comes when
    // row 0 was already selected, so it is cleared here too.
    mUi->MN_LineEdit_Password->clear();
    mPreviousPassword.clear();
    mUi->MN_LineEdit_DeviceName->clear();
    showPassword(false);
    applyConnectRule();
    // Asks again because the name field was just emptied; the inputs are locked until the answer
    // is in.
    askForDeviceName();
    mUi->MN_LineEdit_NetworkName->setFocus(Qt::OtherFocusReason);
}

void ManualNetworkSetupWidget::on_MN_PushButton_Connect_clicked()
{
    // Checked again here because a click started by Return arrives a moment after handleKey()
    // checked the entries.
    if (!applyConnectRule()) {
        return;
    }
    mUi->MN_Label_SendRefused->hide();
    // The description left by an earlier refusal goes together with its label.
    mUi->MN_PushButton_Connect->setAccessibleDescription(QString());
    const SecurityChoice& choice = currentChoice();
    const WifiProfile profile = WifiCredentialRules::makeProfile(
        mUi->MN_LineEdit_NetworkName->text(), QString::fromLatin1(choice.securityType),
        QString::fromLatin1(choice.cipher), mUi->MN_LineEdit_Password->text());
    // The screen moves on only when the speaker has acknowledged the profile: polling that
    // started earlier would read the speaker's old state as a failure. Until then the busy
    // overlay shows that the speaker is being talked to.
    mConnecting = true;
    // With the flag set, this disables Connect, so a second click cannot send the profile twice.
    applyConnectRule();
    // Emitted before send(), so that an answer given within that call still comes after the busy
    // signal.
    Q_EMIT busyConnecting();
    // The name goes first, as on the network screen; an unchanged name is acknowledged at once.
    if (mSession) {
        mSession->send(mUi->MN_LineEdit_DeviceName->text(), profile);
    }
}

void ManualNetworkSetupWidget::sendRefused()
{
    // Nothing went out: Connect is usable again at once, with the reason beside it.
    mConnecting = false;
    applyConnectRule();
    Q_EMIT connectRefused();
    mUi->MN_Label_SendRefused->show();
    // Gives assistive tools the reason along with the button, as the label does on screen.
    mUi->MN_PushButton_Connect->setAccessibleDescription(mUi->MN_Label_SendRefused->text());
}

void ManualNetworkSetupWidget::connectingToNetwork()
{
    // An acknowledgement that does not belong to a click still waiting here is ignored, for
    // example after deactivateWidget() has cleared the flag.
    if (!mConnecting) {
        return;
    }
    mConnecting = false;
    applyConnectRule();
    Q_EMIT connectNetwork();
}

void ManualNetworkSetupWidget::on_MN_CheckBox_Show_clicked(bool checked)
{
    showPassword(checked);
}

void ManualNetworkSetupWidget::on_MN_ComboBox_SecurityType_currentIndexChanged(int index)
{
    Q_UNUSED(index)
    mUi->MN_LineEdit_Password->clear();
    // The last accepted text belonged to the former type. Left in place, it could come back when a
    // WEP entry is turned down.
    mPreviousPassword.clear();
    applyPasswordAreaRule();
    applyConnectRule();
}

void ManualNetworkSetupWidget::on_MN_LineEdit_Password_textEdited(const QString& text)
{
    QString accepted = text;
    // WEP keys are filtered while typing: a text that cannot be the start of a key is replaced by
    // the last accepted one. Other types are checked only by applyConnectRule().
    if (QLatin1String(currentChoice().securityType) == QLatin1String(Wire::Security::wep) &&
        !WifiCredentialRules::isPossibleWepKeyPrefix(text)) {
        accepted = mPreviousPassword;
        // setText() does not emit textEdited, so this does not call the slot again.
        mUi->MN_LineEdit_Password->setText(accepted);
    }
    mPreviousPassword = accepted;
    applyConnectRule();
    updateToolTips();
}

void ManualNetworkSetupWidget::on_MN_LineEdit_NetworkName_textEdited(const QString& text)
{
    Q_UNUSED(text)
    applyConnectRule();
    updateToolTips();
}

void ManualNetworkSetupWidget::on_MN_LineEdit_DeviceName_textEdited(const QString& text)
{
    Q_UNUSED(text)
    updateToolTips();
    applyConnectRule();
}

bool ManualNetworkSetupWidget::handleKey(QObject* watched, QKeyEvent* event)
{
    // A check box answers to the space bar by itself; this makes Return toggle it too. click()
    // also emits clicked, which leads to showPassword().
    if (watched == mUi->MN_CheckBox_Show && isReturn(event)) {
        mUi->MN_CheckBox_Show->click();
        return true;
    }
    const bool field = watched == mUi->MN_LineEdit_NetworkName || watched == mUi->MN_ComboBox_SecurityType ||
                       watched == mUi->MN_LineEdit_Password || watched == mUi->MN_LineEdit_DeviceName;
    if (field && isReturn(event)) {
        // Return in a field presses Connect when the entries allow it. Otherwise the key is not
        // consumed and takes its usual way.
        if (applyConnectRule()) {
            mUi->MN_PushButton_Connect->animateClick();
            return true;
        }
        return false;
    }
    return false;
}

bool ManualNetworkSetupWidget::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        // A key a control leaves travels on to the scroll area: it is counted once.
        if (watched != mUi->MN_ScrollArea_Input) {
            CapsLockIndicator::noteKeyEvent(key);
        }
        // Runs on press and release, because the caps-lock state may change with either.
        applyCapsLockRule();
        // Only the press is acted on, so one stroke of Return does not count twice.
        if (event->type() == QEvent::KeyPress && handleKey(watched, key)) {
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        // The scroll area does not keep the focus. If the last field is hidden or disabled, like
        // the password after a change to the open network, the network name gets it instead.
        if (watched == mUi->MN_ScrollArea_Input) {
            // Back to the field that had it, e.g. the security list after its popup.
            QWidget* last = mLastInput ? mLastInput.data() : mUi->MN_LineEdit_NetworkName;
            (last->isVisible() && last->isEnabled() ? last : mUi->MN_LineEdit_NetworkName)
                ->setFocus(Qt::OtherFocusReason);
            return true;
        }
        if (watched == mUi->MN_CheckBox_Show) {
            QFont font = mUi->MN_CheckBox_Show->font();
            // The check box has no frame in the focus decoration, so the underline marks its
            // focus; FocusOut removes it.
            font.setUnderline(true);
            mUi->MN_CheckBox_Show->setFont(font);
        }
        break;
    case QEvent::FocusOut:
        // Only controls inside the scroll area are remembered, so focus is not sent back to one
        // outside it.
        if (auto* control = qobject_cast<QWidget*>(watched);
            control && mUi->MN_ScrollArea_Input->isAncestorOf(control)) {
            mLastInput = control;
        }
        if (watched == mUi->MN_CheckBox_Show) {
            QFont font = mUi->MN_CheckBox_Show->font();
            font.setUnderline(false);
            mUi->MN_CheckBox_Show->setFont(font);
        }
        break;
    default:
        break;
    }
    // The base class handles the event first, so the default look set below has the last word.
    const bool consumed = ScreenWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut ||
        event->type() == QEvent::Leave) {
        // A disabled Connect never keeps the default look; an enabled one is the default.
        if (mUi->MN_PushButton_Connect->isEnabled() && !mUi->MN_PushButton_Cancel->hasFocus() &&
            !mUi->MN_PushButton_Reset->hasFocus()) {
            focusDecoration().showDefaultLook(mUi->MN_PushButton_Connect);
        }
    }
    return consumed;
}

void ManualNetworkSetupWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        applyApplicationStyleSheet();
    }
    ScreenWidget::changeEvent(event);
}
