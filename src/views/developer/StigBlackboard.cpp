#include "StigBlackboard.h"

#include "FixedWindowSize.h"
#include "TerminalText.h"
#include "UiText.h"
#include "ui_StigBlackboard.h"

#include <QEvent>
#include <QLayout>
#include <QLoggingCategory>
#include <QStandardItemModel>

#include <algorithm>

namespace {
Q_LOGGING_CATEGORY(lcStig, "tavrin.views.stigblackboard", QtWarningMsg)

const char* const kStigBlackboardContext = "StigBlackboard";
const QLatin1String kStigBlackboardTitleId("00600");
const QLatin1String kSpinBoxLabelId("00601");
const QLatin1String kEnteredLabelId("00602");
const QLatin1String kSecondsId("00603");
const QLatin1String kSelectorId("00604");
const QLatin1String kDisableDialogsId("00605");
const QLatin1String kEnableDialogsId("00606");
const QLatin1String kViewMessagesId("00607");
const QLatin1String kProxyTimeoutDescriptionId("00608");
} // namespace

const QList<StigBlackboard::Entry>& StigBlackboard::entries()
{
    using SB = StigBlackboard;
    const auto row = [](const char* name, Kind kind, Signal show, const char* target, Signal force = nullptr,
                        const char* forced = "") {
        return Entry{QString::fromLatin1(name),   kind,  show,
                     QString::fromLatin1(target), force, QString::fromLatin1(forced)};
    };
    static const QList<Entry> table = {
        row("AdminNeeded", Kind::Screen, &SB::showAdminNeeded, "AdminNeededState"),
        row("AdvancedConfiguration", Kind::Screen, &SB::showAdvancedConfiguration,
            "AdvancedConfigurationFromNetSetup"),
        row("ConnectionConfirmed", Kind::Screen, &SB::showConnectionConfirmed, "ConfirmedConnection"),
        row("ConnectionConfirmedNoUpdate", Kind::Screen, &SB::showConnectionConfirmedNoUpdate,
            "ConfirmedConnectionNoUpdate"),
        row("Echo", Kind::Screen, &SB::showEcho, "Echo"),
        row("EULA", Kind::Screen, &SB::showEula, "EULA"),
        row("NetworkSetup", Kind::Screen, &SB::showNetworkSetup, "NetworkSetup"),
        row("ManualSetup", Kind::Screen, &SB::showManualSetup, "ManualNetworkSetup"),
        row("SelectLanguage", Kind::Screen, &SB::showSelectLanguage, "SelectLanguage"),
        row("ConnectionProgressDialog", Kind::ConnectionProgress, &SB::showConnectionProgress,
            "ConnectionProgressState"),
        row("ConnectionTimedOutDialog", Kind::Dialog, &SB::showConnectionTimedOut, "ConnectionTimedOut"),
        row("DriverInstallationFailedDialog", Kind::DriverDialog, &SB::showInstallerDialogs,
            "DriverInstallerTopState", &SB::showDriverInstallationFailed, "DriverInstallationFailedState"),
        // The installed dialog asks for a replug of the speaker, not for a restart of the computer.
        row("DriverInstalledNeedRebootDialog", Kind::DriverDialog, &SB::showInstallerDialogs,
            "DriverInstallerTopState", &SB::showDriverInstalledNeedReboot, "DriverInstalledState"),
        row("InstallingDriverDialog", Kind::DriverDialog, &SB::showInstallerDialogs,
            "DriverInstallerTopState", &SB::showInstallingDriver, "InstallingDriverState"),
        row("ManyUSBConnectionsDialog", Kind::Dialog, &SB::showManyUsbConnections, "ManyUsbConnections"),
        row("NoDialog", Kind::Dialog, &SB::showNoDialog, "NoDialog"),
        row("NoUSBConnectionDialog", Kind::Dialog, &SB::showNoUsbConnection, "NoUSB"),
        row("PlugInBramletDialog", Kind::Dialog, &SB::showPlugInBramlet, "PlugInBramlet"),
        row("ProtocolVersionErrorDialog", Kind::Dialog, &SB::showProtocolVersionError,
            "VeltoProtocolVersion"),
        row("SystemInformationDialog", Kind::Dialog, &SB::showSystemInformation, "About"),
        row("UpdateNotNeededDialog", Kind::Dialog, &SB::showUpdateNotNeeded, "UpdateNotNeeded"),
        row("UpdateProgressDialog", Kind::Dialog, &SB::showUpdateProgress, "UpdateProgress"),
        row("UpdateSuccessfulDialog", Kind::Dialog, &SB::showUpdateSuccessful, "UpdateSuccess"),
        row("UpdateUnsuccessfulDialog", Kind::Dialog, &SB::showUpdateUnsuccessful, "UpdateUnsuccess"),
        row("BramletNoPowerDialog", Kind::Dialog, &SB::showBramletNoPower, "NoPower"),
        row("BramletNeedsRebootDialog", Kind::Dialog, &SB::showBramletNeedsReboot, "BramletNeedsReboot"),
        row("BadBCOVersionDiscoveredDialog", Kind::Dialog, &SB::showBramletWithBadBCOVersionDiscovered,
            "BadBCOVersionDiscovered"),
    };
    return table;
}

QString StigBlackboard::windowStyleSheet()
{
    return QStringLiteral(
        "QDialog { background-color: rgb(6, 26, 34); }"
        "QPushButton { padding: 6px 10px; }"
        "QSpinBox { color: rgb(16, 26, 31); background-color: rgb(232, 240, 243);"
        " border: 1px solid rgb(45, 90, 95); padding: 3px 6px; }"
        "QListView { color: rgb(225, 236, 241); background-color: rgba(0, 0, 0, 110);"
        " border: 1px solid rgb(45, 90, 95); selection-background-color: rgb(23, 88, 112); }"
        "QListView::item { padding: 2px 0px; }");
}

StigBlackboard::StigBlackboard(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("StigBlackboard"));
}

void StigBlackboard::ensureControls()
{
    if (mUi)
        return;
    mUi = std::make_unique<Ui::StigBlackboard>();
    mUi->setupUi(this);
    setObjectName(QStringLiteral("StigBlackboard"));
    // A form of small controls: it keeps the size its layout asks for, so no compositor maximises it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FixedWindowSize::keep(this);
    setStyleSheet(windowStyleSheet());
    mProxyTimeoutSeconds = mUi->spinBox->value();
    // The entry names are the screens' own names, the same in every language.
    auto* model = qobject_cast<QStandardItemModel*>(mUi->comboBox->model());
    for (const Entry& entry : entries()) {
        mUi->comboBox->addItem(entry.name);
        if (model && mUnavailable.contains(entry.name))
            model->item(mUi->comboBox->count() - 1)->setEnabled(false);
    }
    retranslate();
}

void StigBlackboard::setVisible(bool visible)
{
    if (visible)
        ensureControls();
    QDialog::setVisible(visible);
}

StigBlackboard::~StigBlackboard() = default;

void StigBlackboard::setEntryAvailable(const QString& name, bool available)
{
    if (available)
        mUnavailable.remove(name);
    else
        mUnavailable.insert(name);
    if (!mUi)
        return;
    auto* model = qobject_cast<QStandardItemModel*>(mUi->comboBox->model());
    const int row = mUi->comboBox->findText(name, Qt::MatchExactly);
    if (model && row >= 0) {
        model->item(row)->setEnabled(available);
    }
}

bool StigBlackboard::isEntryAvailable(const QString& name) const
{
    const QList<Entry>& table = entries();
    const bool listed =
        std::any_of(table.cbegin(), table.cend(), [&name](const Entry& entry) { return entry.name == name; });
    return listed && !mUnavailable.contains(name);
}

void StigBlackboard::activateStig()
{
    ensureControls();
    mUi->pushButton_2->setText(
        UiText::lookup(kStigBlackboardContext, mDialogsEnabled ? kDisableDialogsId : kEnableDialogsId));
    show();
    raise();
    activateWindow();
}

void StigBlackboard::switchDialogs(bool on)
{
    if (mUi) {
        mUi->pushButton_2->setText(
            UiText::lookup(kStigBlackboardContext, on ? kDisableDialogsId : kEnableDialogsId));
        mUi->pushButton_2->setAccessibleName(mUi->pushButton_2->text());
    }
    if (on) {
        Q_EMIT enableDialogs();
    } else {
        Q_EMIT disableDialogs();
    }
    mDialogsEnabled = on;
}

void StigBlackboard::chooseEntry(const QString& name)
{
    const QList<Entry>& table = entries();
    const auto entry =
        std::find_if(table.cbegin(), table.cend(), [&name](const Entry& e) { return e.name == name; });
    if (entry == table.cend()) {
        qCDebug(lcStig).noquote() << QStringLiteral("Unrecognized screen from StigBlackboard: \"%1\"")
                                         .arg(TerminalText::fromText(name));
        return;
    }
    Q_EMIT aboutToJump();
    switch (entry->kind) {
    case Kind::Screen:
        Q_EMIT(this->*entry->show)();
        switchDialogs(false);
        break;
    case Kind::Dialog:
        switchDialogs(true);
        Q_EMIT(this->*entry->show)();
        break;
    case Kind::ConnectionProgress:
        switchDialogs(true);
        Q_EMIT disableConnectionToDevice();
        Q_EMIT(this->*entry->show)();
        break;
    case Kind::DriverDialog:
        switchDialogs(true);
        Q_EMIT(this->*entry->show)();
        Q_EMIT(this->*entry->force)();
        break;
    }
}

void StigBlackboard::on_comboBox_activated(int index)
{
    chooseEntry(mUi->comboBox->itemText(index));
}

void StigBlackboard::on_spinBox_editingFinished()
{
    // Only copied: the field's own Enter applies it.
    mUi->ProxyTimeout->setText(QString::number(mUi->spinBox->value()));
}

void StigBlackboard::on_ProxyTimeout_editingFinished()
{
    // Anything but whole seconds in range would make every request time out at once.
    bool ok = false;
    const int seconds = mUi->ProxyTimeout->text().trimmed().toInt(&ok, 10);
    if (ok && seconds >= kMinProxyTimeoutSeconds && seconds <= kMaxProxyTimeoutSeconds) {
        mProxyTimeoutSeconds = seconds;
        Q_EMIT sigNewProxyTimeout(uint(seconds));
    } else {
        qCDebug(lcStig) << "Proxy time-out ignored:" << mUi->ProxyTimeout->text();
    }
    // The field always shows the time-out in force.
    mUi->ProxyTimeout->setText(QString::number(mProxyTimeoutSeconds));
}

void StigBlackboard::on_pushButton_clicked()
{
    Q_EMIT showVeltoMessages();
}

void StigBlackboard::on_pushButton_2_clicked()
{
    Q_EMIT aboutToJump();
    switchDialogs(!mDialogsEnabled);
}

void StigBlackboard::retranslate()
{
    if (!mUi)
        return;
    setWindowTitle(UiText::lookup(kStigBlackboardContext, kStigBlackboardTitleId));
    mUi->label->setText(UiText::lookup(kStigBlackboardContext, kSpinBoxLabelId));
    mUi->label_2->setText(UiText::lookup(kStigBlackboardContext, kEnteredLabelId));
    mUi->label_3->setText(UiText::lookup(kStigBlackboardContext, kSecondsId));
    mUi->label_4->setText(UiText::lookup(kStigBlackboardContext, kSelectorId));
    mUi->pushButton_2->setText(
        UiText::lookup(kStigBlackboardContext, mDialogsEnabled ? kDisableDialogsId : kEnableDialogsId));
    mUi->pushButton->setText(UiText::lookup(kStigBlackboardContext, kViewMessagesId));

    mUi->spinBox->setAccessibleName(mUi->label->text());
    mUi->ProxyTimeout->setAccessibleName(mUi->label_2->text());
    mUi->ProxyTimeout->setAccessibleDescription(
        UiText::lookup(kStigBlackboardContext, kProxyTimeoutDescriptionId));
    mUi->ProxyTimeout->setToolTip(mUi->ProxyTimeout->accessibleDescription());
    mUi->comboBox->setAccessibleName(mUi->label_4->text());
    mUi->pushButton_2->setAccessibleName(mUi->pushButton_2->text());
    mUi->pushButton->setAccessibleName(mUi->pushButton->text());
}

void StigBlackboard::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QDialog::changeEvent(event);
}
