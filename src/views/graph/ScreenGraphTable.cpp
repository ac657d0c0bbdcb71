/*
 * Holds the transitions of the screen and dialog machines as compact text and expands them into
 * ScreenGraphRow values, each tied to the Qt class whose signal starts it. Data goes from kLines
 * through rows(), which splits the columns that list several names, and senderClass() adds the
 * class found in kSenders. Expansion checks nothing: a misspelt signal or an unlisted sender still
 * yields a row. signalOf() and signalProblem() look at a finished row afterwards, the first to
 * give the signal itself, the second to say in words why there is none. The tables are constant
 * and the functions keep no state, so they can be called in any order.
 */
#include "ScreenGraphTable.h"

#include "AboutWidget.h"
#include "AdminNeededState.h"
#include "AdminNeededWidget.h"
#include "AdvancedConfigurationWidget.h"
#include "BramletNoPower.h"
#include "BramletWithBadBCOVersionDiscovered.h"
#include "ConfirmedConnectionNoUpdateWidget.h"
#include "ConfirmedConnectionWidget.h"
#include "ConnectionProgressWidget.h"
#include "ConnectionTimedOutWidget.h"
#include "DriverInstallerTopState.h"
#include "EulaWidget.h"
#include "MainWindow.h"
#include "ManualNetworkSetupWidget.h"
#include "NetworkSetupScreenManager.h"
#include "NetworkSetupWidget.h"
#include "PortAccessProblemWidget.h"
#include "ProtocolVersionMonitor.h"
#include "SelectLanguage.h"
#include "SwooshEntryState.h"
#include "UpdateNotNeededWidget.h"
#include "UpdateProgressMainWidget.h"
#include "UpdateProgressWidget.h"
#include "UpdateSuccessfulWidget.h"
#include "UpdateUnsuccessfulWidget.h"
#include "UsbBramletStateMonitor.h"
#include "VeltoUiBusyWidget.h"
#include "WidgetState.h"

namespace {
// A line stands for one row per source state and per signal: both columns may list several,
// separated by spaces.
struct Line
{
    // S or D below. All six fields are plain strings, so the compiler does not notice two that are
    // swapped: the columns must keep this order.
    const char* machine;
    // One or more source states, separated by spaces. Each gets rows of its own, with the same
    // sender, target and animation.
    const char* from;
    // Exactly one object name. Unlike the columns on either side it is not split, so a second
    // sender needs a line of its own.
    const char* sender;
    // One or more signatures, separated by spaces. None may contain a space itself, as it would be
    // cut into two names there.
    const char* signal;
    // Exactly one target state, shared by every row the line expands to. It may be the source
    // itself, as with sigTryAgain() on UpdateProgressMain.
    const char* to;
    // Name of the animation group to start, or N for none.
    const char* animation;
};

// The shorthands below stand for the machine and animation names that ScreenGraphTable declares,
// so a changed name is changed there and the lines follow.
constexpr const char* S = ScreenGraphTable::kScreenMachine;
constexpr const char* D = ScreenGraphTable::kDialogMachine;
// Used by dialog lines whose target is a dialog to be shown.
constexpr const char* A = ScreenGraphTable::kActivate;
// Used by dialog lines whose target is NoDialog or DialogsDisabled, where no dialog is left to
// show.
constexpr const char* X = ScreenGraphTable::kDeactivate;
// No animation. All lines of the screen machine use it, and so do a few dialog lines, such as
// those into and out of DriverInstallerTopState.
constexpr const char* N = "";

// Whatever opens a dialog from "NoDialog" opens it over the low-battery dialog too.
#define OPEN_FROM "NoDialog BatteryLow"
// A macro and not a constant, because the lines extend it by joining adjacent string literals.
// Whatever follows must begin with a space: without it, the last signature and the next would fuse
// into one name that no class has.
#define USB_LOSS                                                                                             \
    "noUsbBramletsConnected() noUsbBramletsEverConnected() usbBramletNeedsPower() usbBramletNeedsReboot() "  \
    "manyUsbBramletsConnected()"
// USB_LOSS without manyUsbBramletsConnected(). The two lists are written out separately, so a new
// way of losing the speaker has to be added to both.
#define USB_LOSS_OF_THE_SPEAKER                                                                              \
    "noUsbBramletsConnected() noUsbBramletsEverConnected() usbBramletNeedsPower() usbBramletNeedsReboot()"

// The machines run side by side, and one signal may have a line in each. NetworkSetupWidget's
// previous() takes the screen machine from Swoosh to EULA and the dialog machine to
// DialogsDisabled; EulaWidget's sigEnableErrorDialogs() later leads out of there. A signal moves a
// machine only if the active state, or one enclosing it, has a line for it. UpdateProgress, for
// example, lists usbBramletNeedsPower() as its only monitor signal, so the others do not close
// that dialog through this table.
const Line kLines[] = {
    // The pre-swoosh screens. Quitting ends the screen machine from every screen; its end says
    // goodbye to the speaker.
    {S, "SelectLanguage", "SelectLanguage", "languageSelected()", "AdminNeededState", N},
    {S, "AdminNeededState", "AdminNeededWidget", "quitProgram()", "ScreenFinal", N},
    {S, "AdminNeededState", "AdminNeededWidget", "previous()", "SelectLanguage", N},
    {S, "SelectLanguage", "SelectLanguage", "cancelLanguageSelection()", "ScreenFinal", N},
    {S, "AdminNeededState", "AdminNeededState", "next()", "EULA", N},
    {S, "EULA", "EulaWidget", "acceptEula()", "Swoosh", N},
    {S, "EULA", "EulaWidget", "previous()", "SelectLanguage", N},
    {S, "SelectLanguage EULA AdminNeededState SwooshScreens", "MainWindow", "sigExitVelto()", "ScreenFinal",
     N},

    // The swoosh screens; a row from "Swoosh" applies on every one of them.
    {S, "Swoosh", "NetworkSetupWidget", "previous()", "EULA", N},
    {S, "Swoosh", "ConfirmedConnectionWidget", "sigClose()", "ScreenFinal", N},
    {S, "Swoosh", "ConfirmedConnectionNoUpdateWidget", "sigClose()", "ScreenFinal", N},
    {S, "Swoosh", "ConnectionProgressWidget", "sigConnectionSuccessful()", "ConfirmedConnection", N},
    {S, "Swoosh", "ConnectionTimedOutWidget", "sigConnectionTimedOut()", "SwooshHistory", N},
    {S, "SwooshEntryState", "SwooshEntryState",
     "zeroBramletsSetup() usbFactoryDefaultConnected() notFirstRunNorUsbFactoryDefaultConnected()",
     "NetworkSetup", N},
    {S, "NetworkSetup", "MainWindow", "sigActivateAdvancedConfiguration()",
     "AdvancedConfigurationFromNetSetup", N},
    {S, "NetworkSetup", "NetworkSetupWidget", "activateManualSetup()", "ManualNetworkSetup", N},
    {S, "ConfirmedConnection", "ConfirmedConnectionWidget", "sigNextDevice()", "NetworkSetup", N},
    {S, "ConfirmedConnection", "ConfirmedConnectionWidget", "sigCheckForUpdates()", "UpdateProgressMain", N},
    {S, "ConfirmedConnectionNoUpdate", "ConfirmedConnectionNoUpdateWidget", "sigNextDevice()", "NetworkSetup",
     N},
    {S, "UpdateProgressMain", "UpdateSuccessfulWidget", "sigDone()", "ConfirmedConnectionNoUpdate", N},
    {S, "UpdateProgressMain", "UpdateUnsuccessfulWidget", "sigCancel()", "ConfirmedConnectionNoUpdate", N},
    // Left and entered again: the screen calls up a new update.
    {S, "UpdateProgressMain", "UpdateUnsuccessfulWidget", "sigTryAgain()", "UpdateProgressMain", N},
    {S, "UpdateProgressMain", "UpdateNotNeededWidget", "sigDone()", "ConfirmedConnectionNoUpdate", N},
    {S, "AdvancedConfigurationFromNetSetup", "AdvancedConfigurationWidget", "done()", "NetworkSetup", N},
    {S, "AdvancedConfigurationFromManualSetup", "AdvancedConfigurationWidget", "done()", "ManualNetworkSetup",
     N},
    {S, "ManualNetworkSetup", "MainWindow", "sigActivateAdvancedConfiguration()",
     "AdvancedConfigurationFromManualSetup", N},
    {S, "ManualNetworkSetup", "ManualNetworkSetupWidget", "cancel()", "NetworkSetup", N},
    // The speaker began an update by itself while a setup screen was shown.
    {S,
     "NetworkSetup AdvancedConfigurationFromNetSetup AdvancedConfigurationFromManualSetup ManualNetworkSetup",
     "UpdateProgressWidget", "sigUpdateDetected()", "ConfirmedConnection", N},

    // The speaker's situation and the screens' requests open their dialogs.
    {D, OPEN_FROM, "UsbBramletStateMonitor", "noUsbBramletsConnected()", "NoUSB", A},
    {D, OPEN_FROM, "UsbBramletStateMonitor", "noUsbBramletsEverConnected()", "PlugInBramlet", A},
    {D, OPEN_FROM, "UsbBramletStateMonitor", "manyUsbBramletsConnected()", "ManyUsbConnections", A},
    {D, OPEN_FROM, "UsbBramletStateMonitor", "usbBramletNeedsPower()", "NoPower", A},
    {D, OPEN_FROM, "UsbBramletStateMonitor", "usbBramletNeedsReboot()", "BramletNeedsReboot", A},
    {D, OPEN_FROM, "NetworkSetupWidget", "connectNetwork()", "ConnectionProgressState", A},
    {D, OPEN_FROM, "ManualNetworkSetupWidget", "connectNetwork()", "ConnectionProgressState", A},
    {D, OPEN_FROM, "ProtocolVersionMonitor", "sigVeltoObsolete() sigBramletObsolete()",
     "VeltoProtocolVersion", A},
    {D, OPEN_FROM, "NetworkSetupScreenManager", "sigFailSafeTimeout()", "BramletNeedsReboot", A},
    {D, OPEN_FROM, "NetworkSetupWidget", "previous()", "DialogsDisabled", X},
    {D, OPEN_FROM, "ConfirmedConnectionWidget", "sigDisableErrorDialogs()", "DialogsDisabled", X},
    {D, OPEN_FROM, "ConfirmedConnectionNoUpdateWidget", "sigDisableErrorDialogs()", "DialogsDisabled", X},
    {D, OPEN_FROM, "NetworkSetupWidget", "busyFetchingData()", "VeltoUiBusyState", A},
    {D, OPEN_FROM, "ManualNetworkSetupWidget", "busyConnecting()", "VeltoUiBusyState", A},
    {D, OPEN_FROM, "ConfirmedConnectionWidget", "sigCantTalkToDevice()", "BramletNeedsReboot", A},
    {D, OPEN_FROM, "ConfirmedConnectionNoUpdateWidget", "sigCantTalkToDevice()", "BramletNeedsReboot", A},
    {D, OPEN_FROM, "UpdateProgressWidget", "sigUpdateDetected()", "UpdateProgress", A},
    {D, OPEN_FROM, "UpdateUnsuccessfulWidget", "sigCantTalkToDevice()", "BramletNeedsReboot", A},
    {D, OPEN_FROM, "AdvancedConfigurationWidget", "sigCantTalkToDevice()", "BramletNeedsReboot", A},
    {D, OPEN_FROM, "ManualNetworkSetupWidget", "sigCantTalkToDevice()", "BramletNeedsReboot", A},
    {D, OPEN_FROM, "MainWindow", "sigActivateSystemInformation()", "About", A},
    // A port that cannot be opened counts as no speaker to the monitor: its own dialog says why,
    // over the "connect your speaker" dialogs too.
    {D, OPEN_FROM " NoUSB PlugInBramlet", "PortAccessProblemWidget", "sigPortAccessBlocked()",
     "PortAccessProblem", A},
    {D, "NoDialog", "BramletNoPower", "bramletLowBattery()", "BatteryLow", A},
    {D, "BatteryLow", "BramletNoPower", "bramletOkBattery()", "NoDialog", X},

    // Error dialogs on and off.
    {D, "DialogsDisabled", "EulaWidget", "sigEnableErrorDialogs()", "DriverInstallerTopState", N},
    {D, "DialogsDisabled", "MainWindow", "sigActivateSystemInformation()", "About", A},
    {D, "DriverInstallerTopState", "DriverInstallerTopState", "finished()", "NoDialog", N},
    {D, "DialogsDisabled", "ConfirmedConnectionWidget", "sigEnableErrorDialogs()", "NoDialog", N},
    {D, "DialogsDisabled", "ConfirmedConnectionNoUpdateWidget", "sigEnableErrorDialogs()", "NoDialog", N},
    {D, "DialogsDisabled", "UpdateProgressMainWidget", "sigEnableErrorDialogs()", "NoDialog", N},
    {D, "DialogsDisabled", "UpdateProgressMainWidget", "sigActivateUpdateProgress()", "UpdateProgress", A},

    // Joining.
    {D, "ConnectionProgressState", "ConnectionProgressWidget",
     "sigConnectionCancelled() sigConnectionSuccessful()", "NoDialog", X},
    {D, "ConnectionProgressState", "ConnectionProgressWidget", "sigConnectionFailed()", "ConnectionTimedOut",
     A},
    {D, "ConnectionProgressState", "UpdateProgressMainWidget", "sigActivateUpdateProgress()",
     "UpdateProgress", A},
    {D, "ConnectionTimedOut", "ConnectionTimedOutWidget", "sigConnectionTimedOut()", "NoDialog", X},
    {D, "VeltoUiBusyState", "NetworkSetup", "exited()", "NoDialog", X},
    // Manual Connect: the overlay until the speaker takes the profile, then the progress.
    {D, "VeltoUiBusyState", "ManualNetworkSetupWidget", "connectNetwork()", "ConnectionProgressState", A},
    {D, "VeltoUiBusyState", "ManualNetworkSetupWidget", "connectRefused()", "NoDialog", X},
    {D, "VeltoUiBusyState", "ManualNetworkSetupWidget", "sigCantTalkToDevice()", "BramletNeedsReboot", A},
    {D, "VeltoUiBusyState", "NetworkSetupScreenManager", "sigFailSafeTimeout()", "BramletNeedsReboot", A},
    {D, "VeltoUiBusyState", "VeltoUiBusyWidget", "sigHideVeltoUiBusyWidget()", "NoDialog", X},

    // Dialogs closed by their own buttons.
    {D, "About", "AboutBramlet", "sigCloseAbout()", "NoDialog", X},
    {D, "PortAccessProblem", "PortAccessProblemWidget", "sigPortAccessCleared()", "NoDialog", X},
    {D, "PortAccessProblem", "PortAccessProblemWidget", "sigAllowAccess()", "DriverInstallerTopState", N},
    {D, "BadBCOVersionDiscovered", "BramletWithBadBCOVersionDiscovered", "sigQuitProgram()", "NoDialog", X},

    // The update.
    {D, "UpdateProgress UpdateSuccess UpdateUnsuccess", "UsbBramletStateMonitor", "usbBramletNeedsPower()",
     "NoPower", N},
    {D, "UpdateProgress", "UpdateProgressWidget", "sigUpdateDone()", "UpdateSuccess", A},
    {D, "UpdateProgress", "UpdateProgressWidget", "sigUpdateFailed()", "UpdateUnsuccess", A},
    {D, "UpdateProgress", "UpdateProgressWidget", "sigNoUpdateFound()", "UpdateNotNeeded", A},
    {D, "UpdateProgress", "UpdateProgressWidget", "sigOperationFailed()", "BramletNeedsReboot", A},
    {D, "UpdateProgress", "UpdateProgressWidget", "sigNoSpeaker()", "NoUSB", A},
    {D, "UpdateSuccess", "UpdateSuccessfulWidget", "sigDone()", "NoDialog", X},
    {D, "UpdateSuccess UpdateNotNeeded", "UpdateProgressMainWidget", "sigActivateUpdateProgress()",
     "UpdateProgress", A},
    {D, "UpdateUnsuccess", "UpdateUnsuccessfulWidget", "sigTryAgain()", "UpdateProgress", A},
    {D, "UpdateUnsuccess", "UpdateUnsuccessfulWidget", "sigCancel()", "NoDialog", X},
    {D, "UpdateUnsuccess", "UpdateUnsuccessfulWidget", "sigCantTalkToDevice()", "BramletNeedsReboot", A},
    {D, "UpdateNotNeeded", "UpdateNotNeededWidget", "sigDone()", "NoDialog", X},

    // The speaker's situation closes its dialog again.
    {D, "NoUSB PlugInBramlet", "UsbBramletStateMonitor", "oneUsbBramletConnected()", "NoDialog", X},
    {D, "NoPower", "UsbBramletStateMonitor",
     "noUsbBramletsConnected() noUsbBramletsEverConnected() usbBramletNeedsReboot() usbBramletHasPower() "
     "sigBramletHasBadBCOVersion()",
     "NoDialog", X},
    {D, "BramletNeedsReboot", "UsbBramletStateMonitor",
     "noUsbBramletsConnected() noUsbBramletsEverConnected() usbBramletNeedsPower() "
     "manyUsbBramletsConnected() "
     "usbBramletDoesntNeedReboot() sigBramletHasBadBCOVersion()",
     "NoDialog", X},
    {D, "ManyUsbConnections", "UsbBramletStateMonitor",
     "noUsbBramletsConnected() noUsbBramletsEverConnected() oneUsbBramletConnected()", "NoDialog", X},
    {D, "ConnectionTimedOut VeltoUiBusyState VeltoProtocolVersion About", "UsbBramletStateMonitor",
     USB_LOSS " sigBramletHasBadBCOVersion()", "NoDialog", X},
    // A second speaker plugged in mid-join leaves the first one active: its join goes on to its end.
    {D, "ConnectionProgressState", "UsbBramletStateMonitor",
     USB_LOSS_OF_THE_SPEAKER " sigBramletHasBadBCOVersion()", "NoDialog", X},
};

// The class of each object the lines name as a sender: a signal is looked up among its class's.
struct Sender
{
    // The object name as the lines write it, which need not be the class name: AboutBramlet is an
    // AboutWidget, and NetworkSetup is a state of class WidgetState.
    const char* name;
    // Points to the class's static meta-object, which exists for the whole run, so rows can be
    // copied and kept without owning it.
    const QMetaObject* metaObject;
};

// A sender newly used in kLines needs an entry here as well, and its class's header above, since
// staticMetaObject needs the full class. Without the entry its rows carry a null class and no
// signal can be found for them.
const Sender kSenders[] = {
    {"AboutBramlet", &AboutWidget::staticMetaObject},
    {"AdminNeededState", &AdminNeededState::staticMetaObject},
    {"AdminNeededWidget", &AdminNeededWidget::staticMetaObject},
    {"AdvancedConfigurationWidget", &AdvancedConfigurationWidget::staticMetaObject},
    {"BramletNoPower", &BramletNoPower::staticMetaObject},
    {"BramletWithBadBCOVersionDiscovered", &BramletWithBadBCOVersionDiscovered::staticMetaObject},
    {"ConfirmedConnectionNoUpdateWidget", &ConfirmedConnectionNoUpdateWidget::staticMetaObject},
    {"ConfirmedConnectionWidget", &ConfirmedConnectionWidget::staticMetaObject},
    {"ConnectionProgressWidget", &ConnectionProgressWidget::staticMetaObject},
    {"ConnectionTimedOutWidget", &ConnectionTimedOutWidget::staticMetaObject},
    {"DriverInstallerTopState", &DriverInstallerTopState::staticMetaObject},
    {"EulaWidget", &EulaWidget::staticMetaObject},
    {"MainWindow", &MainWindow::staticMetaObject},
    {"ManualNetworkSetupWidget", &ManualNetworkSetupWidget::staticMetaObject},
    {"NetworkSetup", &WidgetState::staticMetaObject},
    {"NetworkSetupScreenManager", &NetworkSetupScreenManager::staticMetaObject},
    {"NetworkSetupWidget", &NetworkSetupWidget::staticMetaObject},
    {"PortAccessProblemWidget", &PortAccessProblemWidget::staticMetaObject},
    {"ProtocolVersionMonitor", &ProtocolVersionMonitor::staticMetaObject},
    // The language screen, not its state of the same name.
    {"SelectLanguage", &SelectLanguage::staticMetaObject},
    {"SwooshEntryState", &SwooshEntryState::staticMetaObject},
    {"UpdateNotNeededWidget", &UpdateNotNeededWidget::staticMetaObject},
    {"UpdateProgressMainWidget", &UpdateProgressMainWidget::staticMetaObject},
    {"UpdateProgressWidget", &UpdateProgressWidget::staticMetaObject},
    {"UpdateSuccessfulWidget", &UpdateSuccessfulWidget::staticMetaObject},
    {"UpdateUnsuccessfulWidget", &UpdateUnsuccessfulWidget::staticMetaObject},
    {"UsbBramletStateMonitor", &UsbBramletStateMonitor::staticMetaObject},
    {"VeltoUiBusyWidget", &VeltoUiBusyWidget::staticMetaObject},
};

#undef OPEN_FROM
#undef USB_LOSS
#undef USB_LOSS_OF_THE_SPEAKER
} // namespace

// Builds the whole list anew on each call, in the order of kLines. Within a line the rows go state
// by state, and for each state signal by signal.
QList<ScreenGraphRow> ScreenGraphTable::rows()
{
    QList<ScreenGraphRow> rows;
    for (const Line& line : kLines) {
        // Empty parts are skipped, so a doubled or trailing space makes no row with an empty state
        // name. A line with an empty column here would give no rows at all.
        const QStringList sources = QString::fromLatin1(line.from).split(u' ', Qt::SkipEmptyParts);
        const QStringList signalNames = QString::fromLatin1(line.signal).split(u' ', Qt::SkipEmptyParts);
        // Every state is paired with every signal. The ProtocolVersionMonitor line has two states,
        // NoDialog and BatteryLow, and two signals, so it gives four rows: NoDialog with
        // sigVeltoObsolete() and sigBramletObsolete(), then BatteryLow with the same two.
        for (const QString& from : sources) {
            for (const QString& signal : signalNames) {
                const QString sender = QString::fromLatin1(line.sender);
                // The values fill ScreenGraphRow in the order its members are declared. Six of
                // them are strings, so a reordering there would compile and silently mix up the
                // parts. The row is added even when senderClass() finds nothing.
                rows.append({QString::fromLatin1(line.machine), from, sender, signal,
                             QString::fromLatin1(line.to), QString::fromLatin1(line.animation),
                             senderClass(sender)});
            }
        }
    }
    return rows;
}

// Finds the class by the sender's object name; null for a name kSenders does not list.
const QMetaObject* ScreenGraphTable::senderClass(const QString& sender)
{
    // The whole name must match, including case, and the first match wins, so a second entry with
    // the same name would never be reached.
    for (const Sender& known : kSenders) {
        if (sender == QLatin1String(known.name))
            return known.metaObject;
    }
    return nullptr;
}

// Returns an invalid QMetaMethod both for an unknown class and for a signal the class lacks;
// signalProblem() tells the two apart.
QMetaMethod ScreenGraphTable::signalOf(const ScreenGraphRow& row)
{
    if (!row.senderClass)
        return {};
    const QByteArray signature = row.signal.toLatin1();
    // The search includes the base classes, so inherited signals are found too. It compares exact
    // text, which is why the table must write signatures in normalised form, without extra spaces.
    const int index = row.senderClass->indexOfSignal(signature.constData());
    // The index counts from the topmost base class, as method() expects, so it needs no offset. A
    // negative one means the signal was not found.
    return index < 0 ? QMetaMethod() : row.senderClass->method(index);
}

// An empty result means the sender's class is known and has the signal. The states, the target and
// the animation are not looked at, since they are names of objects that exist only once the graph
// is built.
QString ScreenGraphTable::signalProblem(const ScreenGraphRow& row)
{
    // Has to come first: the message further down reads the class name through this pointer.
    if (!row.senderClass)
        return QStringLiteral("no class is known for the sender %1").arg(row.sender);
    if (!signalOf(row).isValid()) {
        // Gives both the object name and the class, as they can differ: a wrong signal on the
        // about dialog would read "AboutBramlet (AboutWidget) has no signal" and then the
        // signature. Passing the three texts in one arg() call replaces the markers in a single
        // pass, so a percent sign inside a name is not taken for another marker.
        return QStringLiteral("%1 (%2) has no signal %3")
            .arg(row.sender, QString::fromLatin1(row.senderClass->className()), row.signal);
    }
    return {};
}
