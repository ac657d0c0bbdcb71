/*
 * Lets the user view and change the speaker's network settings, either automatic or entered by
 * hand. Activation empties the form and requests the current configuration; the reply is kept in
 * mConfiguration, fills the fields and checks one of the two radio buttons. Each later change
 * reruns applySaveRule, which decides whether Save is enabled, and updateSummary, which words the
 * outcome. Save checks the fields, hands the result to the WiFi profile controller and emits done.
 * Until a reply arrives mHaveConfiguration is false, and neither the summary nor Save does
 * anything.
 */
#include "AdvancedConfigurationWidget.h"

#include "NetworkConfigurationController.h"
#include "OutsideText.h"
#include "StyleSheets.h"
#include "UiText.h"
#include "ViewResources.h"
#include "WifiProfileController.h"
#include "ui_AdvancedConfigurationWidget.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QScrollBar>

namespace {
const char* const kAdvancedConfigurationContext = "AdvancedConfigurationWidget";
const char* const kQObject = "QObject";
// Passed to updateScreenTitle as an id, not as translated text.
const QLatin1String kAdvancedConfigurationTitleId("00026");
// Looked up under kQObject, unlike the message and summary ids below, which belong to the widget's
// own context.
const QLatin1String kRequiredId("00074");
const QLatin1String kInvalidFormatId("00075");
const QLatin1String kBadAddressId("00350");
const QLatin1String kBadMaskId("00351");
const QLatin1String kNetworkAddressId("00352");
const QLatin1String kBroadcastAddressId("00353");
const QLatin1String kGatewayOutsideId("00354");
const QLatin1String kGatewayIsAddressId("00355");
const QLatin1String kBadHostId("00356");
const QLatin1String kBadPortId("00357");
const QLatin1String kSummaryDhcpId("00358");
const QLatin1String kSummaryStaticId("00359");
const QLatin1String kSummaryNoneId("00360");
const QLatin1String kSummaryStaticNoProxyId("01080");
constexpr int kAdvancedConfigurationToolTipAllowance = 24;

using Field = NetworkAddressRules::Field;
using Verdict = NetworkAddressRules::Verdict;

// Key_Return is the main key and Key_Enter the one on the keypad; both count.
bool isReturn(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}
} // namespace

// The rows must be in place before retranslate and clearForm run at the end, because both walk
// through mRows. The controllers are children of this widget, so Qt deletes them with it.
AdvancedConfigurationWidget::AdvancedConfigurationWidget(QWidget* parent)
    : ScreenWidget(parent)
    , mUi(std::make_unique<Ui::AdvancedConfigurationWidget>())
    , mWifiProfileController(new WifiProfileController(this))
    , mNetConfigController(new NetworkConfigurationController(this))
    , mFormTexts(kAdvancedConfigurationContext)
{
    ViewResources::ensureLoaded();
    mUi->setupUi(this);
    // Taken while the widgets still hold the form's own texts; retranslate later works from what
    // was captured here.
    mFormTexts.capture(this);
    // The summary repeats what the speaker reported (a saved proxy, for one).
    mUi->AC_Label_Summary->setTextFormat(Qt::PlainText);
    applyApplicationStyleSheet();
    setWidgetSheet(mUi->AC_Frame_ScrollArea, StyleSheets::text(StyleSheets::FillScrollArea));

    // The reply arrives through this signal, not as a return value, so the form has to cope with
    // the time in between.
    connect(mNetConfigController, &NetworkConfigurationController::sigGetNetConfigComplete, this,
            &AdvancedConfigurationWidget::getNetworkConfigComplete);
    connect(mNetConfigController, &NetworkConfigurationController::sigFailSafeTimerExpired, this,
            &AdvancedConfigurationWidget::sigCantTalkToDevice);

    // The order matters in three places: it gives the Tab order, retranslate pairs the rows with
    // its labels by position, and a refused Save moves the focus to the first row with a message.
    mRows = {
        {Field::IpAddress, mUi->AC_LineEdit_IpAddress, mUi->AC_Frame_Error1, mUi->AC_Label_Error1},
        {Field::SubnetMask, mUi->AC_LineEdit_SubnetAddress, mUi->AC_Frame_Error2, mUi->AC_Label_Error2},
        {Field::Gateway, mUi->AC_LineEdit_GatewayIp, mUi->AC_Frame_Error3, mUi->AC_Label_Error3},
        {Field::Dns1, mUi->AC_LineEdit_DnsServer1, mUi->AC_Frame_Error4, mUi->AC_Label_Error4},
        {Field::Dns2, mUi->AC_LineEdit_DnsServer2, mUi->AC_Frame_Error5, mUi->AC_Label_Error5},
        {Field::ProxyServer, mUi->AC_LineEdit_ProxyServer, mUi->AC_Frame_Error6, mUi->AC_Label_Error6},
        {Field::ProxyPort, mUi->AC_LineEdit_ProxyPort, mUi->AC_Frame_Error7, mUi->AC_Label_Error7},
    };
    // Digits only; the range has its own message, so 0 or 70000 is explained, not swallowed.
    mUi->AC_LineEdit_ProxyPort->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,5}")), this));

    FocusDecoration& focus = focusDecoration();
    QList<QWidget*> ring = {mUi->AC_RadioButton_AutoIp, mUi->AC_RadioButton_StaticIp};
    for (const Row& row : std::as_const(mRows)) {
        focus.addField(row.edit, row.edit->parentWidget());
        ring.append(row.edit);
        // Ties the message to its field, so assistive technology can relate the two.
        row.errorLabel->setBuddy(row.edit);
    }
    focus.addButton(mUi->AC_PushButton_Cancel, mUi->AC_Frame_Cancel);
    focus.addButton(mUi->AC_PushButton_Reset, mUi->AC_Frame_Reset);
    focus.addButton(mUi->AC_PushButton_Save, mUi->AC_Frame_Save);
    ring << mUi->AC_PushButton_Cancel << mUi->AC_PushButton_Reset << mUi->AC_PushButton_Save;
    // The ring without footer links is kept, so that setFooterLinks can start from it on each
    // call.
    mControls = ring;
    focus.setFocusRing(ring);
    for (QWidget* control : std::as_const(ring)) {
        control->installEventFilter(this);
    }
    // Links neighbours in pairs: the twelve controls give eleven pairs, and the bound i + 1 keeps
    // the last step inside the list.
    for (qsizetype i = 0; i + 1 < ring.size(); ++i) {
        setTabOrder(ring.at(i), ring.at(i + 1));
    }
    mUi->AC_ScrollArea_Data->installEventFilter(this);
    retranslate();
    clearForm();
}

// Placed here because deleting the Ui object needs its full definition.
AdvancedConfigurationWidget::~AdvancedConfigurationWidget() = default;

void AdvancedConfigurationWidget::setFooterLinks(const QList<QWidget*>& links)
{
    setRingWithFooterLinks(mControls, links);
}

// One controller reads the configuration and the other saves it, so both have to work on the same
// model.
void AdvancedConfigurationWidget::setWifiProfileModel(const QSharedPointer<WifiProfileModel>& model)
{
    mWifiProfileController->setModel(model);
    mNetConfigController->setModel(model);
}

// An empty id means there is nothing to show, and showVerdict then hides the message. The switch
// has no default, so a compiler can warn about an unhandled verdict; the return at the end catches
// a value outside the enumeration.
QString AdvancedConfigurationWidget::messageId(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Accepted:
    case Verdict::Missing: // an empty required field only keeps Save off
        return {};
    case Verdict::NotAnAddress:
        return kBadAddressId;
    case Verdict::NotAMask:
        return kBadMaskId;
    case Verdict::NetworkAddress:
        return kNetworkAddressId;
    case Verdict::BroadcastAddress:
        return kBroadcastAddressId;
    case Verdict::GatewayOutsideSubnet:
        return kGatewayOutsideId;
    case Verdict::GatewayIsAddress:
        return kGatewayIsAddressId;
    case Verdict::NotAHost:
        return kBadHostId;
    case Verdict::PortOutOfRange:
        return kBadPortId;
    }
    return kInvalidFormatId;
}

// Renews the texts without touching what the user typed or which messages are showing. It reads no
// settings from the speaker, so it can run at any time after the rows exist.
void AdvancedConfigurationWidget::retranslate()
{
    const QString required = UiText::lookup(kQObject, kRequiredId);
    for (QLineEdit* edit :
         {mUi->AC_LineEdit_IpAddress, mUi->AC_LineEdit_SubnetAddress, mUi->AC_LineEdit_GatewayIp}) {
        // A placeholder is present only while manual entry is chosen. Replacing just the non-empty
        // ones keeps the "required" hint from appearing in automatic mode.
        if (!edit->placeholderText().isEmpty()) {
            edit->setPlaceholderText(required);
        }
    }
    // Has to precede the loops below, which copy the visible texts into the accessible names.
    mFormTexts.apply();
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{
             mUi->AC_RadioButton_AutoIp, mUi->AC_RadioButton_StaticIp, mUi->AC_PushButton_Cancel,
             mUi->AC_PushButton_Reset, mUi->AC_PushButton_Save}) {
        button->setAccessibleName(button->text());
    }
    const QList<QLabel*> labels = {mUi->AC_Label_IpAddress,  mUi->AC_Label_SubnetAddress,
                                   mUi->AC_Label_GatewayIp,  mUi->AC_Label_DnsServer1,
                                   mUi->AC_Label_DnsServer2, mUi->AC_Label_ProxyServer,
                                   mUi->AC_Label_ProxyPort};
    // labels and mRows are matched by index, seven of each; a new row needs its label at the same
    // position.
    for (qsizetype i = 0; i < mRows.size(); ++i) {
        Row& row = mRows[i];
        QString name = labels.at(i)->text();
        // The colon is for the eye: "Gateway:" is announced as "Gateway".
        if (name.endsWith(QLatin1Char(':'))) {
            name.chop(1);
        }
        row.edit->setAccessibleName(name);
        // The remembered verdict lets a visible message change language without checking the field
        // again. A row without a message gets the general text, which stays hidden.
        const QString id = messageId(row.shown);
        row.errorLabel->setText(
            UiText::lookup(kAdvancedConfigurationContext, id.isEmpty() ? QString(kInvalidFormatId) : id));
        // isHidden looks at the frame's own setting. isVisible would also be false while the whole
        // screen is hidden, and the description would then be lost.
        row.edit->setAccessibleDescription(row.errorFrame->isHidden() ? QString() : row.errorLabel->text());
    }
    updateSummary();
}

void AdvancedConfigurationWidget::stateEntered()
{
    ScreenWidget::stateEntered();
}

void AdvancedConfigurationWidget::stateExited()
{
    ScreenWidget::stateExited();
}

// Puts the form in its waiting state: no values, no choice, and Cancel the one button of the form
// that is left enabled. It is used at construction, on activation and by Reset.
void AdvancedConfigurationWidget::clearForm()
{
    hideErrors();
    for (const Row& row : std::as_const(mRows)) {
        row.edit->clear();
        row.edit->setPlaceholderText(QString());
    }
    // Both off: a group of exclusive buttons refuses to uncheck the checked one.
    for (QRadioButton* radio : {mUi->AC_RadioButton_AutoIp, mUi->AC_RadioButton_StaticIp}) {
        radio->setAutoExclusive(false);
        // Unchecking a checked button runs its toggled slot, which may write a summary from the
        // emptied fields. The final updateSummary, with mHaveConfiguration already false, clears
        // it again.
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    mHaveConfiguration = false;
    // Set explicitly, because the toggled slots do not run when neither button was checked before.
    mUi->AC_PushButton_Save->setEnabled(false);
    setWidgetSheet(mUi->AC_Frame_Save, StyleSheets::text(StyleSheets::DisabledButtonFrame));
    setInputsEnabled(false);
    mUi->AC_RadioButton_AutoIp->setEnabled(false);
    mUi->AC_RadioButton_StaticIp->setEnabled(false);
    mUi->AC_PushButton_Reset->setEnabled(false);
    mUi->AC_ScrollArea_Data->verticalScrollBar()->setValue(0);
    updateSummary();
}

// The request goes last: a reply handled before clearForm would be wiped by it. Cancel gets the
// focus because the form's other buttons are disabled while waiting.
void AdvancedConfigurationWidget::activateWidget()
{
    if (!isActive()) {
        return;
    }
    Q_EMIT updateScreenTitle(kAdvancedConfigurationTitleId);
    clearForm();
    watchFooterLinks(true);
    mUi->AC_PushButton_Cancel->setFocus(Qt::OtherFocusReason);
    mNetConfigController->getNetworkConfiguration();
}

// The footer links are released in any case, but the controllers are reset only if the screen was
// active.
void AdvancedConfigurationWidget::deactivateWidget()
{
    watchFooterLinks(false);
    if (isActive()) {
        mNetConfigController->resetController();
        mWifiProfileController->resetController();
    }
}

// Covers the text fields alone; the radio buttons follow the arrival of the configuration instead.
void AdvancedConfigurationWidget::setInputsEnabled(bool enabled)
{
    for (const Row& row : std::as_const(mRows)) {
        row.edit->setEnabled(enabled);
    }
}

// Changes the look only. Whether the fields accept input is decided in applySaveRule.
void AdvancedConfigurationWidget::setFieldStyles(bool dhcp)
{
    const QString& sheet =
        StyleSheets::text(dhcp ? StyleSheets::DarkenLineEdit : StyleSheets::LightenLineEdit);
    for (const Row& row : std::as_const(mRows)) {
        setWidgetSheet(row.edit, sheet);
    }
}

// Also handles a reply that comes after the user has left: it is dropped, and the form stays as it
// was.
void AdvancedConfigurationWidget::getNetworkConfigComplete(BramletNetworkConfiguration& netConfig)
{
    if (!isActive()) {
        return;
    }
    // Kept as the baseline for pendingConfiguration. It is stored, with the flag, before a radio
    // button is checked, because the toggled slot already builds a summary from it.
    mConfiguration = netConfig;
    mHaveConfiguration = true;
    mUi->AC_RadioButton_AutoIp->setEnabled(true);
    mUi->AC_RadioButton_StaticIp->setEnabled(true);
    mUi->AC_PushButton_Reset->setEnabled(true);
    // setText does not emit textEdited, so the edit slots stay quiet while the form is filled.
    mUi->AC_LineEdit_IpAddress->setText(netConfig.ipAddress);
    mUi->AC_LineEdit_SubnetAddress->setText(netConfig.netMask);
    mUi->AC_LineEdit_GatewayIp->setText(netConfig.gateway);
    mUi->AC_LineEdit_DnsServer1->setText(netConfig.dns1);
    mUi->AC_LineEdit_DnsServer2->setText(netConfig.dns2);
    mUi->AC_LineEdit_ProxyServer->setText(netConfig.proxyServer);
    // The speaker reports "no proxy port" as 0.
    mUi->AC_LineEdit_ProxyPort->setText(netConfig.proxyPort == QLatin1String("0") ? QString()
                                                                                  : netConfig.proxyPort);
    // Checking a button runs its toggled slot, which sets styles, placeholders and the Save rule.
    (netConfig.dhcp ? mUi->AC_RadioButton_AutoIp : mUi->AC_RadioButton_StaticIp)->setChecked(true);
    // Needed when the right button was already checked: setChecked then emits nothing and the slot
    // does not run.
    applySaveRule();
    updateSummary();
    mUi->AC_RadioButton_AutoIp->setFocus(Qt::OtherFocusReason);
}

// Switching modes runs this slot and its counterpart, one with true and one with false.
// Mode-specific work is therefore behind the test, and the recalculation that may be repeated is
// outside it.
void AdvancedConfigurationWidget::on_AC_RadioButton_AutoIp_toggled(bool checked)
{
    if (checked) {
        setFieldStyles(true);
        for (QLineEdit* edit :
             {mUi->AC_LineEdit_IpAddress, mUi->AC_LineEdit_SubnetAddress, mUi->AC_LineEdit_GatewayIp}) {
            edit->setPlaceholderText(QString());
        }
        // Messages about manually entered values have no meaning once the speaker gets its address
        // automatically.
        hideErrors();
    }
    applySaveRule();
    updateSummary();
}

// No field is checked on switching; messages first appear when Save is pressed.
void AdvancedConfigurationWidget::on_AC_RadioButton_StaticIp_toggled(bool checked)
{
    if (checked) {
        setFieldStyles(false);
        const QString required = UiText::lookup(kQObject, kRequiredId);
        for (QLineEdit* edit :
             {mUi->AC_LineEdit_IpAddress, mUi->AC_LineEdit_SubnetAddress, mUi->AC_LineEdit_GatewayIp}) {
            edit->setPlaceholderText(required);
        }
    }
    applySaveRule();
    updateSummary();
}

// Sets the state of Save and of the fields, and returns whether saving is allowed, so callers can
// use it as a test. Automatic mode is always ready; manual mode needs address, mask and gateway;
// with neither chosen, Save and the fields are off. With address and mask filled and the gateway
// empty, Save stays disabled. Whether the texts are well formed is left to checkFields.
bool AdvancedConfigurationWidget::applySaveRule()
{
    QPushButton* save = mUi->AC_PushButton_Save;
    if (mUi->AC_RadioButton_AutoIp->isChecked()) {
        setWidgetSheet(mUi->AC_Frame_Save, StyleSheets::text(StyleSheets::EnabledButtonFrame));
        save->setEnabled(true);
        focusDecoration().showDefaultLook(save);
        setInputsEnabled(false);
        return true;
    }
    const bool staticChosen = mUi->AC_RadioButton_StaticIp->isChecked();
    // Locks the fields when neither button is checked, which is the case while the configuration
    // is awaited.
    setInputsEnabled(staticChosen);
    const bool ready = staticChosen && !mUi->AC_LineEdit_IpAddress->text().isEmpty() &&
                       !mUi->AC_LineEdit_SubnetAddress->text().isEmpty() &&
                       !mUi->AC_LineEdit_GatewayIp->text().isEmpty();
    setWidgetSheet(mUi->AC_Frame_Save, StyleSheets::text(ready ? StyleSheets::EnabledButtonFrame
                                                               : StyleSheets::DisabledButtonFrame));
    save->setEnabled(ready);
    focusDecoration().refresh();
    return ready;
}

// What Save would send at this moment. It starts from the speaker's own configuration, so whatever
// the form does not change is passed on unaltered. The summary and checkFields use it too, so the
// user reads and has checked the same values that are sent.
BramletNetworkConfiguration AdvancedConfigurationWidget::pendingConfiguration() const
{
    BramletNetworkConfiguration config = mConfiguration;
    if (mUi->AC_RadioButton_AutoIp->isChecked()) {
        // The other values stay as the speaker gave them.
        config.dhcp = true;
        return config;
    }
    config.dhcp = false;
    config.ipAddress = mUi->AC_LineEdit_IpAddress->text();
    config.netMask = mUi->AC_LineEdit_SubnetAddress->text();
    config.gateway = mUi->AC_LineEdit_GatewayIp->text();
    // An emptied DNS field keeps the value the speaker has.
    if (!mUi->AC_LineEdit_DnsServer1->text().isEmpty()) {
        config.dns1 = mUi->AC_LineEdit_DnsServer1->text();
    }
    if (!mUi->AC_LineEdit_DnsServer2->text().isEmpty()) {
        config.dns2 = mUi->AC_LineEdit_DnsServer2->text();
    }
    // An emptied proxy server is no proxy: otherwise a saved one could never be removed.
    config.proxyServer = mUi->AC_LineEdit_ProxyServer->text();
    // A port without a server is dropped: "8080" next to an empty server is saved as an empty
    // port.
    config.proxyPort = config.proxyServer.isEmpty() ? QString() : mUi->AC_LineEdit_ProxyPort->text();
    return config;
}

// The pointer leads into mRows, which the constructor fills once, so it stays valid. checkFields
// uses the result directly, so each field the address rules can report needs a row.
AdvancedConfigurationWidget::Row* AdvancedConfigurationWidget::rowOf(Field field)
{
    for (Row& row : mRows) {
        if (row.field == field) {
            return &row;
        }
    }
    return nullptr;
}

// Keeps four things in step: the remembered verdict, the visibility of the message, its text and
// the accessible description. Other code should change messages through here, because retranslate
// relies on the remembered verdict.
void AdvancedConfigurationWidget::showVerdict(Row& row, Verdict verdict)
{
    const QString id = messageId(verdict);
    row.shown = verdict;
    row.errorFrame->setVisible(!id.isEmpty());
    if (!id.isEmpty()) {
        // Written before the description below, which copies the label's text.
        row.errorLabel->setText(UiText::lookup(kAdvancedConfigurationContext, id));
    }
    // A screen reader hears the message with the field.
    row.edit->setAccessibleDescription(id.isEmpty() ? QString() : row.errorLabel->text());
}

void AdvancedConfigurationWidget::hideErrors()
{
    for (Row& row : mRows) {
        showVerdict(row, Verdict::Accepted);
    }
}

// Tests the values to be saved, not just the typed ones, and shows a message at each field it
// refuses. In automatic mode the manual values are not judged and the check passes.
bool AdvancedConfigurationWidget::checkFields()
{
    if (mUi->AC_RadioButton_AutoIp->isChecked()) {
        hideErrors();
        return true;
    }
    const BramletNetworkConfiguration config = pendingConfiguration();
    const bool proxyTaken = !mUi->AC_LineEdit_ProxyServer->text().isEmpty();
    // Old messages go first, so a field corrected since the last attempt loses its message.
    hideErrors();
    bool passed = true;
    for (const NetworkAddressRules::Problem& problem : NetworkAddressRules::check(config)) {
        Row* row = rowOf(problem.field);
        // A value kept from the speaker (an emptied field) is not the user's to correct here.
        const bool kept = row->edit->text().isEmpty() && problem.verdict != Verdict::Missing;
        // With no server the port is not saved, so a complaint about it must not block Save.
        const bool portUnused = problem.field == Field::ProxyPort && !proxyTaken;
        if (kept || portUnused) {
            continue;
        }
        // Should the rules report one field twice, the later verdict is the one shown. A missing
        // value fails the check without a message, since its message id is empty.
        showVerdict(*row, problem.verdict);
        passed = false;
    }
    return passed;
}

void AdvancedConfigurationWidget::on_AC_PushButton_Save_clicked()
{
    // The rule is run again at the moment of the click, so an emptied required field stops the
    // save even if the button was still enabled.
    if (!mHaveConfiguration || !applySaveRule()) {
        return;
    }
    if (!checkFields()) {
        // The first refused field gets the focus, so the user sees and fixes it.
        for (const Row& row : std::as_const(mRows)) {
            // The search follows the order of mRows, whatever order the problems were reported in.
            if (!row.errorFrame->isHidden()) {
                row.edit->setFocus(Qt::OtherFocusReason);
                mUi->AC_ScrollArea_Data->ensureWidgetVisible(row.errorFrame);
                break;
            }
        }
        return;
    }
    // The baseline is updated first, so what is remembered and what is sent are the same. done is
    // emitted as soon as the call returns; no result is looked at here.
    mConfiguration = pendingConfiguration();
    mWifiProfileController->saveNetworkConfiguration(mConfiguration);
    Q_EMIT done();
}

// Nothing is sent. What was typed stays in the fields until the next activation clears them.
void AdvancedConfigurationWidget::on_AC_PushButton_Cancel_clicked()
{
    Q_EMIT done();
}

// Asks the speaker again instead of restoring mConfiguration. The focus moves to Cancel because
// clearForm has just disabled the Reset button that was pressed.
void AdvancedConfigurationWidget::on_AC_PushButton_Reset_clicked()
{
    clearForm();
    mUi->AC_PushButton_Cancel->setFocus(Qt::OtherFocusReason);
    mNetConfigController->resetController();
    mNetConfigController->getNetworkConfiguration();
}

// Describes the pending configuration, not the raw fields: an emptied DNS field still shows the
// speaker's value here, because that value would be saved.
void AdvancedConfigurationWidget::updateSummary()
{
    if (!mHaveConfiguration) {
        mUi->AC_Label_Summary->clear();
        return;
    }
    const BramletNetworkConfiguration config = pendingConfiguration();
    if (config.dhcp) {
        mUi->AC_Label_Summary->setText(UiText::lookup(kAdvancedConfigurationContext, kSummaryDhcpId));
        return;
    }
    const QString none = UiText::lookup(kAdvancedConfigurationContext, kSummaryNoneId);
    // Captures none by reference, which holds because the lambda is used only inside this
    // function.
    const auto shown = [&none](const QString& value) {
        return value.isEmpty() ? none : OutsideText::label(value);
    };
    // All values go into one call of arg, which replaces the markers in a single pass. With
    // chained calls, a value containing "%2" would be taken for a marker.
    if (config.proxyServer.isEmpty()) {
        // Said in words: a bare "none" after "proxy" reads as a server of that name.
        mUi->AC_Label_Summary->setText(UiText::lookup(kAdvancedConfigurationContext, kSummaryStaticNoProxyId)
                                           .arg(shown(config.ipAddress), shown(config.netMask),
                                                shown(config.gateway), shown(config.dns1),
                                                shown(config.dns2)));
        return;
    }
    QString proxy = config.proxyServer;
    // Server "cache" and port "8080" read "cache:8080"; with an empty port or "0" the server
    // stands alone.
    if (!config.proxyPort.isEmpty() && config.proxyPort != QLatin1String("0")) {
        proxy += QLatin1Char(':') + config.proxyPort;
    }
    mUi->AC_Label_Summary->setText(UiText::lookup(kAdvancedConfigurationContext, kSummaryStaticId)
                                       .arg(shown(config.ipAddress), shown(config.netMask),
                                            shown(config.gateway), shown(config.dns1), shown(config.dns2),
                                            OutsideText::label(proxy)));
}

// The full text becomes a tooltip when it does not fit. In a field 200 pixels wide, a text of 180
// gives 204 and gets one, while 176 gives exactly 200 and does not. The empty string removes an
// earlier tooltip.
void AdvancedConfigurationWidget::updateToolTip(QLineEdit* field)
{
    const bool tooWide =
        field->fontMetrics().horizontalAdvance(field->text()) + kAdvancedConfigurationToolTipAllowance >
        field->width();
    field->setToolTip(tooWide ? OutsideText::toolTip(field->text()) : QString());
}

// One of the three required fields, so each keystroke may switch Save on or off. A message already
// shown stays until the next check or the change to automatic mode.
void AdvancedConfigurationWidget::on_AC_LineEdit_IpAddress_textEdited(const QString&)
{
    applySaveRule();
    updateSummary();
}

void AdvancedConfigurationWidget::on_AC_LineEdit_SubnetAddress_textEdited(const QString&)
{
    applySaveRule();
    updateSummary();
}

void AdvancedConfigurationWidget::on_AC_LineEdit_GatewayIp_textEdited(const QString&)
{
    applySaveRule();
    updateSummary();
}

// Optional, so Save is unaffected; a long entry gets its tooltip instead.
void AdvancedConfigurationWidget::on_AC_LineEdit_DnsServer1_textEdited(const QString&)
{
    updateToolTip(mUi->AC_LineEdit_DnsServer1);
    updateSummary();
}

void AdvancedConfigurationWidget::on_AC_LineEdit_DnsServer2_textEdited(const QString&)
{
    updateToolTip(mUi->AC_LineEdit_DnsServer2);
    updateSummary();
}

// The first character typed, or the last one removed, switches the summary between its sentences
// with and without a proxy.
void AdvancedConfigurationWidget::on_AC_LineEdit_ProxyServer_textEdited(const QString&)
{
    updateToolTip(mUi->AC_LineEdit_ProxyServer);
    updateSummary();
}

// At most five digits fit the validator, so no tooltip is kept. Without a server the port does not
// reach the summary.
void AdvancedConfigurationWidget::on_AC_LineEdit_ProxyPort_textEdited(const QString&)
{
    updateSummary();
}

// Makes Enter work through the form: on an unchecked radio button it makes the choice, on a
// checked one or in a field it presses Save. True means the key is used up; false lets it go on to
// the control, which is how the push buttons get theirs.
bool AdvancedConfigurationWidget::handleKey(QObject* watched, QKeyEvent* event)
{
    if (!isReturn(event)) {
        return false;
    }
    QPushButton* save = mUi->AC_PushButton_Save;
    if (auto* radio = qobject_cast<QRadioButton*>(watched)) {
        if (!radio->isChecked()) {
            radio->click();
            return false;
        }
        if (applySaveRule()) {
            save->animateClick();
            return true;
        }
        return false;
    }
    if (qobject_cast<QLineEdit*>(watched) && applySaveRule()) {
        save->animateClick();
        return true;
    }
    return false;
}

// Keys are handled first and may end the event. The focus work below mostly only reacts, so the
// event still reaches the base class.
bool AdvancedConfigurationWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && handleKey(watched, static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (event->type() == QEvent::FocusIn) {
        if (watched == mUi->AC_ScrollArea_Data) {
            mUi->AC_LineEdit_IpAddress->setFocus(Qt::OtherFocusReason);
            return true;
        }
        // Skips objects that are not widgets and controls outside the scroll area, which need no
        // scrolling.
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget && mUi->AC_ScrollArea_Data->isAncestorOf(widget)) {
            // Keyboard users see the field they reach, with its message below it.
            const Row* row = nullptr;
            // Radio buttons have no row, so row stays null for them and the button itself is
            // scrolled into view.
            for (const Row& candidate : std::as_const(mRows)) {
                if (candidate.edit == widget) {
                    row = &candidate;
                }
            }
            mUi->AC_ScrollArea_Data->ensureWidgetVisible(row && !row->errorFrame->isHidden() ? row->errorFrame
                                                                                             : widget);
        }
    }
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        if (auto* radio = qobject_cast<QRadioButton*>(watched)) {
            // font returns a copy, so the change takes effect only through setFont. The underline
            // marks the focused radio button and goes when the focus leaves.
            QFont font = radio->font();
            font.setUnderline(event->type() == QEvent::FocusIn);
            radio->setFont(font);
        }
    }
    return ScreenWidget::eventFilter(watched, event);
}

// Typed values, the chosen mode and visible messages survive a change of language, because
// retranslate replaces texts only.
void AdvancedConfigurationWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        applyApplicationStyleSheet();
    }
    ScreenWidget::changeEvent(event);
}
